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

// A quantity the search rests on is a positive number; otherwise the run stops naming it (`what`
// with "#" for the gear). The name is formed only for the message: the checks run with every search.
bool positiveOrStop(GearPair& g, UserPort& ui, double value, std::string_view what, int gear) {
    if (std::isfinite(value) && value > 0) return true;
    stopRun(g, ui,
            "Service life cannot be calculated - " + gearSymbol(what, gear) + " must be greater than 0.",
            Caption::Error);
    return false;
}

// A course with a knee stress or knee of 0 (or not finite) gives no cycles to failure.
bool courseUsable(GearPair& g, UserPort& ui, LoadCase c) {
    const int gear = caseGear(c);
    const SNCourse course = snCourse(g, gear, caseKind(c));
    return positiveOrStop(g, ui, course.sigmaRef, bending(c) ? "SigmaFP#ref" : "SigmaHP#ref", gear) &&
           positiveOrStop(g, ui, course.Nlim, bending(c) ? "NFlim#" : "NHlim#", gear);
}

// A life is searched for required safety factors above 0: a factor of 0 (left by clearing the
// other question's results) would scale every stress to nothing and give an infinite life.
bool requiredSafetyFactorUsable(GearPair& g, UserPort& ui, LoadCase c) {
    const int gear = caseGear(c);
    return positiveOrStop(g, ui, (bending(c) ? g.SFreq : g.SHreq)[gear],
                          bending(c) ? "the required safety factor SF#" : "the required safety factor SH#",
                          gear);
}

// The searched value of case `c` is a finite number; otherwise the run stops naming it.
bool resultFinite(GearPair& g, UserPort& ui, LoadCase c) {
    const int gear = caseGear(c);
    const double value =
        g.sfForGivenLife ? (bending(c) ? g.SFreq : g.SHreq)[gear] : (bending(c) ? g.LF : g.LH)[gear];
    const char* pattern = g.sfForGivenLife ? (bending(c) ? "SF#" : "SH#") : (bending(c) ? "LF#" : "LH#");
    return finiteOrStop(g, ui, value, pattern, gear);
}

} // namespace

bool searchServiceLife(GearPair& g, UserPort& ui, SearchForm form) {
    if (!g.calculationValid || !g.serviceLifeDialogOpen) return false;
    for (LoadCase c : kSearchOrder)
        if (!courseUsable(g, ui, c) || (g.lifeForGivenSF && !requiredSafetyFactorUsable(g, ui, c)))
            return false;
    for (LoadCase c : kSearchOrder) {
        if (g.sfForGivenLife)
            safetyFactorSearch(g, c, form);
        else
            lifeSearch(g, c, form);
        if (!resultFinite(g, ui, c)) return false;
    }
    return true;
}

} // namespace gearcap
