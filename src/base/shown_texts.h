// The texts shown to people that the program once carried with typos, in Czech or with symbols
// spelled out: one table of the corrected texts, which the dialogs, the windows, gearcap-cli and the
// printed report take, and which a test holds against the typos. The data file and the two text
// reports keep their own texts byte for byte; the validity texts, which the results report prints,
// are shown through the table of corrections below.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace gearcap {

enum class ShownText {
    // The loading data dialog and the spectrum dialog
    NominalLoadMissing,
    PinionLifeMissing,
    WheelLifeMissing,
    SpectrumLoadsMissing,
    EquivalentForcesMissing,
    EquivalentTorquesMissing,
    SpectrumCyclesMissing,
    EquivalentLoadsMissing,
    HoursOfBothGears,
    LevelTimesInvalid,
    LevelLoadsInvalid,
    LevelValuesZero,
    LevelFactorsMissing,
    CalculatedBy,
    FactorKFbetaFollows,
    // The other factors dialog
    InvalidInput,
    // The dimensions dialog and the rim checks
    PinionBodyDoesNotFit,
    WheelBodyDoesNotFit,
    PinionBodyDoesNotFitAdjust,
    WheelBodyDoesNotFitAdjust,
    ImpossiblePinionDimensions,
    ImpossibleWheelDimensions,
    // The calculation run
    TotalContactRatioBelowOne,
    // Captions
    AccuracyCaption,
    KHbetaCaption,
    KHbetaCommand,
    ModuleTableCaption,
    DimensionsCaption,
    MethodCCaption,
    NotchCaption,
    KinematicSchemeCaption,
    ApplicationFactorWorking,
    ApplicationFactorDriving,
};

// The corrected text.
std::string_view shownText(ShownText text);

// Every text of the table, for the tests that hold them to correct English.
std::span<const std::string_view> allShownTexts();

using TextReplacement = std::pair<std::string_view, std::string_view>;

// `text` with every place of each replacement's first text taken by its second, the replacements
// in their order (a replaced text is not searched again).
std::string replacedEverywhere(std::string text, std::span<const TextReplacement> replacements);

// A text the results report prints as it always has (a validity restriction) as a window, a
// message, gearcap-cli and the printed report show it: typos corrected, Greek symbols for the
// spelled-out ones ("Epsilonalfa" is "εα"), "eq" for "ekv".
std::string asShown(std::string_view reportText);

} // namespace gearcap
