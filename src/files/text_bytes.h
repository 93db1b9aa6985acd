// Text files of the program as bytes: lines ended by CR LF in the Windows-1252 code page, and back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gearcap {

// The UTF-8 text in Windows-1252; a character the code page lacks becomes "?".
std::string toWindows1252(std::string_view utf8);
// Windows-1252 bytes as UTF-8 text; the five bytes the code page leaves undefined become "?".
std::string fromWindows1252(std::string_view bytes);

// Collects the lines of a text file (UTF-8 while collected) and gives its bytes.
class TextLines {
  public:
    void add(std::string line) { lines_.push_back(std::move(line)); }
    void blank() { lines_.emplace_back(); }
    const std::vector<std::string>& lines() const { return lines_; }
    // Every line in Windows-1252 followed by CR LF.
    std::string bytes() const;

  private:
    std::vector<std::string> lines_;
};

// The lines of a file's bytes: split at LF, a CR before it dropped, Windows-1252 turned into UTF-8.
// A last line without LF counts; the empty rest after a final LF does not.
std::vector<std::string> splitLines(std::string_view bytes);

} // namespace gearcap
