// Running-in allowances of ISO 6336-1 by material group and pitch line velocity: yalfa from the
// governing pitch or profile deviation, ybeta from the initial equivalent misalignment.
#include "factors/running_in.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

#include "base/angles.h"
#include "factors/accuracy.h"
#include "geometry/pitch_line_velocity.h"
#include "materials/material_class.h"

namespace gearcap {

namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// One material group's running-in: allowance = factor * deviation (/ SigmaHlim for steels), with
// upper limits for v <= 5, 5 < v <= 10 and v > 10 m/s (divided by SigmaHlim for steels too).
struct RunningInGroup {
    bool perSigmaHlim;
    double factor;
    double limitSlow;
    double limitMedium;
    double limitFast;
};

// The groups in the order of runningInGroup: steels and malleable or nodular iron, grey and
// ferritic nodular iron, surface-hardened steels.
constexpr std::array<RunningInGroup, 3> kDeviationRunningIn = {{
    {true, 160, kNoLimit, 12800, 6400},
    {false, 0.275, kNoLimit, 22, 11},
    {false, 0.075, 3, 3, 3},
}};

constexpr std::array<RunningInGroup, 3> kHelixRunningIn = {{
    {true, 320, kNoLimit, 25600, 12800},
    {false, 0.55, kNoLimit, 45, 22},
    {false, 0.15, 6, 6, 6},
}};

// The row of a material in the running-in tables; -1 outside their groups.
int runningInRow(std::string_view materialCode) {
    if (materialIn(materialCode, {"St", "V", "GGGp", "GGGb", "GTS"})) return 0;
    if (materialIn(materialCode, {"GG", "GGGf"})) return 1;
    if (surfaceHardened(materialCode)) return 2;
    return -1;
}

double allowanceOfRow(RunningIn kind, int row, double SigmaHlim, double f, double v, double previous) {
    if (row < 0) return previous;
    const RunningInGroup& group = (kind == RunningIn::Deviation ? kDeviationRunningIn : kHelixRunningIn)[row];
    const double scale = group.perSigmaHlim ? 1 / SigmaHlim : 1.0;
    const double limit = v <= 5 ? group.limitSlow : v <= 10 ? group.limitMedium : group.limitFast;
    return std::min(group.factor * f * scale, limit * scale);
}

// The rows of both gears' materials, looked up once while the run holds them current.
const PerGear<int>& materialRows(Run& run) {
    GearPair& g = run.g;
    run.parts.refresh(PairPart::MaterialRows, [&] {
        for (int gear : {1, 2})
            run.parts.values.runningInRows[gear] = runningInRow(g.materialType[gear]);
    });
    return run.parts.values.runningInRows;
}

// Of two deviations the one of larger magnitude, with its sign; the second on a tie.
double largerMagnitude(double first, double second) {
    return std::fabs(first) > std::fabs(second) ? first : second;
}

} // namespace

double runningInAllowance(RunningIn kind, std::string_view materialCode, double SigmaHlim, double f, double v,
                          double previous) {
    return allowanceOfRow(kind, runningInRow(materialCode), SigmaHlim, f, v, previous);
}

double velocityAtLevel(const GearPair& g, int level) {
    const bool levelSpeed = spectrumLoading(g) && level >= 1 && level <= kMaxLevels;
    return pitchLineVelocity(g.d[1], levelSpeed ? g.levelSpeed[level] : g.n1);
}

void prepareRunningIn(Run& run, GoverningDeviation kind, int level) {
    GearPair& g = run.g;
    g.v = velocityAtLevel(g, level);
    checkIso1328Range(run, Iso1328Kind::PitchAndProfile);
    const bool pitch = kind == GoverningDeviation::Pitch;
    if (pitch) {
        g.fpbPair = largerMagnitude(g.fpb[1], g.fpb[2]);
    } else {
        g.fpbPair = largerMagnitude(g.ffalfaT[1], g.ffalfaT[2]);
        g.ffalfa = g.fpbPair;
    }
    // Every level routine of a spectrum asks for the same few allowances: they are formed again only
    // for another velocity or deviation, or after something was said.
    const PairPart part = pitch ? PairPart::PitchRunningIn : PairPart::ProfileRunningIn;
    PairPartValues::RunningInAllowances& known =
        pitch ? run.parts.values.pitchRunningIn : run.parts.values.profileRunningIn;
    if (run.parts.current(part) && known.v == g.v && known.f == g.fpbPair) {
        g.yalfa = known.yalfa;
    } else {
        const PerGear<int>& rows = materialRows(run);
        run.parts.computing(part);
        for (int gear : {1, 2})
            g.yalfa[gear] = allowanceOfRow(RunningIn::Deviation, rows[gear], g.SigmaHlim[gear], g.fpbPair,
                                           g.v, g.yalfa[gear]);
        known = {g.v, g.fpbPair, g.yalfa};
    }
    g.yalfaPair = (g.yalfa[1] + g.yalfa[2]) / 2;
}

ProfileAndPitchRunningIn profileAndPitchRunningIn(Run& run, int level) {
    GearPair& g = run.g;
    const double v = velocityAtLevel(g, level);
    const double fProfile = largerMagnitude(g.ffalfaT[1], g.ffalfaT[2]);
    const double fPitch = largerMagnitude(g.fpb[1], g.fpb[2]);
    PairPartValues::KvRunningIn& known = run.parts.values.kvRunningIn;
    if (run.parts.current(PairPart::KvRunningIn) && known.v == v && known.fProfile == fProfile &&
        known.fPitch == fPitch) {
        // The fields as the two steps leave them: v and ffalfa of both, the rest of the pitch.
        g.v = v;
        g.ffalfa = fProfile;
        g.fpbPair = fPitch;
        g.yalfa = known.pitchYalfa;
        g.yalfaPair = known.yp;
        return {known.yf, known.yp};
    }
    run.parts.computing(PairPart::KvRunningIn);
    prepareRunningIn(run, GoverningDeviation::Profile, level);
    const double yf = g.yalfaPair;
    prepareRunningIn(run, GoverningDeviation::Pitch, level);
    known = {v, fProfile, fPitch, g.yalfa, yf, g.yalfaPair};
    return {yf, g.yalfaPair};
}

namespace {

void helixRunningInOfRows(GearPair& g, const PerGear<int>& rows, int level) {
    g.v = velocityAtLevel(g, level);
    for (int gear : {1, 2})
        g.ybeta[gear] =
            allowanceOfRow(RunningIn::Helix, rows[gear], g.SigmaHlim[gear], g.Fbetax, g.v, g.ybeta[gear]);
    g.ybetaPair = (g.ybeta[1] + g.ybeta[2]) / 2;
}

} // namespace

void runningInHelix(GearPair& g, int level) {
    helixRunningInOfRows(g, {runningInRow(g.materialType[1]), runningInRow(g.materialType[2])}, level);
}

void runningInHelix(Run& run, int level) {
    GearPair& g = run.g;
    helixRunningInOfRows(g, materialRows(run), level);
}

} // namespace gearcap
