// The lines that both reports begin with, after their title.
#pragma once

#include <string_view>

#include "files/report_stamp.h"
#include "files/text_bytes.h"

namespace gearcap {

// `fileName` is printed exactly as passed, so the caller decides how much of the path appears.
inline void addReportStamp(TextLines& out, std::string_view fileName, const ReportStamp& stamp) {
    out.add("This file is designated for printing, it can be edited");
    out.add("Time   - " + stamp.time);
    out.add("Date - " + stamp.date);
    out.add("File name - " + std::string(fileName));
}

inline constexpr std::string_view kApproximateHaibachTitle =
    "Approximate determination of Tekv, Ftekv and factor Ka (Haibach) - ISO 6336(part 6)";
// The accented letter is stored as UTF-8; TextLines::bytes turns it into the single Windows-1252
// byte 0xED.
inline constexpr std::string_view kApproximateMinerTitle =
    "Approximate determination of Tekv, Ftekv and factor Ka (Míner) - ISO 6336(part 6)";

} // namespace gearcap
