// The table of corrected texts and the corrections of the texts the reports keep.
#include "base/shown_texts.h"

#include <array>
#include <utility>

namespace gearcap {

namespace {

// One row of the table below. Both members are plain values and the text views a string literal,
// so the table can be built at compile time and its texts live as long as the program.
struct Entry {
    ShownText id;
    // May carry layout of its own that the place showing it has to handle: FactorKFbetaFollows
    // holds subscript tags, and ApplicationFactorWorking holds a line break.
    std::string_view text;
};

// Rows are found by their id, not by position, so their order does not matter to shownText; it
// only sets the order of allShownTexts. A new enumerator needs a row here, since without one
// shownText gives an empty text and the compiler does not complain. If an id had two rows, the
// first would win.
constexpr Entry kTexts[] = {
    {ShownText::NominalLoadMissing, "Incomplete input: the nominal torque (force) is missing."},
    {ShownText::PinionLifeMissing, "Incomplete input: the life of the pinion in cycles (hours) is missing."},
    {ShownText::WheelLifeMissing, "Incomplete input: the life of the wheel in cycles (hours) is missing."},
    {ShownText::SpectrumLoadsMissing, "Incomplete input: some torques (forces) of the spectrum are missing."},
    {ShownText::EquivalentForcesMissing, "Not every equivalent force is calculated yet: enter the spectrum."},
    {ShownText::EquivalentTorquesMissing,
     "Not every equivalent torque is calculated yet: enter the spectrum."},
    {ShownText::SpectrumCyclesMissing, "Not every cycle number of the spectrum is entered yet."},
    {ShownText::EquivalentLoadsMissing, "Not every equivalent load is entered yet."},
    {ShownText::HoursOfBothGears, "The lives of the pinion and the wheel in hours are usually equal."},
    {ShownText::LevelTimesInvalid, "Invalid cycles (hours) of the levels."},
    {ShownText::LevelLoadsInvalid, "Invalid loads of the levels."},
    {ShownText::LevelValuesZero, "Incomplete input: some values are zero."},
    {ShownText::LevelFactorsMissing, "Incomplete input: enter or compute the factors of the levels."},
    {ShownText::CalculatedBy, "Calculated by"},
    {ShownText::FactorKFbetaFollows, "(the factor K<sub>Fβ</sub> follows from K<sub>Hβ</sub>)"},
    {ShownText::InvalidInput, "Invalid input"},
    {ShownText::PinionBodyDoesNotFit,
     "Bore, hub and rim do not fit into the root diameter df1 of the pinion."},
    {ShownText::WheelBodyDoesNotFit, "Bore, hub and rim do not fit into the root diameter df2 of the wheel."},
    {ShownText::PinionBodyDoesNotFitAdjust,
     "Bore, hub and rim do not fit into the root diameter df1 of the pinion: adjust the dimensions."},
    {ShownText::WheelBodyDoesNotFitAdjust,
     "Bore, hub and rim do not fit into the root diameter df2 of the wheel: adjust the dimensions."},
    {ShownText::ImpossiblePinionDimensions, "Impossible dimensions of the pinion"},
    {ShownText::ImpossibleWheelDimensions, "Impossible dimensions of the wheel"},
    {ShownText::TotalContactRatioBelowOne,
     "The total contact ratio εγ is below 1. Change the gear geometry."},
    {ShownText::AccuracyCaption, "Accuracy grades and deviations"},
    {ShownText::KHbetaCaption, "Face load factor KHβ"},
    {ShownText::KHbetaCommand, "KHβ"},
    {ShownText::ModuleTableCaption, "Table of modules [mm] by ČSN 01 4608"},
    {ShownText::DimensionsCaption, "Gear dimensions and related parameters"},
    {ShownText::MethodCCaption, "KHβ by ISO 6336-1 method C"},
    {ShownText::NotchCaption, "Radius and greatest depth of the grinding notch in the tooth root"},
    {ShownText::KinematicSchemeCaption, "Kinematic arrangement (ČSN 01 4686 part 4, fig. 1)"},
    {ShownText::ApplicationFactorWorking, "Working\ncharacteristic"},
    {ShownText::ApplicationFactorDriving, "Driving machine"},
};

// The texts alone, copied out of the rows because a span of string_view needs them side by side,
// while in kTexts an id lies between them. The lambda runs at compile time and the size comes from
// kTexts, so a new row appears here without further change.
constexpr std::array<std::string_view, std::size(kTexts)> kAll = [] {
    std::array<std::string_view, std::size(kTexts)> all{};
    for (std::size_t k = 0; k < std::size(kTexts); ++k)
        all[k] = kTexts[k].text;
    return all;
}();

// What the reports print and what is shown instead, the longer phrase first where one holds another.
constexpr TextReplacement kCorrections[] = {
    // Typos and broken English of the validity restrictions and the run's messages
    {"Pinion sped ", "Pinion speed "},
    {" It is valid fore some levels.", " It holds for some levels."},
    {"(some one) ", "(some) "},
    {"must be grater than", "must be greater than"},
    {"must lay in the range  1 <=", "must lie in the range 1 <="},
    {"must lay from", "must lie from"},
    {"can be greater than calculated one.", "can be greater than the calculated one."},
    {"Kv may be bigger one.", "Kv may be greater."},
    {"Shifting coeff. are out of the range - invalid calculation of teeth stiffness.",
     "The profile shift coefficients are out of range - invalid calculation of the tooth stiffness."},
    {"invalid calculation of teeth stiffness", "invalid calculation of the tooth stiffness"},
    {"calcul. of", "calculation of"},
    {"Helix angle at ref. cylinder", "Helix angle at the reference cylinder"},
    {"eventually separation of working tooth flanks\rcan occur for this ",
     "even separation of the working tooth flanks\rcan occur at this "},
    {"operation in this speed should be avoided.", "operation at this speed should be avoided."},
    {"It is good to choose more accurate gears", "More accurate gears are advisable"},
    {"Wheel root rounding radius rofP1", "Root radius factor ρfP2* of the wheel"},
    {"Pinion root rounding radius rofP1", "Root radius factor ρfP1* of the pinion"},
    {"The tip rounding rof2*", "The tip radius factor ρf2*"},
    {"size of sr1 in insufficient.", "the rim thickness sr1 is insufficient."},
    {"size of sr2 in insufficient.", "the rim thickness sr2 is insufficient."},
    {"Change gears geometry.", "Change the gear geometry."},
    {"Gears are error-free at the input according ISO 6336", "The gears meet every condition of ISO 6336"},
    {"Fellow cutter", "pinion-type cutter"},
    {"Apply x1 >= x2 and  -0.5", "Apply x1 >= x2 and -0.5"},
    {"See  ISO", "See ISO"},
    {"Quotient   tg", "Quotient tg"},
    {"Incomplet input", "Incomplete input"},
    {"is  missing", "is missing"},
    // Symbols as the reports print them
    {"Epsilonalfan", "εαn"},
    {"Epsilonalfa", "εα"},
    {"Epsilonbeta", "εβ"},
    {"Epsilongama", "εγ"},
    {"Alfawn", "αwn"},
    {"Alfawt", "αwt"},
    {"Ybeta", "Yβ"},
    {"KHbeta", "KHβ"},
    {"KFbeta", "KFβ"},
    {"KHalfa", "KHα"},
    {"KFalfa", "KFα"},
    {"fHbeta", "fHβ"},
    {"ffalfa", "ffα"},
    {"Beta >", "β >"},
    {"Beta =", "β ="},
    {"rofP1", "ρfP1"},
    {"rofP2", "ρfP2"},
    {"ekv", "eq"},
};

} // namespace

// Searches the rows from the top, which is cheap for a table this short. The view returned points
// to a literal, so callers may keep it.
std::string_view shownText(ShownText text) {
    for (const Entry& entry : kTexts)
        if (entry.id == text) return entry.text;
    // Reached only when no row has the id.
    return {};
}

// The span refers to a constant of static lifetime, so it stays valid after the call.
std::span<const std::string_view> allShownTexts() {
    return kAll;
}

// Works on its own copy, one pair after the other: each pair goes through the whole text before
// the next starts, so a later pair also sees what earlier ones put in. Phrases must therefore
// stand before the symbols they contain. If "rofP1" came before "Wheel root rounding radius
// rofP1", the phrase would no longer match and the wheel's text would keep its old wording. The
// first text of a pair must not be empty, as an empty one is found at every position and the loop
// would not end.
std::string replacedEverywhere(std::string text, std::span<const TextReplacement> replacements) {
    // The search resumes behind the inserted text, so a pair whose second text contains its first
    // still ends. Sizes are in bytes: in "KHbeta KHbeta" the first match at 0 becomes the 4 bytes
    // of "KHβ" in UTF-8, the search goes on from 4 and finds the second at 5.
    for (const auto& [from, to] : replacements)
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    return text;
}

// The report's text itself stays untouched, as the corrections run on a copy. Matching is exact in
// case and spacing, and a text without a match comes back as it was. For example, "Incomplet
// input: KFbeta is  missing" passes three pairs and becomes "Incomplete input: KFβ is missing".
std::string asShown(std::string_view reportText) {
    return replacedEverywhere(std::string(reportText), kCorrections);
}

} // namespace gearcap
