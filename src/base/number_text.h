// Number texts of the dialogs, the reports and the data file; always "." as the decimal separator,
// independent of the system locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gearcap {

// Every text below shows a value that is not a finite number as "Infin." (sign kept) or, for no number
// at all, "----"; the data file's reals have their own forms.

// Fixed point with `decimals` decimals, rounded, right-aligned to at least `width` characters and
// never cut; no decimal point when `decimals` is 0 (the w:d form).
std::string fixed(double value, int width, int decimals);

// Scientific with one digit before the point and at most `maxDecimals` after it, trailing zeros and
// a bare point dropped, then "E", the exponent sign and the exponent without leading zeros:
// "#.###E+0;" is maxDecimals 3, "#.#E+0;" is 1, "##E+0;" is 0 (60 000 000 gives "6E+7").
std::string scientific(double value, int maxDecimals);

// `figures` significant digits: in fixed point from 0.001 up to 10^figures ("0.5000", "0.001234",
// "1234"), in the scientific form of `scientific` beyond ("3.125E-6", "2E+5"); 0 is "0".
std::string significant(double value, int figures);

// The text of an infinite life or safety factor in the windows and the reports.
inline constexpr std::string_view kInfiniteText = "Infin.";

// Load cycles: above 99999 as "#.###E+0;", from 10 to 99999 as 5:0, below 10 as 5:1.
std::string formatCycles(double cycles);
// Load cycles as the courses and damage windows write them: like formatCycles, below 10 as 8:2.
std::string formatWindowCycles(double cycles);

// The 23-character real of the data file: sign or blank, d.dddddddddddddd, "E", sign, four digits
// (20 is " 2.00000000000000E+0001"); an infinity is " INF" or "-INF", and no number " NAN", which
// no reading takes.
std::string dataFileReal(double value);
inline constexpr std::string_view kDataFileInfinity = "INF";
inline constexpr std::string_view kDataFileNaN = " NAN";

// A real of a data file line: what parseReal takes, and the infinities as dataFileReal writes them.
std::optional<double> parseDataFileReal(std::string_view text);

// The shortest text that reads back as exactly `value` ("0.38", "6e+07").
std::string shortestReal(double value);

// An angle held in radians as the degrees a dialog takes: the shortest text whose conversion back
// to radians gives exactly `radians` (a few angles no degree value reaches give the nearest).
std::string degreesText(double radians);

// A real number typed into a dialog field (blanks around it allowed); nothing when it is not one.
std::optional<double> parseReal(std::string_view text);

} // namespace gearcap
