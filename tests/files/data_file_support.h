// Helpers of the data file tests: a started program, the lines of a file and files made from them.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "files/report_stamp.h"
#include "files/text_bytes.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap::testing {

// The time and date the report and data file tests write into the files' headers.
inline const ReportStamp kStamp{"10:20:30", "22.12.2026"};

inline GearPair startedProgram() {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    return g;
}

inline std::string joinLines(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + end;
    return bytes;
}

// The index of the first line equal to `text` at or after `from`; -1 when there is none.
inline int lineIndex(const std::vector<std::string>& lines, const std::string& text, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)] == text) return i;
    return -1;
}

// A directory of its own for one test, removed with everything in it at the end.
class TemporaryDirectory {
  public:
    TemporaryDirectory() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("gearcap-files-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace gearcap::testing
