// Allowable deviations of ISO 1328-1 (2013) from the accuracy grade, and their rounding, µm.
#pragma once

namespace gearcap {

// Single pitch tolerance fpT for grade A, normal module mn and reference diameter d (mm); an
// internal wheel's negative diameter counts by its magnitude. Unrounded.
double singlePitchTolerance(int grade, double mn, double d);
// Profile form tolerance ffalfaT for grade A and normal module mn. Unrounded.
double profileFormTolerance(int grade, double mn);
// Helix slope tolerance fHbetaT for grade A, face width b and reference diameter d. Unrounded.
double helixSlopeTolerance(int grade, double b, double d);

// The rounding of ISO 1328-1 (2013), 5.2: above 10 µm to whole micrometres, from 5 to 10 µm to
// 0.5 µm, below 5 µm to 0.1 µm. Works on the magnitude.
double roundTolerance(double x);

} // namespace gearcap
