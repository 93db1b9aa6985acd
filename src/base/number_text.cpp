// Number texts: fixed point, the "#.###E+0;" patterns, cycles and the data file's reals.
#include "base/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "base/angles.h"

namespace gearcap {

namespace {

constexpr double kLargestDataFileReal = 1.79769313486231e308;

// True when `value` lies exactly halfway between two numbers of `decimals` decimals (negative
// `decimals` round to tens, hundreds, ...). Such a value is m / 2^(decimals + 1) with m odd.
bool exactTie(double value, int decimals) {
    value = std::abs(value);
    if (decimals >= 0) return std::fmod(std::ldexp(value, decimals + 1), 2.0) == 1.0;
    if (decimals < -22) return false; // beyond the powers of ten a double holds exactly
    double unit = 1;
    for (int i = 0; i < -decimals; ++i)
        unit *= 10;
    return std::fmod(value, unit) == unit / 2;
}

// A tie is rounded away from zero, as on paper (2.5 gives 3, 0.125 gives 0.13), and not to the
// even digit: one step to the next double away from zero settles it.
double awayFromTie(double value, int decimals) {
    if (!exactTie(value, decimals)) return value;
    return std::nextafter(value, value < 0 ? -HUGE_VAL : HUGE_VAL);
}

// Decimal exponent of the first significant digit of `value` (0 for 0).
int decimalExponent(double value) {
    std::array<char, 64> buffer{};
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    std::string_view text(buffer.data(), result.ptr - buffer.data());
    return std::atoi(text.data() + text.find('e') + 1);
}

// Mantissa digits and decimal exponent of `value` in scientific form with `decimals` decimals.
struct ScientificParts {
    std::string mantissa; // with sign, e.g. "-1.235"
    int exponent;
};

ScientificParts scientificParts(double value, int decimals) {
    value = awayFromTie(value, decimals - decimalExponent(value));
    std::array<char, 64> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::scientific, decimals);
    std::string text(buffer.data(), result.ptr);
    auto e = text.find('e');
    return {text.substr(0, e), std::atoi(text.c_str() + e + 1)};
}

// A value that is not a finite number: "Infin." as the program shows an infinite life, "----" where
// there is no number at all, so that no text shows "inf" or "nan".
std::string nonFiniteText(double value) {
    if (std::isnan(value)) return "----";
    return value < 0 ? "-" + std::string(kInfiniteText) : std::string(kInfiniteText);
}

std::string rightAligned(std::string text, int width) {
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string fixed(double value, int width, int decimals) {
    if (!std::isfinite(value)) return rightAligned(nonFiniteText(value), width);
    value = awayFromTie(value, decimals);
    std::array<char, 512> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                decimals);
    return rightAligned(std::string(buffer.data(), result.ptr), width);
}

std::string scientific(double value, int maxDecimals) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    auto [mantissa, exponent] = scientificParts(value, maxDecimals);
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0')
            mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    return mantissa + (exponent < 0 ? "E-" : "E+") + std::to_string(std::abs(exponent));
}

std::string significant(double value, int figures) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    if (value == 0) return "0";
    const int exponent = scientificParts(value, figures - 1).exponent; // after rounding
    if (exponent >= -3 && exponent < figures) return fixed(value, 0, figures - 1 - exponent);
    return scientific(value, figures - 1);
}

std::string formatCycles(double cycles) {
    if (cycles > 99999) return scientific(cycles, 3);
    if (cycles >= 10) return fixed(cycles, 5, 0);
    return fixed(cycles, 5, 1);
}

std::string formatWindowCycles(double cycles) {
    return cycles < 10 ? fixed(cycles, 8, 2) : formatCycles(cycles);
}

std::string dataFileReal(double value) {
    if (std::isnan(value)) return std::string(kDataFileNaN);
    if (std::isinf(value))
        return value < 0 ? "-" + std::string(kDataFileInfinity) : " " + std::string(kDataFileInfinity);
    // Rounded to 15 digits the largest doubles would read back as beyond the range of a double.
    value = std::clamp(value, -kLargestDataFileReal, kLargestDataFileReal);
    auto [mantissa, exponent] = scientificParts(value, 14);
    if (mantissa.front() != '-') mantissa.insert(0, 1, ' ');
    std::array<char, 8> digits{};
    auto end = std::to_chars(digits.data(), digits.data() + digits.size(), std::abs(exponent)).ptr;
    std::string exponentDigits(digits.data(), end);
    exponentDigits.insert(0, 4 - exponentDigits.size(), '0');
    return mantissa + (exponent < 0 ? "E-" : "E+") + exponentDigits;
}

std::optional<double> parseDataFileReal(std::string_view text) {
    if (const auto value = parseReal(text)) return value;
    text = trimmed(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text != kDataFileInfinity) return std::nullopt;
    return negative ? -HUGE_VAL : HUGE_VAL;
}

std::string shortestReal(double value) {
    std::array<char, 64> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string degreesText(double radians) {
    const double nearest = radToDeg(radians);
    if (!std::isfinite(nearest)) return shortestReal(nearest);
    // The fewest digits first: 15 rather than 14.999999999999998, which reads back the same.
    for (int digits = 1; digits <= 17; ++digits) {
        std::array<char, 64> buffer{};
        auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), nearest,
                                    std::chars_format::general, digits);
        const double degrees = *parseReal(std::string_view(buffer.data(), result.ptr - buffer.data()));
        if (degToRad(degrees) == radians) return shortestReal(degrees);
    }
    // Neighbours of the nearest degree value, nearest first; the first that reads back exactly wins.
    double below = nearest;
    double above = nearest;
    for (int step = 0; step < 64; ++step) {
        for (double degrees : {above, below}) {
            const std::string text = shortestReal(degrees);
            if (degToRad(*parseReal(text)) == radians) return text;
        }
        below = std::nextafter(below, -HUGE_VAL);
        above = std::nextafter(above, HUGE_VAL);
    }
    return shortestReal(nearest);
}

std::optional<double> parseReal(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace gearcap
