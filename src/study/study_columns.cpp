// The result columns of a study.
#include "study/study_columns.h"

#include <algorithm>

#include "geometry/dimensions.h"

namespace gearcap {

namespace {

using G = GearPair;

// The member and the gear number are template arguments, so the lambda captures nothing and
// converts to the plain function pointer that `value` holds; that is what lets the whole table be
// constexpr. `gear` is used directly as the subscript, so gear 1 reads element 1, not element 0.
template <auto member, int gear>
constexpr StudyResultColumn ofGear(std::string_view name, bool safety, int decimals, std::string_view unit) {
    return {name, [](const G& g) { return (g.*member)[gear]; }, safety, decimals, unit};
}

template <auto member>
constexpr StudyResultColumn ofPair(std::string_view name, int decimals, std::string_view unit) {
    // The cast lets a count such as validityWarnings share the double signature of the other
    // columns.
    return {name, [](const G& g) { return static_cast<double>(g.*member); }, false, decimals, unit};
}

// Safety factors and contact ratios to three decimals, stresses to one, lengths to the micrometre.
constexpr int kFactor = 3;
constexpr int kStress = 1;
constexpr int kLength = 3;

// One weak factor decides: factors of 1.8, 1.5, 1.1 and 1.3 give 1.1.
double smallestSafetyFactor(const G& g) {
    return std::min({g.SF[1], g.SF[2], g.SH[1], g.SH[2]});
}

// A column's position here is also its index into a row's `results` and `hidden`, so entries and
// kStudyResultCount must change together. An entry too many does not compile, but one too few
// leaves a last column with no name and a null `value`.
constexpr std::array<StudyResultColumn, kStudyResultCount> kColumns{{
    ofGear<&G::SF, 1>("SF1", true, kFactor, ""),
    ofGear<&G::SF, 2>("SF2", true, kFactor, ""),
    ofGear<&G::SH, 1>("SH1", true, kFactor, ""),
    ofGear<&G::SH, 2>("SH2", true, kFactor, ""),
    {"Smin", smallestSafetyFactor, true, kFactor, ""},
    ofGear<&G::SigmaF, 1>("SigmaF1", false, kStress, "MPa"),
    ofGear<&G::SigmaF, 2>("SigmaF2", false, kStress, "MPa"),
    ofGear<&G::SigmaFP, 1>("SigmaFP1", false, kStress, "MPa"),
    ofGear<&G::SigmaFP, 2>("SigmaFP2", false, kStress, "MPa"),
    ofGear<&G::SigmaH, 1>("SigmaH1", false, kStress, "MPa"),
    ofGear<&G::SigmaH, 2>("SigmaH2", false, kStress, "MPa"),
    ofGear<&G::SigmaHP, 1>("SigmaHP1", false, kStress, "MPa"),
    ofGear<&G::SigmaHP, 2>("SigmaHP2", false, kStress, "MPa"),
    ofPair<&G::aw>("aw", kLength, "mm"),
    ofGear<&G::d, 1>("d1", false, kLength, "mm"),
    ofGear<&G::d, 2>("d2", false, kLength, "mm"),
    ofGear<&G::da, 1>("da1", false, kLength, "mm"),
    ofGear<&G::da, 2>("da2", false, kLength, "mm"),
    ofPair<&G::b>("b", kLength, "mm"),
    ofPair<&G::Epsilonalfa>("Epsilonalfa", kFactor, ""),
    ofPair<&G::Epsilonbeta>("Epsilonbeta", kFactor, ""),
    ofPair<&G::validityWarnings>("validityWarnings", 0, ""),
    {"mass1", [](const G& g) { return bodyMass(g, 1); }, false, 3, "kg"},
    {"mass2", [](const G& g) { return bodyMass(g, 2); }, false, 3, "kg"},
}};

} // namespace

const std::array<StudyResultColumn, kStudyResultCount>& studyResultColumns() {
    return kColumns;
}

// The names compared are those of the table, without the "result." prefix a layout may add. An
// unknown name gives 24, one past the last column, so check the result before indexing with it.
std::size_t studyResultIndex(std::string_view name) {
    for (std::size_t k = 0; k < kColumns.size(); ++k)
        if (kColumns[k].name == name) return k;
    return kStudyResultCount;
}

} // namespace gearcap
