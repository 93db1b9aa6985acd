// Parts of a study.
#include "study/variant_slice.h"

#include <charconv>

namespace gearcap {

namespace {

// Reads a K/N text into a Slice and turns that into a half-open range of variants. Signs, blanks
// and trailing characters are refused, as the digits must fill each side of the slash. sliceRange
// divides by N and subtracts 1 from K, so it relies on the limits parseSlice checks.
bool parseWhole(std::string_view text, std::uint64_t& value) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && !text.empty();
}

// total * k / n without overflow for any total and n.
std::uint64_t share(std::uint64_t total, std::uint64_t k, std::uint64_t n) {
    // As k is at most n, the quotient is at most `total` and fits 64 bits again.
    return static_cast<std::uint64_t>(static_cast<unsigned __int128>(total) * k / n);
}

} // namespace

std::variant<Slice, std::string> parseSlice(std::string_view text) {
    const auto slash = text.find('/');
    Slice slice;
    if (slash == std::string_view::npos || !parseWhole(text.substr(0, slash), slice.part) ||
        !parseWhole(text.substr(slash + 1), slice.parts))
        return std::string("takes K/N with whole numbers");
    if (slice.parts == 0 || slice.part == 0 || slice.part > slice.parts)
        return std::string("needs 1 <= K <= N");
    return slice;
}

VariantRange sliceRange(std::uint64_t total, Slice slice) {
    // Each part begins where the one before ends: 10 variants in 3 parts give 0 to 3, 3 to 6 and 6
    // to 10.
    return {share(total, slice.part - 1, slice.parts), share(total, slice.part, slice.parts)};
}

} // namespace gearcap
