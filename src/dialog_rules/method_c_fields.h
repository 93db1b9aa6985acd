// The method C dialog "KHbeta_C  -  ISO 6336-1  pgs. 49-63": the approach, the position of contact,
// the arrangement, the helix modification, the shaft dimensions and the deformations. Every
// accepted entry computes KHbeta again.
#pragma once

#include <string>
#include <string_view>

#include "base/field_rule.h"
#include "base/shown_texts.h"

namespace gearcap {

inline const std::string_view kMethodCCaption = shownText(ShownText::MethodCCaption);

// The three approaches of the radio group, in their order.
enum class MethodCApproach { PositionAndModification = 1, WellDesignedEndRelief = 2, AllDeformations = 3 };

// Activation: the default sizes of crowning and end relief unless entered, then KHbeta.
void methodCDialogActivated(GearPair& g, UserPort& ui);
// A radio button of the approach.
void chooseMethodCApproach(GearPair& g, UserPort& ui, MethodCApproach approach);

// The arrangement letters offered for the position of contact.
std::string_view offeredArrangements(std::string_view contactPosition);
// "Shrink fitted pinion" is shown only where it can stiffen the shaft.
bool shrinkFitBoxShown(const GearPair& g);
// The label of the size field: "cβ" for crowning, "cI(II)" for end relief, empty when hidden.
std::string_view modificationSizeLabel(const GearPair& g);
// The value in the size field: cI(II) for end relief, else cbeta.
double modificationSize(const GearPair& g);
// The result line "K       = " with KHbeta, shown only for one level of load.
std::string methodCResultLine(const GearPair& g);
bool methodCResultShown(const GearPair& g);

FieldTable methodCFields();

} // namespace gearcap
