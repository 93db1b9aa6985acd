// The lines of a text, without their line breaks: a CSV table's header and rows.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace gearcap::testing {

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace gearcap::testing
