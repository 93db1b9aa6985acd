// The K-th of N equal parts of a study, so that a batch scheduler can spread it over machines and
// the parts, concatenated in order, give the whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace gearcap {

// Variants begin, ..., end - 1 (0-based).
struct VariantRange {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;

    std::uint64_t size() const { return end - begin; }
};

struct Slice {
    std::uint64_t part = 1;  // K, 1-based
    std::uint64_t parts = 1; // N
};

// "K/N" with 1 <= K <= N; the error text says what is wrong.
std::variant<Slice, std::string> parseSlice(std::string_view text);

// The variants of part K of N of a study of `total`: the parts differ in size by at most one.
VariantRange sliceRange(std::uint64_t total, Slice slice);

} // namespace gearcap
