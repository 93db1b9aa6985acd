// The result fields of the main window's BENDING and CONTACT columns: symbol, value, format, gear
// colour and the limit that draws a field red. The Qt main window shows them; gearcap-cli prints them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/field_rule.h"
#include "base/gear_pair.h"
#include "loading/damage.h"

namespace gearcap {

// What draws a result field red.
enum class ResultLimit {
    None,
    Stress,        // the stress reaches its permissible stress
    SafetyFactor,  // the safety factor is not above its required value, SFmin or SHmin
    MaximumStress, // the static overload flag of its gear and stress kind is set
};

// What a result is, in the words of ISO 6336 ("tooth root stress"), and its unit ("MPa"; empty for a
// factor, which has none).
struct Quantity {
    std::string_view name;
    std::string_view unit;
};

struct ResultField {
    std::string_view symbol; // the data-set symbol, e.g. "SigmaF1"
    Quantity quantity;
    double (*value)(const GearPair& g);
    Format format;   // stresses 6:1, factors 5:3, ZE 5:1
    int gear;        // 1 pinion (blue), 2 wheel (green), 0 a value of the pair
    StressKind kind; // the column's stress kind, which the limits compare
    ResultLimit limit;
};

std::span<const ResultField> bendingColumn();
std::span<const ResultField> contactColumn();

// The required safety factor of the stress kind: SFmin for bending, SHmin for contact.
double requiredSafety(const GearPair& g, StressKind kind);

// The field is drawn red.
bool limitExceeded(const ResultField& field, const GearPair& g);

// A safety factor is not shown ("----") when the stress of spectrum level 1 (the one-level stress
// for one level of load) reaches the static permissible stress.
bool safetyFactorHidden(const ResultField& field, const GearPair& g);

// The text the field shows: its value in its format, "Infin." for an infinite safety factor, or
// "----".
std::string resultText(const ResultField& field, const GearPair& g);

// `symbol` is one of the safety factors SF1, SF2, SH1, SH2 of the columns.
bool isSafetyFactor(std::string_view symbol);

// The unit of the field's value: "MPa" for the stresses, "√MPa" for ZE, "-" for the factors, which
// have none.
std::string_view resultUnit(const ResultField& field);

} // namespace gearcap
