// The result fields of the main window's two columns.
#include "presentation/result_columns.h"

#include <algorithm>
#include <array>

#include "base/number_text.h"
#include "factors/applied_load_factors.h"

namespace gearcap {

namespace {

// Describes the bending and contact results as rows of constant tables and answers the display
// questions about a row. A row holds no number: it carries a function that reads the value from
// the GearPair passed in, so one row serves every data set and shows its current state. Templates
// build the rows, and the two column functions hand the tables out as spans. A caller takes a
// field from a column and passes it back together with the data set. The field's limit then
// selects the rule, and its gear and stress kind select the numbers which that rule compares.
constexpr Format kStress{6, 1};
// Width first, then decimals, as resultText passes them on: 1.234 fills the five characters
// exactly.
constexpr Format kFactor{5, 3};
// One decimal instead of three, because a value such as 189.8 already fills the width of five.
constexpr Format kElasticity{5, 1};

// A quantity is shared by the pinion and the wheel row, so its text leaves the gear out;
// ResultField::gear supplies it. An empty unit marks a pure number, which resultUnit turns into
// "-".
constexpr Quantity kRootStress{"tooth root stress", "MPa"};
constexpr Quantity kPermissibleRootStress{"permissible tooth root stress", "MPa"};
constexpr Quantity kBreakageSafety{"safety factor against tooth breakage", ""};
constexpr Quantity kReferenceRootStress{"permissible tooth root stress at the knee of the S-N course", "MPa"};
constexpr Quantity kStaticRootStress{"static permissible tooth root stress", "MPa"};
constexpr Quantity kMaximumRootStress{"maximum tooth root stress", "MPa"};
constexpr Quantity kBendingLoadFactor{"load factor for the tooth root stress, KFβ · KFα · Kv", ""};
// Used in both columns, since the same Kv row appears under bending and under contact.
constexpr Quantity kDynamicFactor{"dynamic factor", ""};
constexpr Quantity kBendingTransverseFactor{"transverse load factor for the tooth root stress", ""};
constexpr Quantity kBendingFaceFactor{"face load factor for the tooth root stress", ""};
constexpr Quantity kTransverseRatio{"transverse contact ratio", ""};
constexpr Quantity kOverlapRatio{"overlap ratio", ""};
constexpr Quantity kDeepTooth{"deep tooth factor", ""};
constexpr Quantity kBendingHelix{"helix angle factor for the tooth root stress", ""};
constexpr Quantity kFormFactor{"tooth form factor", ""};
constexpr Quantity kStressCorrection{"stress correction factor", ""};
constexpr Quantity kNotchStressCorrection{"stress correction factor with the grinding notch", ""};
constexpr Quantity kRimFactor{"rim thickness factor", ""};
constexpr Quantity kFormContactRatio{"contact ratio factor of the form factor", ""};
constexpr Quantity kBendingLife{"life factor for the tooth root stress", ""};
constexpr Quantity kNotchSensitivity{"relative notch sensitivity factor", ""};
constexpr Quantity kRelativeSurface{"relative surface factor", ""};
constexpr Quantity kBendingSize{"size factor for the tooth root stress", ""};
constexpr Quantity kContactStress{"contact stress", "MPa"};
constexpr Quantity kPermissibleContactStress{"permissible contact stress", "MPa"};
constexpr Quantity kPittingSafety{"safety factor against pitting", ""};
constexpr Quantity kReferenceContactStress{"permissible contact stress at the knee of the S-N course", "MPa"};
constexpr Quantity kStaticContactStress{"static permissible contact stress", "MPa"};
constexpr Quantity kMaximumContactStress{"maximum contact stress", "MPa"};
constexpr Quantity kContactLoadFactor{"load factor for the contact stress, KHβ · KHα · Kv", ""};
constexpr Quantity kContactTransverseFactor{"transverse load factor for the contact stress", ""};
constexpr Quantity kContactFaceFactor{"face load factor for the contact stress", ""};
constexpr Quantity kApplicationFactor{"application factor", ""};
constexpr Quantity kContactRatioFactor{"contact ratio factor", ""};
constexpr Quantity kContactHelix{"helix angle factor for the contact stress", ""};
// The one unit here that is neither MPa nor empty, so code that reads units must not treat every
// value with a unit as a stress.
constexpr Quantity kElasticityFactor{"elasticity factor", "√MPa"};
constexpr Quantity kZoneFactor{"zone factor", ""};
// Unlike the quantities shared by two rows, this one and the next name their gear in the text,
// because their rows are pair values with gear 0 and would otherwise not tell it.
constexpr Quantity kPinionSinglePair{"single pair tooth contact factor of the pinion", ""};
constexpr Quantity kWheelSinglePair{"single pair tooth contact factor of the wheel", ""};
constexpr Quantity kTipRelief{"tip relief factor of the single pair tooth contact factors", ""};
constexpr Quantity kContactLife{"life factor for the contact stress", ""};
constexpr Quantity kWorkHardening{"work hardening factor", ""};
constexpr Quantity kLubricant{"lubricant factor", ""};
constexpr Quantity kRoughness{"roughness factor", ""};
constexpr Quantity kVelocity{"velocity factor", ""};

// Short names for the tables below. The kind must match the column: a row with the wrong one would
// still show its own value, but its limit would be checked against the other column's stresses.
constexpr StressKind kF = StressKind::Bending;
constexpr StressKind kH = StressKind::Contact;

// Builds the row of a value stored per gear. The member and the gear are template arguments, so
// the lambda captures nothing and converts to the plain function pointer that ResultField stores;
// as ordinary parameters they would need a capture, and the conversion would fail. The same gear
// number serves as array index and as ResultField::gear, so the value read and the gear reported
// cannot differ.
template <auto member, int gear>
constexpr ResultField gearField(std::string_view symbol, Quantity quantity, Format format, StressKind kind,
                                ResultLimit limit = ResultLimit::None) {
    return {symbol, quantity, [](const GearPair& g) { return (g.*member)[gear]; }, format, gear, kind, limit};
}

// Builds the row of a value which a function works out from the data set instead of one stored in
// a member. The function itself becomes the row's reader, so its result follows the inputs at the
// moment of the call.
template <double (*value)(const GearPair&)>
constexpr ResultField appliedField(std::string_view symbol, Quantity quantity, Format format,
                                   StressKind kind) {
    return {symbol, quantity, value, format, 0, kind, ResultLimit::None};
}

// Builds the row of a single value for the pair. Gear 0 belongs together with ResultLimit::None:
// the limit checks use the gear as an index, and with no limit they return before reaching it.
template <auto member>
constexpr ResultField pairField(std::string_view symbol, Quantity quantity, Format format, StressKind kind) {
    return {symbol, quantity,         [](const GearPair& g) { return g.*member; }, format, 0,
            kind,   ResultLimit::None};
}

using G = GearPair;

// The order of the rows is the order in which the column is read. Keep each wheel row directly
// after its pinion row, since the window sets the two side by side. The gear digit is not always
// the last character of the symbol ("SigmaFP1ref"), so read the gear from the field and not from
// the text.
constexpr std::array kBending{
    gearField<&G::SigmaF, 1>("SigmaF1", kRootStress, kStress, kF, ResultLimit::Stress),
    gearField<&G::SigmaF, 2>("SigmaF2", kRootStress, kStress, kF, ResultLimit::Stress),
    gearField<&G::SigmaFP, 1>("SigmaFP1", kPermissibleRootStress, kStress, kF),
    gearField<&G::SigmaFP, 2>("SigmaFP2", kPermissibleRootStress, kStress, kF),
    gearField<&G::SF, 1>("SF1", kBreakageSafety, kFactor, kF, ResultLimit::SafetyFactor),
    gearField<&G::SF, 2>("SF2", kBreakageSafety, kFactor, kF, ResultLimit::SafetyFactor),
    gearField<&G::SigmaFPref, 1>("SigmaFP1ref", kReferenceRootStress, kStress, kF),
    gearField<&G::SigmaFPref, 2>("SigmaFP2ref", kReferenceRootStress, kStress, kF),
    gearField<&G::SigmaFPstat, 1>("SigmaFP1stat", kStaticRootStress, kStress, kF),
    gearField<&G::SigmaFPstat, 2>("SigmaFP2stat", kStaticRootStress, kStress, kF),
    gearField<&G::SigmaFmax, 1>("SigmaF1max", kMaximumRootStress, kStress, kF, ResultLimit::MaximumStress),
    gearField<&G::SigmaFmax, 2>("SigmaF2max", kMaximumRootStress, kStress, kF, ResultLimit::MaximumStress),
    pairField<&G::KF>("KF", kBendingLoadFactor, kFactor, kF),
    appliedField<appliedKv>("Kv", kDynamicFactor, kFactor, kF),
    appliedField<appliedKFalfa>("KFalfa", kBendingTransverseFactor, kFactor, kF),
    appliedField<appliedKFbeta>("KFbeta", kBendingFaceFactor, kFactor, kF),
    pairField<&G::Epsilonalfa>("Epsilonalfa", kTransverseRatio, kFactor, kF),
    pairField<&G::Epsilonbeta>("Epsilonbeta", kOverlapRatio, kFactor, kF),
    pairField<&G::YDT>("YDT", kDeepTooth, kFactor, kF),
    pairField<&G::Ybeta>("Ybeta", kBendingHelix, kFactor, kF),
    gearField<&G::YF, 1>("YF1", kFormFactor, kFactor, kF),
    gearField<&G::YF, 2>("YF2", kFormFactor, kFactor, kF),
    gearField<&G::YS, 1>("YS1", kStressCorrection, kFactor, kF),
    gearField<&G::YS, 2>("YS2", kStressCorrection, kFactor, kF),
    gearField<&G::YSg, 1>("YSg1", kNotchStressCorrection, kFactor, kF),
    gearField<&G::YSg, 2>("YSg2", kNotchStressCorrection, kFactor, kF),
    gearField<&G::YB, 1>("YB1", kRimFactor, kFactor, kF),
    gearField<&G::YB, 2>("YB2", kRimFactor, kFactor, kF),
    pairField<&G::fepsilon>("fepsilon", kFormContactRatio, kFactor, kF),
    gearField<&G::YN, 1>("YN1", kBendingLife, kFactor, kF),
    gearField<&G::YN, 2>("YN2", kBendingLife, kFactor, kF),
    gearField<&G::YdeltarelT, 1>("YdeltarelT1", kNotchSensitivity, kFactor, kF),
    gearField<&G::YdeltarelT, 2>("YdeltarelT2", kNotchSensitivity, kFactor, kF),
    gearField<&G::YRrelT, 1>("YRrelT1", kRelativeSurface, kFactor, kF),
    gearField<&G::YRrelT, 2>("YRrelT2", kRelativeSurface, kFactor, kF),
    gearField<&G::YX, 1>("YX1", kBendingSize, kFactor, kF),
    gearField<&G::YX, 2>("YX2", kBendingSize, kFactor, kF),
};

// Built like the bending table, with the contact members. KA is listed in this column alone, while
// Kv stands in both, so a symbol is not a unique key across the two columns.
constexpr std::array kContact{
    gearField<&G::SigmaH, 1>("SigmaH1", kContactStress, kStress, kH, ResultLimit::Stress),
    gearField<&G::SigmaH, 2>("SigmaH2", kContactStress, kStress, kH, ResultLimit::Stress),
    gearField<&G::SigmaHP, 1>("SigmaHP1", kPermissibleContactStress, kStress, kH),
    gearField<&G::SigmaHP, 2>("SigmaHP2", kPermissibleContactStress, kStress, kH),
    gearField<&G::SH, 1>("SH1", kPittingSafety, kFactor, kH, ResultLimit::SafetyFactor),
    gearField<&G::SH, 2>("SH2", kPittingSafety, kFactor, kH, ResultLimit::SafetyFactor),
    gearField<&G::SigmaHPref, 1>("SigmaHP1ref", kReferenceContactStress, kStress, kH),
    gearField<&G::SigmaHPref, 2>("SigmaHP2ref", kReferenceContactStress, kStress, kH),
    gearField<&G::SigmaHPstat, 1>("SigmaHP1stat", kStaticContactStress, kStress, kH),
    gearField<&G::SigmaHPstat, 2>("SigmaHP2stat", kStaticContactStress, kStress, kH),
    gearField<&G::SigmaHmax, 1>("SigmaH1max", kMaximumContactStress, kStress, kH, ResultLimit::MaximumStress),
    gearField<&G::SigmaHmax, 2>("SigmaH2max", kMaximumContactStress, kStress, kH, ResultLimit::MaximumStress),
    pairField<&G::KH>("KH", kContactLoadFactor, kFactor, kH),
    appliedField<appliedKv>("Kv", kDynamicFactor, kFactor, kH),
    appliedField<appliedKHalfa>("KHalfa", kContactTransverseFactor, kFactor, kH),
    appliedField<appliedKHbeta>("KHbeta", kContactFaceFactor, kFactor, kH),
    pairField<&G::KA>("KA", kApplicationFactor, kFactor, kH),
    pairField<&G::Zepsilon>("Zepsilon", kContactRatioFactor, kFactor, kH),
    pairField<&G::Zbeta>("Zbeta", kContactHelix, kFactor, kH),
    pairField<&G::ZE>("ZE", kElasticityFactor, kElasticity, kH),
    pairField<&G::ZH>("ZH", kZoneFactor, kFactor, kH),
    pairField<&G::ZB>("ZB", kPinionSinglePair, kFactor, kH),
    pairField<&G::ZD>("ZD", kWheelSinglePair, kFactor, kH),
    pairField<&G::fZCa>("fZCa", kTipRelief, kFactor, kH),
    gearField<&G::ZN, 1>("ZN1", kContactLife, kFactor, kH),
    gearField<&G::ZN, 2>("ZN2", kContactLife, kFactor, kH),
    gearField<&G::ZW, 1>("ZW1", kWorkHardening, kFactor, kH),
    gearField<&G::ZW, 2>("ZW2", kWorkHardening, kFactor, kH),
    gearField<&G::ZL, 1>("ZL1", kLubricant, kFactor, kH),
    gearField<&G::ZL, 2>("ZL2", kLubricant, kFactor, kH),
    gearField<&G::ZR, 1>("ZR1", kRoughness, kFactor, kH),
    gearField<&G::ZR, 2>("ZR2", kRoughness, kFactor, kH),
    gearField<&G::ZV, 1>("ZV1", kVelocity, kFactor, kH),
    gearField<&G::ZV, 2>("ZV2", kVelocity, kFactor, kH),
};

// Returns a reference into the data set, as the next two functions do, so the result must not
// outlive g. The caller indexes it with gear 1 or 2.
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
    // The clamp keeps the index inside the level arrays whatever level count is stored: p = 0 is
    // read as one level, and a count above kMaxLevels as kMaxLevels. The position of level 1
    // depends on the count, because the order is rising and level 1 comes last.
    const int k = risingIndex(std::clamp(g.p, 1, kMaxLevels), 1);
    return kind == StressKind::Bending ? g.levelSigmaF[gear][k] : g.levelSigmaH[gear][k];
}

} // namespace

// The span points into a constant table that lives as long as the program, so callers may keep it,
// or pointers to its fields.
std::span<const ResultField> bendingColumn() {
    return kBending;
}
std::span<const ResultField> contactColumn() {
    return kContact;
}

double requiredSafety(const GearPair& g, StressKind kind) {
    return kind == StressKind::Bending ? g.SFmin : g.SHmin;
}

// Decides by the kind of limit alone and does not ask safetyFactorHidden, so a field that shows
// "----" can be red at the same time.
bool limitExceeded(const ResultField& field, const GearPair& g) {
    switch (field.limit) {
    case ResultLimit::None:
        return false;
    case ResultLimit::Stress:
        // Equality counts as exceeded: a stress of 400 against a permissible 400 is red.
        return stresses(g, field.kind)[field.gear] >= permissible(g, field.kind)[field.gear];
    case ResultLimit::SafetyFactor:
        // Written as a negated "greater than" so that a value which is not a number also turns
        // red, since every comparison with it is false. A factor of 1.4 with 1.4 required is red,
        // 1.401 is not, and an infinite factor is not.
        return !(field.value(g) > requiredSafety(g, field.kind));
    case ResultLimit::MaximumStress:
        // Reads the stored flag and compares nothing here, so the colour is as current as the last
        // update of staticOverload.
        return g.staticOverload[loadCase(field.gear, field.kind)];
    }
    // Reached only with a value outside the enumerators; such a field is not drawn red.
    return false;
}

// The early return keeps gear 0 away from the array accesses below, because the rows with a safety
// limit all belong to gear 1 or 2.
bool safetyFactorHidden(const ResultField& field, const GearPair& g) {
    if (field.limit != ResultLimit::SafetyFactor) return false;
    // With a spectrum the stress of level 1 is compared, not the one in SigmaF or SigmaH that the
    // stress rows show. The factor can therefore be hidden although the displayed stress lies
    // below the static limit.
    const double sigma =
        !oneLevelLoading(g) ? levelOneStress(g, field.gear, field.kind) : stresses(g, field.kind)[field.gear];
    return sigma >= staticLimits(g, field.kind)[field.gear];
}

std::string resultText(const ResultField& field, const GearPair& g) {
    // This test comes before the formatting, so the dashes replace whatever number the safety
    // factor holds. An infinite factor that is not hidden gets no branch here; its text comes from
    // fixed.
    if (safetyFactorHidden(field, g)) return "----";
    return fixed(field.value(g), field.format.width, field.format.decimals);
}

// Searches the bending column first and answers from the first match. That is enough for Kv, which
// occurs twice, because neither of its rows has a limit. An unknown symbol gives false.
bool isSafetyFactor(std::string_view symbol) {
    for (auto column : {bendingColumn(), contactColumn()})
        for (const ResultField& field : column)
            if (field.symbol == symbol) return field.limit == ResultLimit::SafetyFactor;
    return false;
}

// The view refers to string literals in both cases, so for the fields of the columns it stays
// valid even after a copied field is gone.
std::string_view resultUnit(const ResultField& field) {
    return field.quantity.unit.empty() ? "-" : field.quantity.unit;
}

} // namespace gearcap
