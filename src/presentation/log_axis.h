// Logarithmic axes of the S-N plots, fitted to the values they show.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace gearcap {

// The ends of a logarithmic axis, low < high, both positive.
struct LogRange {
    double low = 1;
    double high = 10;
    friend bool operator==(const LogRange&, const LogRange&) = default;
};

// The whole decades around the positive finite values: the decade at or below the smallest one up to
// the decade at or above the largest one, at least one decade wide; 1 to 10 without such values.
LogRange decadeRange(std::span<const double> values);

// The range around the positive finite values widened by `margin` (1.1 is 10 %) on both sides, its
// ends rounded outwards to a whole digit times a power of ten (230 to 200, 1100 to 2000); 10 to 100
// without such values.
LogRange digitRange(std::span<const double> values, double margin);

// The grid lines of a decade range: every power of ten from low to high.
std::vector<double> decadeLines(const LogRange& range);
// The grid lines of a digit range: every whole digit times a power of ten from low to high.
std::vector<double> digitLines(const LogRange& range);
// The digit lines that carry a label: all of them over up to one decade, else only 1, 2 and 5 times
// a power of ten (and the ends).
std::vector<double> digitLabels(const LogRange& range);

// A power of ten as "10" with its exponent in superscript digits ("10³", "10⁻¹").
std::string powerOfTenText(double power);
// A grid value as a plain number without needless decimals ("200", "0.5", "3000").
std::string gridValueText(double value);

} // namespace gearcap
