// Per-level arrays of a load spectrum, indexed 1..20 and tagged with their order.
#pragma once

#include <array>
#include <cassert>

namespace gearcap {

constexpr int kMaxLevels = 20;

// Level 1 is the highest load, as the user enters the spectrum.
struct SpectrumOrder {};
// Index 1 is the lowest load; index p belongs to spectrum level 1.
struct RisingOrder {};

template <class T, class Order> class Levels {
  public:
    constexpr Levels() = default;

    constexpr T& operator[](int index) {
        assert(index >= 1 && index <= kMaxLevels);
        return values_[index - 1];
    }
    constexpr const T& operator[](int index) const {
        assert(index >= 1 && index <= kMaxLevels);
        return values_[index - 1];
    }

    constexpr void fill(const T& value) { values_.fill(value); }

    friend constexpr bool operator==(const Levels&, const Levels&) = default;

  private:
    std::array<T, kMaxLevels> values_{};
};

// The rising-order index of spectrum level `level` in a spectrum of `p` levels, and back.
constexpr int risingIndex(int p, int level) {
    return p + 1 - level;
}
constexpr int spectrumLevel(int p, int rising) {
    return p + 1 - rising;
}

} // namespace gearcap
