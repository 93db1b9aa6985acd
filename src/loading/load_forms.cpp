// Force and torque forms of the loads.
#include "loading/load_forms.h"

#include "base/angles.h"
#include "loading/spectrum_loads.h"

namespace gearcap {

namespace {

// Gives `value` of one form and derives the other.
void setPair(const GearPair& g, double& Ft, double& T, bool asForce, double value) {
    if (asForce) {
        Ft = value;
        T = torqueOfForce(g, value);
    } else {
        T = value;
        Ft = forceOfTorque(g, value);
    }
}

// The form held so far takes over the other one.
void convertPair(const GearPair& g, double& Ft, double& T, bool toForce) {
    // The form held so far is the opposite of the target: going to force, T is written back
    // unchanged and Ft is derived from it.
    setPair(g, Ft, T, !toForce, toForce ? T : Ft);
}

} // namespace

double forceOfTorque(const GearPair& g, double T) {
    // 2 T / d with T in N·m and d in mm, hence the 1000: 100 N·m on 50 mm gives 4000 N. The
    // diameter is the pinion's, for loads of either gear.
    return 2000 * T / g.d[1];
}
double torqueOfForce(const GearPair& g, double Ft) {
    return Ft * g.d[1] / 2000;
}

double torqueOfPower(double P, double n1) {
    // P in kW and n1 in rev/min, which must not be 0: 10 kW at 1500 rev/min gives about 63.7 N·m.
    return 30000 * P / (kPi * n1);
}

double powerOfTorque(double T, double n1) {
    return T * kPi * n1 / 30000;
}

void storeNominalLoad(GearPair& g, bool asForce, double value) {
    setPair(g, g.Ftjm, g.Tjm, asForce, value);
}

void storeEquivalentLoad(GearPair& g, int gear, bool bending, bool asForce, double value) {
    if (bending) {
        setPair(g, g.FtFe[gear], g.TFe[gear], asForce, value);
        // Set for a torque entry too, since both forms are stored.
        g.FtFeEntered[gear] = true;
    } else {
        setPair(g, g.FtHe[gear], g.THe[gear], asForce, value);
        g.FtHeEntered[gear] = true;
    }
}

void clearEquivalentLoads(GearPair& g) {
    for (int gear : {1, 2})
        g.FtFe[gear] = g.FtHe[gear] = g.TFe[gear] = g.THe[gear] = 0;
}

void chooseLoadForm(GearPair& g, bool asForce) {
    // spectrumY is converted in place with no second copy, so a repeated choice of the same form
    // must not reach the conversion.
    if (g.loadAsForce == asForce) return;
    convertPair(g, g.Ftjm, g.Tjm, asForce);
    convertPair(g, g.Ftmax, g.Tmax, asForce);
    convertPair(g, g.Ftmin, g.Tmin, asForce);
    for (int gear : {1, 2}) {
        convertPair(g, g.FtFe[gear], g.TFe[gear], asForce);
        convertPair(g, g.FtHe[gear], g.THe[gear], asForce);
    }
    // Ratios have no unit and stay the same in both forms.
    if (!loadsAreRatios(g)) {
        for (int i = 1; i <= levelCount(g); ++i)
            g.spectrumY[i] = asForce ? forceOfTorque(g, g.spectrumY[i]) : torqueOfForce(g, g.spectrumY[i]);
    }
    g.loadAsForce = asForce;
    levelForces(g);
}

} // namespace gearcap
