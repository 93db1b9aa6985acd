// Rules of the method C dialog.
#include "dialog_rules/method_c_fields.h"

#include <optional>
#include <string>

#include "base/number_text.h"
#include "dialog_rules/field_helpers.h"
#include "dialog_rules/field_parsing.h"
#include "factors/accuracy.h"
#include "factors/method_c.h"
#include "geometry/dimensions.h"

namespace gearcap {

namespace {

// Checks each text entered in the dialog, stores it in the gear pair and runs KHbetaMethodC at
// once, so the result follows the inputs. The rule table at the end ties a symbol to the function
// that accepts an entry, the one that reads the value back and the condition for a line in a case.
// The methodCEntered flags separate typed sizes and deformations from computed ones: activation
// leaves a flagged size alone, and a case holds a size or deformation only when flagged.
// Deformations also steer methodCVariant between "a" and "c", while "b" comes from choosing that
// approach.
constexpr std::string_view kPositions = "abcdef";
constexpr std::string_view kArrangements = "abcde";
// The one code whose size lives in cIII; the other modifications share cbeta. Accepting, showing
// and saving the size all branch on it.
constexpr int kEndRelief = 6;

// Every accepted entry shows the new KHbeta.
Accept recomputed(GearPair& g, UserPort& ui, Accept result = Accept::ok()) {
    runStages(g, ui, KHbetaMethodC);
    return result;
}

// Callers refuse before their first assignment, so a refused entry leaves the gear pair and KHbeta
// as they were.
Accept refuse(UserPort& ui, std::string_view message) {
    ui.message(message);
    return Accept::refused();
}

constexpr std::string_view kShaftRatioWarning =
    "                                           Warning\r\rRelation s1 / lw1 is greater than 0.3 - "
    "calculation "
    "of KHbeta will be invalid\rIt does not apply if suitable helix correction is used.";

// After a valid s1 or l1: a pinion far from the middle of its bearings makes the method unsure.
Accept warnOfShaftRatio(GearPair& g, UserPort& ui) {
    // Both callers have made sure that l1 is above 0, so the division holds. With l1 = 100, s1 =
    // 30 gives 0.3 and passes silently, while s1 = 40 gives 0.4: the value is kept, the warning
    // shown and the focus sent to Ok.
    if (g.s1 / g.l1 > 0.3) {
        ui.message(kShaftRatioWarning);
        return recomputed(g, ui, Accept::okFocus(std::string(kOkButton)));
    }
    return recomputed(g, ui);
}

Accept acceptS1(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text);
    // The limit is the stored l1, so l1 = 100 refuses s1 = 50 but takes 49.9. To enlarge both
    // distances, l1 has to be entered first; to reduce both, s1.
    if (!value || *value < 0 || *value >= g.l1 / 2)
        return refuse(ui,
                      "Distance s1 must not be negative one and at least 2x smaller than the distance l1");
    g.s1 = *value;
    return warnOfShaftRatio(g, ui);
}

Accept acceptL1(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text);
    if (!value || *value <= 0 || *value < 2 * g.s1)
        return refuse(ui,
                      "Distance l1 must be greater than one and at least 2x greater than the distance s1");
    g.l1 = *value;
    return warnOfShaftRatio(g, ui);
}

Accept acceptDsh1(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text);
    if (!value || *value <= 0) return refuse(ui, "Outside shaft diameter dsh1 must be greater than 0");
    g.dsh1 = *value;
    // Repeats the rule of activation and of acceptShrinkFit, so shrinkFit is already true for a
    // full pinion when KHbeta is computed below.
    if (g.fullPinion) g.shrinkFit = true;
    // Only a warning: dsh1 is already stored and stays, and KHbeta is computed with it.
    if (g.dsh1 > g.df[1]) {
        ui.message(
            "                                 Warning\r\rOutside shaft diameter dsh1 is greater than pinion "
            "root diameter (" +
            fixed(g.df[1], 3, 2) + ")");
        return recomputed(g, ui, Accept::okFocus(std::string(kOkButton)));
    }
    return recomputed(g, ui);
}

// The size of the modification: cI(II) for end relief, else cbeta; 0 removes the modification.
Accept acceptModificationSize(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text); // an empty field is no number
    if (!value || *value < 0) return refuse(ui, "Value of the modification must be positive one.");
    // Tested before the kind of modification, so 0 clears both sizes whichever one the field was
    // showing. Dropping both flags lets the next activation fill in the sizes by accuracy grade
    // again, and code 1 (None) empties the label of the size field.
    if (*value == 0) {
        g.cbeta = g.cIII = 0;
        g.bred = g.doubleHelical * g.faceWidth[1];
        g.methodCEntered[kCbetaEntered] = g.methodCEntered[kCIIIEntered] = false;
        g.helixModification = 1;
    } else if (g.helixModification == kEndRelief) {
        g.cIII = *value;
        g.methodCEntered[kCIIIEntered] = true;
    } else {
        g.cbeta = *value;
        g.methodCEntered[kCbetaEntered] = true;
    }
    return recomputed(g, ui);
}

Accept acceptBred(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text);
    // doubleHelical is a factor on the width: with b1 = 80 and a factor of 0.5, bred may be at
    // most 40. Both ends of the range are accepted.
    if (!value || *value < 0 || *value > g.doubleHelical * g.faceWidth[1])
        return refuse(ui, "Size of bred must be positive one or at most equal to b1 (" +
                              fixed(g.faceWidth[1], 3, 1) + ")");
    g.bred = *value;
    return recomputed(g, ui);
}

// The variant of the approaches other than "b": "c" as soon as a deformation is above 0.
void deformationVariant(GearPair& g) {
    if (g.methodCVariant != "b") chooseVariantOfDeformations(g);
}

// cbeta and cI(II) not entered are the helix slope tolerance of the pinion's grade, with bred.
void sizesNotEnteredByGrade(GearPair& g) {
    const double sizeByGrade = helixSlopeByGrade(g, g.IT[1], 1);
    if (!g.methodCEntered[kCbetaEntered]) g.cbeta = sizeByGrade;
    if (!g.methodCEntered[kCIIIEntered]) {
        g.cIII = sizeByGrade;
        g.bred = 0.7 * g.doubleHelical * g.faceWidth[1];
    }
}

// A deformation of variant "c"; fsh and fma count as entered only when not 0 (0: computed). The
// variant follows at once, so that a deformation entered after choosing the approach counts.
template <double FaceLoadInputs::*member, int entered, bool zeroMeansComputed>
Accept acceptDeformation(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text); // an empty field is no number: 0 asks for the computed value
    if (!value) return refuse(ui, "Input error");
    g.*member = *value;
    // A 0 for fsh or fma drops the flag, so the case gets no line for it. A 0 for fsh2, fca or fbe
    // is a real entry: the flag is set and the case keeps the 0.
    g.methodCEntered[entered] = zeroMeansComputed ? *value != 0 : true;
    deformationVariant(g);
    return recomputed(g, ui);
}

// The member pointer is a template argument, so each instance is a plain function that fits the
// value slot of a rule. It works on a GearPair because that type derives from FaceLoadInputs.
template <double FaceLoadInputs::*member> double memberValue(const GearPair& g) {
    return g.*member;
}

Accept acceptApproach(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text);
    if (!value || (*value != 1 && *value != 2 && *value != 3)) return Accept::refused();
    // The value equals 1, 2 or 3 exactly at this point, so the casts lose nothing.
    // chooseMethodCApproach computes KHbeta itself, which is why recomputed is not used here.
    chooseMethodCApproach(g, ui, static_cast<MethodCApproach>(static_cast<int>(*value)));
    return Accept::ok();
}

// Reads the variant, not the button last pressed. Approach 3 picked with no deformation above 0
// therefore reads back as 1, and approach 1 with fsh = 5 reads back as 3.
double approachValue(const GearPair& g) {
    if (g.methodCVariant == "b") return 2;
    return g.methodCVariant == "c" ? 3 : 1;
}

// The letter of item `number` (1-based) of `letters`, or nothing.
std::optional<char> itemLetter(std::string_view letters, std::string_view text) {
    const auto value = parseReal(text);
    // The range is tested before the cast to int, so a huge number is refused and not converted.
    // From "abcdef", 3 gives 'c', while 0, 7 and 2.5 give nothing.
    if (!value || *value < 1 || *value > static_cast<double>(letters.size()) ||
        *value != static_cast<int>(*value))
        return std::nullopt;
    return letters[static_cast<int>(*value) - 1];
}

// The inverse of itemLetter: "c" in "abcdef" gives 3. An empty, longer or unknown letter gives 0,
// which matches no item of the lists.
double letterNumber(std::string_view letters, const std::string& letter) {
    const auto at = letter.size() == 1 ? letters.find(letter[0]) : std::string_view::npos;
    return at == std::string_view::npos ? 0 : static_cast<double>(at + 1);
}

// The arrangement stays when the new position offers it, else the position's first offer is ticked.
Accept acceptContactPosition(GearPair& g, UserPort& ui, std::string_view text) {
    const auto letter = itemLetter(kPositions, text);
    if (!letter) return Accept::refused();
    g.contactPosition = std::string(1, *letter);
    const std::string_view offered = offeredArrangements(g.contactPosition);
    // Only "d" and "e" need keeping, because any other offered letter is the first of its offer
    // and comes out the same. Going from position "a" to "c" turns arrangement "a" into "b" but
    // leaves "d" as it is.
    if (g.arrangement.size() != 1 || offered.find(g.arrangement[0]) == std::string_view::npos ||
        (g.arrangement != "d" && g.arrangement != "e"))
        g.arrangement = std::string(1, offered[0]);
    return recomputed(g, ui);
}

double contactPositionValue(const GearPair& g) {
    return letterNumber(kPositions, g.contactPosition);
}

// Only the arrangements that the position offers can be ticked.
Accept acceptArrangement(GearPair& g, UserPort& ui, std::string_view text) {
    const auto letter = itemLetter(kArrangements, text);
    // The number counts through all five letters, not through the offered ones. At position "a"
    // the offer is "ade", so 4 ("d") is accepted and 2 ("b") refused. The test for an empty letter
    // must come first, since the second one dereferences it.
    if (!letter || offeredArrangements(g.contactPosition).find(*letter) == std::string_view::npos)
        return Accept::refused();
    g.arrangement = std::string(1, *letter);
    return recomputed(g, ui);
}

double arrangementValue(const GearPair& g) {
    return letterNumber(kArrangements, g.arrangement);
}

// By its code: 1 None, 2 Central crowning, 4 Helix correction, 5 both, 6 End relief.
Accept acceptHelixModification(GearPair& g, UserPort& ui, std::string_view text) {
    const std::optional<int> code = itemNumber(text, 1, kEndRelief);
    if (!code || *code == 3) return Accept::refused();
    // cbeta and cIII are left untouched, so switching between crowning and end relief brings back
    // the size each one had.
    g.helixModification = *code;
    return recomputed(g, ui);
}

double helixModificationValue(const GearPair& g) {
    return g.helixModification;
}

// A full pinion is always taken as shrink fitted.
Accept acceptShrinkFit(GearPair& g, UserPort& ui, std::string_view text) {
    if (text != "1" && text != "0") return Accept::refused();
    // Unticking the box for a full pinion is accepted without a message, but the flag stays true.
    g.shrinkFit = text == "1" || g.fullPinion;
    return recomputed(g, ui);
}

double shrinkFitValue(const GearPair& g) {
    return g.shrinkFit ? 1 : 0;
}

// The field is blank when the modification has no size, although modificationSize still returns
// the stored cbeta.
std::string modificationSizeText(const GearPair& g) {
    return modificationSizeLabel(g).empty() ? std::string() : fixed(modificationSize(g), 3, 1);
}

using FL = FaceLoadInputs;
constexpr Format kLength{3, 1};

// The case's conditions: the dialog's inputs count only for method C, a deformation or a size of
// the modification only when it was entered (otherwise it is computed).
bool byMethodC(const GearPair& g) {
    return KHbetaByMethodC(g);
}
template <int entered> bool enteredForMethodC(const GearPair& g) {
    return byMethodC(g) && g.methodCEntered[entered];
}
bool modificationEntered(const GearPair& g) {
    return byMethodC(g) && !modificationSizeLabel(g).empty() &&
           g.methodCEntered[g.helixModification == kEndRelief ? kCIIIEntered : kCbetaEntered];
}
bool shrinkFitChosen(const GearPair& g) {
    return byMethodC(g) && shrinkFitBoxShown(g);
}

// The dialog is open only while KHbeta is computed by method C (its box in the KHbeta dialog, or
// ISO C in the main window); its fields take nothing otherwise, so that no value of this method
// reaches a KHbeta given another way.
template <Accept (*accept)(GearPair&, UserPort&, std::string_view)>
Accept forMethodC(GearPair& g, UserPort& ui, std::string_view text) {
    if (!byMethodC(g))
        return Accept::refusedDisabled(
            "the method C dialog is open only while KHbeta is computed by method C "
            "(methodCBox=1 or kvByIsoC=1)");
    return accept(g, ui, text);
}

// An entered deformation has its line unless the end relief approach ignores it: fsh and fma enter
// the misalignment of variant "a" too, and one entered at 0 or below leaves that variant.
template <int entered> bool deformationForMethodC(const GearPair& g) {
    return enteredForMethodC<entered>(g) && g.methodCVariant != "b";
}

Accept acceptOk(GearPair& g, UserPort& ui, std::string_view text) {
    if (text != "1") return Accept::refused();
    runStages(g, ui, KHbetaMethodC);
    return Accept::ok();
}

constexpr ChoiceItem kApproaches[] = {
    {1, "Influence of position of contact, arrangement and pinion modification"},
    {2, "Gear pair with well designed end-relief"},
    {3, "Inclusion of all influences (deformations)"}};
constexpr ChoiceItem kPositionItems[] = {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}};
constexpr ChoiceItem kArrangementItems[] = {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}};
constexpr ChoiceItem kModificationItems[] = {{1, "None"},
                                             {2, "Central crowning"},
                                             {4, "Helix correction"},
                                             {5, "Central cr. + helix cor."},
                                             {kEndRelief, "End relief"}};
constexpr FieldDescription kDeformation{.unit = "µm", .accepts = "a number; fsh, fma: 0 is computed"};

// In the order a case replays them: the approach (which clears the deformations of "b") first.
constexpr FieldRule kMethodCFields[] = {
    {.symbol = "methodCApproach",
     .kind = FieldKind::Choice,
     .accept = forMethodC<acceptApproach>,
     .value = approachValue,
     .about = {.choices = kApproaches},
     .inCase = byMethodC},
    {.symbol = "contactPosition",
     .kind = FieldKind::Choice,
     .accept = forMethodC<acceptContactPosition>,
     .value = contactPositionValue,
     .about = {.choices = kPositionItems},
     .inCase = byMethodC},
    {.symbol = "arrangement",
     .kind = FieldKind::Choice,
     .accept = forMethodC<acceptArrangement>,
     .value = arrangementValue,
     .about = {.accepts = "one the position of contact offers", .choices = kArrangementItems},
     .inCase = byMethodC},
    {.symbol = "helixModification",
     .kind = FieldKind::Choice,
     .accept = forMethodC<acceptHelixModification>,
     .value = helixModificationValue,
     .about = {.choices = kModificationItems},
     .inCase = byMethodC},
    {.symbol = "shrinkFit",
     .kind = FieldKind::Check,
     .accept = forMethodC<acceptShrinkFit>,
     .value = shrinkFitValue,
     .inCase = shrinkFitChosen},
    {.symbol = "s1",
     .format = kLength,
     .accept = forMethodC<acceptS1>,
     .value = memberValue<&FL::s1>,
     .about = {.unit = "mm", .accepts = ">= 0 and < l1 / 2", .messageTellsLimit = true},
     .inCase = byMethodC},
    {.symbol = "l1",
     .format = kLength,
     .accept = forMethodC<acceptL1>,
     .value = memberValue<&FL::l1>,
     .about = {.unit = "mm", .accepts = "> 0 and >= 2 s1", .messageTellsLimit = true},
     .inCase = byMethodC},
    {.symbol = "dsh1",
     .format = kLength,
     .accept = forMethodC<acceptDsh1>,
     .value = memberValue<&FL::dsh1>,
     .about = {.unit = "mm", .accepts = "> 0", .messageTellsLimit = true},
     .inCase = byMethodC},
    {.symbol = "modificationSize",
     .format = kLength,
     .accept = forMethodC<acceptModificationSize>,
     .value = modificationSize,
     .text = modificationSizeText,
     .about = {.unit = "µm", .accepts = ">= 0 (cbeta, or cI(II) for end relief; 0: no modification)"},
     .inCase = modificationEntered},
    {.symbol = "bred",
     .format = kLength,
     .accept = forMethodC<acceptBred>,
     .value = memberValue<&FL::bred>,
     .about = {.unit = "mm",
               .accepts = "0 .. b1 (half of it for a double helical gear)",
               .messageTellsLimit = true},
     .inCase = byMethodC},
    {.symbol = "fsh",
     .format = kLength,
     .accept = forMethodC<acceptDeformation<&FL::fsh, kFshEntered, true>>,
     .value = memberValue<&FL::fsh>,
     .about = kDeformation,
     .inCase = deformationForMethodC<kFshEntered>},
    {.symbol = "fma",
     .format = kLength,
     .accept = forMethodC<acceptDeformation<&FL::fma, kFmaEntered, true>>,
     .value = memberValue<&FL::fma>,
     .about = kDeformation,
     .inCase = deformationForMethodC<kFmaEntered>},
    {.symbol = "fsh2",
     .format = kLength,
     .accept = forMethodC<acceptDeformation<&FL::fsh2, kFsh2Entered, false>>,
     .value = memberValue<&FL::fsh2>,
     .about = kDeformation,
     .inCase = deformationForMethodC<kFsh2Entered>},
    {.symbol = "fca",
     .format = kLength,
     .accept = forMethodC<acceptDeformation<&FL::fca, kFcaEntered, false>>,
     .value = memberValue<&FL::fca>,
     .about = kDeformation,
     .inCase = deformationForMethodC<kFcaEntered>},
    {.symbol = "fbe",
     .format = kLength,
     .accept = forMethodC<acceptDeformation<&FL::fbe, kFbeEntered, false>>,
     .value = memberValue<&FL::fbe>,
     .about = kDeformation,
     .inCase = deformationForMethodC<kFbeEntered>},
    {.symbol = "methodCOk", .kind = FieldKind::Command, .accept = forMethodC<acceptOk>},
};

} // namespace

void methodCDialogActivated(GearPair& g, UserPort& ui) {
    faceWidths(g);
    sizesNotEnteredByGrade(g);
    if (g.fullPinion) g.shrinkFit = true;
    runStages(g, ui, KHbetaMethodC);
}

void chooseMethodCApproach(GearPair& g, UserPort& ui, MethodCApproach approach) {
    if (approach == MethodCApproach::WellDesignedEndRelief) {
        g.methodCVariant = "b";
        g.fsh = g.fsh2 = g.fma = g.fca = g.fbe = g.cbeta = g.cIII = 0;
        g.bred = g.doubleHelical * g.b;
        for (int entered : {kFshEntered, kFmaEntered, kFsh2Entered, kFcaEntered, kFbeEntered})
            g.methodCEntered[entered] = false;
    } else {
        // The end relief approach cleared the sizes; the others take them by grade again, as the
        // dialog's activation gives them, instead of a modification of size 0 nobody entered.
        if (g.methodCVariant == "b") sizesNotEnteredByGrade(g);
        chooseVariantOfDeformations(g);
    }
    runStages(g, ui, KHbetaMethodC);
}

// The first letter of each offer is the default that acceptContactPosition falls back to, so the
// order matters. Positions "e" and "f", and an unset one, get "c"; the offer is never empty.
std::string_view offeredArrangements(std::string_view contactPosition) {
    if (contactPosition == "a" || contactPosition == "b") return "ade";
    if (contactPosition == "c" || contactPosition == "d") return "bde";
    return "c";
}

bool shrinkFitBoxShown(const GearPair& g) {
    // With d1 = 60 the box appears for dsh1 = 50 (ratio 1.2) but not for 55 (about 1.09).
    // Approaches "b" and "c" hide it at any ratio.
    return !g.fullPinion && g.d[1] / g.dsh1 >= 1.15 && g.methodCVariant != "b" && g.methodCVariant != "c";
}

// An empty label also serves as the sign that there is no size to show or save;
// modificationSizeText and modificationEntered rely on it. Codes 1 and 4 have none.
std::string_view modificationSizeLabel(const GearPair& g) {
    switch (g.helixModification) {
    case 2:
    case 3:
    case 5:
        return "cβ";
    case kEndRelief:
        return "cI(II)";
    default:
        return {};
    }
}

double modificationSize(const GearPair& g) {
    return g.helixModification == kEndRelief ? g.cIII : g.cbeta;
}

std::string methodCResultLine(const GearPair& g) {
    return "K       = " + fixed(g.KHbeta, 5, 3);
}

bool methodCResultShown(const GearPair& g) {
    return oneLevelLoading(g);
}

// The order of the table matters beyond the approach. The position comes before the arrangement,
// which is checked against its offer, and the helix modification before its size, because the code
// decides whether cIII or cbeta receives it. bred follows the size, since a size of 0 resets it.
FieldTable methodCFields() {
    return kMethodCFields;
}

} // namespace gearcap
