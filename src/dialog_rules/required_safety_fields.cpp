// The required safety factors as field rules: a positive number each.
#include "dialog_rules/required_safety_fields.h"

#include <cmath>
#include <string>

#include "base/number_text.h"

namespace gearcap {

namespace {

// Stores a required safety factor only when the text is a finite number above 0; otherwise it
// shows a message naming the factor and leaves the old minimum in place. The two wrappers below
// bind it to SFmin and SHmin of the gear pair, and the rule table connects them with the field
// symbols.
Accept acceptMinimum(double& minimum, std::string_view symbol, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text);
    // Written as !(value > 0) so that NaN, for which every comparison is false, is refused too.
    if (!value || !(*value > 0) || !std::isfinite(*value)) {
        ui.message("Invalid input, the required safety factor " + std::string(symbol) + " must be above 0");
        return Accept::refused();
    }
    minimum = *value;
    return Accept::ok();
}

Accept acceptSFmin(GearPair& g, UserPort& ui, std::string_view text) {
    return acceptMinimum(g.SFmin, "SFmin", ui, text);
}
Accept acceptSHmin(GearPair& g, UserPort& ui, std::string_view text) {
    return acceptMinimum(g.SHmin, "SHmin", ui, text);
}
double SFmin(const GearPair& g) {
    return g.SFmin;
}
double SHmin(const GearPair& g) {
    return g.SHmin;
}

constexpr FieldRule kFields[] = {
    {.symbol = "SFmin",
     .format = {5, 3},
     .accept = acceptSFmin,
     .value = SFmin,
     .about = {.accepts = "> 0", .messageTellsLimit = true}},
    {.symbol = "SHmin",
     .format = {5, 3},
     .accept = acceptSHmin,
     .value = SHmin,
     .about = {.accepts = "> 0", .messageTellsLimit = true}},
};

} // namespace

FieldTable requiredSafetyFields() {
    return kFields;
}

} // namespace gearcap
