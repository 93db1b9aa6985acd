// The result fields of the main window's two columns.
#include "presentation/result_columns.h"

#include <algorithm>
#include <array>

#include "base/number_text.h"
#include "factors/applied_load_factors.h"

namespace gearcap {

namespace {

constexpr Format kStress{6, 1};
constexpr Format kFactor{5, 3};
constexpr Format kElasticity{5, 1};

constexpr StressKind kF = StressKind::Bending;
constexpr StressKind kH = StressKind::Contact;

template <auto member, int gear>
constexpr ResultField gearField(std::string_view symbol, Format format, StressKind kind,
                                ResultLimit limit = ResultLimit::None) {
    return {symbol, [](const GearPair& g) { return (g.*member)[gear]; }, format, gear, kind, limit};
}

template <double (*value)(const GearPair&)>
constexpr ResultField appliedField(std::string_view symbol, Format format, StressKind kind) {
    return {symbol, value, format, 0, kind, ResultLimit::None};
}

template <auto member>
constexpr ResultField pairField(std::string_view symbol, Format format, StressKind kind) {
    return {symbol, [](const GearPair& g) { return g.*member; }, format, 0, kind, ResultLimit::None};
}

using G = GearPair;

constexpr std::array kBending{
    gearField<&G::SigmaF, 1>("SigmaF1", kStress, kF, ResultLimit::Stress),
    gearField<&G::SigmaF, 2>("SigmaF2", kStress, kF, ResultLimit::Stress),
    gearField<&G::SigmaFP, 1>("SigmaFP1", kStress, kF),
    gearField<&G::SigmaFP, 2>("SigmaFP2", kStress, kF),
    gearField<&G::SF, 1>("SF1", kFactor, kF, ResultLimit::SafetyFactor),
    gearField<&G::SF, 2>("SF2", kFactor, kF, ResultLimit::SafetyFactor),
    gearField<&G::SigmaFPref, 1>("SigmaFP1ref", kStress, kF),
    gearField<&G::SigmaFPref, 2>("SigmaFP2ref", kStress, kF),
    gearField<&G::SigmaFPstat, 1>("SigmaFP1stat", kStress, kF),
    gearField<&G::SigmaFPstat, 2>("SigmaFP2stat", kStress, kF),
    gearField<&G::SigmaFmax, 1>("SigmaF1max", kStress, kF, ResultLimit::MaximumStress),
    gearField<&G::SigmaFmax, 2>("SigmaF2max", kStress, kF, ResultLimit::MaximumStress),
    pairField<&G::KF>("KF", kFactor, kF),
    appliedField<appliedKv>("Kv", kFactor, kF),
    appliedField<appliedKFalfa>("KFalfa", kFactor, kF),
    appliedField<appliedKFbeta>("KFbeta", kFactor, kF),
    pairField<&G::Epsilonalfa>("Epsilonalfa", kFactor, kF),
    pairField<&G::Epsilonbeta>("Epsilonbeta", kFactor, kF),
    pairField<&G::YDT>("YDT", kFactor, kF),
    pairField<&G::Ybeta>("Ybeta", kFactor, kF),
    gearField<&G::YF, 1>("YF1", kFactor, kF),
    gearField<&G::YF, 2>("YF2", kFactor, kF),
    gearField<&G::YS, 1>("YS1", kFactor, kF),
    gearField<&G::YS, 2>("YS2", kFactor, kF),
    gearField<&G::YSg, 1>("YSg1", kFactor, kF),
    gearField<&G::YSg, 2>("YSg2", kFactor, kF),
    gearField<&G::YB, 1>("YB1", kFactor, kF),
    gearField<&G::YB, 2>("YB2", kFactor, kF),
    pairField<&G::fepsilon>("fepsilon", kFactor, kF),
    gearField<&G::YN, 1>("YN1", kFactor, kF),
    gearField<&G::YN, 2>("YN2", kFactor, kF),
    gearField<&G::YdeltarelT, 1>("YdeltarelT1", kFactor, kF),
    gearField<&G::YdeltarelT, 2>("YdeltarelT2", kFactor, kF),
    gearField<&G::YRrelT, 1>("YRrelT1", kFactor, kF),
    gearField<&G::YRrelT, 2>("YRrelT2", kFactor, kF),
    gearField<&G::YX, 1>("YX1", kFactor, kF),
    gearField<&G::YX, 2>("YX2", kFactor, kF),
};

constexpr std::array kContact{
    gearField<&G::SigmaH, 1>("SigmaH1", kStress, kH, ResultLimit::Stress),
    gearField<&G::SigmaH, 2>("SigmaH2", kStress, kH, ResultLimit::Stress),
    gearField<&G::SigmaHP, 1>("SigmaHP1", kStress, kH),
    gearField<&G::SigmaHP, 2>("SigmaHP2", kStress, kH),
    gearField<&G::SH, 1>("SH1", kFactor, kH, ResultLimit::SafetyFactor),
    gearField<&G::SH, 2>("SH2", kFactor, kH, ResultLimit::SafetyFactor),
    gearField<&G::SigmaHPref, 1>("SigmaHP1ref", kStress, kH),
    gearField<&G::SigmaHPref, 2>("SigmaHP2ref", kStress, kH),
    gearField<&G::SigmaHPstat, 1>("SigmaHP1stat", kStress, kH),
    gearField<&G::SigmaHPstat, 2>("SigmaHP2stat", kStress, kH),
    gearField<&G::SigmaHmax, 1>("SigmaH1max", kStress, kH, ResultLimit::MaximumStress),
    gearField<&G::SigmaHmax, 2>("SigmaH2max", kStress, kH, ResultLimit::MaximumStress),
    pairField<&G::KH>("KH", kFactor, kH),
    appliedField<appliedKv>("Kv", kFactor, kH),
    appliedField<appliedKHalfa>("KHalfa", kFactor, kH),
    appliedField<appliedKHbeta>("KHbeta", kFactor, kH),
    pairField<&G::KA>("KA", kFactor, kH),
    pairField<&G::Zepsilon>("Zepsilon", kFactor, kH),
    pairField<&G::Zbeta>("Zbeta", kFactor, kH),
    pairField<&G::ZE>("ZE", kElasticity, kH),
    pairField<&G::ZH>("ZH", kFactor, kH),
    pairField<&G::ZB>("ZB", kFactor, kH),
    pairField<&G::ZD>("ZD", kFactor, kH),
    pairField<&G::fZCa>("fZCa", kFactor, kH),
    gearField<&G::ZN, 1>("ZN1", kFactor, kH),
    gearField<&G::ZN, 2>("ZN2", kFactor, kH),
    gearField<&G::ZW, 1>("ZW1", kFactor, kH),
    gearField<&G::ZW, 2>("ZW2", kFactor, kH),
    gearField<&G::ZL, 1>("ZL1", kFactor, kH),
    gearField<&G::ZL, 2>("ZL2", kFactor, kH),
    gearField<&G::ZR, 1>("ZR1", kFactor, kH),
    gearField<&G::ZR, 2>("ZR2", kFactor, kH),
    gearField<&G::ZV, 1>("ZV1", kFactor, kH),
    gearField<&G::ZV, 2>("ZV2", kFactor, kH),
};

const PerGear<double>& stresses(const GearPair& g, StressKind kind) {
    return kind == StressKind::Bending ? g.SigmaF : g.SigmaH;
}

const PerGear<double>& permissible(const GearPair& g, StressKind kind) {
    return kind == StressKind::Bending ? g.SigmaFP : g.SigmaHP;
}

const PerGear<double>& staticLimits(const GearPair& g, StressKind kind) {
    return kind == StressKind::Bending ? g.SigmaFPstat : g.SigmaHPstat;
}

// The stress of spectrum level 1: the last element of the rising-order level arrays.
double levelOneStress(const GearPair& g, int gear, StressKind kind) {
    const int k = risingIndex(std::clamp(g.p, 1, kMaxLevels), 1);
    return kind == StressKind::Bending ? g.levelSigmaF[gear][k] : g.levelSigmaH[gear][k];
}

} // namespace

std::span<const ResultField> bendingColumn() {
    return kBending;
}
std::span<const ResultField> contactColumn() {
    return kContact;
}

double requiredSafety(const GearPair& g, StressKind kind) {
    return kind == StressKind::Bending ? g.SFmin : g.SHmin;
}

bool limitExceeded(const ResultField& field, const GearPair& g) {
    switch (field.limit) {
    case ResultLimit::None:
        return false;
    case ResultLimit::Stress:
        return stresses(g, field.kind)[field.gear] >= permissible(g, field.kind)[field.gear];
    case ResultLimit::SafetyFactor:
        return !(field.value(g) > requiredSafety(g, field.kind));
    case ResultLimit::MaximumStress:
        return g.staticOverload[loadCase(field.gear, field.kind)];
    }
    return false;
}

bool safetyFactorHidden(const ResultField& field, const GearPair& g) {
    if (field.limit != ResultLimit::SafetyFactor) return false;
    const double sigma =
        !oneLevelLoading(g) ? levelOneStress(g, field.gear, field.kind) : stresses(g, field.kind)[field.gear];
    return sigma >= staticLimits(g, field.kind)[field.gear];
}

std::string resultText(const ResultField& field, const GearPair& g) {
    if (safetyFactorHidden(field, g)) return "----";
    return fixed(field.value(g), field.format.width, field.format.decimals);
}

bool isSafetyFactor(std::string_view symbol) {
    for (auto column : {bendingColumn(), contactColumn()})
        for (const ResultField& field : column)
            if (field.symbol == symbol) return field.limit == ResultLimit::SafetyFactor;
    return false;
}

std::string_view resultUnit(const ResultField& field) {
    return field.symbol.starts_with("Sigma") ? "MPa" : "-";
}

} // namespace gearcap
