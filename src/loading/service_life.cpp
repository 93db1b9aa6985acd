// The service life calculation of the four cases.
#include "loading/service_life.h"

#include <cmath>
#include <string>

#include "base/gear_symbol.h"
#include "base/run_stop.h"

namespace gearcap {

namespace {

// The order of the searches: contact first.
constexpr LoadCase kSearchOrder[] = {PinionContact, WheelContact, PinionBending, WheelBending};

bool bending(LoadCase c) {
    return caseKind(c) == StressKind::Bending;
}

// A quantity the search rests on is a positive number; otherwise the stop naming it (`what` with "#"
// for the gear). The name is formed only for the message: the checks run with every search.
StageResult unlessSearchable(double value, std::string_view what, int gear) {
    if (std::isfinite(value) && value > 0) return kGoOn;
    return stopWith("Service life cannot be calculated - " + gearSymbol(what, gear) +
                        " must be greater than 0.",
                    Caption::Error);
}

// A course with a knee stress or knee of 0 (or not finite) gives no cycles to failure.
StageResult courseUsable(const GearPair& g, LoadCase c) {
    const int gear = caseGear(c);
    const SNCourse course = snCourse(g, gear, caseKind(c));
    if (auto stop = unlessSearchable(course.sigmaRef, bending(c) ? "SigmaFP#ref" : "SigmaHP#ref", gear))
        return stop;
    return unlessSearchable(course.Nlim, bending(c) ? "NFlim#" : "NHlim#", gear);
}

// A life is searched for required safety factors above 0: a factor of 0 (left by clearing the
// other question's results) would scale every stress to nothing and give an infinite life.
StageResult requiredSafetyFactorUsable(const GearPair& g, LoadCase c) {
    const int gear = caseGear(c);
    return unlessSearchable((bending(c) ? g.SFreq : g.SHreq)[gear],
                            bending(c) ? "the required safety factor SF#" : "the required safety factor SH#",
                            gear);
}

// The searched value of case `c` is a finite number; otherwise the stop naming it.
StageResult resultFinite(const GearPair& g, LoadCase c) {
    const int gear = caseGear(c);
    const double value =
        g.sfForGivenLife ? (bending(c) ? g.SFreq : g.SHreq)[gear] : (bending(c) ? g.LF : g.LH)[gear];
    const char* pattern = g.sfForGivenLife ? (bending(c) ? "SF#" : "SH#") : (bending(c) ? "LF#" : "LH#");
    return unlessFinite(value, pattern, gear);
}

} // namespace

StageResult searchServiceLife(GearPair& g, SearchForm form) {
    for (LoadCase c : kSearchOrder) {
        if (auto stop = courseUsable(g, c)) return stop;
        if (g.lifeForGivenSF) {
            if (auto stop = requiredSafetyFactorUsable(g, c)) return stop;
        }
    }
    for (LoadCase c : kSearchOrder) {
        if (g.sfForGivenLife)
            safetyFactorSearch(g, c, form);
        else
            lifeSearch(g, c, form);
        if (auto stop = resultFinite(g, c)) return stop;
    }
    return kGoOn;
}

} // namespace gearcap
