// The values of a read data file checked by the rules of their dialog fields.
#include "files/data_file_check.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/angles.h"
#include "base/message_log.h"
#include "base/number_text.h"
#include "dialog_rules/field_registry.h"
#include "files/save_load.h"

namespace gearcap {

namespace {

// The value as the user would type it: every digit a double needs to come back unchanged, in degrees
// to 15 digits, so that an angle typed as 50° and held in radians is 50 again.
std::string typedText(const FieldRule& rule, double value) {
    std::array<char, 64> buffer{};
    const auto end = rule.format.degrees ? std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                         radToDeg(value), std::chars_format::general, 15)
                                         : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end.ptr);
}

// Whether the rule of a field need see its value in the data set `g`: not a 0, and not in a field
// that shows no number (a blank equivalent load, the "---" of a disabled field).
bool valueToCheck(const FieldRule& rule, const GearPair& g) {
    return rule.value(g) != 0 && (!rule.text || parseReal(rule.text(g)));
}

// Why the rule refuses `text` on a copy of `g`; nothing when it accepts it or refuses it in silence.
std::optional<std::string> refusal(const FieldRule& rule, const GearPair& g, const std::string& text) {
    GearPair probe = g;
    // The service life dialog's fields take values only while it is open, as it is for them.
    probe.serviceLifeDialogOpen = true;
    MessageLog ui;
    if (rule.accept(probe, ui, text).accepted || ui.messages().empty()) return std::nullopt;
    return ui.messages().back();
}

// A typed number refused only this close to its limit lies on the limit, where the program put it:
// the file keeps 15 digits, and the values recomputed after loading differ in their last ones.
constexpr double kLimitTolerance = 1e-12;

// Why the rule refuses `value` on a copy of `g`, and a number typed into the field a little above
// and below it as well; nothing when any of them passes.
std::optional<std::string> refusalAround(const FieldRule& rule, const GearPair& g, double value) {
    const std::optional<std::string> reason = refusal(rule, g, typedText(rule, value));
    if (!reason || rule.kind != FieldKind::Edit) return reason;
    for (double factor : {1 - kLimitTolerance, 1 + kLimitTolerance})
        if (!refusal(rule, g, typedText(rule, value * factor))) return std::nullopt;
    return reason;
}

DataFileReading refused(const ReadInput& input, const std::string& reason) {
    return {false, input.line, "Line " + std::to_string(input.line) + ", " + input.symbol + ": " + reason};
}

} // namespace

DataFileReading firstRefusedInput(const GearPair& read, std::span<const ReadInput> inputs,
                                  const std::function<GearPair()>& defaults) {
    GearPair shown = read;
    MessageLog ui;
    refreshAfterLoad(shown, ui);
    std::optional<GearPair> besideDefaults;
    for (const ReadInput& input : inputs) {
        const FieldRule* rule = findFieldRule(input.symbol);
        if (!rule || !rule->accept || !rule->value || rule->kind == FieldKind::Check) continue;
        const double value = rule->value(read);
        if (!std::isfinite(value)) return refused(input, "the value is no finite number.");
        if (!valueToCheck(*rule, read)) continue;
        const std::optional<std::string> reason = refusalAround(*rule, shown, value);
        if (!reason) continue;
        if (!besideDefaults) {
            besideDefaults = defaults();
            refreshAfterLoad(*besideDefaults, ui);
        }
        if (refusalAround(*rule, *besideDefaults, value)) return refused(input, *reason);
    }
    return {};
}

} // namespace gearcap
