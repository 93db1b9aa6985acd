// Degrees as the dialogs and reports show angles, radians as the data set holds them.
#pragma once

namespace gearcap {

constexpr double kPi = 3.14159265358979323846;

constexpr double degToRad(double degrees) {
    return degrees * kPi / 180.0;
}
constexpr double radToDeg(double radians) {
    return radians * 180.0 / kPi;
}

} // namespace gearcap
