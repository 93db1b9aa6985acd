// The undercut point of a rack-generated flank: Newton's method on three equations in (u, φ, ψ),
// with a 3 × 3 Gauss-Jordan inversion of the Jacobian.
#pragma once

#include <array>
#include <optional>

#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<Vector3, 3>;

// The inverse of `a` by Gauss-Jordan elimination with partial pivoting; nothing when a pivot is
// exactly 0.
std::optional<Matrix3> gaussJordanInverse(Matrix3 a);

// The Newton variables: u = radius of the point / base radius, and the two angles φ, ψ (rad).
struct UndercutPoint {
    double u = 1;
    double phi = 0;
    double psi = 0;
};

// Starting values for an undercut depth Δ = |xmin - x|; the deeper the undercut, the farther
// the point lies from the base circle.
UndercutPoint undercutStart(double depth);

// Iterations after which the search gives up and keeps its last values.
constexpr int kUndercutIterations = 50;

// The undercut point of `gear` from `start`. A singular Jacobian ends the iteration with
// "Singular matrix, calculation is terminated."; no convergence within kUndercutIterations (or a
// point where the equations are undefined) ends it with a message too; both keep the last values.
UndercutPoint newtonUndercut(const GearPair& g, UserPort& ui, int gear, UndercutPoint start);

} // namespace gearcap
