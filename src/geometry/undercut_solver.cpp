// Newton solution of the undercut point.
#include "geometry/undercut_solver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "geometry/involute_geometry.h"

namespace gearcap {

namespace {

constexpr double kStepTolerance = 1e-11;

// F1: the point lies on the line traced by the rack's limit point; F2, F3: it lies on the trochoid
// and on the involute of the same flank.
Vector3 residuals(const GearPair& g, int gear, const UndercutPoint& p) {
    // Lengths are divided by the base diameter, so u is the point's radius over the base radius;
    // phi and psi are angles in rad.
    const double limitRatio = g.d[gear] / g.db[gear] - 2 * (g.hFfP[gear] - g.x[gear] * g.mn) / g.db[gear];
    const double s = p.phi + p.psi;
    return {limitRatio - p.u * std::cos(g.Alfat + s), p.u - p.phi / std::sin(s),
            involute(std::acos(1 / p.u)) - p.psi};
}

// Rows are F1 to F3, columns the derivatives by u, phi and psi. In the last row the derivative of
// inv(arccos(1/u)) reduces to sqrt(u² - 1)/u, which stays finite at u = 1. A change in residuals
// must be repeated here.
Matrix3 jacobian(const GearPair& g, const UndercutPoint& p) {
    const double s = p.phi + p.psi;
    const double sinAlfa = p.u * std::sin(g.Alfat + s);
    const double sinS = std::sin(s);
    const double phiTerm = p.phi * std::cos(s) / (sinS * sinS);
    return {{{-std::cos(g.Alfat + s), sinAlfa, sinAlfa},
             {1, phiTerm - 1 / sinS, phiTerm},
             {std::sqrt(p.u * p.u - 1) / p.u, 0, -1}}};
}

template <class Row> bool allFinite(const Row& row) {
    return std::all_of(row.begin(), row.end(), [](double v) { return std::isfinite(v); });
}

bool allFinite(const Matrix3& m) {
    return std::all_of(m.begin(), m.end(), [](const Vector3& row) { return allFinite(row); });
}

Vector3 product(const Matrix3& m, const Vector3& v) {
    Vector3 result{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            result[i] += m[i][j] * v[j];
    return result;
}

std::string notFoundMessage(int gear) {
    return std::string("The undercut point of the ") + (gear == 1 ? "pinion" : "wheel") +
           " was not found by the Newton iteration - its last approximation is used.";
}

} // namespace

// Works on its own copy of the matrix: the row operations that turn a into the identity turn the
// identity into the inverse.
std::optional<Matrix3> gaussJordanInverse(Matrix3 a) {
    Matrix3 inverse{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (int j = 0; j < 3; ++j) {
        int pivotRow = j;
        for (int i = j + 1; i < 3; ++i)
            if (std::abs(a[i][j]) > std::abs(a[pivotRow][j])) pivotRow = i;
        // Both matrices must swap the same rows, or the inverse would belong to a different
        // matrix.
        std::swap(a[j], a[pivotRow]);
        std::swap(inverse[j], inverse[pivotRow]);
        const double pivot = a[j][j];
        // The pivot is the largest entry left in the column, so zero here means the whole rest is
        // zero and the matrix is singular.
        if (pivot == 0) return std::nullopt;
        for (int k = 0; k < 3; ++k) {
            a[j][k] /= pivot;
            inverse[j][k] /= pivot;
        }
        for (int i = 0; i < 3; ++i) {
            if (i == j) continue;
            const double factor = a[i][j];
            for (int k = 0; k < 3; ++k) {
                a[i][k] -= factor * a[j][k];
                inverse[i][k] -= factor * inverse[j][k];
            }
        }
    }
    return inverse;
}

// Newton needs a start near the root. The first three rows nearly satisfy F2 already: for phi =
// 0.02, phi / sin(phi) is about 1 + 0.02²/6 = 1.000067, against u = 1.00007. A nonzero phi also
// keeps sin(s) out of the zero that F2 divides by. Bounds are inclusive, so a depth of 0.12 still
// takes the third row.
UndercutPoint undercutStart(double depth) {
    if (depth <= 0.001) return {1.000000007, 0.0002, 4e-14};
    if (depth <= 0.008) return {1.0000007, 0.002, 4e-10};
    if (depth <= 0.12) return {1.00007, 0.02, 0.0000007};
    if (depth <= 0.31) return {1.0007, 0.07, 0.00002};
    if (depth <= 0.71) return {1.02, 0.2, 0.0001};
    return {1.05, 0.6, 0.08};
}

UndercutPoint newtonUndercut(const GearPair& g, UserPort& ui, int gear, UndercutPoint start) {
    UndercutPoint p = start;
    for (int iteration = 0; iteration < kUndercutIterations; ++iteration) {
        // A step may overshoot below the base circle, where arccos(1/u) and sqrt(u² - 1) would
        // give NaN.
        p.u = std::max(p.u, 1.0);
        const Matrix3 J = jacobian(g, p);
        const Vector3 F = residuals(g, gear, p);
        if (!allFinite(J) || !allFinite(F)) break;
        const std::optional<Matrix3> inverse = gaussJordanInverse(J);
        if (!inverse) {
            ui.message("Singular matrix, calculation is terminated.");
            return p;
        }
        const Vector3 step = product(*inverse, F);
        // A nearly singular matrix can pass the zero pivot test and still overflow; stopping
        // before the update keeps p at the last finite point.
        if (!allFinite(step)) break;
        p = {p.u - step[0], p.phi - step[1], p.psi - step[2]};
        // The largest of the three changes decides, and the step has already been applied to the
        // returned point.
        if (std::max({std::abs(step[0]), std::abs(step[1]), std::abs(step[2])}) < kStepTolerance) return p;
    }
    // Reached when the iterations run out or a value stops being finite; the caller gets a point
    // either way and learns of the failure only through the message.
    ui.message(notFoundMessage(gear));
    return p;
}

} // namespace gearcap
