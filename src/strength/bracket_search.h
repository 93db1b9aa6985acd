// The scan-and-bisect root search of the form factor: the Teta equation and the fillet of a
// sharp-cornered pinion-type cutter.
#pragma once

#include <functional>
#include <optional>

namespace gearcap {

struct BracketSearch {
    double start;     // left end of the first bracket
    double step;      // scan step, also the width of the first bracket
    double bound;     // scanning goes on while the right end is at most this
    double tolerance; // |F| below which a point counts as the root
};

// The first root of F met by scanning to the right from `start` and bisecting the first bracket
// whose ends differ in sign (a value >= 0 counts as positive). None when the scan passes the bound,
// and none when a bracket shrinks to the resolution of a double without |F| falling below the
// tolerance: the change of sign is then a jump of F, not a root. None also for a start that is not a
// finite number and for a scan that would take more steps than any of the form factor's take.
std::optional<double> firstRoot(const std::function<double(double)>& F, const BracketSearch& search);

} // namespace gearcap
