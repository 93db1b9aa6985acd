// The involute function inv(alpha) = tan alpha - alpha and its inverse.
#pragma once

namespace gearcap {

// inv(alpha) = tan alpha - alpha, alpha in rad.
double involute(double alpha);
// The same where tan alpha is at hand.
inline double involuteOfTangent(double alpha, double tanAlpha) {
    return tanAlpha - alpha;
}

// The angle alpha in [0, 1.5) rad with inv(alpha) = target, to 1e-11 on the involute; 0 when there
// is none below 1.5 rad.
double solveInvolute(double target);

} // namespace gearcap
