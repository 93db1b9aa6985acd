// 17 significant digits against the standard library's "%.17g" formatting, which the exact integer
// path must match byte for byte: across the ranges of gear values, at the edges of its own range,
// at rounding ties and where rounding adds a digit.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

#include "base/full_precision.h"

namespace gearcap {
namespace {

std::string printed(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    return std::string(buffer, result.ptr);
}

void expectAsPrinted(const std::vector<double>& values) {
    int shown = 0;
    for (double value : values) {
        const std::string text = fullPrecision(value);
        if (text != printed(value) && shown++ < 10)
            ADD_FAILURE() << "bits " << std::hex << std::bit_cast<std::uint64_t>(value) << ": " << text
                          << " instead of " << printed(value);
    }
}

TEST(FullPrecision, WorkedValues) {
    EXPECT_EQ(fullPrecision(0.1), "0.10000000000000001");
    EXPECT_EQ(fullPrecision(62500), "62500");
    EXPECT_EQ(fullPrecision(-160), "-160");
    EXPECT_EQ(fullPrecision(1.25e-5), "1.2500000000000001e-05");
    EXPECT_EQ(fullPrecision(0.0001), "0.0001");
    EXPECT_EQ(fullPrecision(0), "0");
    EXPECT_EQ(fullPrecision(-0.0), "-0");
    // 1234567890123456.75 is exact: its 18th digit is a tie, rounded to the even 8.
    EXPECT_EQ(fullPrecision(1234567890123456.75), "1234567890123456.8");
    EXPECT_EQ(fullPrecision(1234567890123457.25), "1234567890123457.2");
}

TEST(FullPrecision, RandomValuesOverEveryDecade) {
    std::mt19937_64 random(6336);
    std::vector<double> values;
    for (int decade = -12; decade <= 20; ++decade) {
        std::uniform_real_distribution<double> mantissa(1, 10);
        for (int k = 0; k < 3000; ++k) {
            const double value = mantissa(random) * std::pow(10.0, decade);
            values.push_back(value);
            values.push_back(-value);
        }
    }
    expectAsPrinted(values);
}

TEST(FullPrecision, RandomBitPatterns) {
    std::mt19937_64 random(2019);
    std::vector<double> values;
    for (int k = 0; k < 100000; ++k)
        values.push_back(std::bit_cast<double>(random()));
    expectAsPrinted(values);
}

TEST(FullPrecision, EdgesOfDecadesAndOfTheExactRange) {
    std::vector<double> values;
    for (int decade = -8; decade <= 18; ++decade) {
        const double power = std::pow(10.0, decade);
        double below = power, above = power;
        for (int step = 0; step < 40; ++step) {
            values.push_back(below);
            values.push_back(above);
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, HUGE_VAL);
        }
    }
    for (double edge : {9007199254740992.0, 4503599627370496.0, 1e-6, 9.9999999999999995e-7})
        for (int step = -20; step <= 20; ++step)
            values.push_back(edge + step * std::nextafter(edge, HUGE_VAL) - step * edge);
    // Small whole numbers and quarters (exact, with ties at the 18th digit once long enough).
    for (std::int64_t n = 0; n < 20000; ++n) {
        values.push_back(static_cast<double>(n));
        values.push_back(static_cast<double>(n) * 0.25 + 1e15);
        values.push_back(static_cast<double>(n) * 0.125 + 5e14);
    }
    for (double special : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::max(), std::numeric_limits<double>::quiet_NaN()})
        values.push_back(special);
    expectAsPrinted(values);
}

} // namespace
} // namespace gearcap
