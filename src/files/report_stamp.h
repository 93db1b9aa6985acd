// The time and date that the report headers print; passed to the writers so that they never read
// the clock themselves.
#pragma once

#include <string>

namespace gearcap {

struct ReportStamp {
    std::string time; // "14:05:09"
    std::string date; // "22.12.2026"
};

// The local time now in those forms.
ReportStamp currentStamp();

} // namespace gearcap
