// What the spectrum dialog shows: the texts of its cells, its column headings, the labels of its
// reference and nominal load fields and the axis labels of the sample spectrum picture.
#pragma once

#include <array>
#include <string>

#include "base/gear_pair.h"

namespace gearcap {

// Times above 99999 as "#.###E+0;", from 10 to 99999 as integers, below 10 with two decimals; no
// time yet as "  0".
std::string spectrumTimeText(double X);
// Absolute loads with one decimal, ratios with three; no load yet as "  0".
std::string spectrumLoadText(const GearPair& g, double Y);
// Factors with three decimals; empty while the cells do not belong to the spectrum, and outside
// the spectrum loading.
std::string levelFactorText(const GearPair& g, double factor);

// A symbol as the dialog draws it: a letter with an index (a ratio has two) and a unit.
struct Heading {
    std::string letter;
    std::string index;
    std::string unit;
};
Heading timeHeading(const GearPair& g);
Heading loadHeading(const GearPair& g);

// The reference load field of the ratio kind j/min (`jMin`) or j/max and max/j, in one load form.
bool referenceFieldShown(const GearPair& g, bool jMin, bool asForce);
// Its caption ("Force on the 1.level", ...) and its symbol with unit, for the current choices.
std::string referenceLoadCaption(const GearPair& g);
Heading referenceLoadHeading(const GearPair& g);
// The nominal load field, shown for the approximate methods only.
bool nominalLoadFieldShown(const GearPair& g);
std::string nominalLoadCaption(const GearPair& g);

// The labels of the sample spectrum: the title of axis Y with its three marks, the title of
// axis X, and the labels of the three dimension lines (cumulative: from the origin).
struct SampleSpectrumLabels {
    Heading axisY;
    std::array<std::string, 3> marks;
    Heading axisX;
    bool cumulative;
    std::array<std::string, 3> levelTimes;
};
SampleSpectrumLabels sampleSpectrumLabels(const GearPair& g);

} // namespace gearcap
