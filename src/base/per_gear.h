// A quantity that exists for both gears, indexed by the gear number: 1 = pinion, 2 = wheel.
#pragma once

#include <array>
#include <cassert>

namespace gearcap {

template <class T> class PerGear {
  public:
    constexpr PerGear() = default;
    constexpr PerGear(T pinion, T wheel) : values_{pinion, wheel} {}

    constexpr T& operator[](int gear) {
        assert(gear == 1 || gear == 2);
        return values_[gear - 1];
    }
    constexpr const T& operator[](int gear) const {
        assert(gear == 1 || gear == 2);
        return values_[gear - 1];
    }

    friend constexpr bool operator==(const PerGear&, const PerGear&) = default;

  private:
    std::array<T, 2> values_{};
};

// The mating gear of `gear`.
constexpr int otherGear(int gear) {
    return 3 - gear;
}

} // namespace gearcap
