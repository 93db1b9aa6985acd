// The progress line of a study on a terminal: a bar, done / total, the rate and the time left.
#pragma once

#include <cstdint>
#include <string>

namespace gearcap {

// "[#####...............]   250/1000   812 variants/s   0:01 left" with a bar of `barWidth`
// characters; the rate and the time left once some time has passed.
std::string progressLine(std::uint64_t done, std::uint64_t total, double seconds, int barWidth);

} // namespace gearcap
