// The data file (.PEV): the inputs of the data set as lines, written and read by one layout table.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/gear_pair.h"

namespace gearcap {

// The bytes of the data file for `g` (Windows-1252, CR LF).
std::string dataFileBytes(const GearPair& g);

// Whether a data file was read, and if not, where and why it was refused.
struct DataFileReading {
    bool read = true;
    int line = 0;       // the line that refused the file; 0 for the file as a whole
    std::string reason; // a sentence naming the line; empty when the file could not be read at all
    explicit operator bool() const { return read; }
};

// Real data files hold a few kilobytes; a file above this is no data file and is not read at all.
inline constexpr std::size_t kMaxDataFileBytes = 1 << 20;

// Reads the bytes of a data file (CR LF or LF) into `g`, line by line by the switches it has read,
// then gives every value that a dialog field edits to that field's rule. Refused: a bad digit of the
// switch line, a number that does not read (an integer also outside its range), a text that is not
// one of its codes, a file that ends early, and a value that its field's rule refuses. `g` may then
// hold part of the file, so callers read into a copy.
DataFileReading readDataFileBytes(std::string_view bytes, GearPair& g);

// Reads the regular file at `path` into `g`; `g` is changed only when the whole file was read.
DataFileReading readDataFile(const std::filesystem::path& path, GearPair& g);

} // namespace gearcap
