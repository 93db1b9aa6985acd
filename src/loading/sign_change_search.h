// The one-dimensional search of the service life on a damage balance: a scan by whole steps to the
// first sign change, then a refining walk that halves its step until the balance is within 10⁻⁶ of
// 0. The straightforward forms evaluate the balance wherever the search looks; the fast forms reach
// the same points, and so the same bits, with fewer evaluations.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace gearcap {

constexpr double kBalanceTolerance = 1e-6;
// The walk halves its step with every pass: far beyond the resolution of a double.
constexpr int kMaxRefiningPasses = 200;

// Signs are taken with zero counted as positive.
constexpr bool negative(double balance) {
    return balance < 0;
}

// Two points of the search with their balances.
struct Bracket {
    double a;
    double b;
    double balanceA;
    double balanceB;
};

// The straightforward scan from (0, `step`) on: b := b + step until the balances at 0 and at b differ
// in sign; nothing when the next step would pass `limit`.
template <class Balance>
std::optional<Bracket> scanForSignChange(const Balance& balanceAt, double step, double limit) {
    const double atStart = balanceAt(0.0);
    Bracket bracket{0, step, atStart, balanceAt(step)};
    while (negative(bracket.balanceB) == negative(atStart)) {
        if (bracket.b + step > limit) return std::nullopt;
        bracket.a = bracket.b;
        bracket.balanceA = bracket.balanceB;
        bracket.b += step;
        bracket.balanceB = balanceAt(bracket.b);
    }
    return bracket;
}

// The scan's stop found by halving over the points it reaches, pointAt(0) ... pointAt(count - 1) in
// order, the last one where it would give up: under a balance that falls from its positive start at
// 0, the first negative point and the one before it (0 before the first); nothing when the last is
// not negative. The points 0, 1, 3, 7, ... are tried first, so that an early sign change, the usual
// one, takes few balances.
template <class Balance, class Points>
std::optional<Bracket> halveForSignChange(const Balance& balanceAt, const Points& pointAt,
                                          std::size_t count) {
    std::size_t low = 0; // the points before `low` are not negative
    std::size_t high = 0;
    double atHigh = balanceAt(pointAt(0));
    while (!negative(atHigh)) {
        if (high == count - 1) return std::nullopt;
        low = high + 1;
        high = std::min(2 * high + 1, count - 1);
        atHigh = balanceAt(pointAt(high));
    }
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const double atMiddle = balanceAt(pointAt(middle));
        if (negative(atMiddle)) {
            high = middle;
            atHigh = atMiddle;
        } else {
            low = middle + 1;
        }
    }
    const double a = high == 0 ? 0.0 : pointAt(high - 1);
    return Bracket{a, pointAt(high), balanceAt(a), atHigh};
}

// From the scan's sign change on: b halves towards a while the balances at a and b differ in sign,
// else a := b and b steps on by half the bracket, until |balance| < 10⁻⁶ at b. `reuse`: the balances
// at the ends are kept from the pass that formed them, one evaluation per pass (the balance is a
// pure function: the same bits); otherwise all three are formed in every pass.
template <class Balance> double refine(const Balance& balanceAt, Bracket bracket, bool reuse) {
    auto [a, b, atA, atB] = bracket;
    for (int pass = 0; pass < kMaxRefiningPasses; ++pass) {
        if (!reuse) {
            atA = balanceAt(a);
            atB = balanceAt(b);
        }
        if (negative(atA) != negative(atB)) {
            b = (a + b) / 2;
        } else {
            const double width = b - a;
            a = b;
            atA = atB;
            b += width / 2;
        }
        atB = balanceAt(b);
        if (std::fabs(atB) < kBalanceTolerance) break;
    }
    return b;
}

} // namespace gearcap
