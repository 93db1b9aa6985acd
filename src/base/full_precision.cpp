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

char* writeByLibrary(char* out, double value) {
    return std::to_chars(out, out + kFullPrecisionRoom, value, std::chars_format::general, kDigits).ptr;
}

// m / 2^k * 10^p rounded to the nearest whole number, ties to even, as printf rounds the exact value.
std::uint64_t scaledRounded(std::uint64_t m, int k, int p) {
    const u128 product = u128(m) * kPowersOfTen[static_cast<std::size_t>(p)];
    if (k == 0) return static_cast<std::uint64_t>(product);
    // Up when the rest is above half, or at half with an odd whole number: rest + odd > half.
    const u128 odd = (product >> k) & 1;
    return static_cast<std::uint64_t>((product + (u128(1) << (k - 1)) - 1 + odd) >> k);
}

// The eight digits of `n` (below 10^8) as ASCII in the bytes of a word, the first digit in the
// lowest byte: the divisions by 10^4, 10^2 and 10 done at once on the word's lanes by multiplying,
// as a loop of divisions cost as much again as the rest of the formatting.
[[gnu::always_inline]] inline std::uint64_t eightDigits(std::uint32_t n) {
    const std::uint64_t halves = n / 10000 | static_cast<std::uint64_t>(n % 10000) << 32;
    const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007Full;
    const std::uint64_t quarters = hundreds | (halves - hundreds * 100) << 16;
    const std::uint64_t tens = ((quarters * 103) >> 10) & 0x000F000F000F000Full;
    return (tens | (quarters - tens * 10) << 8) + 0x3030303030303030ull;
}

// The 17 digits of `digits` (below 10^17) into d[0 .. 16]; the number of digits up to the last
// that is not 0 (at least 1).
int writeDigits(char* d, std::uint64_t digits) {
    constexpr std::uint64_t kEight = 100'000'000;
    const std::uint64_t rest = digits % (kEight * kEight);
    d[0] = static_cast<char>('0' + digits / (kEight * kEight));
    const std::uint64_t high = eightDigits(static_cast<std::uint32_t>(rest / kEight));
    const std::uint64_t low = eightDigits(static_cast<std::uint32_t>(rest % kEight));
    std::memcpy(d + 1, &high, 8);
    std::memcpy(d + 9, &low, 8);
    // Trailing zeros are the highest bytes that hold '0'.
    constexpr std::uint64_t kZeros = 0x3030303030303030ull;
    if (low != kZeros) return 17 - std::countl_zero(low - kZeros) / 8;
    if (high != kZeros) return 9 - std::countl_zero(high - kZeros) / 8;
    return 1;
}

// The 17 digits of `digits` (10^16 <= digits < 10^17) in printf's "%g" form for the decimal exponent
// `exponent` (-6 .. 16) written from `out` on: fixed point from 10^-4 on, else d.ddde-0X; trailing
// zeros dropped. Its end.
char* writeGeneral(char* out, std::uint64_t digits, int exponent, bool negative) {
    // Pieces are copied 17 bytes at a time, which the compiler does in a few moves, and the text
    // then ends where the piece does: the digits and the room have space for the bytes beyond.
    char d[2 * kDigits];
    const int used = writeDigits(d, digits);
    if (negative) *out++ = '-';
    const auto copy = [&out](const char* from, int count) {
        std::memcpy(out, from, kDigits);
        out += count;
    };
    if (exponent >= 0) {
        const int whole = exponent + 1;
        copy(d, whole);
        if (used > whole) {
            *out++ = '.';
            copy(d + whole, used - whole);
        }
    } else if (exponent >= -4) {
        copy("0.0000000000000000", 1 - exponent);
        copy(d, used);
    } else {
        *out++ = d[0];
        if (used > 1) {
            *out++ = '.';
            copy(d + 1, used - 1);
        }
        copy("e-0______________", 3);
        *out++ = static_cast<char>('0' - exponent);
    }
    return out;
}

} // namespace

char* writeFullPrecision(char* out, double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    // Zero, subnormals, infinities and NaN go to the library.
    if (biased == 0 || biased == 0x7ff) return writeByLibrary(out, value);
    const std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    const int q = biased - 1075; // value = m * 2^q
    // floor(log10(2^(q + 52))): the decimal exponent or one below it.
    const int exponentBelow = ((q + 52) * 78913) >> 18;
    // Integers from 2^53 on and values below 10^-6 go to the library.
    if (q > 0 || exponentBelow < -6) return writeByLibrary(out, value);
    int exponent = exponentBelow;
    std::uint64_t digits = scaledRounded(m, -q, kDigits - 1 - exponent);
    if (digits >= kAbove17) {
        ++exponent;
        digits = scaledRounded(m, -q, kDigits - 1 - exponent);
    }
    if (digits < kLowest17 || digits >= kAbove17) return writeByLibrary(out, value);
    return writeGeneral(out, digits, exponent, (bits >> 63) != 0);
}

void appendFullPrecision(std::string& text, double value) {
    char buffer[kFullPrecisionRoom];
    text.append(buffer, static_cast<std::size_t>(writeFullPrecision(buffer, value) - buffer));
}

std::string fullPrecision(double value) {
    std::string text;
    appendFullPrecision(text, value);
    return text;
}

} // namespace gearcap
