// Field rules of the material dialog: one description per field, instantiated for both gears.
#include "dialog_rules/material_fields.h"

#include <array>
#include <charconv>
#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/gear_symbol.h"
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

constexpr std::string_view kInvalidInput = "Invalid input";

using Hook = void (*)(GearPair& g, int gear);
using Enabled = bool (*)(const GearPair& g, int gear);

bool always(const GearPair&, int) {
    return true;
}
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
    std::array<char, 64> buffer{};
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    return std::string(buffer.data(), result.ptr);
}

std::string_view yieldMessage(int gear) {
    return gear == 1 ? "Pinion material yield limit must be smaller than strength limit"
                     : "Wheel material yield limit must be smaller than strength limit";
}

bool inRange(Range range, double value) {
    switch (range) {
    case Range::Poisson:
        return value > 0 && value <= 1;
    case Range::Knee:
        return value > 0 && value < kHaibachEnd;
    case Range::Positive:
    case Range::YieldLimit:
        return value > 0;
    }
    return false;
}

// A refused value is not stored: the data set keeps the last accepted one, so that leaving the
// dialog with Esc cannot carry an invalid value into the calculation.
template <int gear, auto member, Range range, Hook after, Enabled enabled>
Accept acceptNumber(GearPair& g, UserPort& ui, std::string_view text) {
    if (!enabled(g, gear)) return Accept::refused();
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
    return {{},
            FieldKind::Edit,
            Format{1, 4},
            &acceptNumber<gear, member, range, after, enabled>,
            &shownNumber<gear, member>,
            nullptr};
}

// The static bending life factor of another material follows its strength and bending limit.
void otherMaterialStaticFactor(GearPair& g, int gear) {
    if (g.materialType[gear] == "0") g.YNstat[gear] = staticBendingLifeFactor(g, gear);
}

void contactKneeEdited(GearPair& g, int gear) {
    recomputeContactStaticPoint(g, gear);
    g.qH_[gear] = haibachExponent(g.NHlim[gear]);
}

void bendingKneeEdited(GearPair& g, int gear) {
    recomputeBendingStaticPoint(g, gear);
    g.qF_[gear] = haibachExponent(g.NFlim[gear]);
}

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
    if (!value || *value != std::floor(*value) || *value < first || *value > last) return std::nullopt;
    return static_cast<int>(*value);
}

template <int gear> Accept acceptKind(GearPair& g, UserPort& ui, std::string_view text) {
    std::optional<int> kind = itemNumber(text, 0, kOtherMaterialKind);
    if (!kind) {
        ui.message(kInvalidInput);
        return Accept::refused();
    }
    chooseMaterialKind(g, gear, *kind);
    return Accept::ok();
}

template <int gear> double shownKind(const GearPair& g) {
    return g.materialKind[gear];
}

template <int gear> std::string shownKindText(const GearPair& g) {
    std::span<const MaterialKind> kinds = materialKinds();
    int kind = g.materialKind[gear];
    return kind >= 0 && kind < static_cast<int>(kinds.size()) ? std::string(kinds[kind].item) : std::string();
}

constexpr std::array<std::string_view, 3> kScales{"HWB", "HV", "HRC"};

template <int gear> Accept acceptScale(GearPair& g, UserPort& ui, std::string_view text) {
    std::optional<int> item = itemNumber(text, 1, 3);
    if (!item) {
        ui.message(kInvalidInput);
        return Accept::refused();
    }
    return changeHardnessScale(g, gear, kScales[*item - 1]) ? Accept::ok() : Accept::refused();
}

template <int gear> double shownScale(const GearPair& g) {
    for (int item = 1; item <= 3; ++item)
        if (g.hardnessUnit[gear] == kScales[item - 1]) return item;
    return 1;
}

template <int gear> Accept acceptForm(GearPair& g, UserPort& ui, std::string_view text) {
    if (!formEnabled(g, gear)) return Accept::refused();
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
    pickMaterialLine(g, gear, *line);
    return Accept::ok();
}

double noLine(const GearPair&) {
    return 0;
}

struct MaterialTable {
    std::vector<FieldRule> rules;
    std::vector<Enabled> enabled; // parallel to rules
    std::vector<int> gears;       // parallel to rules
    std::deque<std::string> symbols;

    void add(std::string_view pattern, int gear, FieldRule rule, Enabled isEnabled = always) {
        symbols.push_back(gearSymbol(pattern, gear));
        rule.symbol = symbols.back();
        rules.push_back(rule);
        enabled.push_back(isEnabled);
        gears.push_back(gear);
    }
};

template <int gear> void addGear(MaterialTable& t) {
    using M = MaterialInputs;
    t.add("materialKind#", gear,
          {{}, FieldKind::Choice, {}, &acceptKind<gear>, &shownKind<gear>, &shownKindText<gear>});
    t.add("materialLine#", gear, {{}, FieldKind::Choice, {}, &acceptLine<gear>, &noLine, nullptr});
    t.add("SigmaHlim#", gear, number<gear, &M::SigmaHlim>());
    t.add("SigmaFlim#", gear, number<gear, &M::SigmaFlim, Range::Positive, &otherMaterialStaticFactor>());
    t.add("hardness#", gear, number<gear, &M::hardness>());
    t.add("coreHardness#", gear,
          number<gear, &M::coreHardness, Range::Positive, &nothingElse, &coreHardnessEnabled>(),
          &coreHardnessEnabled);
    t.add("Rm#", gear, number<gear, &M::Rm, Range::Positive, &otherMaterialStaticFactor>());
    t.add("Re#", gear, number<gear, &M::Re, Range::YieldLimit, &nothingElse, &yieldLimitVisible>(),
          &yieldLimitVisible);
    t.add("RzH#", gear, number<gear, &M::RzH>());
    t.add("RzF#", gear, number<gear, &M::RzF>());
    t.add("E#", gear, number<gear, &M::E>());
    t.add("Ny#", gear, number<gear, &M::Ny, Range::Poisson>());
    t.add("NHlim#", gear, number<gear, &M::NHlim, Range::Knee, &contactKneeEdited, &courseFieldsEnabled>(),
          &courseFieldsEnabled);
    t.add("NFlim#", gear, number<gear, &M::NFlim, Range::Knee, &bendingKneeEdited, &courseFieldsEnabled>(),
          &courseFieldsEnabled);
    t.add("qH#", gear,
          exponent<gear, &M::qH, Range::Positive, &recomputeContactStaticPoint, &courseFieldsEnabled>(),
          &courseFieldsEnabled);
    t.add("qF#", gear,
          exponent<gear, &M::qF, Range::Positive, &recomputeBendingStaticPoint, &courseFieldsEnabled>(),
          &courseFieldsEnabled);
    t.add("qH_#", gear, exponent<gear, &M::qH_>());
    t.add("qF_#", gear, exponent<gear, &M::qF_>());
    t.add("ro_steel#", gear, number<gear, &DimensionInputs::ro_steel>());
    t.add("materialDesignation#", gear,
          {{}, FieldKind::Edit, {}, &acceptDesignation<gear>, nullptr, &shownDesignation<gear>});
    t.add("hardnessUnit#", gear, {{}, FieldKind::Choice, {}, &acceptScale<gear>, &shownScale<gear>, nullptr});
    t.add("materialForm#", gear, {{}, FieldKind::Choice, {}, &acceptForm<gear>, &shownForm<gear>, nullptr},
          &formEnabled);
    t.add("qualityML#", gear,
          {{}, FieldKind::Check, {}, &acceptQuality<gear, &kML>, &shownQuality<gear, &kML>, nullptr},
          &qualityVisible);
    t.add("qualityMQ#", gear,
          {{}, FieldKind::Check, {}, &acceptQuality<gear, &kMQ>, &shownQuality<gear, &kMQ>, nullptr},
          &qualityVisible);
    t.add("qualityME#", gear,
          {{}, FieldKind::Check, {}, &acceptQuality<gear, &kME>, &shownQuality<gear, &kME>, nullptr},
          &qualityVisible);
    t.add("pittingAllowed#", gear,
          {{}, FieldKind::Check, {}, &acceptPitting<gear>, &shownPitting<gear>, nullptr},
          &pittingSwitchVisible);
}

const MaterialTable& table() {
    static const MaterialTable built = [] {
        MaterialTable t;
        addGear<1>(t);
        addGear<2>(t);
        return t;
    }();
    return built;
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
    if (g.spectrumMethod <= 2) {
        for (int gear : {1, 2}) {
            g.FtFe[gear] = g.FtHe[gear] = g.TFe[gear] = g.THe[gear] = 0;
            g.SigmaFekv[gear] = g.SigmaHekv[gear] = g.KaFekv[gear] = g.KaHekv[gear] = 0;
        }
    }
    return Accept::ok();
}

} // namespace gearcap
