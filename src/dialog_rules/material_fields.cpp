// Field rules of the material dialog: one description per field, instantiated for both gears.
#include "dialog_rules/material_fields.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/gear_symbol.h"
#include "base/message_log.h"
#include "base/number_text.h"
#include "materials/hardness_scale.h"
#include "materials/material_class.h"
#include "materials/material_dialog_state.h"
#include "materials/material_kinds.h"
#include "materials/material_quality.h"
#include "materials/material_table.h"
#include "materials/sn_class_parameters.h"

namespace gearcap {

namespace {

// Turns typed text into changes of both gears' material data and holds the checks that close the
// material dialog. Each rule joins an accept function, which parses the text, refuses it or stores
// it and recomputes what depends on it, with functions that show the current value. Gear and data
// member are template arguments, so one template serves many fields and still yields plain
// function pointers. The rules are built once, on first use, beside each field's enabled test and
// gear number. All state lives in the GearPair; the table itself is constant.
constexpr std::string_view kInvalidInput = "Invalid input";

using Hook = void (*)(GearPair& g, int gear);
using Enabled = bool (*)(const GearPair& g, int gear);

// Default gate of number(), exponent() and MaterialTable::add: the field can be edited whatever
// the material is.
bool always(const GearPair&, int) {
    return true;
}
// Default hook, so that acceptNumber can call `after` without testing for null.
void nothingElse(GearPair&, int) {}

// The value ranges of the edit fields.
enum class Range {
    Positive,   // number > 0
    Poisson,    // 0 < value <= 1
    YieldLimit, // number > 0 and below the tensile strength
    Knee,       // number > 0 and below 10^10, where the Haibach course ends
};

// Numbers as the dialog redisplays them: up to 15 significant digits, no trailing zeros.
std::string generalNumber(double value) {
    // The longest result is about 22 characters (sign, 15 digits, point, exponent), so 64 always
    // suffice and no error code needs testing. 210000 gives "210000", and 0.1 + 0.2 gives "0.3"
    // because the sixteenth digit is dropped.
    std::array<char, 64> buffer{};
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    // to_chars writes no terminating null; the length comes from the end pointer it returns.
    return std::string(buffer.data(), result.ptr);
}

std::string_view yieldMessage(int gear) {
    return gear == 1 ? "Pinion material yield limit must be smaller than strength limit"
                     : "Wheel material yield limit must be smaller than strength limit";
}

// A field the dialog disables for the kind of the gear's material takes no value.
Accept disabledForMaterial(const GearPair& g, int gear) {
    return Accept::refusedDisabled("it is disabled for the " + std::string(gear == 1 ? "pinion" : "wheel") +
                                   " material of type " + g.materialType[gear]);
}

// Tests a number on its own, without the data set. A NaN fails every comparison here and so is
// refused in each range.
bool inRange(Range range, double value) {
    switch (range) {
    case Range::Poisson:
        return value > 0 && value <= 1;
    case Range::Knee:
        return value > 0 && value < kHaibachEnd;
    case Range::Positive:
    // Only the lower bound of a yield limit is tested here; its upper bound is the gear's Rm,
    // which acceptNumber compares once this test has passed.
    case Range::YieldLimit:
        return value > 0;
    }
    return false;
}

// A refused value is not stored: the data set keeps the last accepted one, so that leaving the
// dialog with Esc cannot carry an invalid value into the calculation.
template <int gear, auto member, Range range, Hook after, Enabled enabled>
Accept acceptNumber(GearPair& g, UserPort& ui, std::string_view text) {
    if (!enabled(g, gear)) return disabledForMaterial(g, gear);
    std::optional<double> value = parseReal(text);
    if (!value || !inRange(range, *value)) {
        ui.message(kInvalidInput);
        return Accept::refused();
    }
    if (range == Range::YieldLimit && *value >= g.Rm[gear]) {
        ui.message(yieldMessage(gear));
        return Accept::refused();
    }
    (g.*member)[gear] = *value;
    after(g, gear);
    return Accept::ok();
}

template <int gear, auto member> double shownNumber(const GearPair& g) {
    return (g.*member)[gear];
}

template <int gear, auto member> std::string shownText(const GearPair& g) {
    return generalNumber((g.*member)[gear]);
}

template <int gear, auto member, Range range = Range::Positive, Hook after = nothingElse,
          Enabled enabled = always>
FieldRule number() {
    // The symbol is left empty: the rule does not know its field name, and MaterialTable::add
    // fills it in.
    return {{},
            FieldKind::Edit,
            Format{1, 0},
            &acceptNumber<gear, member, range, after, enabled>,
            &shownNumber<gear, member>,
            &shownText<gear, member>};
}

// The exponents of the S-N course are computed to full precision but shown with four decimals,
// alike for both gears, so that the value fits the field and equal values read equal.
template <int gear, auto member, Range range = Range::Positive, Hook after = nothingElse,
          Enabled enabled = always>
FieldRule exponent() {
    // There is no text function here, unlike in number(), so the shown text is left to the format.
    // The stored exponent is not rounded by this.
    return {{},
            FieldKind::Edit,
            Format{1, 4},
            &acceptNumber<gear, member, range, after, enabled>,
            &shownNumber<gear, member>,
            nullptr};
}

// The static bending life factor of another material follows its strength and bending limit.
void otherMaterialStaticFactor(GearPair& g, int gear) {
    // SigmaFlim and Rm both carry this hook, so the factor fits the pair whichever of them is
    // typed last. For a material of another type, YNstat is left as it is.
    if (g.materialType[gear] == "0") g.YNstat[gear] = staticBendingLifeFactor(g, gear);
}

// Moving the contact knee changes both sides of the course: the static point is recomputed and qH_
// is derived anew. A qH_ typed earlier is overwritten, so it must be entered after NHlim.
void contactKneeEdited(GearPair& g, int gear) {
    recomputeContactStaticPoint(g, gear);
    g.qH_[gear] = haibachExponent(g.NHlim[gear]);
}

// The bending counterpart of contactKneeEdited: it replaces qF_ in the same way, so a qF_ of one's
// own has to follow NFlim.
void bendingKneeEdited(GearPair& g, int gear) {
    recomputeBendingStaticPoint(g, gear);
    g.qF_[gear] = haibachExponent(g.NFlim[gear]);
}

// Takes any text, an empty one included, and never refuses.
template <int gear> Accept acceptDesignation(GearPair& g, UserPort&, std::string_view text) {
    g.materialDesignation[gear] = text;
    return Accept::ok();
}

template <int gear> std::string shownDesignation(const GearPair& g) {
    return g.materialDesignation[gear];
}

// The item number of a list, radio group or check box; nothing when the text is not one of
// first..last.
std::optional<int> itemNumber(std::string_view text, int first, int last) {
    std::optional<double> value = parseReal(text);
    // The bounds are tested before the cast, so the conversion to int cannot overflow, and a NaN
    // fails the whole-number test. For 1..3, the value 2 gives item 2, while 2.5 and 4 give
    // nothing.
    if (!value || *value != std::floor(*value) || *value < first || *value > last) return std::nullopt;
    return static_cast<int>(*value);
}

template <int gear> Accept acceptKind(GearPair& g, UserPort& ui, std::string_view text) {
    std::optional<int> kind = itemNumber(text, 0, kOtherMaterialKind);
    if (!kind) {
        ui.message(kInvalidInput);
        return Accept::refused();
    }
    // This runs even when the kind is already the one in force, unlike the pitting switch, which
    // skips an unchanged state.
    chooseMaterialKind(g, gear, *kind);
    return Accept::ok();
}

template <int gear> double shownKind(const GearPair& g) {
    return g.materialKind[gear];
}

template <int gear> std::string shownKindText(const GearPair& g) {
    std::span<const MaterialKind> kinds = materialKinds();
    int kind = g.materialKind[gear];
    // A kind number outside the list gives an empty text instead of an index past its end.
    return kind >= 0 && kind < static_cast<int>(kinds.size()) ? std::string(kinds[kind].item) : std::string();
}

// The index is the item number less one: item 3 is kScales[2], "HRC". acceptScale, shownScale and
// kScaleItems all rely on this order.
constexpr std::array<std::string_view, 3> kScales{"HWB", "HV", "HRC"};

template <int gear> Accept acceptScale(GearPair& g, UserPort& ui, std::string_view text) {
    std::optional<int> item = itemNumber(text, 1, 3);
    if (!item) {
        ui.message(kInvalidInput);
        return Accept::refused();
    }
    // changeHardnessScale may itself decline; the refusal is then passed on without a message from
    // here.
    return changeHardnessScale(g, gear, kScales[*item - 1]) ? Accept::ok() : Accept::refused();
}

template <int gear> double shownScale(const GearPair& g) {
    for (int item = 1; item <= 3; ++item)
        if (g.hardnessUnit[gear] == kScales[item - 1]) return item;
    // A unit that matches none of the three shows as item 1, HWB.
    return 1;
}

template <int gear> Accept acceptForm(GearPair& g, UserPort& ui, std::string_view text) {
    if (!formEnabled(g, gear)) return disabledForMaterial(g, gear);
    std::optional<int> item = itemNumber(text, 1, 2);
    if (!item) {
        ui.message(kInvalidInput);
        return Accept::refused();
    }
    g.materialForm[gear] = *item == 1 ? "wrought" : "cast";
    return Accept::ok();
}

// "both" (flame or induction hardened lines of the table) shows as wrought.
template <int gear> double shownForm(const GearPair& g) {
    return g.materialForm[gear] == "cast" ? 2 : 1;
}

// The form by its name: "both" and "wrought" tick the same box but are two inputs, and a case must
// choose wrought after a line of both.
template <int gear> std::string shownFormName(const GearPair& g) {
    return g.materialForm[gear];
}

// The grade comes as a pointer because a std::string_view cannot itself be a template argument. A
// tick that tickQuality declines is returned as a refusal.
template <int gear, const std::string_view* grade>
Accept acceptQuality(GearPair& g, UserPort& ui, std::string_view text) {
    if (!qualityVisible(g, gear)) return Accept::refused();
    std::optional<int> ticked = itemNumber(text, 0, 1);
    if (!ticked) {
        ui.message(kInvalidInput);
        return Accept::refused();
    }
    return tickQuality(g, gear, *grade, *ticked == 1) ? Accept::ok() : Accept::refused();
}

template <int gear, const std::string_view* grade> double shownQuality(const GearPair& g) {
    return qualityTicked(g, gear, *grade) ? 1 : 0;
}

// The three grades are named objects at namespace scope because the quality templates take their
// addresses as arguments, which requires static storage duration.
constexpr std::string_view kML = "ML";
constexpr std::string_view kMQ = "MQ";
constexpr std::string_view kME = "ME";

template <int gear> Accept acceptPitting(GearPair& g, UserPort& ui, std::string_view text) {
    if (!pittingSwitchVisible(g, gear)) return Accept::refused();
    std::optional<int> ticked = itemNumber(text, 0, 1);
    if (!ticked) {
        ui.message(kInvalidInput);
        return Accept::refused();
    }
    // The setter is called only on a real change, so sending the state already in force leaves the
    // data set untouched.
    if ((*ticked == 1) != g.pittingAllowed[gear]) setPittingAllowed(g, gear, *ticked == 1);
    return Accept::ok();
}

template <int gear> double shownPitting(const GearPair& g) {
    return g.pittingAllowed[gear] ? 1 : 0;
}

template <int gear> Accept acceptLine(GearPair& g, UserPort& ui, std::string_view text) {
    std::optional<int> line = itemNumber(text, 1, kMaterialLines);
    if (!line) {
        ui.message(kInvalidInput);
        return Accept::refused();
    }
    // The pick acts on the data set itself here; materialLine makes the same call, but on copies.
    pickMaterialLine(g, gear, *line);
    return Accept::ok();
}

const struct MaterialTable& table();

// The single values of the gear's material, each as a text (reals by their bits), to tell whether
// two data sets hold the same material for the gear.
template <class T> void addValue(const T& value, std::vector<std::string>& values) {
    if constexpr (std::is_same_v<T, std::string>)
        values.push_back(value);
    else if constexpr (std::is_floating_point_v<T>)
        values.push_back(std::to_string(std::bit_cast<std::uint64_t>(value)));
    else
        values.push_back(std::to_string(value));
}
std::vector<std::string> materialValues(const GearPair& g, int gear) {
    std::vector<std::string> values;
    const auto add = [&](std::string_view, const auto& perGear) { addValue(perGear[gear], values); };
    MaterialInputs::fields(g, add);
    MaterialStartValues::fields(g, add);
    addValue(g.ro_steel[gear], values);
    return values;
}

std::size_t differing(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::size_t count = 0;
    for (std::size_t k = 0; k < a.size(); ++k)
        count += a[k] != b[k];
    return count;
}

// `picked` after the lines that a case of `g` gives the gear's material after its table line (the
// form, the quality grade, the numbers), as the case gives them: only where they differ.
void laterLines(GearPair& picked, const GearPair& g, int gear);

// The line of the material table whose pick, followed by the case's later lines of the gear's
// material, gives the gear's material as it is now, and of those the one whose pick gives most of
// its values itself; 0 when no line does (a material of a kind, the start material with a grade
// ticked, whose S-N exponents no pick gives).
template <int gear> double materialLine(const GearPair& g) {
    const std::vector<std::string> target = materialValues(g, gear);
    int best = 0;
    int bestEqual = -1;
    for (int line = 1; line <= kMaterialLines; ++line) {
        GearPair picked = g;
        pickMaterialLine(picked, gear, line);
        if (picked.materialName[gear] != g.materialName[gear] ||
            picked.materialType[gear] != g.materialType[gear])
            continue;
        const int equal = static_cast<int>(target.size() - differing(materialValues(picked, gear), target));
        laterLines(picked, g, gear);
        if (differing(materialValues(picked, gear), target) == 0 && equal > bestEqual) {
            best = line;
            bestEqual = equal;
        }
    }
    return best;
}

// Runs the whole search of materialLine, with a copy of the data set for each line, so it is far
// from a cheap flag test.
template <int gear> bool pickedFromTable(const GearPair& g) {
    return materialLine<gear>(g) > 0;
}

// "qualityGrade1": the three quality boxes of a gear set at once (one box after another would tick
// ML of its own when the last box is unticked on the way).
template <int gear> Accept acceptQualityGrade(GearPair& g, UserPort& ui, std::string_view text) {
    if (!qualityVisible(g, gear)) return Accept::refused();
    const auto wanted = [&](std::string_view grade) { return text.find(grade) != std::string_view::npos; };
    if (!setQualityGrades(g, gear, wanted(kML), wanted(kMQ), wanted(kME))) {
        ui.message(kInvalidInput);
        return Accept::refused();
    }
    return Accept::ok();
}

template <int gear> std::string shownQualityGrade(const GearPair& g) {
    return g.qualityGrade[gear];
}

constexpr ChoiceItem kScaleItems[] = {{1, "HWB"}, {2, "HV"}, {3, "HRC"}};
constexpr ChoiceItem kFormItems[] = {{1, "wrought"}, {2, "cast"}};

// Collects the rules with what a FieldRule does not hold. Index i means the same field in all
// three vectors, so fields must be added through add(), which extends them together.
struct MaterialTable {
    std::vector<FieldRule> rules;
    std::vector<Enabled> enabled; // parallel to rules
    std::vector<int> gears;       // parallel to rules
    // The rules hold views of these strings. A deque leaves its elements in place when it grows at
    // the end; a vector would move them, and the views of short strings would dangle.
    std::deque<std::string> symbols;

    // The symbol is taken from the stored string, not from the temporary, so the view lasts as
    // long as the table. Commands that belong to neither gear pass gear 0.
    void add(std::string_view pattern, int gear, FieldRule rule, Enabled isEnabled = always) {
        symbols.push_back(gearSymbol(pattern, gear));
        rule.symbol = symbols.back();
        rules.push_back(rule);
        enabled.push_back(isEnabled);
        gears.push_back(gear);
    }
};

// The numbers' units and ranges.
FieldRule described(FieldRule rule, std::string_view unit, std::string_view accepts) {
    rule.about.unit = unit;
    rule.about.accepts = accepts;
    return rule;
}

// A field that a case leaves out: another line sets what it shows.
FieldRule outOfCase(FieldRule rule) {
    // Only the case leaves the field out; its accept and show functions go on working.
    rule.inCase = [](const GearPair&) { return false; };
    return rule;
}

// Adapts a test that takes the gear as an argument to the form inCase needs, which receives the
// data set alone.
template <int gear, Enabled enabled> bool enabledForGear(const GearPair& g) {
    return enabled(g, gear);
}

// A field that a case holds only while it is enabled, as its rule refuses it otherwise.
template <int gear, Enabled enabled> FieldRule gated(FieldRule rule) {
    rule.inCase = &enabledForGear<gear, enabled>;
    return rule;
}

// The kind, which loads its typical values, and the line of the material table.
template <int gear> void addKindAndLine(MaterialTable& t) {
    static const std::string kinds = [] {
        std::string text = "0 .. " + std::to_string(kOtherMaterialKind) + ":";
        std::span<const MaterialKind> all = materialKinds();
        for (std::size_t kind = 0; kind < all.size(); ++kind)
            text += " " + std::to_string(kind) + " " + std::string(all[kind].item) +
                    (kind + 1 < all.size() ? "," : "");
        return text;
    }();
    t.add("materialKind#", gear,
          {{},
           FieldKind::Choice,
           {},
           &acceptKind<gear>,
           &shownKind<gear>,
           &shownKindText<gear>,
           {.accepts = kinds}});
    t.add("materialLine#", gear,
          {{},
           FieldKind::Choice,
           {},
           &acceptLine<gear>,
           &materialLine<gear>,
           nullptr,
           {.accepts = "1 .. 35, the line of the ISO 6336-5 material table"},
           &pickedFromTable<gear>});
}

// The choices that convert or replace values: the hardness scale and the form.
template <int gear> void addScaleAndForm(MaterialTable& t) {
    t.add("hardnessUnit#", gear,
          {{},
           FieldKind::Choice,
           {},
           &acceptScale<gear>,
           &shownScale<gear>,
           nullptr,
           {.choices = kScaleItems}});
    t.add("materialForm#", gear,
          {{},
           FieldKind::Choice,
           {},
           &acceptForm<gear>,
           &shownForm<gear>,
           &shownFormName<gear>,
           {.choices = kFormItems},
           &enabledForGear<gear, &formEnabled>},
          &formEnabled);
}

// The quality grade as typed and as its three check boxes.
template <int gear> void addQuality(MaterialTable& t) {
    t.add("qualityGrade#", gear,
          {{},
           FieldKind::Edit,
           {},
           &acceptQualityGrade<gear>,
           nullptr,
           &shownQualityGrade<gear>,
           {.accepts = "ML, MQ or ME, or two of them (ML and ME not together)"},
           &enabledForGear<gear, &qualityVisible>},
          &qualityVisible);
    t.add(
        "qualityML#", gear,
        outOfCase({{}, FieldKind::Check, {}, &acceptQuality<gear, &kML>, &shownQuality<gear, &kML>, nullptr}),
        &qualityVisible);
    t.add(
        "qualityMQ#", gear,
        outOfCase({{}, FieldKind::Check, {}, &acceptQuality<gear, &kMQ>, &shownQuality<gear, &kMQ>, nullptr}),
        &qualityVisible);
    t.add(
        "qualityME#", gear,
        outOfCase({{}, FieldKind::Check, {}, &acceptQuality<gear, &kME>, &shownQuality<gear, &kME>, nullptr}),
        &qualityVisible);
}

template <int gear> void addPittingSwitch(MaterialTable& t) {
    t.add("pittingAllowed#", gear,
          {{},
           FieldKind::Check,
           {},
           &acceptPitting<gear>,
           &shownPitting<gear>,
           nullptr,
           {},
           &enabledForGear<gear, &pittingSwitchVisible>},
          &pittingSwitchVisible);
}

// The strength, hardness, roughness and elasticity numbers.
template <int gear> void addStrengths(MaterialTable& t) {
    using M = MaterialInputs;
    t.add("SigmaHlim#", gear, described(number<gear, &M::SigmaHlim>(), "MPa", "> 0"));
    t.add(
        "SigmaFlim#", gear,
        described(number<gear, &M::SigmaFlim, Range::Positive, &otherMaterialStaticFactor>(), "MPa", "> 0"));
    t.add("hardness#", gear, described(number<gear, &M::hardness>(), "HWB, HV or HRC", "> 0"));
    t.add("coreHardness#", gear,
          gated<gear, &coreHardnessEnabled>(
              described(number<gear, &M::coreHardness, Range::Positive, &nothingElse, &coreHardnessEnabled>(),
                        "HWB, HV or HRC", "> 0")),
          &coreHardnessEnabled);
    t.add("Rm#", gear,
          described(number<gear, &M::Rm, Range::Positive, &otherMaterialStaticFactor>(), "MPa", "> 0"));
    t.add("Re#", gear,
          gated<gear, &yieldLimitVisible>(
              described(number<gear, &M::Re, Range::YieldLimit, &nothingElse, &yieldLimitVisible>(), "MPa",
                        "> 0 and < Rm")),
          &yieldLimitVisible);
    t.add("RzH#", gear, described(number<gear, &M::RzH>(), "µm", "> 0"));
    t.add("RzF#", gear, described(number<gear, &M::RzF>(), "µm", "> 0"));
    t.add("E#", gear, described(number<gear, &M::E>(), "MPa", "> 0"));
    t.add("Ny#", gear, described(number<gear, &M::Ny, Range::Poisson>(), "", "> 0 and <= 1"));
}

// The knees and exponents of the S-N courses.
template <int gear> void addCourses(MaterialTable& t) {
    using M = MaterialInputs;
    t.add("NHlim#", gear,
          gated<gear, &courseFieldsEnabled>(
              described(number<gear, &M::NHlim, Range::Knee, &contactKneeEdited, &courseFieldsEnabled>(),
                        "cycles", "> 0 and < 1E+10")),
          &courseFieldsEnabled);
    t.add("NFlim#", gear,
          gated<gear, &courseFieldsEnabled>(
              described(number<gear, &M::NFlim, Range::Knee, &bendingKneeEdited, &courseFieldsEnabled>(),
                        "cycles", "> 0 and < 1E+10")),
          &courseFieldsEnabled);
    t.add("qH#", gear,
          gated<gear, &courseFieldsEnabled>(described(
              exponent<gear, &M::qH, Range::Positive, &recomputeContactStaticPoint, &courseFieldsEnabled>(),
              "", "> 0")),
          &courseFieldsEnabled);
    t.add("qF#", gear,
          gated<gear, &courseFieldsEnabled>(described(
              exponent<gear, &M::qF, Range::Positive, &recomputeBendingStaticPoint, &courseFieldsEnabled>(),
              "", "> 0")),
          &courseFieldsEnabled);
    t.add("qH_#", gear, described(exponent<gear, &M::qH_>(), "", "> 0"));
    t.add("qF_#", gear, described(exponent<gear, &M::qF_>(), "", "> 0"));
}

// The density and the designation.
template <int gear> void addDensityAndDesignation(MaterialTable& t) {
    t.add("ro_steel#", gear, described(number<gear, &DimensionInputs::ro_steel>(), "kg/m³", "> 0"));
    t.add("materialDesignation#", gear,
          {{},
           FieldKind::Edit,
           {},
           &acceptDesignation<gear>,
           nullptr,
           &shownDesignation<gear>,
           {.accepts = "any text"}});
}

// In the order a case replays them: the kind first, as it loads its typical values, then the
// choices that convert or replace values, then the numbers.
template <int gear> void addGear(MaterialTable& t) {
    addKindAndLine<gear>(t);
    addScaleAndForm<gear>(t);
    addQuality<gear>(t);
    addPittingSwitch<gear>(t);
    addStrengths<gear>(t);
    addCourses<gear>(t);
    addDensityAndDesignation<gear>(t);
}

// Only the exact text "1" counts as pressing the button; anything else is refused without running
// the checks.
Accept acceptOk(GearPair& g, UserPort& ui, std::string_view text) {
    if (text != "1") return Accept::refused();
    return acceptMaterialDialog(g, ui);
}

// Esc of the material table: the table is left, no material field changes.
Accept acceptTableEsc(GearPair&, UserPort&, std::string_view text) {
    return text == "1" ? Accept::ok() : Accept::refused();
}

const MaterialTable& table() {
    // A function-local static is built on the first call and only once. Returning `t` moves the
    // deque or constructs it in place, so the symbol views stay valid, which a copy would not
    // ensure.
    static const MaterialTable built = [] {
        MaterialTable t;
        addGear<1>(t);
        addGear<2>(t);
        t.add("materialsOk", 0, {{}, FieldKind::Command, {}, &acceptOk});
        t.add("materialTableEsc", 0, {{}, FieldKind::Command, {}, &acceptTableEsc});
        return t;
    }();
    return built;
}

void laterLines(GearPair& picked, const GearPair& g, int gear) {
    const MaterialTable& t = table();
    MessageLog port; // messages of the lines given after a pick go nowhere
    bool after = false;
    for (std::size_t i = 0; i < t.rules.size(); ++i) {
        if (t.gears[i] != gear) continue;
        const FieldRule& rule = t.rules[i];
        if (!after) {
            after = rule.value == &materialLine<1> || rule.value == &materialLine<2>;
            continue;
        }
        const std::optional<std::string> value = caseValue(rule, g);
        if (!value || rule.kind == FieldKind::Command) continue;
        if (currentValue(rule, picked) == *value && (!rule.text || rule.text(picked) == rule.text(g)))
            continue;
        const GearPair before = picked;
        if (!rule.accept(picked, port, *value).accepted) picked = before;
    }
}

std::string_view yieldMissingMessage(int gear) {
    return gear == 1 ? "Pinion material yield limit is missing" : "Wheel material yield limit is missing";
}

} // namespace

FieldTable materialFields() {
    return table().rules;
}

bool materialFieldEnabled(const GearPair& g, std::string_view symbol) {
    const MaterialTable& t = table();
    // The position found in the rules also selects the test and its gear, so "Re2" is tested for
    // gear 2. An unknown symbol counts as disabled.
    for (std::size_t i = 0; i < t.rules.size(); ++i)
        if (t.rules[i].symbol == symbol) return t.enabled[i](g, t.gears[i]);
    return false;
}

Accept acceptMaterialDialog(GearPair& g, UserPort& ui) {
    for (int gear : {1, 2}) {
        if (needsYieldLimit(g.materialType[gear]) && g.Re[gear] < 1e-5) {
            ui.message(yieldMissingMessage(gear));
            return Accept::refusedFocus(gearSymbol("Re#", gear));
        }
    }
    for (int gear : {1, 2})
        normalizeHardness(g, gear);
    if (approximateMethod(g)) {
        for (int gear : {1, 2}) {
            g.FtFe[gear] = g.FtHe[gear] = g.TFe[gear] = g.THe[gear] = 0;
            g.SigmaFekv[gear] = g.SigmaHekv[gear] = g.KaFekv[gear] = g.KaHekv[gear] = 0;
        }
    }
    return Accept::ok();
}

} // namespace gearcap
