// Axis titles, legend and caption of the courses window.
#include "presentation/course_legend.h"

#include "base/number_text.h"
#include "presentation/courses.h"

namespace gearcap {

namespace {

// The symbols that name one case: "F" or "H" for the stress kind, "1" or "2" for the gear.
struct CaseNames {
    // Used as the first part of each symbol below; the load letter is drawn separately by the
    // callers.
    std::string kind;
    std::string gear;
    Ink ink;

    std::string index() const { return kind + gear; }              // "F1"
    std::string limit() const { return kind + "lim" + gear; }      // "Flim1"
    std::string equivalent() const { return kind + "e" + gear; }   // "Fe1"
    std::string reference() const { return kind + "Pref" + gear; } // "FPref1"
    // The index of a load: "tFe1" and "tFPref1" for forces, "Fe1" and "FPref1" for torques.
    static std::string ofLoad(bool forces, const std::string& index) { return forces ? "t" + index : index; }
};

// The result is filled by position, so its order must follow the fields of CaseNames. Bending on
// the pinion gives "F", "1" and the pinion's ink.
CaseNames caseNames(const GearPair& g) {
    const LoadCase c = g.decisiveCase;
    const int gear = caseGear(c);
    return {caseKind(c) == StressKind::Bending ? "F" : "H", std::to_string(gear),
            gear == 1 ? Ink::Pinion : Ink::Wheel};
}

// Each call appends one item, and its last member, false, leaves the text unclipped. A symbol with
// an index takes two calls, a larger letter and then a smaller index to its lower right.
void text(Picture& picture, int x, int y, std::string content, int size, Ink ink, Face face = Face::Courier) {
    picture.items.push_back({PictureText{{x, y}, std::move(content), face, size, ink}, false});
}

// A value written directly after "=": one decimal and no leading blanks unless `decimals` says.
std::string value(double v, const char* unit, int decimals = 1) {
    // The zero width keeps the number next to the sign: 12.34 with " [Nm]" reads "=12.3 [Nm]".
    return "=" + fixed(v, 0, decimals) + unit;
}

const char* loadUnit(const GearPair& g) {
    return g.loadAsForce ? " [N]" : " [Nm]";
}
const char* const kSigma = "σ";

// The load at which the stress of case c reaches its reference permissible stress.
double referenceLoad(const GearPair& g, LoadCase c) {
    // The arrays are indexed by gear number, 1 for the pinion and 2 for the wheel.
    const int gear = caseGear(c);
    if (caseKind(c) == StressKind::Bending) return g.loadAsForce ? g.FtFPref[gear] : g.TFPref[gear];
    return g.loadAsForce ? g.FtHPref[gear] : g.THPref[gear];
}

} // namespace

// Positions are fixed, not measured from the text, so a longer symbol or another size means moving
// its neighbours by hand. The symbols take the ink of the decisive case's gear; both "log" marks
// stay plain.
void addAxisTitles(const GearPair& g, SpectrumForm form, Picture& picture) {
    const CaseNames names = caseNames(g);
    text(picture, 590, 376, "log", 12, Ink::Plain);
    text(picture, 4, 0, "log", 12, Ink::Plain);
    const char* cycles = form == SpectrumForm::Class ? "n" : form == SpectrumForm::Cumulative ? "N" : "n,N";
    text(picture, 628, 376, cycles, 12, names.ink);
    // The vertical axis carries a stress in the precise methods and a load in the approximate
    // ones. The force symbol needs an extra "t", hence its F starts further left than the T of a
    // torque.
    if (preciseMethod(g)) {
        text(picture, 4, 13, kSigma, 16, names.ink, Face::Symbol);
    } else if (g.loadAsForce) {
        text(picture, 0, 13, "F", 14, names.ink);
        text(picture, 10, 26, "t", 12, names.ink);
    } else {
        text(picture, 7, 13, "T", 14, names.ink);
    }
    text(picture, 334, 369, "N", 14, names.ink);
    text(picture, 20, 26, names.index(), 10, names.ink);
    text(picture, 349, 375, names.limit(), 10, names.ink);
}

// The load stands at the left and the stress, or cycles and factor, at the right, in up to two
// rows. Each row is a letter, its index and then the value in plain ink, so a change of one
// position usually affects all three.
void addLegend(const GearPair& g, Picture& picture) {
    const LoadCase c = g.decisiveCase;
    const CaseNames names = caseNames(g);
    const int gear = caseGear(c);
    const bool bending = caseKind(c) == StressKind::Bending;
    const bool forces = g.loadAsForce;
    const std::string letter = forces ? "F" : "T";
    const bool oneLevel = oneLevelLoading(g);

    text(picture, 298, 9, letter, 14, names.ink);
    // A single level has no equivalent load, so its index is "jm". Otherwise the index for forces,
    // such as "tFe1", is one letter longer than "Fe1" and starts two units further left.
    if (oneLevel)
        text(picture, 312, 16, "jm", 10, names.ink);
    else
        text(picture, forces ? 310 : 312, 16, names.ofLoad(forces, names.equivalent()), 10, names.ink);
    text(picture, 342, 10, value(equivalentLoad(g, c), loadUnit(g)), 12, Ink::Plain);

    if (preciseMethod(g)) {
        // With one level the reference load is left out, but the reference stress further down is
        // still shown.
        if (!oneLevel) {
            text(picture, forces ? 275 : 279, 39, letter, 14, names.ink);
            text(picture, forces ? 285 : 291, 46, names.ofLoad(forces, names.reference()), 10, names.ink);
            text(picture, 342, 40, value(referenceLoad(g, c), loadUnit(g)), 12, Ink::Plain);
        }
        // The stress must agree with the index written beside it: the plain stress of the gear for
        // one level, the equivalent stress for a spectrum or an equivalent load.
        const double sigma = oneLevel ? (bending ? g.SigmaF[gear] : g.SigmaH[gear])
                                      : (bending ? g.SigmaFekv[gear] : g.SigmaHekv[gear]);
        text(picture, 491, 2, kSigma, 16, names.ink, Face::Symbol);
        text(picture, 507, 18, oneLevel ? names.index() : names.equivalent(), 10, names.ink);
        text(picture, 540, 10, value(sigma, " [MPa]"), 12, Ink::Plain);
        text(picture, 474, 30, kSigma, 16, names.ink, Face::Symbol);
        text(picture, 489, 46, names.reference(), 10, names.ink);
        text(picture, 540, 40, value(g.course.sigmaRef, " [MPa]"), 12, Ink::Plain);
    } else {
        // Without a course there is no stress to compare, so these methods show the equivalent
        // cycles and the factor KA. The factor gets three decimals instead of the usual one.
        text(picture, 491, 10, "N", 14, names.ink);
        text(picture, 505, 16, names.equivalent(), 10, names.ink);
        text(picture, 532, 10, "=" + formatWindowCycles(bending ? g.NaFekv[gear] : g.NaHekv[gear]), 12,
             Ink::Plain);
        text(picture, 496, 38, "K", 14, names.ink);
        text(picture, 510, 46, "A", 10, names.ink);
        text(picture, 532, 40, value(bending ? g.KaFekv[gear] : g.KaHekv[gear], "", 3), 12, Ink::Plain);
    }
}

// The tests run from the most specific to the most general and the first match wins, so their
// order decides the text.
std::string coursesCaption(const GearPair& g) {
    const bool miner = g.spectrumMethod == SpectrumMethod::Miner;
    // An open service life dialog takes precedence over the kind of loading, but only for a
    // precise method; an approximate one falls through to its own caption below.
    if (g.serviceLifeDialogOpen && preciseMethod(g))
        return std::string("Calculation ") + (g.lifeForGivenSF ? "of service life" : "of a safety factor") +
               (miner ? " by Miner's hypothesis" : " by Haibach's hypothesis");
    if (equivalentLoadInput(g)) return "Direct input of an equivalent load";
    if (g.spectrumMethod == SpectrumMethod::ApproximateHaibach)
        return "Approximate calculation of an equivalent load and a factor Ka by ISO 6336/6 - fig. A.3";
    if (g.spectrumMethod == SpectrumMethod::ApproximateMiner)
        return "Approximate calculation of an equivalent load and a factor Ka by ISO 6336/6 - equation A.2";
    // Both approximate methods have returned by now, so "not Miner" can be read as Haibach.
    const char* hypothesis = miner ? "Miner" : "Haibach";
    if (spectrumLoading(g))
        return std::string("Precise calculation of an equivalent load and stress by ") + hypothesis;
    return std::string("Calculation by ") + hypothesis;
}

} // namespace gearcap
