// The data file's lines in their order, with their conditions and the steps that follow reading them.
#include "files/data_file_layout.h"
#include "factors/level_factors.h"
#include "geometry/gear_cycles.h"

#include <array>
#include <cmath>

namespace gearcap {

namespace {

// ---- Builders of the table's lines ----

DataLine literalLine(std::string_view text) {
    DataLine line;
    line.kind = LineKind::Literal;
    line.literal = text;
    return line;
}

// An entry's place in the vector is its character position in the file's line. Characters beyond
// the last entry are ignored, and a line that is too short reads as missing characters from there
// on.
DataLine charLine(std::vector<CharEntry> entries) {
    DataLine line;
    line.kind = LineKind::Chars;
    line.chars = std::move(entries);
    return line;
}

// A flag is on for the character 1 and off for anything else, a missing character included, so a
// flag never refuses a line.
CharEntry flagChar(BoolField flag) {
    return {flag, std::nullopt};
}
// Both bounds are inclusive and must lie within 0 to 9, since the digit is a single character. A
// digit within the bounds is still refused when the switch behind the field knows no such code.
CharEntry digitChar(IntField digit, int min, int max) {
    return {std::nullopt, digit, min, max};
}

// The line must hold exactly as many blank-separated numbers as there are fields; one too few or
// one too many refuses the file.
DataLine realLine(std::vector<RealField> fields) {
    DataLine line;
    line.kind = LineKind::Reals;
    line.reals = std::move(fields);
    return line;
}

// One range serves all fields of the line and is tested before each value is stored.
DataLine integerLine(std::vector<IntField> fields, int min, int max) {
    DataLine line;
    line.kind = LineKind::Integers;
    line.integers = std::move(fields);
    line.min = min;
    line.max = max;
    return line;
}

// With no allowed texts the line takes any text, unless the field is a switch, which refuses
// unknown codes itself. The span does not own its texts, so the table behind it must live as long
// as the layout; the tables here are constants of static lifetime.
DataLine textLine(TextField field, std::span<const std::string_view> allowed = {}) {
    DataLine line;
    line.kind = LineKind::Text;
    line.text = field;
    line.allowedTexts = allowed;
    return line;
}

// The line stands for g.p lines of the file, each with one number per field. The count is taken
// when the line is reached, so whatever sets g.p must stand earlier in the layout.
DataLine levelLines(std::vector<RealField> fields) {
    DataLine line;
    line.kind = LineKind::Levels;
    line.reals = std::move(fields);
    return line;
}

// A rule without a line of its own, run where it stands in the order of the lines.
DataLine step(void (*rule)(GearPair&)) {
    // A step reads and writes no line, yet its rule runs in both directions, because the writer
    // replays the rules on its copy.
    DataLine line;
    line.kind = LineKind::Step;
    line.after = rule;
    return line;
}

// A null test leaves the line unconditional. The test and the flag are separate members of the
// condition, so when and whenFlag can wrap the same line in either order and both must then hold.
DataLine when(bool (*test)(const GearPair&), DataLine line) {
    line.condition.test = test;
    return line;
}

DataLine whenFlag(BoolField flag, bool expected, DataLine line) {
    line.condition.flag = flag;
    line.condition.expected = expected;
    return line;
}

// A line keeps one rule, so a second thenRun would replace the first. The rule runs after the last
// level of the line, and not at all when the line's condition fails.
DataLine thenRun(void (*after)(GearPair&), DataLine line) {
    line.after = after;
    return line;
}

// The lines appended since `first` hold results unless `edited` holds.
void editedWhen(std::vector<DataLine>& layout, std::size_t first, bool (*edited)(const GearPair&)) {
    // The start is an index because appending can move the vector's elements. Call this right
    // after the group is appended, or later lines are marked as well. Lines marked as results are
    // still written and read, but their values are not given to the dialog rules.
    for (std::size_t i = first; i < layout.size(); ++i)
        layout[i].edited = edited;
}

// Appends one real line per field, each under the same condition.
void addReals(std::vector<DataLine>& layout, std::initializer_list<RealField> fields,
              bool (*test)(const GearPair&) = nullptr) {
    // Each field gets a line of its own in the file, unlike realLine with several fields, which
    // puts them on one line.
    for (const RealField& field : fields)
        layout.push_back(when(test, realLine({field})));
}

// A value kept in one of two forms by a switch: the first when the switch is on, else the second.
void addEitherReal(std::vector<DataLine>& layout, BoolField flag, RealField on, RealField off,
                   bool (*test)(const GearPair&) = nullptr) {
    // The two entries exclude each other, so the file holds one line when the test passes and none
    // otherwise. The flag must have been read before this point. The form that is not in the file
    // keeps the value the data set already had.
    layout.push_back(when(test, whenFlag(flag, true, realLine({on}))));
    layout.push_back(when(test, whenFlag(flag, false, realLine({off}))));
}

// ---- Texts that index tables ----

constexpr std::array<std::string_view, 13> kMaterialTypes = {"St", "V",  "GGGp", "GGGb", "GTS", "GG", "GGGf",
                                                             "Eh", "IF", "NT",   "NV",   "NVc", "0"};
// Texts are compared exactly, so a capital letter or a trailing blank refuses the line. The
// variant c also decides whether the deformation lines follow, see methodCDeformations.
constexpr std::array<std::string_view, 3> kMethodCVariants = {"a", "b", "c"};
constexpr std::array<std::string_view, 6> kContactPositions = {"a", "b", "c",
                                                               "d", "e", "f"};       // ISO 6336-1 fig. 12
constexpr std::array<std::string_view, 5> kArrangements = {"a", "b", "c", "d", "e"}; // ISO 6336-1 fig. 13

// ---- Steps that follow reading a line ----

void oneLevel(GearPair& g) {
    // Later level lines repeat g.p times and the highest-level stresses are taken at index g.p, so
    // a count left over from the previous data set would misplace every line after them.
    g.p = 1;
}

// The required life follows from the spectrum's time axis.
void lifeFromSpectrum(GearPair& g) {
    // With cumulative values the last level already holds the total; otherwise the levels are
    // summed. For three levels, 100, 300, 600 cumulative and 100, 200, 300 single both give 600.
    double total = 0;
    if (g.cumulativeX) {
        total = g.spectrumX[g.p];
    } else {
        for (int level = 1; level <= g.p; ++level)
            total += g.spectrumX[level];
    }
    // The total is stored for the pinion in either unit; the branches below settle the other
    // values.
    g.NL[1] = total;
    if (g.lifeInCycles) {
        // Nothing has checked the tooth number yet when this runs, as the dialog rules come after
        // the whole file is read. With a wheel tooth number of 0 the wheel's cycles stay as they
        // were.
        if (g.z[2] != 0) g.NL[2] = wheelCycles(g, total);
    } else {
        // Hours are the same for both gears, so no conversion by tooth numbers is needed.
        g.NLh[1] = g.NLh[2] = g.NL[2] = total;
    }
}

// The loading keeps both viscosities by a linear rule between 40 °C and 50 °C.
void viscosityFrom50(GearPair& g) {
    // For example, nu50 = 100 gives nu40 = 182.411 - 9.348 = 173.06.
    g.nu40 = g.nu50 * 1.82411 - 9.3480569;
}
void viscosityFrom40(GearPair& g) {
    // The exact inverse of viscosityFrom50, so the two must keep the same constants. For example,
    // nu40 = 220 gives nu50 = 229.348 / 1.82411 = 125.73.
    g.nu50 = (g.nu40 + 9.3480569) / 1.82411;
}

// KHbeta is given for direct input, and for the contact pattern unless its length is 0 (as the
// KHbeta dialog's bcal field decides); method C computes it.
void KHbetaGivenByMethod(GearPair& g) {
    // This overrides the flag read from the switch line: with the contact pattern and bcal = 0 the
    // flag ends up off even if the file had it on.
    g.KHbetaGiven = KHbetaDirectInput(g) || (KHbetaFromContactPattern(g) && g.bcal != 0);
}

void singleHelixWhenUnset(GearPair& g) {
    // The value is a real, so unset is tested by a threshold rather than by equality: 0 becomes
    // 1.0, while 2 stays 2.
    if (g.doubleHelical < 0.1) g.doubleHelical = 1.0;
}

// ---- Conditions ----

// A predicate of the method switches as a condition of a line.
template <bool (*predicate)(const MethodSwitches&)> bool on(const GearPair& g) {
    // The predicate is a template argument, so the result is a plain function without captures,
    // which is what the function pointer in a condition needs.
    return predicate(g);
}
// Covers both the direct equivalent load input and the spectrum, the two cases in which the file
// carries equivalent loads.
bool notOneLevel(const GearPair& g) {
    return !oneLevelLoading(g);
}
bool highestLevelStresses(const GearPair& g) {
    // Either reason alone puts the stress lines into the file, so service life brings them in
    // without a damage spectrum too.
    return damageSpectrum(g) || g.serviceLifeOn;
}
bool loadOnFirstLevel(const GearPair& g) {
    return g.ratioJMax || g.ratioMaxJ;
}
bool lifeForGivenSF(const GearPair& g) {
    // Both switches are needed. The line of lifeForGivenSF is read under service life alone, so
    // without the first test a value left from the previous data set could add lines that the file
    // does not have.
    return g.serviceLifeOn && g.lifeForGivenSF;
}
bool methodCDeformations(const GearPair& g) {
    // The variant is read under method C alone, so a c left from earlier input must not count
    // under another method.
    return KHbetaByMethodC(g) && g.methodCVariant == "c";
}
bool levelFactorsAsEntered(const GearPair& g) {
    return spectrumLoading(g) && g.noLevelFactors;
}

// The flag "haibach", which the spectrum method implies: read after the method, it takes the method
// of its hypothesis of the same kind, so that the lines of the Haibach exponents follow it.
SwitchAccess<bool> hypothesisFlag() {
    // The flag has no storage of its own: reading it out asks the spectrum method, and setting it
    // rewrites that method.
    return {[](const GearPair& g) { return haibach(g); },
            [](GearPair& g, bool flag) {
                // If the method digit names a Haibach method and the flag is 0, the result is the
                // Miner method of the same kind. The flag wins because it is character 35 of the
                // line and the method is character 6.
                g.spectrumMethod =
                    withHypothesis(g.spectrumMethod, flag ? Hypothesis::Haibach : Hypothesis::Miner);
                // Both flag values name a hypothesis, so there is nothing to refuse.
                return true;
            }};
}

// ---- The blocks ----

std::vector<CharEntry> switchLine() {
    using G = GearPair;
    // The order is the file format: an entry inserted or moved in the middle shifts the meaning of
    // every later character. A flag added at the end is harmless to older files, whose shorter
    // line reads it as off. This is why some wheel flags stand far from their pinion flags.
    std::vector<CharEntry> c = {
        digitChar({switchAccess<&G::gearingType, int>(), "gearingType"}, 1, 2),
        digitChar({switchAccess<&G::loadInputMethod, int>(), "loadInputMethod"}, 1, 3),
        flagChar({&G::awGiven, "awGiven"}),
        flagChar({&G::daGiven, 1, "da#Given"}),
        flagChar({&G::daGiven, 2, "da#Given"}),
        digitChar({switchAccess<&G::spectrumMethod, int>(), "spectrumMethod"}, 1, 4),
        flagChar({&G::loadAsForce, "loadAsForce"}),
        flagChar({&G::lifeInCycles, "lifeInCycles"}),
        flagChar({&G::absoluteY, "absoluteY"}),
        flagChar({&G::ratioMaxJ, "ratioMaxJ"}),
        flagChar({&G::ratioJMax, "ratioJMax"}),
        flagChar({&G::ratioJMin, "ratioJMin"}),
        flagChar({&G::cumulativeX, "cumulativeX"}),
        flagChar({&G::FtFeEntered, 1, "FtFe#Entered"}),
        flagChar({&G::FtFeEntered, 2, "FtFe#Entered"}),
        flagChar({&G::FtHeEntered, 1, "FtHe#Entered"}),
        flagChar({&G::FtHeEntered, 2, "FtHe#Entered"}),
        flagChar({&G::fullPinion, "fullPinion"}),
        flagChar({&G::fullWheel, "fullWheel"}),
        flagChar({&G::directC, "directC"}),
        flagChar({&G::directJ, "directJ"}),
        flagChar({&G::isoMred, "isoMred"}),
        flagChar({&G::fpTByGrade, 1, "fpT#ByGrade"}),
        flagChar({&G::fpTByGrade, 2, "fpT#ByGrade"}),
        flagChar({&G::fHbetaTByGrade, 1, "fHbetaT#ByGrade"}),
        flagChar({&G::fHbetaTByGrade, 2, "fHbetaT#ByGrade"}),
        flagChar({&G::ffalfaTByGrade, 1, "ffalfaT#ByGrade"}),
        flagChar({&G::ffalfaTByGrade, 2, "ffalfaT#ByGrade"}),
        flagChar({&G::methodCEntered, kCbetaEntered}),
        flagChar({&G::methodCEntered, kCIIIEntered}),
        flagChar({&G::KHbetaGiven, "KHbetaGiven"}),
        flagChar({&G::directKFalfa, "directKFalfa"}),
        flagChar({&G::directKHalfa, "directKHalfa"}),
        flagChar({&G::directKv, "directKv"}),
        flagChar({hypothesisFlag(), "haibach"}),
        flagChar({&G::directKFbeta, "directKFbeta"}),
        flagChar({&G::directYF, 1, "directYF#"}),
        flagChar({&G::directYF, 2, "directYF#"}),
        flagChar({&G::directYS, 1, "directYS#"}),
        flagChar({&G::directYS, 2, "directYS#"}),
        flagChar({&G::directYSg, 1, "directYSg#"}),
        flagChar({&G::directYSg, 2, "directYSg#"}),
        flagChar({&G::directYN, 1, "directYN#"}),
        flagChar({&G::directYN, 2, "directYN#"}),
        flagChar({&G::directZN, 1, "directZN#"}),
        flagChar({&G::directZN, 2, "directZN#"}),
        flagChar({&G::directZB, "directZB"}),
        flagChar({&G::directZD, "directZD"}),
        flagChar({&G::directZLref, 1, "directZL#ref"}),
        flagChar({&G::directZVref, 1, "directZV#ref"}),
        flagChar({&G::directZRref, 1, "directZR#ref"}),
        flagChar({&G::directZW2ref, "directZW2ref"}),
        flagChar({&G::directZW2stat, "directZW2stat"}),
        flagChar({&G::viscosityAt50, "viscosityAt50"}),
        flagChar({&G::directYdeltarelTref, 1, "directYdeltarelT#ref"}),
        flagChar({&G::directYdeltarelTst, 1, "directYdeltarelT#st"}),
        flagChar({&G::directYdeltarelTref, 2, "directYdeltarelT#ref"}),
        flagChar({&G::directYdeltarelTst, 2, "directYdeltarelT#st"}),
        flagChar({&G::directYRrelTref, 1, "directYRrelT#ref"}),
        flagChar({&G::directYRrelTref, 2, "directYRrelT#ref"}),
        flagChar({&G::directYXref, 1, "directYX#ref"}),
        flagChar({&G::directYXref, 2, "directYX#ref"}),
        flagChar({&G::directZLref, 2, "directZL#ref"}),
        flagChar({&G::directZVref, 2, "directZV#ref"}),
        flagChar({&G::serviceLifeOn, "serviceLifeOn"}),
        flagChar({&G::directZRref, 2, "directZR#ref"}),
        flagChar({&G::directYMref, 2, "directYM#ref"}),
        flagChar({&G::directYMstat, 1, "directYM#stat"}),
        flagChar({&G::directYMstat, 2, "directYM#stat"}),
        flagChar({switchAccess<&G::kvByIsoC, bool>(), "kvByIsoC"}),
    };
    // The loop relies on the method C indices from kFshEntered to kFbeEntered being consecutive;
    // their numeric order is the order of the characters. These flags name no dialog field.
    for (int input = kFshEntered; input <= kFbeEntered; ++input)
        c.push_back(flagChar({&G::methodCEntered, input}));
    // Stands last, so a switch line that ends before it loads with the flag off.
    c.push_back(flagChar({&G::noLevelFactors, "noLevelFactors"}));
    return c;
}

// Lines 3 to 48: geometry and material numbers, pinion before wheel.
void addNumbers(std::vector<DataLine>& layout) {
    using G = GearPair;
    // Tooth numbers are read as reals like the rest, so the parser accepts a fraction and leaves
    // any objection to the field's rule.
    addReals(layout, {{&G::z, 1, "z#"},
                      {&G::z, 2, "z#"},
                      {&G::mn, "mn"},
                      {&G::Alfan, "Alfan"},
                      {&G::Beta, "Beta"},
                      {&G::x, 1, "x#"},
                      {&G::x, 2, "x#"},
                      {&G::aw, "aw"},
                      {&G::da, 1, "da#"},
                      {&G::da, 2, "da#"}});
    using Pair = PerGear<double> G::*;
    const std::pair<Pair, std::string_view> pairs[] = {{&G::haPStar, "haP#*"},
                                                       {&G::caPStar, "caP#*"},
                                                       {&G::RofPStar, "RofP#*"},
                                                       {&G::SigmaFlim, "SigmaFlim#"},
                                                       {&G::SigmaHlim, "SigmaHlim#"},
                                                       {&G::hardness, "hardness#"},
                                                       {&G::coreHardness, "coreHardness#"},
                                                       {&G::Rm, "Rm#"},
                                                       {&G::Re, "Re#"},
                                                       {&G::RzH, "RzH#"},
                                                       {&G::RzF, "RzF#"},
                                                       {&G::E, "E#"},
                                                       {&G::Ny, "Ny#"},
                                                       {&G::ro_steel, "ro_steel#"},
                                                       {&G::NHlim, "NHlim#"},
                                                       {&G::NFlim, "NFlim#"},
                                                       {&G::qH, "qH#"},
                                                       {&G::qF, "qF#"}};
    for (const auto& [pair, pattern] : pairs)
        addReals(layout, {{pair, 1, pattern}, {pair, 2, pattern}});
}

void addMaterials(std::vector<DataLine>& layout) {
    using G = GearPair;
    // Two characters on one line, the pinion's first.
    layout.push_back(charLine({flagChar({&G::pittingAllowed, 1, "pittingAllowed#"}),
                               flagChar({&G::pittingAllowed, 2, "pittingAllowed#"})}));
    addReals(layout, {{&G::qH_, 1, "qH_#"}, {&G::qH_, 2, "qH_#"}, {&G::qF_, 1, "qF_#"}, {&G::qF_, 2, "qF_#"}},
             [](const GearPair& g) { return haibach(g); });
    layout.push_back(textLine({&G::materialType, 1}, kMaterialTypes));
    layout.push_back(textLine({&G::materialType, 2}, kMaterialTypes));
    using Texts = PerGear<std::string> G::*;
    // Both gears of one text come before the next text, six lines in all, and any content is
    // accepted, an empty line included.
    for (Texts pair :
         std::initializer_list<Texts>{&G::materialDesignation, &G::materialForm, &G::hardnessUnit})
        for (int gear : {1, 2})
            layout.push_back(textLine({pair, gear}));
    // The material type must be read first, because type 0 has no quality grade line. Each gear is
    // tested by itself, so one grade may be there without the other.
    layout.push_back(
        when([](const GearPair& g) { return g.materialType[1] != "0"; }, textLine({&G::qualityGrade, 1})));
    layout.push_back(
        when([](const GearPair& g) { return g.materialType[2] != "0"; }, textLine({&G::qualityGrade, 2})));
}

// The required life, in cycles or hours by lifeInCycles.
void addRequiredLife(std::vector<DataLine>& layout, bool (*test)(const GearPair&)) {
    using G = GearPair;
    // One line per gear appears in the file, both in the same unit.
    for (int gear : {1, 2})
        addEitherReal(layout, &G::lifeInCycles, {&G::NL, gear, "NL#"}, {&G::NLh, gear, "NL#h"}, test);
}

void addLoading(std::vector<DataLine>& layout) {
    using G = GearPair;
    // These fields recur in the blocks for the different kinds of loading. The loading switch
    // decides which block applies, and the order within each block differs.
    const RealField force{&G::Ftjm, "Ftjm"};
    const RealField torque{&G::Tjm, "Tjm"};
    const RealField speed{&G::n1, "n1"};
    const RealField stressRatio1{&G::R, 1, "R#"};
    const RealField stressRatio2{&G::R, 2, "R#"};
    const RealField applicationFactor{&G::KA, "KA"};
    addEitherReal(layout, &G::loadAsForce, force, torque, on<oneLevelLoading>);
    addReals(layout, {speed}, on<oneLevelLoading>);
    addRequiredLife(layout, on<oneLevelLoading>);
    addReals(layout, {stressRatio1, stressRatio2}, on<oneLevelLoading>);
    // The level count is set with the last line of the block and under its condition, so the other
    // kinds of loading keep their own count.
    layout.push_back(thenRun(oneLevel, when(on<oneLevelLoading>, realLine({applicationFactor}))));

    // No load stands in this block; the equivalent loads follow in addEquivalentValues.
    addReals(layout, {speed}, on<equivalentLoadInput>);
    addRequiredLife(layout, on<equivalentLoadInput>);
    addReals(layout, {stressRatio1, stressRatio2}, on<equivalentLoadInput>);

    // The approximate spectrum puts its load line ahead of the lines it shares with the other
    // spectrum loading.
    addEitherReal(layout, &G::loadAsForce, force, torque, on<approximateSpectrum>);
    addReals(layout, {speed, stressRatio1, stressRatio2, applicationFactor}, on<spectrumLoading>);
    // The count decides how many level lines follow and which array elements they fill, so it is
    // checked against kMaxLevels before it is stored and before any level is read.
    DataLine count = when(on<spectrumLoading>, integerLine({{&G::p, "p"}}, 1, kMaxLevels));
    // Affects the writing alone; the reader splits at blanks and takes the count with or without
    // it.
    count.leadingBlank = true;
    layout.push_back(count);
    // Each level line holds three numbers. The life is derived once, after the last level, and
    // needs cumulativeX, lifeInCycles and the wheel's tooth number, all read earlier.
    layout.push_back(thenRun(lifeFromSpectrum,
                             when(on<spectrumLoading>, levelLines({{&G::spectrumY, "spectrumY(#)"},
                                                                   {&G::spectrumX, "spectrumX(#)"},
                                                                   {&G::levelSpeed, "levelSpeed(#)"}}))));
}

// The equivalent loads are typed in for the direct equivalent load input; a spectrum gives them.
void addEquivalentValues(std::vector<DataLine>& layout) {
    using G = GearPair;
    // Remembers where the load lines begin, so that editedWhen below marks these and not the lines
    // before them.
    const std::size_t loads = layout.size();
    for (int gear : {1, 2}) {
        // The file has the bending load and then the contact load of the pinion, followed by the
        // same two for the wheel.
        addEitherReal(layout, &G::loadAsForce, {&G::FtFe, gear, "FtFe#"}, {&G::TFe, gear, "TFe#"},
                      notOneLevel);
        addEitherReal(layout, &G::loadAsForce, {&G::FtHe, gear, "FtHe#"}, {&G::THe, gear, "THe#"},
                      notOneLevel);
    }
    // Must stand before the next lines are appended. Under a spectrum the loads are still read but
    // not held against the rules of their fields.
    editedWhen(layout, loads, on<equivalentLoadInput>);
    addReals(layout, {{&G::SigmaFekv, 1}, {&G::SigmaHekv, 1}, {&G::SigmaFekv, 2}, {&G::SigmaHekv, 2}},
             on<damageSpectrum>);
    for (int gear : {1, 2}) {
        // One number per line, the stress at index g.p, and not the stresses of all levels.
        layout.push_back(
            when(highestLevelStresses, realLine({RealField::highestLevel(&G::levelSigmaF, gear)})));
        layout.push_back(
            when(highestLevelStresses, realLine({RealField::highestLevel(&G::levelSigmaH, gear)})));
    }
    // One line even when both ratio switches are on.
    addEitherReal(layout, &G::loadAsForce, {&G::Ftmax, "Ftmax"}, {&G::Tmax, "Tmax"}, loadOnFirstLevel);
    addEitherReal(layout, &G::loadAsForce, {&G::Ftmin, "Ftmin"}, {&G::Tmin, "Tmin"},
                  [](const GearPair& g) { return g.ratioJMin; });
}

void addServiceLife(std::vector<DataLine>& layout) {
    using G = GearPair;
    // Within this function the name hides the template on, so the conditions below are the plain
    // service life switch.
    auto on = [](const GearPair& g) { return g.serviceLifeOn; };
    layout.push_back(when(on, charLine({flagChar({&G::lifeForGivenSF, "lifeForGivenSF"})})));
    layout.push_back(when(on, charLine({flagChar({&G::sfForGivenLife, "sfForGivenLife"})})));
    // The required safety factors, or under the other question the safety factors found.
    const std::size_t factors = layout.size();
    // The order alternates bending and contact for one gear, then for the other, unlike the blocks
    // that list one quantity for both gears.
    addReals(layout,
             {{&G::SFreq, 1, "SF#req"},
              {&G::SHreq, 1, "SH#req"},
              {&G::SFreq, 2, "SF#req"},
              {&G::SHreq, 2, "SH#req"}},
             on);
    // The four lines are in the file under either question; this decides only whether the values
    // are checked as typed input.
    editedWhen(layout, factors, lifeForGivenSF);
    addReals(layout, {{&G::LF, 1}, {&G::LH, 1}, {&G::LF, 2}, {&G::LH, 2}}, lifeForGivenSF);
    // One line per level with four numbers, then a single line with the five equivalent factors.
    // None of them names a dialog field, so none is checked by a rule.
    layout.push_back(when(on, levelLines({&G::KHbetaLevel, &G::KHalfaLevel, &G::KFalfaLevel, &G::KvLevel})));
    layout.push_back(
        when(on, realLine({&G::KHbetaekv, &G::KFbetaekv, &G::KHalfaekv, &G::KFalfaekv, &G::Kvekv})));
}

void addDimensionsAndAccuracy(std::vector<DataLine>& layout) {
    using G = GearPair;
    using Pair = PerGear<double> G::*;
    const std::pair<Pair, std::string_view> pairs[] = {
        {&G::faceWidth, "b#"}, {&G::bs, "bs#"}, {&G::sR, "sR#"}, {&G::sd, "sd#"}, {&G::dh, "dh#"}};
    for (const auto& [pair, pattern] : pairs)
        addReals(layout, {{pair, 1, pattern}, {pair, 2, pattern}});
    addReals(layout, {{&G::wheelOffset, "db"}});
    layout.push_back(whenFlag(&G::directC, true, realLine({{&G::cPrime, "c'"}})));
    // A single switch covers both gears, so the file holds two of these lines or none.
    for (int gear : {1, 2})
        layout.push_back(whenFlag(&G::directJ, true, realLine({{&G::J, gear, "J#"}})));
    // Both grades share one line, and either one outside 1 to 11 refuses it.
    layout.push_back(integerLine({{&G::IT, 1, "IT#"}, {&G::IT, 2, "IT#"}}, 1, 11)); // ISO 1328-1 grades
    // The values by grade follow from the grades; the measured ones are typed in.
    struct Deviation {
        // The first member is the value derived from the grade, the second the typed one. Only the
        // typed one carries a symbol, so a derived value is not checked against a dialog field.
        PerGear<double> G::*byGrade;
        PerGear<double> G::*measured;
        std::string_view measuredSymbol;
        PerGear<bool> G::*flag;
    };
    const Deviation deviations[] = {{&G::fpb, &G::fpTact, "fpT#act", &G::fpTByGrade},
                                    {&G::fHbetaT, &G::fHbetaTact, "fHbetaT#act", &G::fHbetaTByGrade},
                                    {&G::ffalfaT, &G::ffalfaTact, "ffalfaT#act", &G::ffalfaTByGrade}};
    // The file always has six of these lines, but their order depends on the flags: all values by
    // grade come first, then the measured ones. If just the wheel's fpT is by grade, its fpb line
    // comes first and the five measured values follow. Swapping the loops would break the format
    // for such mixed files.
    for (bool byGrade : {true, false})
        for (const Deviation& d : deviations)
            for (int gear : {1, 2})
                layout.push_back(
                    whenFlag({d.flag, gear}, byGrade,
                             realLine({byGrade ? RealField{d.byGrade, gear}
                                               : RealField{d.measured, gear, d.measuredSymbol}})));
}

void addFaceLoad(std::vector<DataLine>& layout) {
    using G = GearPair;
    // Must precede the rest of the block, whose conditions ask for this method. An unknown code is
    // refused by the switch itself, so no list of texts is given.
    layout.push_back(textLine(switchAccess<&G::KHbetaMethod, std::string_view>()));
    DataLine bcal = when(on<KHbetaFromContactPattern>, realLine({{&G::bcal, "bcal"}}));
    // Changes the written form alone; the reader takes any real here.
    bcal.fixed41 = true;
    layout.push_back(bcal);
    layout.push_back(when(on<KHbetaByMethodC>, textLine(&G::methodCVariant, kMethodCVariants)));
    layout.push_back(when(on<KHbetaByMethodC>, textLine(&G::contactPosition, kContactPositions)));
    layout.push_back(when(on<KHbetaByMethodC>, textLine(&G::arrangement, kArrangements)));
    // Unlike the three texts before it, this one is not limited to a list.
    layout.push_back(when(on<KHbetaByMethodC>, textLine(&G::contactInfluence)));
    addReals(layout, {{&G::s1, "s1"}, {&G::l1, "l1"}, {&G::dsh1, "dsh1"}}, on<KHbetaByMethodC>);
    layout.push_back(when(on<KHbetaByMethodC>, integerLine({{&G::helixModification, "helixModification"}}, 1,
                                                           6))); // ISO 6336-1 tab. 8
    // cI(II) and cbeta share one field, which shows the one the helix modification uses.
    addReals(layout, {&G::cIII, &G::cbeta, {&G::bred, "bred"}}, on<KHbetaByMethodC>);
    // Depends on the variant read a few lines above as well as on the method.
    addReals(layout,
             {{&G::fsh, "fsh"}, {&G::fma, "fma"}, {&G::fsh2, "fsh2"}, {&G::fca, "fca"}, {&G::fbe, "fbe"}},
             methodCDeformations);
}

void addDirectValues(std::vector<DataLine>& layout) {
    using G = GearPair;
    struct Direct {
        // The flags name no symbol here, since they serve as conditions and their own characters
        // were read in the switch line.
        BoolField flag;
        RealField value;
    };
    // The order of the table is the order in the file and must not be tidied up, even where the
    // two gears of a factor are apart.
    const Direct directs[] = {
        {&G::directKFalfa, {&G::KFalfa, "KFalfa"}},
        {&G::directKHalfa, {&G::KHalfa, "KHalfa"}},
        {&G::KHbetaGiven, {&G::KHbeta, "otherKHbeta"}},
        {&G::directKv, {&G::Kv, "Kv"}},
        {&G::directKFbeta, {&G::KFbeta, "KFbeta"}},
        {{&G::directYF, 1}, {&G::YF, 1, "YF#"}},
        {{&G::directYF, 2}, {&G::YF, 2, "YF#"}},
        {{&G::directYS, 1}, {&G::YS, 1, "YS#"}},
        {{&G::directYS, 2}, {&G::YS, 2, "YS#"}},
        {{&G::directYSg, 1}, {&G::YSg, 1, "YSg#"}},
        {{&G::directYSg, 2}, {&G::YSg, 2, "YSg#"}},
        {{&G::directYN, 1}, {&G::YN, 1, "YN#"}},
        {{&G::directYN, 2}, {&G::YN, 2, "YN#"}},
        {{&G::directZN, 1}, {&G::ZN, 1, "ZN#"}},
        {{&G::directZN, 2}, {&G::ZN, 2, "ZN#"}},
        {&G::directZB, {&G::ZB, "ZB"}},
        {&G::directZD, {&G::ZD, "ZD"}},
        {{&G::directZLref, 1}, {&G::ZLref, 1, "ZL#ref"}},
        {{&G::directZVref, 1}, {&G::ZVref, 1, "ZV#ref"}},
        {{&G::directZRref, 1}, {&G::ZRref, 1, "ZR#ref"}},
        {&G::directZW2ref, {&G::ZW2ref, "ZW2ref"}},
        {&G::directZW2stat, {&G::ZW2stat, "ZW2stat"}},
        {{&G::directYdeltarelTref, 1}, {&G::YdeltarelTref, 1, "YdeltarelT#ref"}},
        {{&G::directYdeltarelTref, 2}, {&G::YdeltarelTref, 2, "YdeltarelT#ref"}},
        {{&G::directYdeltarelTst, 1}, {&G::YdeltarelTst, 1, "YdeltarelT#st"}},
        {{&G::directYdeltarelTst, 2}, {&G::YdeltarelTst, 2, "YdeltarelT#st"}},
        {{&G::directYRrelTref, 1}, {&G::YRrelTref, 1, "YRrelT#ref"}},
        {{&G::directYRrelTref, 2}, {&G::YRrelTref, 2, "YRrelT#ref"}},
        {{&G::directYXref, 1}, {&G::YXref, 1, "YX#ref"}},
        {{&G::directYXref, 2}, {&G::YXref, 2, "YX#ref"}},
        {{&G::directZLref, 2}, {&G::ZLref, 2, "ZL#ref"}},
        {{&G::directZVref, 2}, {&G::ZVref, 2, "ZV#ref"}},
        {{&G::directZRref, 2}, {&G::ZRref, 2, "ZR#ref"}},
        {{&G::directYMref, 2}, {&G::YMref, 2, "YM#ref"}},
        {{&G::directYMstat, 1}, {&G::YMstat, 1, "YM#stat"}},
        {{&G::directYMstat, 2}, {&G::YMstat, 2, "YM#stat"}},
    };
    // A value gets a line only when its flag is on. With just directKv and directZB on, the block
    // is two lines, Kv and then ZB.
    for (const Direct& d : directs)
        layout.push_back(whenFlag(d.flag, true, realLine({d.value})));
    // Only now, so that the KHbeta line above exists by the KHbetaGiven of the switch line, under
    // which it was written.
    layout.push_back(step(KHbetaGivenByMethod));
}

void addLastInputs(std::vector<DataLine>& layout) {
    using G = GearPair;
    addReals(layout, {{&G::tg, 1, "tg#"}, {&G::tg, 2, "tg#"}, {&G::Rog, 1, "Rog#"}, {&G::Rog, 2, "Rog#"}});
    // One of these two lines is in the file. Both carry the symbol nu, as one dialog field edits
    // either viscosity, and the rule fills in the other one.
    layout.push_back(
        thenRun(viscosityFrom50, whenFlag(&G::viscosityAt50, true, realLine({{&G::nu50, "nu"}}))));
    layout.push_back(
        thenRun(viscosityFrom40, whenFlag(&G::viscosityAt50, false, realLine({{&G::nu40, "nu"}}))));
    addDirectValues(layout);
    // These lines replace the level factors that the service life block may have read before. The
    // products are formed once all levels are in.
    layout.push_back(thenRun(
        levelLoadFactorProducts,
        when(levelFactorsAsEntered,
             levelLines({&G::KHbetaLevel, &G::KHalfaLevel, &G::KFalfaLevel, &G::KvLevel, &G::KFbetaLevel}))));
    addReals(layout, {{&G::ca, 1, "ca#"}, {&G::ca, 2, "ca#"}, {&G::cf, 1, "cf#"}, {&G::cf, 2, "cf#"}});
    layout.push_back(thenRun(singleHelixWhenUnset, realLine({{&G::doubleHelical, "doubleHelical"}})));
    addReals(layout, {{&G::fZCa, "fZCa"}, {&G::Wk, 1, "Wk#"}, {&G::Wk, 2, "Wk#"}});
    // Each gear has its own line here, unlike the accuracy grades, and 0 is a permitted value.
    for (int gear : {1, 2})
        layout.push_back(integerLine({{&G::zW, gear, "zW#"}}, 0, 127));
    addReals(layout, {{&G::spr, 1, "spr#"}, {&G::spr, 2, "spr#"}});
}

// A file without a required safety factor (one written before they were kept, or one holding 0,
// the mark of a value not entered) asks for 1.0, the bound of the safety factors' red marks until then.
void requiredBendingSafety(GearPair& g) {
    // The writer puts the line out before it runs this rule, so an unset factor is written as 0
    // and comes back as 1.0.
    if (g.SFmin == 0) g.SFmin = 1.0;
}
void requiredContactSafety(GearPair& g) {
    if (g.SHmin == 0) g.SHmin = 1.0;
}
void noRequiredBendingSafety(GearPair& g) {
    // Clears the factor the data set held before loading. The reader still runs the line's rule
    // afterwards, which turns the 0 into 1.0; without this step the previous file's factor would
    // survive.
    g.SFmin = 0;
}
void noRequiredContactSafety(GearPair& g) {
    g.SHmin = 0;
}

// Appended after the last line of earlier files, which load as files that require none.
void addRequiredSafety(std::vector<DataLine>& layout) {
    using G = GearPair;
    // settle runs after the line whether or not it was there; missing runs before it when the file
    // has ended or the line is blank.
    const struct {
        RealField field;
        void (*settle)(GearPair&);
        void (*missing)(GearPair&);
    } lines[] = {{{&G::SFmin, "SFmin"}, requiredBendingSafety, noRequiredBendingSafety},
                 {{&G::SHmin, "SHmin"}, requiredContactSafety, noRequiredContactSafety}};
    for (const auto& line : lines) {
        DataLine appended = thenRun(line.settle, realLine({line.field}));
        // Having this handler is what makes a line optional: for a line without one, the end of
        // the file is a refusal.
        appended.missing = line.missing;
        layout.push_back(std::move(appended));
    }
}

// The order of the blocks is the file format, and each condition may rely only on what earlier
// lines have set. New lines belong at the end with a missing handler, so that existing files still
// load.
std::vector<DataLine> buildLayout() {
    std::vector<DataLine> layout;
    layout.push_back(literalLine(kDataFileTitle));
    layout.push_back(charLine(switchLine()));
    addNumbers(layout);
    addMaterials(layout);
    addLoading(layout);
    addEquivalentValues(layout);
    addServiceLife(layout);
    addDimensionsAndAccuracy(layout);
    addFaceLoad(layout);
    addLastInputs(layout);
    addRequiredSafety(layout);
    return layout;
}

} // namespace

const std::vector<DataLine>& dataFileLayout() {
    // Built on the first call and then shared by writer and reader. The table holds no data of a
    // gear pair; conditions and fields are applied to whichever one is passed in.
    static const std::vector<DataLine> layout = buildLayout();
    return layout;
}

bool conditionHolds(const Condition& condition, const GearPair& g) {
    // The test and the flag are joined by and; a condition with neither always holds.
    if (condition.test && !condition.test(g)) return false;
    return !condition.flag || condition.flag->get(g) == condition.expected;
}

std::vector<std::string> editingSymbols(const DataLine& line, const GearPair& g, int level) {
    // The symbols come in the order of the line's entries. Text and literal lines yield none, so
    // their values are not held against dialog rules.
    std::vector<std::string> symbols;
    // Without an edited test the line counts as input. Results give empty symbols, which the
    // reader skips.
    const bool edited = !line.edited || line.edited(g);
    for (const CharEntry& entry : line.chars)
        symbols.push_back(!edited ? "" : entry.digit ? entry.digit->symbol() : entry.flag->symbol());
    // The level matters for spectrum-order arrays alone: spectrumY(#) at level 3 becomes
    // spectrumY(3), while other patterns take the gear.
    for (const RealField& field : line.reals)
        symbols.push_back(edited ? field.symbol(level) : "");
    for (const IntField& field : line.integers)
        symbols.push_back(edited ? field.symbol() : "");
    return symbols;
}

} // namespace gearcap
