// Allowable deviations of ISO 1328-1 (2013), clause 5.3, and their rounding.
#include "factors/iso1328.h"

#include <array>
#include <cmath>

namespace gearcap {

namespace {

// The step factor between grades: (square root of 2) raised to the power A - 5.
double gradeFactorByPower(int grade) {
    return std::pow(std::sqrt(2.0), grade - 5);
}

// The grades 0 to 12 take their factor from a table formed once by the same power, as every
// level routine of a spectrum asks for the working deviations; a grade outside is formed anew.
double gradeFactor(int grade) {
    static const std::array<double, 13> kFactors = [] {
        std::array<double, 13> factors{};
        for (int a = 0; a < static_cast<int>(factors.size()); ++a)
            factors[a] = gradeFactorByPower(a);
        return factors;
    }();
    if (grade >= 0 && grade < static_cast<int>(kFactors.size())) return kFactors[grade];
    return gradeFactorByPower(grade);
}

} // namespace

double singlePitchTolerance(int grade, double mn, double d) {
    return (0.001 * std::fabs(d) + 0.4 * mn + 5) * gradeFactor(grade);
}

double profileFormTolerance(int grade, double mn) {
    return (0.55 * mn + 5) * gradeFactor(grade);
}

double helixSlopeTolerance(int grade, double b, double d) {
    return (0.05 * std::sqrt(std::fabs(d)) + 0.35 * std::sqrt(b) + 4) * gradeFactor(grade);
}

double roundTolerance(double x) {
    x = std::fabs(x);
    if (x > 10) return std::trunc(x + 0.5);
    if (x >= 5) {
        const double whole = std::trunc(x);
        const double fraction = x - whole;
        if (fraction < 0.25) return whole;
        if (fraction < 0.75) return whole + 0.5;
        return whole + 1;
    }
    return std::trunc((x + 0.05) * 10) / 10;
}

} // namespace gearcap
