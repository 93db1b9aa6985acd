// The texts of the courses window's drawing: the axis titles and the legend of values at the top.
#pragma once

#include "presentation/course_picture.h"

namespace gearcap {

// "log", the symbols of both axes and the indices of decisiveCase.
void addAxisTitles(const GearPair& g, SpectrumForm form, Picture& picture);
// The loads, stresses, cycles and factors of decisiveCase, each symbol in the gear's colour and
// its value, after "=", in black.
void addLegend(const GearPair& g, Picture& picture);

} // namespace gearcap
