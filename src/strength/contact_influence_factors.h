// Lubricant, velocity and roughness factors ZL, ZV, ZR of the permissible contact stress at the
// reference point (ISO 6336-2, clause 11).
#pragma once

#include "base/gear_pair.h"

namespace gearcap {

// CZL by the allowable contact stress number, MPa.
double lubricantConstant(double SigmaHlim);
// CZR by the allowable contact stress number, MPa.
double roughnessConstant(double SigmaHlim);

// ZL from CZL and the oil viscosity (at 40 °C, or at 50 °C when that is given), within 0.83 … 1.15.
double lubricantFactor(double CZL, const GearPair& g);
// ZV from CZV and the velocity vw at the working pitch circle, m/s, within 0.9 … 1.15.
double velocityFactor(double CZV, double vw);
// ZR from CZR and the relative roughness Rz10, µm, within 0.75 … 1.15.
double roughnessFactor(double CZR, double Rz10);

// Reduced radius of curvature at the pitch point, mm (ρ2 negative for the annulus), from tan Alfawt.
double reducedCurvatureRadius(const GearPair& g, double tanAlfawt);

} // namespace gearcap
