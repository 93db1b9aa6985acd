// The S-N plot: grid and axes first, then the course, the working point, the levels and the
// legend below the plot area, where no label meets a line of the plot.
#include "presentation/course_picture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "geometry/gear_cycles.h"
#include "loading/damage.h"
#include "presentation/courses.h"
#include "presentation/sn_course.h"

namespace gearcap {

namespace {

// The plot area is 580 wide and 290 high. Vertical positions grow downwards, so kTop is the
// smaller number and high stresses lie near it.
constexpr int kLeft = 80;
constexpr int kRight = 660;
constexpr int kTop = 40;
constexpr int kBottom = 330;
// Seven rows are four from courseLegend, two for the spectrum forms and one for overloads. The
// seventh starts at 372 + 6 * 17 = 474, so an added row or a larger pitch must be checked against
// kCoursesHeight.
constexpr int kLegendTop = 372;
constexpr int kLegendRow = 17; // seven rows at most end above the picture's foot
constexpr int kLabelSize = 8;
constexpr int kTitleSize = 9;
constexpr double kStressMargin = 1.1;
// These two widen the cycle axis of the precise methods: coursePlotScale adds Nstat / 10 and Nlim
// * 100 to the values that the range must hold, so that both the static part and the part beyond
// the knee are visible.
constexpr double kDecadeBelowStatic = 10;
constexpr double kDecadesBeyondKnee = 100;
// The room of one decade label ("10¹⁵") with a gap to the next.
constexpr int kDecadeLabelRoom = 34;

std::string stressText(double sigma) {
    return fixed(sigma, 1, 1) + " MPa";
}

std::string loadText(const GearPair& g, double load) {
    return fixed(load, 1, 1) + (g.loadAsForce ? " N" : " N·m");
}

std::string cyclesText(double N) {
    std::string text = formatWindowCycles(N);
    // Leading blanks are removed because the number follows "= " in a sentence. For a text of
    // blanks only, find_first_not_of returns npos and erase empties the string.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// The symbols of one case as the reports print them: "σF1", "σHP2", "eq" for the equivalent values.
struct CaseSymbols {
    std::string stress;      // σF1, σF1eq
    std::string permissible; // σFP1
    std::string kneeCycles;  // NFlim1
    std::string exponent;    // qF_1
    std::string cycles;      // NL1, NF1eq
    std::string load;        // Tjm, TFe1, FtFe1
    std::string ka;          // KAF1 of the approximate methods
};

// Builds all symbols once for the decisive case, so that axis title and legend agree. Wheel
// bending under a spectrum, calculated precisely with torques, gives "σF2eq", "σFP2", "NF2eq" and
// "TFe2".
CaseSymbols caseSymbols(const GearPair& g, LoadCase c) {
    const std::string kind = caseKind(c) == StressKind::Bending ? "F" : "H";
    const std::string gear = std::to_string(caseGear(c));
    const bool oneLevel = oneLevelLoading(g);
    const std::string form = g.loadAsForce ? "Ft" : "T";
    // "NL" remains for one level and for a directly entered equivalent load. The approximate
    // methods are tested before the spectrum because they have a symbol of their own, such as
    // "NFe1", whatever the loading.
    std::string cycles = "NL" + gear;
    if (approximateMethod(g))
        cycles = "N" + kind + "e" + gear;
    else if (spectrumLoading(g))
        cycles = "N" + kind + gear + "eq";
    // The values are matched to the fields of CaseSymbols by position; all are strings, so a
    // swapped pair would compile and mislabel the drawing.
    return {"σ" + kind + gear + (oneLevel ? "" : "eq"),
            "σ" + kind + "P" + gear,
            "N" + kind + "lim" + gear,
            "q" + kind + "_" + gear,
            cycles,
            form + (oneLevel ? "jm" : kind + "e" + gear),
            "KA" + kind + gear};
}

// The level cycles of the case's gear (the spectrum's are the pinion's).
Levels<double, RisingOrder> gearCycles(const GearPair& g, int gear,
                                       const Levels<double, RisingOrder>& pinion) {
    // The pinion's levels are returned as they are. For the wheel only levels 1 to levelCount are
    // converted, and entries outside them keep the pinion's values.
    Levels<double, RisingOrder> cycles = pinion;
    if (gear == 2)
        for (int k = 1; k <= levelCount(g); ++k)
            cycles[k] = wheelCycles(g, pinion[k]);
    return cycles;
}

bool drawsClass(SpectrumForm form) {
    return form != SpectrumForm::Cumulative;
}
// Besides the form, the first level must carry a load. The scale, the marks, the legend and the
// overload check all ask this function, so they leave the cumulative spectrum out together.
bool drawsCumulative(const GearPair& g, SpectrumForm form) {
    return form != SpectrumForm::Class && g.course.levelStress[1] > 0;
}

// Maps the logarithmic share of `value` in the range to a distance from `from` to `to`. For a
// range of 1e3 to 1e7, N = 1e5 has the share 2 / 4 = 0.5 and lies at x = 80 + 290 = 370. A `to`
// smaller than `from` turns the axis round, as the stress axis needs.
int position(double value, const LogRange& range, int from, int to) {
    const double share = std::log10(value / range.low) / std::log10(range.high / range.low);
    // A negative value has no logarithm and gives NaN, which neither clamp nor lround can turn
    // into a usable position.
    if (std::isnan(share)) return from;
    // Zero gives minus infinity, so the share is limited before it is rounded to an int. The
    // limits reach one full axis length past either end, so that a line towards a point moderately
    // outside keeps its slope and is cut by the clip area.
    return from + static_cast<int>(std::lround(std::clamp(share, -1.0, 2.0) * (to - from)));
}

// The stress labels: 1, 2 and 5 times the powers of ten while they fit above each other, else the
// powers of ten.
std::vector<double> stressLabels(const LogRange& range) {
    std::vector<double> labels = digitLabels(range);
    // The labels need their line height plus a gap of 2 each within 290 units. At a line height of
    // 12, 20 labels need 280 and fit, while 21 need 294 and fall back to the powers of ten.
    if (static_cast<int>(labels.size()) * (textLineHeight(kLabelSize) + 2) <= kBottom - kTop) return labels;
    labels.clear();
    // Powers of ten outside the range are dropped, since their labels would stand above or below
    // the axis.
    for (double S : decadeLines(range))
        if (S >= range.low && S <= range.high) labels.push_back(S);
    return labels;
}

// Collects the items of one picture from the pair's finished results. It holds references to the
// pair and its course data, so the pair must outlive it, and draw() may run only once because it
// moves the picture out.
class CourseDrawing {
  public:
    // Members are initialised in the order of their declaration, not of this list. case_ must stay
    // declared before gear_, and gear_ before the two cycle arrays, because the later ones are
    // computed from the earlier.
    CourseDrawing(const GearPair& g, SpectrumForm form)
        : g_(g), c_(g.course), form_(form), case_(g.decisiveCase), gear_(caseGear(case_)),
          symbols_(caseSymbols(g, case_)), scale_(coursePlotScale(g, form)), point_(workingPointOf(g, case_)),
          classCycles_(gearCycles(g, gear_, g.Nr)), cumulativeCycles_(gearCycles(g, gear_, g.Ncum)) {
        picture_.width = kCoursesWidth;
        picture_.height = kCoursesHeight;
        picture_.clipTopLeft = {kLeft, kTop};
        picture_.clipBottomRight = {kRight + 1, kBottom + 1};
    }

    Picture draw() {
        // Items are appended from back to front: the grid comes first so that the course, the
        // working point and the levels cover it.
        grid();
        frame();
        axisTitles();
        if (preciseMethod(g_))
            course();
        else
            line({x(c_.Nlim), kTop}, {x(c_.Nlim), kBottom}, Ink::Plain, 1, true);
        if (pointShown()) workingPoint();
        if (spectrumLoading(g_)) {
            // The class spectrum gets large thin circles and the cumulative one small thick ones,
            // so that both can be told apart when drawn together. legend() repeats these diameters
            // and widths for its samples and must change with them.
            if (drawsClass(form_)) levels(classCycles_, 8, 1);
            if (drawsCumulative(g_, form_)) levels(cumulativeCycles_, 5, 4);
        }
        legend();
        // The move is needed because picture_ is a member, which a plain return would copy.
        return std::move(picture_);
    }

  private:
    int x(double N) const { return scale_.x(N); }
    int y(double S) const { return scale_.y(S); }

    Ink gearInk() const { return gear_ == 1 ? Ink::Pinion : Ink::Wheel; }

    // Lines are clipped to the plot area by default. The frame and the legend's samples switch
    // this off, the samples because they lie below that area.
    void line(PicturePoint from, PicturePoint to, Ink ink, int width = 1, bool dotted = false,
              bool clipped = true) {
        picture_.items.push_back({PictureLine{from, to, ink, width, dotted}, clipped});
    }
    void circle(PicturePoint centre, int diameter, Ink ink, int width, bool clipped = true) {
        picture_.items.push_back({PictureCircle{centre, diameter, ink, width}, clipped});
    }
    // Not clipped, since the axis labels, titles and legend texts stand outside the plot area.
    void text(PicturePoint at, std::string content, Align align, int size = kLabelSize) {
        picture_.items.push_back(
            {PictureText{at, std::move(content), Face::Sans, size, Ink::Plain, align}, false});
    }

    // Decades of load cycles as powers of ten, every one while they fit side by side.
    void grid() {
        const std::vector<double> decades = decadeLines(scale_.cycles);
        const int count = static_cast<int>(decades.size());
        // Rounds the needed room up to whole plot widths, which gives the interval between labels.
        // 17 decades need 578 of 580 and keep every label; 20 need 680, so the step is 2 and every
        // second decade is labelled. The grid line of each decade is drawn in any case.
        const int step = std::max(1, (count * kDecadeLabelRoom + (kRight - kLeft) - 1) / (kRight - kLeft));
        for (int k = 0; k < count; ++k) {
            const double N = decades[k];
            line({x(N), kTop}, {x(N), kBottom}, Ink::Grid);
            if (k % step == 0) text({x(N), kBottom + 8}, powerOfTenText(N), Align::Centre);
        }
        for (double S : digitLines(scale_.stress))
            line({kLeft, y(S)}, {kRight, y(S)}, Ink::Grid);
        for (double S : stressLabels(scale_.stress))
            text({kLeft - 6, y(S) - 7}, gridValueText(S), Align::Right);
    }

    void frame() {
        line({kLeft, kTop}, {kRight, kTop}, Ink::Plain, 1, false, false);
        line({kRight, kTop}, {kRight, kBottom}, Ink::Plain, 1, false, false);
        line({kRight, kBottom}, {kLeft, kBottom}, Ink::Plain, 1, false, false);
        line({kLeft, kBottom}, {kLeft, kTop}, Ink::Plain, 1, false, false);
    }

    void axisTitles() {
        std::string vertical;
        // The title must name what point_.S and the level values stand for: loads in the
        // approximate methods, stresses in the precise ones.
        if (approximateMethod(g_)) {
            vertical = g_.loadAsForce ? "Tangential force Ft of the levels and the equivalent load [N]"
                                      : "Pinion torque T of the levels and the equivalent load [N·m]";
        } else {
            vertical = caseKind(case_) == StressKind::Bending ? "Tooth root stress " : "Contact stress ";
            vertical += symbols_.stress + ", permissible stress " + symbols_.permissible + " [MPa]";
        }
        text({kLeft, kTop - 20}, vertical, Align::Left, kTitleSize);
        text({(kLeft + kRight) / 2, kBottom + 24}, "Load cycles N", Align::Centre, kTitleSize);
    }

    PicturePoint knee() const { return {x(c_.Nlim), y(c_.sigmaRef)}; }

    // Both axes are logarithmic, where a power law is a straight line, so each branch of the
    // course needs only its two end points. The dotted static limit runs over the full width, and
    // the solid course follows it up to Nstat.
    void course() {
        line({kLeft, y(c_.sigmaStat)}, {kRight, y(c_.sigmaStat)}, Ink::Plain, 1, true);
        const PicturePoint staticEnd{x(c_.Nstat), y(c_.sigmaStat)};
        line({kLeft, staticEnd.y}, staticEnd, Ink::Plain, 2);
        // A static limit below the bend (smooth flanks) meets the course between the bend and the knee.
        if (pittingBend(g_, case_) && c_.sigmaPit < c_.sigmaStat) {
            const PicturePoint bend{x(kPittingKnee), y(c_.sigmaPit)};
            line(staticEnd, bend, Ink::Plain, 2);
            line(bend, knee(), Ink::Plain, 2);
        } else {
            line(staticEnd, knee(), Ink::Plain, 2);
        }
        // The upper end of the cycle range lies exactly at kRight. coursePlotScale puts the stress
        // at this same end among the values of the stress axis, so the last branch stays within
        // the plot.
        const double end = scale_.cycles.high;
        line(knee(), {kRight, y(stressBeyondKnee(c_, hypothesis(g_), end))}, Ink::BeyondKnee, 2);
    }

    double safetyFactor() const {
        return caseKind(case_) == StressKind::Bending ? g_.SF[gear_] : g_.SH[gear_];
    }
    // Zero or negative values have no place on logarithmic axes. The mark, its legend row and the
    // overload check all depend on this test.
    bool pointShown() const { return point_.N > 0 && point_.S > 0; }
    // Only a course tells an overload: the approximate methods draw loads.
    bool pointOverloaded() const { return preciseMethod(g_) && !(safetyFactor() > 1); }
    Ink pointInk() const { return pointOverloaded() ? Ink::Overload : gearInk(); }

    void workingPoint() { circle({x(point_.N), y(point_.S)}, 9, pointInk(), 2); }

    // The cycles are passed in because one level stress is compared at two places: a level can lie
    // below the course at its own cycles and above it at the larger cumulative ones.
    bool levelOverloaded(const Levels<double, RisingOrder>& cycles, int k) const {
        return preciseMethod(g_) && levelAboveCourse(c_, c_.levelStress[k], cycles[k]);
    }

    // A level without cycles or load has no place on the logarithmic axes.
    void levels(const Levels<double, RisingOrder>& cycles, int diameter, int width) {
        // Tells whether `previous` holds the level just before. A skipped level resets it, so no
        // line bridges the gap: without level 3, level 2 is not joined to level 4.
        bool joined = false;
        PicturePoint previous{};
        for (int k = 1; k <= levelCount(g_); ++k) {
            if (!(cycles[k] > 0 && c_.levelStress[k] > 0)) {
                joined = false;
                continue;
            }
            const PicturePoint at{x(cycles[k]), y(c_.levelStress[k])};
            const Ink ink = levelOverloaded(cycles, k) ? Ink::Overload : gearInk();
            // The connecting line takes the ink of the level it leads to, so it is red when that
            // level is overloaded.
            if (joined) line(previous, at, ink);
            circle(at, diameter, ink, width);
            previous = at;
            joined = true;
        }
    }

    // Repeats the conditions under which draw() paints the working point and each spectrum form,
    // so an overload in a form that is not drawn does not call for the red legend row. A new kind
    // of mark must be added to both.
    bool anyOverload() const {
        if (pointShown() && pointOverloaded()) return true;
        if (!spectrumLoading(g_)) return false;
        for (int k = 1; k <= levelCount(g_); ++k)
            if ((drawsClass(form_) && levelOverloaded(classCycles_, k)) ||
                (drawsCumulative(g_, form_) && levelOverloaded(cumulativeCycles_, k)))
                return true;
        return false;
    }

    // One legend row: its sample (a stroke or a mark) and its text.
    struct LegendSample {
        Ink ink;
        // Thickness of the stroke, or of the circle's outline when `mark` is set.
        int width;
        bool dotted;
        int mark; // diameter of a mark instead of a stroke, 0 for a stroke
    };

    void legendRow(const LegendSample& sample, std::string content) {
        // Each call takes the next row, so the order of the calls is the order on the page: the
        // third row starts at 372 + 2 * 17 = 406. A row that is left out leaves no gap.
        const int top = kLegendTop + legendRows_++ * kLegendRow;
        const int middle = top + 7;
        if (sample.mark > 0)
            circle({kLeft + 14, middle}, sample.mark, sample.ink, sample.width, false);
        else
            line({kLeft, middle}, {kLeft + 28, middle}, sample.ink, sample.width, sample.dotted, false);
        text({kLeft + 38, top}, std::move(content), Align::Left);
    }

    void courseLegend() {
        // The suffixes are joined directly to the symbol, which gives "σFP1ref" and "σFP1stat".
        const std::string& P = symbols_.permissible;
        legendRow({Ink::Plain, 2, false, 0}, "S-N course of the permissible stress " + P + ": knee " + P +
                                                 "ref = " + stressText(c_.sigmaRef) + " at " +
                                                 symbols_.kneeCycles + " = " + cyclesText(c_.Nlim));
        legendRow({Ink::Plain, 1, true, 0}, "Static limit " + P + "stat = " + stressText(c_.sigmaStat));
        legendRow({Ink::BeyondKnee, 2, false, 0},
                  haibach(g_) ? "Beyond the knee by Haibach: exponent " + symbols_.exponent + " = " +
                                    fixed(c_.qHaibach, 1, 3)
                              : "Beyond the knee by Miner: " + P + "ref kept");
        // The sample uses pointInk() and the size of workingPoint(), so an overloaded point is red
        // in the legend too.
        if (pointShown())
            legendRow({pointInk(), 2, false, 9}, "Working point " + symbols_.stress + " = " +
                                                     stressText(point_.S) + " at " + symbols_.cycles + " = " +
                                                     cyclesText(point_.N) + " (" + symbols_.load + " = " +
                                                     loadText(g_, workingLoad()) + ")");
    }

    // The load of the working point: the nominal one of one level, else the case's equivalent load.
    double workingLoad() const {
        // point_.S is a stress in the precise methods, so the load behind it has to be fetched
        // separately.
        if (oneLevelLoading(g_)) return g_.loadAsForce ? g_.Ftjm : g_.Tjm;
        return equivalentLoad(g_, case_);
    }

    void loadLegend() {
        legendRow({Ink::Plain, 1, true, 0},
                  "Knee of the S-N course at " + symbols_.kneeCycles + " = " + cyclesText(c_.Nlim));
        // Here point_.S is itself the equivalent load and is printed with a load's unit, unlike in
        // courseLegend.
        if (pointShown()) {
            const bool bending = caseKind(case_) == StressKind::Bending;
            const double ka = bending ? g_.KaFekv[gear_] : g_.KaHekv[gear_];
            legendRow({gearInk(), 2, false, 9}, "Equivalent load " + symbols_.load + " = " +
                                                    loadText(g_, point_.S) + " at " + symbols_.cycles +
                                                    " = " + cyclesText(point_.N) + ", factor " + symbols_.ka +
                                                    " = " + fixed(ka, 1, 3));
        }
    }

    void legend() {
        if (preciseMethod(g_))
            courseLegend();
        else
            loadLegend();
        // Both methods share the spectrum rows, but each row appears only if draw() paints that
        // form.
        if (spectrumLoading(g_)) {
            if (drawsClass(form_))
                legendRow({gearInk(), 1, false, 8},
                          "Spectrum levels at their own load cycles n (class spectrum)");
            if (drawsCumulative(g_, form_))
                legendRow({gearInk(), 4, false, 5}, "Spectrum levels at the cumulative load cycles N");
        }
        if (anyOverload()) legendRow({Ink::Overload, 2, false, 0}, "Red: above the S-N course");
    }

    const GearPair& g_;
    // Refers to the course data inside g_, so it is valid only as long as the pair is.
    const CourseData& c_;
    SpectrumForm form_;
    LoadCase case_;
    int gear_;
    CaseSymbols symbols_;
    CoursePlotScale scale_;
    WorkingPoint point_;
    Levels<double, RisingOrder> classCycles_;
    Levels<double, RisingOrder> cumulativeCycles_;
    Picture picture_;
    int legendRows_ = 0;
};

// The Haibach case leaves the switch for the final return, which also gives a value outside the
// enumeration a text. Without a default label, a compiler can warn when an enumerator is added but
// not handled.
const char* methodOfTheRun(const GearPair& g) {
    switch (g.spectrumMethod) {
    case SpectrumMethod::ApproximateHaibach:
        return "equivalent load and factor Ka by ISO 6336-6, fig. A.3";
    case SpectrumMethod::ApproximateMiner:
        return "equivalent load and factor Ka by ISO 6336-6, eq. A.2";
    case SpectrumMethod::Miner:
        return "S-N course by Miner's rule";
    case SpectrumMethod::Haibach:
        break;
    }
    return "S-N course by Haibach's hypothesis";
}

} // namespace

int CoursePlotScale::x(double N) const {
    return position(N, cycles, kLeft, kRight);
}
int CoursePlotScale::y(double S) const {
    // The ends are passed bottom first, so the lowest stress lies at 330 and the highest at 40.
    return position(S, stress, kBottom, kTop);
}

// Gathers the values that will be drawn and derives both ranges from them. What CourseDrawing adds
// to the plot should be added here under the same condition, or it may fall outside the axes.
CoursePlotScale coursePlotScale(const GearPair& g, SpectrumForm form) {
    const CourseData& c = g.course;
    const LoadCase lc = g.decisiveCase;
    const int gear = caseGear(lc);
    const WorkingPoint point = workingPointOf(g, lc);
    std::vector<double> cycles{c.Nlim, point.N};
    std::vector<double> stresses{point.S};
    if (preciseMethod(g)) {
        cycles.insert(cycles.end(), {c.Nstat / kDecadeBelowStatic, c.Nlim * kDecadesBeyondKnee});
        stresses.insert(stresses.end(), {c.sigmaStat, c.sigmaRef});
        if (pittingBend(g, lc)) stresses.push_back(c.sigmaPit);
    }
    if (spectrumLoading(g)) {
        // The cycles are converted to the decisive case's gear just as in the drawing, so that the
        // wheel's marks and the axis agree.
        const auto classCycles = gearCycles(g, gear, g.Nr);
        const auto cumulativeCycles = gearCycles(g, gear, g.Ncum);
        for (int k = 1; k <= levelCount(g); ++k) {
            if (drawsClass(form)) cycles.push_back(classCycles[k]);
            if (drawsCumulative(g, form)) cycles.push_back(cumulativeCycles[k]);
            // Level values enter the stress range whichever form is drawn, so the vertical axis
            // does not depend on the choice between class and cumulative spectrum.
            stresses.push_back(c.levelStress[k]);
        }
    }
    // The cycle range has to come first: the stress beyond the knee is taken at its upper end, and
    // only then is the list of stresses complete. Until then the stress range stays empty.
    CoursePlotScale scale{decadeRange(cycles), {}};
    if (preciseMethod(g)) stresses.push_back(stressBeyondKnee(c, hypothesis(g), scale.cycles.high));
    scale.stress = digitRange(stresses, kStressMargin);
    return scale;
}

Picture coursePicture(const GearPair& g, SpectrumForm form) {
    return CourseDrawing(g, form).draw();
}

// Starts with the name of the decisive case, then adds the loading and the method, as in "one load
// level, S-N course by Miner's rule".
std::string coursesTitle(const GearPair& g) {
    std::string title = std::string(caseName(g.decisiveCase)) + ": ";
    // An open service life dialog replaces both parts by the quantity sought, but only for a
    // precise method.
    if (g.serviceLifeDialogOpen && preciseMethod(g))
        return title + (g.lifeForGivenSF ? "service life" : "safety factor") + " by " +
               (haibach(g) ? "Haibach's hypothesis" : "Miner's rule");
    // The spectrum is what remains after the other two kinds of loading, so its number of levels
    // is named only in the last branch.
    if (oneLevelLoading(g))
        title += "one load level, ";
    else if (equivalentLoadInput(g))
        title += "equivalent load entered directly, ";
    else
        title += "load spectrum of " + std::to_string(levelCount(g)) + " levels, ";
    return title + methodOfTheRun(g);
}

} // namespace gearcap
