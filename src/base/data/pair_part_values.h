// Values that the parts of the pair (base/pair_parts.h) keep besides the data set: what a part
// forms on the way that no field holds, and results of pure functions with their arguments.
#pragma once

#include <optional>

#include "base/per_gear.h"

namespace gearcap {

struct PairPartValues {
    // The root of the Teta equation of each gear with the G, H and zn it solves
    // (strength/teta_search.h): the same equation has the same root.
    struct SolvedTeta {
        double G;
        double H;
        double zn;
        double teta;
    };
    PerGear<std::optional<SolvedTeta>> solvedTeta;

    // tan Alfawt with the angle it was taken of (geometry/working_angle.h).
    struct Tangent {
        double angle;
        double tan;
    };
    std::optional<Tangent> tanAlfawt;

    // Whether the tip of each gear interferes (geometry/tip_interference.h); held while
    // TransverseContact is current.
    PerGear<bool> tipInterference;

    // The running-in allowances yalfa of both gears for a pitch line velocity v and governing
    // deviation f (factors/running_in.h), from the pitch and from the profile deviations; held
    // while PitchRunningIn and ProfileRunningIn are current.
    struct RunningInAllowances {
        double v = 0;
        double f = 0;
        PerGear<double> yalfa;
    };
    RunningInAllowances pitchRunningIn;
    RunningInAllowances profileRunningIn;

    // The running-in of the dynamic factor (factors/running_in.h): for a velocity and the governing
    // profile and pitch deviations, the allowances from the pitch and the pair's yf and yp; held
    // while KvRunningIn is current.
    struct KvRunningIn {
        double v = 0;
        double fProfile = 0;
        double fPitch = 0;
        PerGear<double> pitchYalfa;
        double yf = 0;
        double yp = 0;
    };
    KvRunningIn kvRunningIn;

    // The rows of both gears' materials in the running-in tables, -1 outside their groups; held
    // while MaterialRows is current.
    PerGear<int> runningInRows{-1, -1};

    // K' l1 s1 / d1^2 (d1 / dsh1)^4 of the pinion deformation of method C; held while Arrangement
    // is current.
    double pinionShaftTerm = 0;
    // The combined helix slope deviation fma of method C from fHbetaT1, fHbetaT2; held while
    // HelixDeviations is current.
    double combinedHelixDeviation = 0;
};

} // namespace gearcap
