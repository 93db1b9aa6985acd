// Reals with 17 significant digits, as printf's "%.17g" writes them ("." as the decimal separator):
// enough digits that the text reads back as the same double. The listings of gearcap-cli and the
// cells of a study's table use them.
#pragma once

#include <string>

namespace gearcap {

void appendFullPrecision(std::string& text, double value);
std::string fullPrecision(double value);

} // namespace gearcap
