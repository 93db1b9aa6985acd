// 17 significant digits: exact integer arithmetic for the values of gear calculations, the standard
// library's formatting for the rest. A study formats some thirty reals per variant, and the general
// formatting costs as much as a third of a Calculation.
#include "base/full_precision.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace gearcap {

namespace {

using u128 = unsigned __int128;

constexpr int kDigits = 17;
constexpr std::uint64_t kLowest17 = 10'000'000'000'000'000ull; // 10^16
constexpr std::uint64_t kAbove17 = 100'000'000'000'000'000ull; // 10^17
// m * 10^p stays below 2^128 for a 53-bit m while p <= kMaxScale.
constexpr int kMaxScale = 22;

constexpr std::array<u128, kMaxScale + 1> kPowersOfTen = [] {
    std::array<u128, kMaxScale + 1> powers{};
    u128 power = 1;
    for (u128& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

void appendByLibrary(std::string& text, double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, kDigits);
    text.append(buffer.data(), result.ptr);
}

// m / 2^k * 10^p rounded to the nearest whole number, ties to even, as printf rounds the exact value.
std::uint64_t scaledRounded(std::uint64_t m, int k, int p) {
    const u128 product = u128(m) * kPowersOfTen[static_cast<std::size_t>(p)];
    if (k == 0) return static_cast<std::uint64_t>(product);
    const u128 whole = product >> k;
    const u128 rest = product & ((u128(1) << k) - 1);
    const u128 half = u128(1) << (k - 1);
    const bool up = rest > half || (rest == half && (whole & 1) != 0);
    return static_cast<std::uint64_t>(whole + (up ? 1 : 0));
}

// "00" to "99": two digits at a time from 32-bit halves, as a division chain of 64-bit numbers is slow.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int k = 0; k < 100; ++k) {
        pairs[static_cast<std::size_t>(2 * k)] = static_cast<char>('0' + k / 10);
        pairs[static_cast<std::size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
    }
    return pairs;
}();

// The `count` digits of `n`, leading zeros included, ending at `end`.
void writeDigitsOf(char* end, std::uint32_t n, int count) {
    for (; count >= 2; count -= 2) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[(n % 100) * 2], 2);
        n /= 100;
    }
    if (count == 1) *--end = static_cast<char>('0' + n);
}

// The 17 digits of `digits` (below 10^17) into d[0 .. 16].
void writeDigits(char* d, std::uint64_t digits) {
    constexpr std::uint64_t kLow = 100'000'000;
    const std::uint64_t high = digits / kLow;
    writeDigitsOf(d + 9, static_cast<std::uint32_t>(high), 9);
    writeDigitsOf(d + kDigits, static_cast<std::uint32_t>(digits - high * kLow), 8);
}

// The 17 digits of `digits` (10^16 <= digits < 10^17) in printf's "%g" form for the decimal exponent
// `exponent`: fixed point from 10^-4 to below 10^17, else d.ddde-XX; trailing zeros dropped.
void appendDigits(std::string& text, std::uint64_t digits, int exponent) {
    char d[kDigits];
    writeDigits(d, digits);
    int used = kDigits;
    while (used > 1 && d[used - 1] == '0')
        --used;
    if (exponent >= 0) {
        const int whole = exponent + 1;
        text.append(d, static_cast<std::size_t>(whole));
        if (used > whole) {
            text += '.';
            text.append(d + whole, static_cast<std::size_t>(used - whole));
        }
    } else if (exponent >= -4) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(d, static_cast<std::size_t>(used));
    } else {
        text += d[0];
        if (used > 1) {
            text += '.';
            text.append(d + 1, static_cast<std::size_t>(used - 1));
        }
        text += "e-0";
        text += static_cast<char>('0' - exponent);
    }
}

} // namespace

void appendFullPrecision(std::string& text, double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    // Zero, subnormals, infinities and NaN go to the library.
    if (biased == 0 || biased == 0x7ff) return appendByLibrary(text, value);
    const std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    const int q = biased - 1075; // value = m * 2^q
    // floor(log10(2^(q + 52))): the decimal exponent or one below it.
    const int exponentBelow = ((q + 52) * 78913) >> 18;
    // Integers from 2^53 on and values below 10^-6 go to the library.
    if (q > 0 || exponentBelow < -6) return appendByLibrary(text, value);
    int exponent = exponentBelow;
    std::uint64_t digits = scaledRounded(m, -q, kDigits - 1 - exponent);
    if (digits >= kAbove17) {
        ++exponent;
        digits = scaledRounded(m, -q, kDigits - 1 - exponent);
    }
    if (digits < kLowest17 || digits >= kAbove17) return appendByLibrary(text, value);
    if (bits >> 63) text += '-';
    appendDigits(text, digits, exponent);
}

std::string fullPrecision(double value) {
    std::string text;
    appendFullPrecision(text, value);
    return text;
}

} // namespace gearcap
