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

// A quantity the search rests on is a positive number; otherwise the run stops naming it.
bool positiveOrStop(GearPair& g, UserPort& ui, double value, const std::string& what) {
    if (std::isfinite(value) && value > 0) return true;
    stopRun(g, ui, "Service life cannot be calculated - " + what + " must be greater than 0.",
            Caption::Error);
    return false;
}

// A course with a knee stress or knee of 0 (or not finite) gives no cycles to failure.
bool courseUsable(GearPair& g, UserPort& ui, LoadCase c) {
    const int gear = caseGear(c);
    const SNCourse course = snCourse(g, gear, caseKind(c));
    return bending(c) ? positiveOrStop(g, ui, course.sigmaRef, gearSymbol("SigmaFP#ref", gear)) &&
                            positiveOrStop(g, ui, course.Nlim, gearSymbol("NFlim#", gear))
                      : positiveOrStop(g, ui, course.sigmaRef, gearSymbol("SigmaHP#ref", gear)) &&
                            positiveOrStop(g, ui, course.Nlim, gearSymbol("NHlim#", gear));
}

// A life is searched for required safety factors above 0: a factor of 0 (left by clearing the
// other question's results) would scale every stress to nothing and give an infinite life.
bool requiredSafetyFactorUsable(GearPair& g, UserPort& ui, LoadCase c) {
    const int gear = caseGear(c);
    return positiveOrStop(g, ui, (bending(c) ? g.SFreq : g.SHreq)[gear],
                          "the required safety factor " + gearSymbol(bending(c) ? "SF#" : "SH#", gear));
}

// The searched value of case `c` is a finite number; otherwise the run stops naming it.
bool resultFinite(GearPair& g, UserPort& ui, LoadCase c) {
    const int gear = caseGear(c);
    if (g.sfForGivenLife)
        return finiteOrStop(g, ui, (bending(c) ? g.SFreq : g.SHreq)[gear],
                            gearSymbol(bending(c) ? "SF#" : "SH#", gear));
    return finiteOrStop(g, ui, (bending(c) ? g.LF : g.LH)[gear],
                        gearSymbol(bending(c) ? "LF#" : "LH#", gear));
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
