// Reals with 17 significant digits, as printf's "%.17g" writes them ("." as the decimal separator):
// enough digits that the text reads back as the same double. The listings of gearcap-cli and the
// cells of a study's table use them.
#pragma once

#include <cstddef>
#include <string>

namespace gearcap {

void appendFullPrecision(std::string& text, double value);
std::string fullPrecision(double value);

// The longest text ("-1.2345678901234567e-100"), and the room writeFullPrecision needs from `out`
// on: beyond the text's end it may overwrite up to 17 bytes.
constexpr std::size_t kFullPrecisionLength = 24;
constexpr std::size_t kFullPrecisionRoom = kFullPrecisionLength + 24;
// The text written from `out` on; its end.
char* writeFullPrecision(char* out, double value);

} // namespace gearcap
