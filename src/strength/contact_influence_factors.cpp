// Lubricant, velocity and roughness factors (ISO 6336-2, method B).
#include "strength/contact_influence_factors.h"

#include <algorithm>
#include <cmath>

namespace gearcap {

// The sloping line meets both constants, so CZL has no jump: 850 / 4375 + 0.6357 gives 0.83 and
// 1200 gives 0.91.
double lubricantConstant(double SigmaHlim) {
    if (SigmaHlim < 850) return 0.83;
    if (SigmaHlim <= 1200) return SigmaHlim / 4375 + 0.6357;
    return 0.91;
}

// Falls as SigmaHlim rises, from 0.32 - 0.17 = 0.15 at 850 to 0.32 - 0.24 = 0.08 at 1200.
double roughnessConstant(double SigmaHlim) {
    if (SigmaHlim < 850) return 0.15;
    if (SigmaHlim <= 1200) return 0.32 - 0.0002 * SigmaHlim;
    return 0.08;
}

double lubricantFactor(double CZL, const GearPair& g) {
    const double nu = g.viscosityAt50 ? g.nu50 : g.nu40;
    // X must match the temperature nu was taken at.
    const double X = g.viscosityAt50 ? 80 : 134;
    // Without viscosity the factor tends to CZL.
    const double ZL = nu > 0 ? CZL + 4 * (1 - CZL) / std::pow(1.2 + X / nu, 2) : CZL;
    return std::clamp(ZL, 0.83, 1.15);
}

double velocityFactor(double CZV, double vw) {
    // At standstill the factor tends to CZV.
    const double ZV = vw > 0 ? CZV + 2 * (1 - CZV) / std::sqrt(0.8 + 32 / vw) : CZV;
    return std::clamp(ZV, 0.9, 1.15);
}

double roughnessFactor(double CZR, double Rz10) {
    // Rz10 = 3 gives exactly 1; smoother flanks gain, rougher ones lose.
    return std::clamp(std::pow(3 / Rz10, CZR), 0.75, 1.15);
}

double reducedCurvatureRadius(const GearPair& g, double tanAlfawt) {
    const double rho1 = tanAlfawt * g.db[1] / 2;
    const double rho2 = tanAlfawt * g.db[2] / 2;
    // A negative rho2 lengthens the result: 10 and 30 give 7.5, 10 and -30 give 15.
    return rho1 * rho2 / (rho1 + rho2);
}

} // namespace gearcap
