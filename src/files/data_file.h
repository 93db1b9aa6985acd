// The data file (.PEV): the inputs of the data set as lines, written and read by one layout table.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/gear_pair.h"

namespace gearcap {

// The bytes of the data file for `g` (Windows-1252, CR LF).
std::string dataFileBytes(const GearPair& g);

// Reads the bytes of a data file (CR LF or LF) into `g`, line by line by the switches it has read.
// False when the file cannot be used: a bad digit of the switch line, an integer that is no number
// or lies outside its range, a text that is not one of its codes, or a file that ends early; `g`
// may then hold part of the file, so callers read into a copy.
bool readDataFileBytes(std::string_view bytes, GearPair& g);

// Reads the file at `path` into `g`; `g` is changed only when the whole file was read.
bool readDataFile(const std::filesystem::path& path, GearPair& g);

} // namespace gearcap
