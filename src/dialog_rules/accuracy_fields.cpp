// Field rules of the accuracy dialog: a valid grade recomputes the working deviations; a measured
// value replaces the value by grade until it is cleared to 0.
#include "dialog_rules/accuracy_fields.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/number_text.h"
#include "dialog_rules/field_helpers.h"
#include "factors/accuracy.h"

namespace gearcap {

namespace {

// A whole number from 0 to 65535 goes into IT before the range check, so a typed 12 is refused yet
// stays in g, while "6.5" or plain text leaves the old grade. After a refusal the deviations are
// not recomputed and still belong to the earlier grade.
template <int gear> Accept acceptGrade(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text);
    // The upper and lower bounds also protect the cast to int below, since converting a double
    // that does not fit the int is undefined behaviour.
    const bool whole = value && *value >= 0 && *value <= 65535 && std::trunc(*value) == *value;
    if (whole) g.IT[gear] = static_cast<int>(*value); // a refused grade stays entered
    // Testing whole first matters: *value is read only when parsing gave a number.
    if (!whole || *value < 1 || *value > 11) {
        ui.message("Accuracy grade use from 1 to 11");
        return Accept::refused();
    }
    updateDeviations(g);
    return Accept::ok();
}

template <int gear> double gradeValue(const GearPair& g) {
    return g.IT[gear];
}

// The members of one measured deviation: the measured value, its by-grade flag and the working value.
struct Deviation {
    // Pointers to members let storeMeasured serve pitch, helix and profile alike; each is applied
    // to a pair as (g.*d.measured)[gear].
    PerGear<double> AccuracyInputs::*measured;
    PerGear<bool> AccuracyInputs::*byGrade;
    PerGear<double> AccuracyInputs::*working;
};

// Reference template parameters such as `const Deviation& d` need an object with static storage,
// so these constants must stay at namespace scope.
constexpr Deviation kPitch{&AccuracyInputs::fpTact, &AccuracyInputs::fpTByGrade, &AccuracyInputs::fpT};
constexpr Deviation kHelix{&AccuracyInputs::fHbetaTact, &AccuracyInputs::fHbetaTByGrade,
                           &AccuracyInputs::fHbetaT};
constexpr Deviation kProfile{&AccuracyInputs::ffalfaTact, &AccuracyInputs::ffalfaTByGrade,
                             &AccuracyInputs::ffalfaT};

// Stores a measured value; 0 returns the deviation to its grade and sends the focus to "&Ok".
Accept storeMeasured(GearPair& g, const Deviation& d, int gear, double value) {
    (g.*d.measured)[gear] = value;
    (g.*d.byGrade)[gear] = false;
    (g.*d.working)[gear] = value;
    // With 4.2 the measured and working values are both 4.2 and the flag is false, which is all
    // that is needed. With 0 the working value has just been overwritten by 0, so the flag goes
    // back to true and the deviations are recomputed.
    if (value != 0) return Accept::ok();
    (g.*d.byGrade)[gear] = true;
    updateDeviations(g);
    return Accept::okFocus(std::string(kOkButton));
}

// Pitch and helix slope: any number, the sign kept.
template <const Deviation& d, int gear>
Accept acceptSignedMeasured(GearPair& g, UserPort& ui, std::string_view text) {
    // Blank text becomes 0 without being parsed, so emptying the field takes the same path as
    // typing 0.
    const auto value = blankText(text) ? std::optional<double>(0) : parseReal(text);
    if (!value) {
        ui.message("Input error");
        return Accept::refused();
    }
    return storeMeasured(g, d, gear, *value);
}

// The sign is checked before storeMeasured runs, so a refused -3 leaves the measured value, the
// flag and the working value as they were.
template <int gear> Accept acceptProfileMeasured(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = blankText(text) ? std::optional<double>(0) : parseReal(text);
    if (!value || *value < 0) {
        ui.message(gear == 1 ? "Deviation ffalfa1_act must be positive"
                             : "Deviation ffalfa2_act must be positive");
        return Accept::refused();
    }
    return storeMeasured(g, kProfile, gear, *value);
}

template <const Deviation& d, int gear> double measuredValue(const GearPair& g) {
    return (g.*d.measured)[gear];
}

// A measured value of 0 is shown as an empty field.
template <const Deviation& d, int gear> std::string measuredText(const GearPair& g) {
    const double value = (g.*d.measured)[gear];
    // The stored value decides, not the rounded one: 0.04 still gives a text, although it rounds
    // to zero at one decimal.
    return value == 0 ? std::string() : fixed(value, 2, 1);
}

// Must match the width and decimals that measuredText passes to fixed.
constexpr Format kDeviationFormat{2, 1};

// A deviation taken from its grade has no line in a case: the grade gives it.
template <const Deviation& d, int gear> bool measuredGiven(const GearPair& g) {
    // Agrees with the flag storeMeasured sets: a nonzero value there means byGrade is false.
    return (g.*d.measured)[gear] != 0;
}

Accept acceptReset(GearPair& g, UserPort&, std::string_view text) {
    // Only the exact text "1" presses the command; anything else is refused without a message.
    if (text != "1") return Accept::refused();
    resetMeasuredDeviations(g);
    return Accept::ok();
}

// These texts only describe the limits; the accept functions enforce them, so change both
// together.
constexpr FieldDescription kGrade{.accepts = "1 .. 11, whole", .messageTellsLimit = true};
constexpr FieldDescription kSignedDeviation{.unit = "µm", .accepts = "a number; 0 or empty: by the grade"};
constexpr FieldDescription kProfileDeviation{.unit = "µm", .accepts = ">= 0; 0 or empty: by the grade"};

// A case replays the rules in this order, grades before measured values. Within a row the
// deviation and gear number must agree in accept, value, text and inCase, as the compiler does not
// notice a mixed row.
constexpr FieldRule kAccuracyFields[] = {
    {.symbol = "IT1", .format = {2, 0}, .accept = acceptGrade<1>, .value = gradeValue<1>, .about = kGrade},
    {.symbol = "IT2", .format = {2, 0}, .accept = acceptGrade<2>, .value = gradeValue<2>, .about = kGrade},
    {.symbol = "fpT1act",
     .format = kDeviationFormat,
     .accept = acceptSignedMeasured<kPitch, 1>,
     .value = measuredValue<kPitch, 1>,
     .text = measuredText<kPitch, 1>,
     .about = kSignedDeviation,
     .inCase = measuredGiven<kPitch, 1>},
    {.symbol = "fpT2act",
     .format = kDeviationFormat,
     .accept = acceptSignedMeasured<kPitch, 2>,
     .value = measuredValue<kPitch, 2>,
     .text = measuredText<kPitch, 2>,
     .about = kSignedDeviation,
     .inCase = measuredGiven<kPitch, 2>},
    {.symbol = "ffalfaT1act",
     .format = kDeviationFormat,
     .accept = acceptProfileMeasured<1>,
     .value = measuredValue<kProfile, 1>,
     .text = measuredText<kProfile, 1>,
     .about = kProfileDeviation,
     .inCase = measuredGiven<kProfile, 1>},
    {.symbol = "ffalfaT2act",
     .format = kDeviationFormat,
     .accept = acceptProfileMeasured<2>,
     .value = measuredValue<kProfile, 2>,
     .text = measuredText<kProfile, 2>,
     .about = kProfileDeviation,
     .inCase = measuredGiven<kProfile, 2>},
    {.symbol = "fHbetaT1act",
     .format = kDeviationFormat,
     .accept = acceptSignedMeasured<kHelix, 1>,
     .value = measuredValue<kHelix, 1>,
     .text = measuredText<kHelix, 1>,
     .about = kSignedDeviation,
     .inCase = measuredGiven<kHelix, 1>},
    {.symbol = "fHbetaT2act",
     .format = kDeviationFormat,
     .accept = acceptSignedMeasured<kHelix, 2>,
     .value = measuredValue<kHelix, 2>,
     .text = measuredText<kHelix, 2>,
     .about = kSignedDeviation,
     .inCase = measuredGiven<kHelix, 2>},
    {.symbol = "accuracyReset", .kind = FieldKind::Command, .accept = acceptReset},
};

} // namespace

FieldTable accuracyFields() {
    // lineSymbol in case_form.cpp compares rules by address, so the table must keep referring to
    // this one static array.
    return kAccuracyFields;
}

std::string allowableDeviationText(double working, bool byGrade) {
    // The flag alone decides here: a by-grade value of 0 is still printed, unlike in measuredText.
    return byGrade ? fixed(working, 2, 1) : std::string();
}

bool helixSlopeRowsShown(const GearPair& g) {
    return KHbetaByMethodC(g);
}

} // namespace gearcap
