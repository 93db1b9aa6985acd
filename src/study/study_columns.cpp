// The result columns of a study.
#include "study/study_columns.h"

#include <algorithm>

#include "geometry/dimensions.h"

namespace gearcap {

namespace {

using G = GearPair;

// The member and the gear are template arguments, so the lambda captures nothing and can convert
// to the plain function pointer in StudyResultColumn.
template <auto member, int gear>
constexpr StudyResultColumn ofGear(std::string_view name, bool safety = false) {
    return {name, [](const G& g) { return (g.*member)[gear]; }, safety};
}

// The cast lets members of other arithmetic types share the double column.
template <auto member> constexpr StudyResultColumn ofPair(std::string_view name) {
    return {name, [](const G& g) { return static_cast<double>(g.*member); }};
}

double smallestSafetyFactor(const G& g) {
    return std::min({g.SF[1], g.SF[2], g.SH[1], g.SH[2]});
}

// The position here is the index that studyResultIndex returns and that is used to read a row's
// results, so moving an entry moves its column. The list must match kStudyResultCount: an extra
// entry does not compile, while a shortfall leaves entries with an empty name and a null function.
constexpr std::array<StudyResultColumn, kStudyResultCount> kColumns{{
    ofGear<&G::SF, 1>("SF1", true),
    ofGear<&G::SF, 2>("SF2", true),
    ofGear<&G::SH, 1>("SH1", true),
    ofGear<&G::SH, 2>("SH2", true),
    {"Smin", smallestSafetyFactor, true},
    ofGear<&G::SigmaF, 1>("SigmaF1"),
    ofGear<&G::SigmaF, 2>("SigmaF2"),
    ofGear<&G::SigmaFP, 1>("SigmaFP1"),
    ofGear<&G::SigmaFP, 2>("SigmaFP2"),
    ofGear<&G::SigmaH, 1>("SigmaH1"),
    ofGear<&G::SigmaH, 2>("SigmaH2"),
    ofGear<&G::SigmaHP, 1>("SigmaHP1"),
    ofGear<&G::SigmaHP, 2>("SigmaHP2"),
    ofPair<&G::aw>("aw"),
    ofGear<&G::d, 1>("d1"),
    ofGear<&G::d, 2>("d2"),
    ofGear<&G::da, 1>("da1"),
    ofGear<&G::da, 2>("da2"),
    ofPair<&G::b>("b"),
    ofPair<&G::Epsilonalfa>("Epsilonalfa"),
    ofPair<&G::Epsilonbeta>("Epsilonbeta"),
    ofPair<&G::validityWarnings>("validityWarnings"),
    {"mass1", [](const G& g) { return bodyMass(g, 1); }},
    {"mass2", [](const G& g) { return bodyMass(g, 2); }},
}};

} // namespace

const std::array<StudyResultColumn, kStudyResultCount>& studyResultColumns() {
    return kColumns;
}

// Compares the exact name, including case. The value for an unknown name is one past the last
// column, so it must be checked before it is used as an index unless the name is known to exist.
std::size_t studyResultIndex(std::string_view name) {
    for (std::size_t k = 0; k < kColumns.size(); ++k)
        if (kColumns[k].name == name) return k;
    return kStudyResultCount;
}

} // namespace gearcap
