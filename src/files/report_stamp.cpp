// The local time of the report headers.
#include "files/report_stamp.h"

#include <ctime>

namespace gearcap {

ReportStamp currentStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char time[16] = {};
    char date[16] = {};
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    std::strftime(date, sizeof date, "%d.%m.%Y", &local);
    return {time, date};
}

} // namespace gearcap
