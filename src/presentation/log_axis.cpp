// Fitted logarithmic ranges, their grid lines and labels.
#include "presentation/log_axis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/number_text.h"

namespace gearcap {

namespace {

// Logarithms of values that are powers of ten or digits times them come out a hair off.
constexpr double kSlack = 1e-9;

struct Extremes {
    // Starting from infinity and zero, the first accepted value replaces both ends; largest
    // staying 0 marks that none was found.
    double smallest = std::numeric_limits<double>::infinity();
    double largest = 0;
    bool any() const { return largest > 0; }
};

Extremes extremes(std::span<const double> values) {
    Extremes found;
    for (double value : values) {
        // The negated comparison also drops NaN, which a plain value <= 0 would let through to the
        // logarithms.
        if (!(value > 0) || !std::isfinite(value)) continue;
        found.smallest = std::min(found.smallest, value);
        found.largest = std::max(found.largest, value);
    }
    return found;
}

int exponentOf(double value) {
    // Floor rather than truncation keeps values below 1 right: 0.5 has exponent -1. The slack
    // lifts a logarithm such as 2.9999999999999996 back to 3.
    return static_cast<int>(std::floor(std::log10(value) + kSlack));
}

double power(int exponent) {
    return std::pow(10.0, exponent);
}

bool within(double value, const LogRange& range) {
    return value >= range.low * (1 - kSlack) && value <= range.high * (1 + kSlack);
}

} // namespace

LogRange decadeRange(std::span<const double> values) {
    const Extremes found = extremes(values);
    if (!found.any()) return {1, 10};
    const int low = exponentOf(found.smallest);
    // If every value is 1000, both exponents are 3, and low + 1 widens the axis to 1000 to 10000.
    const int high = std::max(low + 1, static_cast<int>(std::ceil(std::log10(found.largest) - kSlack)));
    return {power(low), power(high)};
}

// A margin above 1 keeps the ends apart even for a single value.
LogRange digitRange(std::span<const double> values, double margin) {
    const Extremes found = extremes(values);
    if (!found.any()) return {10, 100};
    const double low = found.smallest / margin;
    const double high = found.largest * margin;
    const int lowExponent = exponentOf(low);
    const int highExponent = exponentOf(high);
    const double lowDigit = std::floor(low / power(lowExponent) + kSlack);
    // Values from 250 to 900 with margin 1.1 give 227.3 and 990, hence 200 and 1000; the upper
    // digit may become 10, which is simply the next power.
    const double highDigit = std::ceil(high / power(highExponent) - kSlack);
    return {lowDigit * power(lowExponent), highDigit * power(highExponent)};
}

std::vector<double> decadeLines(const LogRange& range) {
    std::vector<double> lines;
    for (int exponent = exponentOf(range.low); power(exponent) <= range.high * (1 + kSlack); ++exponent)
        lines.push_back(power(exponent));
    return lines;
}

std::vector<double> digitLines(const LogRange& range) {
    std::vector<double> lines;
    // Starts at the decade containing the low end, so within has to drop digits outside the range:
    // for 200 to 2000 it removes 100 and 3000 to 9000.
    for (int exponent = exponentOf(range.low); power(exponent) <= range.high * (1 + kSlack); ++exponent)
        for (int digit = 1; digit <= 9; ++digit)
            if (const double value = digit * power(exponent); within(value, range)) lines.push_back(value);
    return lines;
}

std::vector<double> digitLabels(const LogRange& range) {
    std::vector<double> lines = digitLines(range);
    // The range 200 to 2000 still labels every line; 200 to 3000 keeps 200, 500, 1000, 2000 and
    // 3000.
    if (range.high <= 10 * range.low * (1 + kSlack)) return lines;
    std::vector<double> labels;
    for (double value : lines) {
        const double digit = std::round(value / power(exponentOf(value)));
        const bool end = value == lines.front() || value == lines.back();
        if (end || digit == 1 || digit == 2 || digit == 5) labels.push_back(value);
    }
    return labels;
}

std::string powerOfTenText(double value) {
    static constexpr const char* kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    // Rounds to the nearest exponent, so the argument should be a power of ten.
    const int exponent = static_cast<int>(std::lround(std::log10(value)));
    std::string text = "10";
    if (exponent < 0) text += "⁻";
    for (char digit : std::to_string(std::abs(exponent)))
        text += kSuperscripts[digit - '0'];
    return text;
}

std::string gridValueText(double value) {
    // One decimal per place below 1 suffices for a single digit: 0.05 has exponent -2 and gets
    // two, 200 gets none.
    return fixed(value, 1, std::max(0, -exponentOf(value)));
}

} // namespace gearcap
