// The progress line of a study.
#include "study/progress_text.h"

#include <cmath>
#include <cstdio>

namespace gearcap {

namespace {

// Builds the line from the counts and the elapsed seconds. The rate is the mean since the start,
// and the time left is the remaining count divided by it, rounded up so that 0.2 s still shows as
// 0:01. Both are left out while done or seconds is 0, which also avoids dividing by zero.
std::string clockText(double seconds) {
    const auto whole = static_cast<long long>(std::ceil(seconds));
    char buffer[48];
    if (whole >= 3600)
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    else
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld", whole / 60, whole % 60);
    return buffer;
}

} // namespace

std::string progressLine(std::uint64_t done, std::uint64_t total, double seconds, int barWidth) {
    const double share = total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total);
    // Rounding down keeps 999 of 1000 at 19 of 20 marks. done must not exceed total, or the number
    // of dots below becomes negative.
    const int filled = static_cast<int>(std::floor(share * barWidth));
    std::string line = "[" + std::string(filled, '#') + std::string(barWidth - filled, '.') + "] ";
    line += std::to_string(done) + "/" + std::to_string(total);
    if (seconds > 0 && done > 0) {
        const double rate = static_cast<double>(done) / seconds;
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "   %.0f variants/s", rate);
        line += buffer;
        line += "   " + clockText(static_cast<double>(total - done) / rate) + " left";
    }
    return line;
}

} // namespace gearcap
