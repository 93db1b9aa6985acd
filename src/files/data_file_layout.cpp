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

DataLine charLine(std::vector<CharEntry> entries) {
    DataLine line;
    line.kind = LineKind::Chars;
    line.chars = std::move(entries);
    return line;
}

CharEntry flagChar(BoolField flag) {
    return {flag, std::nullopt};
}
CharEntry digitChar(IntField digit, int min, int max) {
    return {std::nullopt, digit, min, max};
}

DataLine realLine(std::vector<RealField> fields) {
    DataLine line;
    line.kind = LineKind::Reals;
    line.reals = std::move(fields);
    return line;
}

DataLine integerLine(std::vector<IntField> fields, int min, int max) {
    DataLine line;
    line.kind = LineKind::Integers;
    line.integers = std::move(fields);
    line.min = min;
    line.max = max;
    return line;
}

DataLine textLine(TextField field, std::span<const std::string_view> allowed = {}) {
    DataLine line;
    line.kind = LineKind::Text;
    line.text = field;
    line.allowedTexts = allowed;
    return line;
}

DataLine levelLines(std::vector<RealField> fields) {
    DataLine line;
    line.kind = LineKind::Levels;
    line.reals = std::move(fields);
    return line;
}

// A rule without a line of its own, run where it stands in the order of the lines.
DataLine step(void (*rule)(GearPair&)) {
    DataLine line;
    line.kind = LineKind::Step;
    line.after = rule;
    return line;
}

DataLine when(bool (*test)(const GearPair&), DataLine line) {
    line.condition.test = test;
    return line;
}

DataLine whenFlag(BoolField flag, bool expected, DataLine line) {
    line.condition.flag = flag;
    line.condition.expected = expected;
    return line;
}

DataLine thenRun(void (*after)(GearPair&), DataLine line) {
    line.after = after;
    return line;
}

// Appends one real line per field, each under the same condition.
void addReals(std::vector<DataLine>& layout, std::initializer_list<RealField> fields,
              bool (*test)(const GearPair&) = nullptr) {
    for (const RealField& field : fields)
        layout.push_back(when(test, realLine({field})));
}

// A value kept in one of two forms by a switch: the first when the switch is on, else the second.
void addEitherReal(std::vector<DataLine>& layout, BoolField flag, RealField on, RealField off,
                   bool (*test)(const GearPair&) = nullptr) {
    layout.push_back(when(test, whenFlag(flag, true, realLine({on}))));
    layout.push_back(when(test, whenFlag(flag, false, realLine({off}))));
}

// ---- Texts that index tables ----

constexpr std::array<std::string_view, 13> kMaterialTypes = {"St", "V",  "GGGp", "GGGb", "GTS", "GG", "GGGf",
                                                             "Eh", "IF", "NT",   "NV",   "NVc", "0"};
constexpr std::array<std::string_view, 3> kKHbetaMethods = {"primo", "bcal", "ISO_C"};
constexpr std::array<std::string_view, 3> kMethodCVariants = {"a", "b", "c"};
constexpr std::array<std::string_view, 6> kContactPositions = {"a", "b", "c",
                                                               "d", "e", "f"};       // ISO 6336-1 fig. 12
constexpr std::array<std::string_view, 5> kArrangements = {"a", "b", "c", "d", "e"}; // ISO 6336-1 fig. 13

// ---- Steps that follow reading a line ----

void oneLevel(GearPair& g) {
    g.p = 1;
}

// The required life follows from the spectrum's time axis.
void lifeFromSpectrum(GearPair& g) {
    double total = 0;
    if (g.cumulativeX) {
        total = g.spectrumX[g.p];
    } else {
        for (int level = 1; level <= g.p; ++level)
            total += g.spectrumX[level];
    }
    g.NL[1] = total;
    if (g.lifeInCycles) {
        if (g.z[2] != 0) g.NL[2] = wheelCycles(g, total);
    } else {
        g.NLh[1] = g.NLh[2] = g.NL[2] = total;
    }
}

// The loading keeps both viscosities by a linear rule between 40 °C and 50 °C.
void viscosityFrom50(GearPair& g) {
    g.nu40 = g.nu50 * 1.82411 - 9.3480569;
}
void viscosityFrom40(GearPair& g) {
    g.nu50 = (g.nu40 + 9.3480569) / 1.82411;
}

// KHbeta is given for direct input, and for the contact pattern unless its length is 0 (as the
// KHbeta dialog's bcal field decides); method C computes it.
void KHbetaGivenByMethod(GearPair& g) {
    g.KHbetaGiven = g.KHbetaMethod == "primo" || (g.KHbetaMethod == "bcal" && g.bcal != 0);
}

void singleHelixWhenUnset(GearPair& g) {
    if (g.doubleHelical < 0.1) g.doubleHelical = 1.0;
}

// ---- Conditions ----

bool oneLevelLoading(const GearPair& g) {
    return g.loadInputMethod == kOneLevelLoading;
}
bool spectrumLoading(const GearPair& g) {
    return g.loadInputMethod == kSpectrumLoading;
}
bool equivalentLoadInput(const GearPair& g) {
    return g.loadInputMethod == kEquivalentLoadInput;
}
bool notOneLevel(const GearPair& g) {
    return g.loadInputMethod > kOneLevelLoading;
}
bool approximateSpectrum(const GearPair& g) {
    return spectrumLoading(g) && g.spectrumMethod <= 2;
}
bool preciseSpectrumLoading(const GearPair& g) {
    return spectrumLoading(g) && g.spectrumMethod >= 3;
}
bool highestLevelStresses(const GearPair& g) {
    return preciseSpectrumLoading(g) || g.serviceLifeOn;
}
bool loadOnFirstLevel(const GearPair& g) {
    return g.ratioJMax || g.ratioMaxJ;
}
bool lifeForGivenSF(const GearPair& g) {
    return g.serviceLifeOn && g.lifeForGivenSF;
}
bool contactPattern(const GearPair& g) {
    return g.KHbetaMethod == "bcal";
}
bool methodC(const GearPair& g) {
    return g.KHbetaMethod == "ISO_C";
}
bool methodCDeformations(const GearPair& g) {
    return methodC(g) && g.methodCVariant == "c";
}
bool levelFactorsAsEntered(const GearPair& g) {
    return spectrumLoading(g) && g.noLevelFactors;
}

// ---- The blocks ----

std::vector<CharEntry> switchLine() {
    using G = GearPair;
    std::vector<CharEntry> c = {
        digitChar(&G::gearingType, kExternalGearing, kInternalGearing),
        digitChar(&G::loadInputMethod, kOneLevelLoading, kEquivalentLoadInput),
        flagChar(&G::awGiven),
        flagChar({&G::daGiven, 1}),
        flagChar({&G::daGiven, 2}),
        digitChar(&G::spectrumMethod, 1, 4),
        flagChar(&G::loadAsForce),
        flagChar(&G::lifeInCycles),
        flagChar(&G::absoluteY),
        flagChar(&G::ratioMaxJ),
        flagChar(&G::ratioJMax),
        flagChar(&G::ratioJMin),
        flagChar(&G::cumulativeX),
        flagChar({&G::FtFeEntered, 1}),
        flagChar({&G::FtFeEntered, 2}),
        flagChar({&G::FtHeEntered, 1}),
        flagChar({&G::FtHeEntered, 2}),
        flagChar(&G::fullPinion),
        flagChar(&G::fullWheel),
        flagChar(&G::directC),
        flagChar(&G::directJ),
        flagChar(&G::isoMred),
        flagChar({&G::fpTByGrade, 1}),
        flagChar({&G::fpTByGrade, 2}),
        flagChar({&G::fHbetaTByGrade, 1}),
        flagChar({&G::fHbetaTByGrade, 2}),
        flagChar({&G::ffalfaTByGrade, 1}),
        flagChar({&G::ffalfaTByGrade, 2}),
        flagChar({&G::methodCEntered, kCbetaEntered}),
        flagChar({&G::methodCEntered, kCIIIEntered}),
        flagChar(&G::KHbetaGiven),
        flagChar(&G::directKFalfa),
        flagChar(&G::directKHalfa),
        flagChar(&G::directKv),
        flagChar(&G::haibach),
        flagChar(&G::directKFbeta),
        flagChar({&G::directYF, 1}),
        flagChar({&G::directYF, 2}),
        flagChar({&G::directYS, 1}),
        flagChar({&G::directYS, 2}),
        flagChar({&G::directYSg, 1}),
        flagChar({&G::directYSg, 2}),
        flagChar({&G::directYN, 1}),
        flagChar({&G::directYN, 2}),
        flagChar({&G::directZN, 1}),
        flagChar({&G::directZN, 2}),
        flagChar(&G::directZB),
        flagChar(&G::directZD),
        flagChar({&G::directZLref, 1}),
        flagChar({&G::directZVref, 1}),
        flagChar({&G::directZRref, 1}),
        flagChar(&G::directZW2ref),
        flagChar(&G::directZW2stat),
        flagChar(&G::viscosityAt50),
        flagChar({&G::directYdeltarelTref, 1}),
        flagChar({&G::directYdeltarelTst, 1}),
        flagChar({&G::directYdeltarelTref, 2}),
        flagChar({&G::directYdeltarelTst, 2}),
        flagChar({&G::directYRrelTref, 1}),
        flagChar({&G::directYRrelTref, 2}),
        flagChar({&G::directYXref, 1}),
        flagChar({&G::directYXref, 2}),
        flagChar({&G::directZLref, 2}),
        flagChar({&G::directZVref, 2}),
        flagChar(&G::serviceLifeOn),
        flagChar({&G::directZRref, 2}),
        flagChar({&G::directYMref, 2}),
        flagChar({&G::directYMstat, 1}),
        flagChar({&G::directYMstat, 2}),
        flagChar(&G::kvByIsoC),
    };
    for (int input = kFshEntered; input <= kFbeEntered; ++input)
        c.push_back(flagChar({&G::methodCEntered, input}));
    c.push_back(flagChar(&G::noLevelFactors));
    return c;
}

// Lines 3 to 48: geometry and material numbers, pinion before wheel.
void addNumbers(std::vector<DataLine>& layout) {
    using G = GearPair;
    addReals(layout, {{&G::z, 1},
                      {&G::z, 2},
                      &G::mn,
                      &G::Alfan,
                      &G::Beta,
                      {&G::x, 1},
                      {&G::x, 2},
                      &G::aw,
                      {&G::da, 1},
                      {&G::da, 2}});
    using Pair = PerGear<double> G::*;
    for (Pair pair :
         std::initializer_list<Pair>{&G::haPStar, &G::caPStar, &G::RofPStar, &G::SigmaFlim, &G::SigmaHlim,
                                     &G::hardness, &G::coreHardness, &G::Rm, &G::Re, &G::RzH, &G::RzF, &G::E,
                                     &G::Ny, &G::ro_steel, &G::NHlim, &G::NFlim, &G::qH, &G::qF})
        addReals(layout, {{pair, 1}, {pair, 2}});
}

void addMaterials(std::vector<DataLine>& layout) {
    using G = GearPair;
    layout.push_back(charLine({flagChar({&G::pittingAllowed, 1}), flagChar({&G::pittingAllowed, 2})}));
    addReals(layout, {{&G::qH_, 1}, {&G::qH_, 2}, {&G::qF_, 1}, {&G::qF_, 2}},
             [](const GearPair& g) { return g.haibach; });
    layout.push_back(textLine({&G::materialType, 1}, kMaterialTypes));
    layout.push_back(textLine({&G::materialType, 2}, kMaterialTypes));
    using Texts = PerGear<std::string> G::*;
    for (Texts pair :
         std::initializer_list<Texts>{&G::materialDesignation, &G::materialForm, &G::hardnessUnit})
        for (int gear : {1, 2})
            layout.push_back(textLine({pair, gear}));
    layout.push_back(
        when([](const GearPair& g) { return g.materialType[1] != "0"; }, textLine({&G::qualityGrade, 1})));
    layout.push_back(
        when([](const GearPair& g) { return g.materialType[2] != "0"; }, textLine({&G::qualityGrade, 2})));
}

// The required life, in cycles or hours by lifeInCycles.
void addRequiredLife(std::vector<DataLine>& layout, bool (*test)(const GearPair&)) {
    using G = GearPair;
    for (int gear : {1, 2})
        addEitherReal(layout, &G::lifeInCycles, {&G::NL, gear}, {&G::NLh, gear}, test);
}

void addLoading(std::vector<DataLine>& layout) {
    using G = GearPair;
    addEitherReal(layout, &G::loadAsForce, &G::Ftjm, &G::Tjm, oneLevelLoading);
    addReals(layout, {&G::n1}, oneLevelLoading);
    addRequiredLife(layout, oneLevelLoading);
    addReals(layout, {{&G::R, 1}, {&G::R, 2}}, oneLevelLoading);
    layout.push_back(thenRun(oneLevel, when(oneLevelLoading, realLine({&G::KA}))));

    addReals(layout, {&G::n1}, equivalentLoadInput);
    addRequiredLife(layout, equivalentLoadInput);
    addReals(layout, {{&G::R, 1}, {&G::R, 2}}, equivalentLoadInput);

    addEitherReal(layout, &G::loadAsForce, &G::Ftjm, &G::Tjm, approximateSpectrum);
    addReals(layout, {&G::n1, {&G::R, 1}, {&G::R, 2}, &G::KA}, spectrumLoading);
    DataLine count = when(spectrumLoading, integerLine({&G::p}, 1, kMaxLevels));
    count.leadingBlank = true;
    layout.push_back(count);
    layout.push_back(thenRun(
        lifeFromSpectrum, when(spectrumLoading, levelLines({&G::spectrumY, &G::spectrumX, &G::levelSpeed}))));
}

void addEquivalentValues(std::vector<DataLine>& layout) {
    using G = GearPair;
    for (int gear : {1, 2}) {
        addEitherReal(layout, &G::loadAsForce, {&G::FtFe, gear}, {&G::TFe, gear}, notOneLevel);
        addEitherReal(layout, &G::loadAsForce, {&G::FtHe, gear}, {&G::THe, gear}, notOneLevel);
    }
    addReals(layout, {{&G::SigmaFekv, 1}, {&G::SigmaHekv, 1}, {&G::SigmaFekv, 2}, {&G::SigmaHekv, 2}},
             preciseSpectrumLoading);
    for (int gear : {1, 2}) {
        layout.push_back(
            when(highestLevelStresses, realLine({RealField::highestLevel(&G::levelSigmaF, gear)})));
        layout.push_back(
            when(highestLevelStresses, realLine({RealField::highestLevel(&G::levelSigmaH, gear)})));
    }
    addEitherReal(layout, &G::loadAsForce, &G::Ftmax, &G::Tmax, loadOnFirstLevel);
    addEitherReal(layout, &G::loadAsForce, &G::Ftmin, &G::Tmin,
                  [](const GearPair& g) { return g.ratioJMin; });
}

void addServiceLife(std::vector<DataLine>& layout) {
    using G = GearPair;
    auto on = [](const GearPair& g) { return g.serviceLifeOn; };
    layout.push_back(when(on, charLine({flagChar(&G::lifeForGivenSF)})));
    layout.push_back(when(on, charLine({flagChar(&G::sfForGivenLife)})));
    addReals(layout, {{&G::SFreq, 1}, {&G::SHreq, 1}, {&G::SFreq, 2}, {&G::SHreq, 2}}, on);
    addReals(layout, {{&G::LF, 1}, {&G::LH, 1}, {&G::LF, 2}, {&G::LH, 2}}, lifeForGivenSF);
    layout.push_back(when(on, levelLines({&G::KHbetaLevel, &G::KHalfaLevel, &G::KFalfaLevel, &G::KvLevel})));
    layout.push_back(
        when(on, realLine({&G::KHbetaekv, &G::KFbetaekv, &G::KHalfaekv, &G::KFalfaekv, &G::Kvekv})));
}

void addDimensionsAndAccuracy(std::vector<DataLine>& layout) {
    using G = GearPair;
    using Pair = PerGear<double> G::*;
    for (Pair pair : std::initializer_list<Pair>{&G::faceWidth, &G::bs, &G::sR, &G::sd, &G::dh})
        addReals(layout, {{pair, 1}, {pair, 2}});
    addReals(layout, {&G::wheelOffset});
    layout.push_back(whenFlag(&G::directC, true, realLine({&G::cPrime})));
    for (int gear : {1, 2})
        layout.push_back(whenFlag(&G::directJ, true, realLine({{&G::J, gear}})));
    layout.push_back(integerLine({{&G::IT, 1}, {&G::IT, 2}}, 1, 11)); // ISO 1328-1 grades
    struct Deviation {
        PerGear<double> G::*byGrade;
        PerGear<double> G::*measured;
        PerGear<bool> G::*flag;
    };
    const Deviation deviations[] = {{&G::fpb, &G::fpTact, &G::fpTByGrade},
                                    {&G::fHbetaT, &G::fHbetaTact, &G::fHbetaTByGrade},
                                    {&G::ffalfaT, &G::ffalfaTact, &G::ffalfaTByGrade}};
    for (bool byGrade : {true, false})
        for (const Deviation& d : deviations)
            for (int gear : {1, 2})
                layout.push_back(
                    whenFlag({d.flag, gear}, byGrade, realLine({{byGrade ? d.byGrade : d.measured, gear}})));
}

void addFaceLoad(std::vector<DataLine>& layout) {
    using G = GearPair;
    layout.push_back(textLine(&G::KHbetaMethod, kKHbetaMethods));
    DataLine bcal = when(contactPattern, realLine({&G::bcal}));
    bcal.fixed41 = true;
    layout.push_back(bcal);
    layout.push_back(when(methodC, textLine(&G::methodCVariant, kMethodCVariants)));
    layout.push_back(when(methodC, textLine(&G::contactPosition, kContactPositions)));
    layout.push_back(when(methodC, textLine(&G::arrangement, kArrangements)));
    layout.push_back(when(methodC, textLine(&G::contactInfluence)));
    addReals(layout, {&G::s1, &G::l1, &G::dsh1}, methodC);
    layout.push_back(when(methodC, integerLine({&G::helixModification}, 1, 6))); // ISO 6336-1 tab. 8
    addReals(layout, {&G::cIII, &G::cbeta, &G::bred}, methodC);
    addReals(layout, {&G::fsh, &G::fma, &G::fsh2, &G::fca, &G::fbe}, methodCDeformations);
}

void addDirectValues(std::vector<DataLine>& layout) {
    using G = GearPair;
    struct Direct {
        BoolField flag;
        RealField value;
    };
    const Direct directs[] = {
        {&G::directKFalfa, &G::KFalfa},
        {&G::directKHalfa, &G::KHalfa},
        {&G::KHbetaGiven, &G::KHbeta},
        {&G::directKv, &G::Kv},
        {&G::directKFbeta, &G::KFbeta},
        {{&G::directYF, 1}, {&G::YF, 1}},
        {{&G::directYF, 2}, {&G::YF, 2}},
        {{&G::directYS, 1}, {&G::YS, 1}},
        {{&G::directYS, 2}, {&G::YS, 2}},
        {{&G::directYSg, 1}, {&G::YSg, 1}},
        {{&G::directYSg, 2}, {&G::YSg, 2}},
        {{&G::directYN, 1}, {&G::YN, 1}},
        {{&G::directYN, 2}, {&G::YN, 2}},
        {{&G::directZN, 1}, {&G::ZN, 1}},
        {{&G::directZN, 2}, {&G::ZN, 2}},
        {&G::directZB, &G::ZB},
        {&G::directZD, &G::ZD},
        {{&G::directZLref, 1}, {&G::ZLref, 1}},
        {{&G::directZVref, 1}, {&G::ZVref, 1}},
        {{&G::directZRref, 1}, {&G::ZRref, 1}},
        {&G::directZW2ref, &G::ZW2ref},
        {&G::directZW2stat, &G::ZW2stat},
        {{&G::directYdeltarelTref, 1}, {&G::YdeltarelTref, 1}},
        {{&G::directYdeltarelTref, 2}, {&G::YdeltarelTref, 2}},
        {{&G::directYdeltarelTst, 1}, {&G::YdeltarelTst, 1}},
        {{&G::directYdeltarelTst, 2}, {&G::YdeltarelTst, 2}},
        {{&G::directYRrelTref, 1}, {&G::YRrelTref, 1}},
        {{&G::directYRrelTref, 2}, {&G::YRrelTref, 2}},
        {{&G::directYXref, 1}, {&G::YXref, 1}},
        {{&G::directYXref, 2}, {&G::YXref, 2}},
        {{&G::directZLref, 2}, {&G::ZLref, 2}},
        {{&G::directZVref, 2}, {&G::ZVref, 2}},
        {{&G::directZRref, 2}, {&G::ZRref, 2}},
        {{&G::directYMref, 2}, {&G::YMref, 2}},
        {{&G::directYMstat, 1}, {&G::YMstat, 1}},
        {{&G::directYMstat, 2}, {&G::YMstat, 2}},
    };
    for (const Direct& d : directs)
        layout.push_back(whenFlag(d.flag, true, realLine({d.value})));
    // Only now, so that the KHbeta line above exists by the KHbetaGiven of the switch line, under
    // which it was written.
    layout.push_back(step(KHbetaGivenByMethod));
}

void addLastInputs(std::vector<DataLine>& layout) {
    using G = GearPair;
    addReals(layout, {{&G::tg, 1}, {&G::tg, 2}, {&G::Rog, 1}, {&G::Rog, 2}});
    layout.push_back(thenRun(viscosityFrom50, whenFlag(&G::viscosityAt50, true, realLine({&G::nu50}))));
    layout.push_back(thenRun(viscosityFrom40, whenFlag(&G::viscosityAt50, false, realLine({&G::nu40}))));
    addDirectValues(layout);
    layout.push_back(thenRun(
        levelLoadFactorProducts,
        when(levelFactorsAsEntered,
             levelLines({&G::KHbetaLevel, &G::KHalfaLevel, &G::KFalfaLevel, &G::KvLevel, &G::KFbetaLevel}))));
    addReals(layout, {{&G::ca, 1}, {&G::ca, 2}, {&G::cf, 1}, {&G::cf, 2}});
    layout.push_back(thenRun(singleHelixWhenUnset, realLine({&G::doubleHelical})));
    addReals(layout, {&G::fZCa, {&G::Wk, 1}, {&G::Wk, 2}});
    for (int gear : {1, 2})
        layout.push_back(integerLine({{&G::zW, gear}}, 0, 127));
    addReals(layout, {{&G::spr, 1}, {&G::spr, 2}});
}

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
    return layout;
}

} // namespace

const std::vector<DataLine>& dataFileLayout() {
    static const std::vector<DataLine> layout = buildLayout();
    return layout;
}

bool conditionHolds(const Condition& condition, const GearPair& g) {
    if (condition.test && !condition.test(g)) return false;
    return !condition.flag || condition.flag->in(g) == condition.expected;
}

} // namespace gearcap
