// The working centre distance field.
#include "dialog_rules/centre_distance_field.h"

#include <cmath>

#include "base/number_text.h"
#include "dialog_rules/geometry_recompute.h"
#include "geometry/involute_geometry.h"

namespace gearcap {

namespace {

// The pair at its reference centre distance: no shifts, aw = a as the working angle of no shift
// gives it, to the last bit the same as a pair that was never given a centre distance.
Accept referenceCentreDistance(GearPair& g, UserPort& ui) {
    g.x[1] = g.x[2] = 0;
    g.xs = 0;
    workingAngle(g, ui);
    fullGeometry(g, ui);
    return Accept::okFocus("x1");
}

// awmin: the centre distance at the critical shift sum, where Alfawt is 0. The geometry is left as
// it was.
double smallestCentreDistance(const GearPair& g, UserPort& ui) {
    GearPair probe = g;
    probe.xlim = criticalShiftSum(probe, ui, probe.z[1] + probe.z[2]);
    probe.xs = probe.xlim;
    workingAngle(probe, ui);
    return probe.aw;
}

// aw given: Alfawt = arccos(a cos Alfat / aw), the shift sum from inv(Alfawt), split equally.
void givenCentreDistance(GearPair& g, UserPort& ui, double aw) {
    g.aw = aw;
    g.awGiven = true;
    transversePressureAngle(g, ui);
    const double zSum = g.z[1] + g.z[2];
    g.Alfawt = guardedArccos(zSum * g.mn / (2 * std::cos(g.Beta)) * std::cos(g.Alfat) / g.aw, ui);
    g.invAlfawt = involute(g.Alfawt);
    g.xs = (g.invAlfawt - g.invAlfat) / (guardedTan(g.Alfan, ui) * 2 / zSum);
    g.x[1] = g.x[2] = g.xs / 2;
    clearGivenTipDiameters(g);
    fullGeometry(g, ui);
}

} // namespace

Accept acceptCentreDistance(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text);
    if (value && std::abs(std::abs(*value) - std::abs(g.aw)) <= 0.0009) return Accept::ok();
    if (value && *value == 0) return referenceCentreDistance(g, ui);
    if (!value || (internalGearing(g) ? *value > 0 : *value < 0)) {
        ui.message("Invalid input of the working centre distance aw");
        return Accept::refused();
    }
    const double awmin = smallestCentreDistance(g, ui);
    if (std::abs(*value) <= std::abs(awmin)) {
        ui.message("Impossibly small the working centre distance aw (awmin= " + fixed(awmin, 8, 5) + ")");
        return Accept::refused();
    }
    givenCentreDistance(g, ui, *value);
    return Accept::ok();
}

} // namespace gearcap
