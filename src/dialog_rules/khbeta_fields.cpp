// Rules of the KHbeta dialog: the given ways set noLevelFactors and copy KHbeta to the levels and
// the equivalent load; method C leaves KHbeta to the calculation.
#include "dialog_rules/khbeta_fields.h"
#include "dialog_rules/load_factor_range.h"
#include "dialog_rules/method_c_fields.h"

#include <optional>

#include "base/number_text.h"
#include "dialog_rules/field_helpers.h"
#include "dialog_rules/kinematic_scheme.h"
#include "factors/face_load_factor.h"

namespace gearcap {

namespace {

constexpr std::string_view kKHbetaBelowOne = "KHbeta must be greater than or equal to 1";

// A way other than direct input leaves the equivalent load's KHbeta at 1 until a value is confirmed.
void leaveDirectInput(GearPair& g) {
    g.KHbetaekv = 1;
}

void setGivenKHbeta(GearPair& g, KHbetaSource method) {
    g.KHbetaMethod = method;
    g.KHbetaGiven = true;
    g.noLevelFactors = true;
}

// The arrangement picked (0: none) becomes a direct input; without a pick the previous KHbeta stays.
Accept useArrangement(GearPair& g, double previousKHbeta) {
    if (g.kinematicArrangement == 0) g.KHbeta = previousKHbeta;
    return tickDirectInputBox(g);
}

bool ticked(std::string_view text) {
    return text == "1";
}
bool checkText(std::string_view text) {
    return text == "1" || text == "0";
}

Accept acceptMethodCBox(GearPair& g, UserPort& ui, std::string_view text) {
    if (!checkText(text)) return Accept::refused();
    if (ticked(text)) return tickMethodCBox(g, ui);
    if (KHbetaByMethodC(g)) return tickDirectInputBox(g);
    return Accept::ok();
}

Accept acceptArrangementBox(GearPair& g, UserPort& ui, std::string_view text) {
    if (!checkText(text)) return Accept::refused();
    return ticked(text) ? tickArrangementBox(g, ui) : Accept::ok();
}

Accept acceptContactPatternBox(GearPair& g, UserPort&, std::string_view text) {
    if (!checkText(text)) return Accept::refused();
    if (ticked(text)) return tickContactPatternBox(g);
    if (KHbetaFromContactPattern(g)) return tickDirectInputBox(g);
    return Accept::ok();
}

// Unticking direct input while it is current ticks it again.
Accept acceptDirectInputBox(GearPair& g, UserPort&, std::string_view text) {
    if (!checkText(text)) return Accept::refused();
    if (ticked(text) || KHbetaDirectInput(g)) return tickDirectInputBox(g);
    return Accept::ok();
}

double methodCTicked(const GearPair& g) {
    return KHbetaByMethodC(g) ? 1 : 0;
}
double arrangementTicked(const GearPair&) {
    return 0;
}
double contactPatternTicked(const GearPair& g) {
    return KHbetaFromContactPattern(g) ? 1 : 0;
}
double directInputTicked(const GearPair& g) {
    return KHbetaDirectInput(g) ? 1 : 0;
}

Accept acceptBcal(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = blankText(text) ? std::optional<double>(0) : parseReal(text);
    if (!value || *value < 0) {
        ui.message("Invalid input of the contact pattern length bcal");
        return Accept::refused();
    }
    g.bcal = *value;
    KHbetaFromBcal(g);
    if (g.bcal != 0) {
        setGivenKHbeta(g, KHbetaSource::ContactPattern);
        copyGivenKHbeta(g);
    } else {
        g.KHbetaGiven = false;
        copyGivenKHbeta(g); // KHbeta is 1 now
    }
    return Accept::ok();
}

double bcalValue(const GearPair& g) {
    return g.bcal;
}

Accept acceptKHbeta(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text);
    if (value) g.KHbeta = *value; // a refused number stays entered
    if (!value || !loadFactorAllowed(LoadFactorKind::KHbeta, *value)) {
        ui.message(kKHbetaBelowOne);
        return Accept::refused();
    }
    if (!KHbetaByMethodC(g)) {
        setGivenKHbeta(g, KHbetaSource::DirectInput);
        copyGivenKHbeta(g);
    }
    return Accept::ok();
}

double KHbetaValue(const GearPair& g) {
    return g.KHbeta;
}

// Empty for method C under a spectrum (the value differs per level) and after bcal = 0.
std::string KHbetaText(const GearPair& g) {
    if (!nominalLoadNoteShown(g)) return {};
    if (KHbetaFromContactPattern(g) && !g.KHbetaGiven) return {};
    return fixed(g.KHbeta, 5, 3);
}

// The arrangement picked by its number, as the window's release does, then direct input.
Accept acceptArrangementNumber(GearPair& g, UserPort&, std::string_view text) {
    const auto value = parseReal(text);
    if (!value || *value < 0 || *value > 7 || *value != static_cast<int>(*value)) return Accept::refused();
    const double previous = g.KHbeta;
    leaveDirectInput(g);
    openKinematicScheme(g);
    if (*value > 0) pickKinematicArrangement(g, static_cast<int>(*value));
    return useArrangement(g, previous);
}

double arrangementNumber(const GearPair& g) {
    return g.kinematicArrangement;
}

// The case's conditions: the box of the method in force, and the inputs of that method. Under the
// spectrum's computed level factors too: ticked before them, the box set cbeta, cI(II) by the grade.
bool byMethodC(const GearPair& g) {
    return KHbetaByMethodC(g);
}
bool byContactPattern(const GearPair& g) {
    return KHbetaFromContactPattern(g);
}
bool byDirectInput(const GearPair& g) {
    return KHbetaDirectInput(g);
}
bool byArrangement(const GearPair& g) {
    return byDirectInput(g) && g.kinematicArrangement > 0;
}
bool neverInCase(const GearPair&) {
    return false;
}

Accept acceptOk(GearPair& g, UserPort& ui, std::string_view text) {
    if (!checkText(text) || !ticked(text)) return Accept::refused();
    return KHbetaDialogOk(g, ui);
}

// In the order a case replays them: the way, the arrangement picked, then the value it leaves.
constexpr FieldRule kKHbetaFields[] = {
    {.symbol = "methodCBox",
     .kind = FieldKind::Check,
     .accept = acceptMethodCBox,
     .value = methodCTicked,
     .inCase = byMethodC,
     .mayBeLeftOut = true},
    {.symbol = "arrangementBox",
     .kind = FieldKind::Check,
     .accept = acceptArrangementBox,
     .value = arrangementTicked,
     .inCase = neverInCase},
    {.symbol = "contactPatternBox",
     .kind = FieldKind::Check,
     .accept = acceptContactPatternBox,
     .value = contactPatternTicked,
     .inCase = byContactPattern},
    {.symbol = "directInputBox",
     .kind = FieldKind::Check,
     .accept = acceptDirectInputBox,
     .value = directInputTicked,
     .inCase = byDirectInput},
    {.symbol = "bcal",
     .format = {4, 1},
     .accept = acceptBcal,
     .value = bcalValue,
     .about = {.unit = "mm", .accepts = ">= 0"},
     .inCase = byContactPattern},
    {.symbol = "kinematicArrangement",
     .kind = FieldKind::Choice,
     .accept = acceptArrangementNumber,
     .value = arrangementNumber,
     .about = {.accepts = "0 .. 7, the arrangement of ISO 6336-1 picked (0: none)"},
     .inCase = byArrangement},
    {.symbol = "KHbeta",
     .format = {5, 3},
     .accept = acceptKHbeta,
     .value = KHbetaValue,
     .text = KHbetaText,
     .about = {.accepts = ">= 1", .messageTellsLimit = true},
     .inCase = byDirectInput},
    {.symbol = "KHbetaOk", .kind = FieldKind::Command, .accept = acceptOk},
};

} // namespace

Accept tickMethodCBox(GearPair& g, UserPort& ui) {
    leaveDirectInput(g);
    g.KHbetaMethod = KHbetaSource::MethodC;
    g.kinematicArrangement = 0;
    // The dialog's activation, also where no window shows it (gearcap-cli, a case).
    methodCDialogActivated(g, ui);
    ui.openDialog(DialogId::KHbetaMethodC);
    KHbetaNoLongerGiven(g);
    return Accept::ok();
}

Accept tickArrangementBox(GearPair& g, UserPort& ui) {
    const double previous = g.KHbeta;
    leaveDirectInput(g);
    openKinematicScheme(g);
    ui.openDialog(DialogId::KinematicArrangement);
    return useArrangement(g, previous);
}

Accept tickContactPatternBox(GearPair& g) {
    leaveDirectInput(g);
    KHbetaFromBcal(g);
    setGivenKHbeta(g, KHbetaSource::ContactPattern);
    return Accept::okFocus("bcal");
}

Accept tickDirectInputBox(GearPair& g) {
    setGivenKHbeta(g, KHbetaSource::DirectInput);
    copyGivenKHbeta(g);
    return Accept::okFocus("KHbeta");
}

bool bcalFieldShown(const GearPair& g) {
    return KHbetaFromContactPattern(g);
}
bool KHbetaFieldEnabled(const GearPair& g) {
    return KHbetaDirectInput(g);
}
bool nominalLoadNoteShown(const GearPair& g) {
    return !KHbetaByMethodC(g) || oneLevelLoading(g);
}

std::string arrangementLabel(const GearPair& g) {
    return g.kinematicArrangement > 0 ? "  " + std::to_string(g.kinematicArrangement) : std::string();
}

Accept KHbetaDialogOk(GearPair& g, UserPort& ui) {
    if (!(g.KHbetaGiven && g.KHbeta < 1)) return Accept::ok();
    ui.message(kKHbetaBelowOne);
    tickDirectInputBox(g);
    return Accept::refusedFocus("KHbeta");
}

FieldTable KHbetaFields() {
    return kKHbetaFields;
}

} // namespace gearcap
