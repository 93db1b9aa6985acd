// Level loads of the spectrum in their absolute and relative kinds.
#include "loading/spectrum_loads.h"

#include <algorithm>

#include "loading/load_forms.h"

namespace gearcap {

namespace {

// The level whose load is the reference of the kind: the last for j/min, else the first.
int referenceLevel(const GearPair& g) {
    return axisYKind(g) == AxisY::JMin ? levelCount(g) : 1;
}

// A ratio needs a positive reference; without one the level of the reference stands for it.
double usableReference(const GearPair& g) {
    const double reference = referenceLoad(g);
    return reference > 0 ? reference : g.spectrumY[referenceLevel(g)];
}

} // namespace

AxisY axisYKind(const GearPair& g) {
    if (g.ratioMaxJ) return AxisY::MaxJ;
    if (g.ratioJMax) return AxisY::JMax;
    if (g.ratioJMin) return AxisY::JMin;
    return AxisY::Absolute;
}

void setAxisYKind(GearPair& g, AxisY kind) {
    g.absoluteY = kind == AxisY::Absolute;
    g.ratioMaxJ = kind == AxisY::MaxJ;
    g.ratioJMax = kind == AxisY::JMax;
    g.ratioJMin = kind == AxisY::JMin;
}

bool loadsAreRatios(const GearPair& g) {
    return g.spectrumDialogOpen && axisYKind(g) != AxisY::Absolute;
}

double referenceLoad(const GearPair& g) {
    if (axisYKind(g) == AxisY::JMin) return g.loadAsForce ? g.Ftmin : g.Tmin;
    return g.loadAsForce ? g.Ftmax : g.Tmax;
}

void setReferenceLoad(GearPair& g, double value) {
    const double Ft = g.loadAsForce ? value : forceOfTorque(g, value);
    const double T = g.loadAsForce ? torqueOfForce(g, value) : value;
    if (axisYKind(g) == AxisY::JMin) {
        g.Ftmin = Ft;
        g.Tmin = T;
    } else {
        g.Ftmax = Ft;
        g.Tmax = T;
    }
}

double absoluteLoad(const GearPair& g, int level) {
    const double Y = g.spectrumY[level];
    if (!loadsAreRatios(g)) return Y;
    const double reference = referenceLoad(g);
    return axisYKind(g) == AxisY::MaxJ ? reference / Y : reference * Y;
}

void loadsToAbsolute(GearPair& g) {
    for (int i = 1; i <= levelCount(g); ++i)
        g.spectrumY[i] = absoluteLoad(g, i);
}

void loadsToKind(GearPair& g) {
    const AxisY kind = axisYKind(g);
    if (kind == AxisY::Absolute) return;
    const double reference = usableReference(g);
    setReferenceLoad(g, reference);
    for (int i = 1; i <= levelCount(g); ++i)
        g.spectrumY[i] = kind == AxisY::MaxJ ? reference / g.spectrumY[i] : g.spectrumY[i] / reference;
}

void levelForces(GearPair& g) {
    // A level without a load yet has no force (and the neutral factors).
    for (int i = 1; i <= levelCount(g); ++i) {
        const double load = g.spectrumY[i] > 0 ? absoluteLoad(g, i) : 0;
        g.FtLevel[i] = g.loadAsForce ? load : forceOfTorque(g, load);
    }
}

bool allLoadsPositive(const GearPair& g) {
    for (int i = 1; i <= levelCount(g); ++i)
        if (!(g.spectrumY[i] > 0)) return false;
    return true;
}

} // namespace gearcap
