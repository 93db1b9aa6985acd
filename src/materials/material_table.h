// The material table of ISO 6336-5, Table 1: 35 lines of ten columns, and picking a line for a gear.
#pragma once

#include <string_view>

#include "base/gear_pair.h"

namespace gearcap {

constexpr int kMaterialLines = 35;
constexpr int kMaterialColumns = 10;

// Header text of column 0..9; "\r" breaks the line inside the cell.
std::string_view materialHeader(int column);
// The sub-line under the header of the hardness and allowable stress columns (6..9), else empty:
// "HBW 1-20" / "HV 21 - 73" for hardness, "Hlim" / "Flim" beside the sigma of the stresses.
std::string_view materialHeaderSubline(int column, int subline);
// The stored text of a cell, line 1..35, column 0..9; the numbers of the hardness and stress cells
// are right-aligned in four characters, as " 110 - 210" or "1300".
std::string_view materialCell(int line, int column);

// The caption of the table window opened for gear `gear`.
std::string_view materialTableCaption(int gear);

// Picking line `line` (1..35) for gear `gear`: the endurance limits, hardness, modulus, material
// kind, strength, form, quality, hardness scale, knee cycles and density of the line, then no yield
// limit and no remark yet and the S-N class parameters of the new class.
void pickMaterialLine(GearPair& g, int gear, int line);

} // namespace gearcap
