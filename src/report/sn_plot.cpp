// The printed S-N plot: grid and axes first, then the course, the working point, the levels and the
// legend below the plot area.
#include "report/sn_plot.h"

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

// Draws the S-N plot of decisiveCase as a list of picture items on logarithmic axes. snPlotAxes
// gathers every value that has to fit and derives the two ranges; SnPlotDrawing takes them over,
// and its x() and y() turn cycles and stresses into picture coordinates. draw() adds the items
// from the grid up to the legend, so marks come after the lines they lie on. Marks and legend rows
// ask the same conditions, which keeps the legend in step with the plot. The course data and the
// working point must have been prepared before.
constexpr int kLeft = 80;
constexpr int kRight = 660;
constexpr int kTop = 40;
constexpr int kBottom = 330;
// The seven rows are three for the course, one for the working point, two for the levels and one
// for red. They end at 372 + 7 · 17 = 491, within the height of 500.
constexpr int kLegendTop = 372;
constexpr int kLegendRow = 17; // seven rows at most end above the picture's foot
constexpr int kLabelSize = 8;
constexpr double kStressMargin = 1.1;
constexpr double kDecadeBelowStatic = 10;
constexpr double kDecadesBeyondKnee = 100;

std::string stressText(double sigma) {
    return fixed(sigma, 1, 1) + " MPa";
}

std::string cyclesText(double N) {
    std::string text = formatCycles(N);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// The symbols of one case: "F1", "H2" and their kin.
struct CaseSymbols {
    std::string stress;      // σF1
    std::string permissible; // σFP1
    std::string kneeCycles;  // NFlim1
    std::string exponent;    // qF_1
    std::string life;        // NL1
    std::string equivalentCycles;
};

// For WheelContact under a load that is not one-level this gives σH2ekv, σHP2, NHlim2, qH_2, NL2
// and NH2ekv. With one-level loading the stress symbol is plain σH2.
CaseSymbols caseSymbols(const GearPair& g, LoadCase c) {
    const std::string kind = caseKind(c) == StressKind::Bending ? "F" : "H";
    const std::string gear = std::to_string(caseGear(c));
    const bool equivalent = !oneLevelLoading(g);
    return {"σ" + kind + gear + (equivalent ? "ekv" : ""),
            "σ" + kind + "P" + gear,
            "N" + kind + "lim" + gear,
            "q" + kind + "_" + gear,
            "NL" + gear,
            "N" + kind + gear + "ekv"};
}

// The level cycles of the case's gear (the spectrum's are the pinion's).
Levels<double, RisingOrder> gearCycles(const GearPair& g, int gear,
                                       const Levels<double, RisingOrder>& pinion) {
    // For the pinion the copy is already the answer. For the wheel only the levels 1 to levelCount
    // are converted, so entries beyond them still hold pinion values and must not be read.
    Levels<double, RisingOrder> cycles = pinion;
    if (gear == 2)
        for (int k = 1; k <= levelCount(g); ++k)
            cycles[k] = wheelCycles(g, pinion[k]);
    return cycles;
}

bool spectrum(const GearPair& g) {
    return spectrumLoading(g);
}

class SnPlotDrawing {
  public:
    // Members are initialized in the order of their declaration, and several use earlier ones:
    // case_ feeds gear_ and symbols_, gear_ feeds the two cycle lists. The object keeps references
    // to the data set and its course, so the data set must outlive it.
    explicit SnPlotDrawing(const GearPair& g)
        : g_(g), c_(g.course), case_(g.decisiveCase), gear_(caseGear(case_)), symbols_(caseSymbols(g, case_)),
          axes_(snPlotAxes(g)), point_(workingPointOf(g, case_)), classCycles_(gearCycles(g, gear_, g.Nr)),
          cumulativeCycles_(gearCycles(g, gear_, g.Ncum)) {
        picture_.width = kSnPlotWidth;
        picture_.height = kSnPlotHeight;
        picture_.clipTopLeft = {kLeft, kTop};
        picture_.clipBottomRight = {kRight + 1, kBottom + 1};
    }

    // Call it once for each object: the picture is moved out at the end, and the count of legend
    // rows is not reset.
    Picture draw() {
        grid();
        frame();
        axisTitles();
        course();
        if (pointShown()) workingPoint();
        if (spectrum(g_)) {
            // Diameter and stroke must match the samples in legend(): a thin ring of 8 for the
            // class spectrum, a heavy mark of 5 for the cumulative cycles.
            levels(classCycles_, 8, 1);
            levels(cumulativeCycles_, 5, 4);
        }
        legend();
        return std::move(picture_);
    }

  private:
    int x(double N) const { return position(N, axes_.cycles, kLeft, kRight); }
    // Picture coordinates grow downwards, so the low end of the range is put at kBottom and the
    // high end at kTop.
    int y(double S) const { return position(S, axes_.stress, kBottom, kTop); }

    // Maps a value by its share of the range in logarithms. With cycles from 1e3 to 1e7, N = 1e5
    // has the share 2 / 4 = 0.5 and lands at 80 + 0.5 · 580 = 370. The range needs a positive low
    // end and a higher high end.
    static int position(double value, const LogRange& range, int from, int to) {
        const double share = std::log10(value / range.low) / std::log10(range.high / range.low);
        // The clamp keeps far values within one plot width outside the area, so the conversion to
        // int can not overflow. A value of 0, whose logarithm is minus infinity, ends at the share
        // -1.
        return from + static_cast<int>(std::lround(std::clamp(share, -1.0, 2.0) * (to - from)));
    }

    Ink gearInk() const { return gear_ == 1 ? Ink::Pinion : Ink::Wheel; }

    // Lines are clipped to the plot area unless the caller says otherwise; the frame and the
    // legend samples must switch this off.
    void line(PicturePoint from, PicturePoint to, Ink ink, int width = 1, bool dotted = false,
              bool clipped = true) {
        picture_.items.push_back({PictureLine{from, to, ink, width, dotted}, clipped});
    }
    void circle(PicturePoint centre, int diameter, Ink ink, int width, bool clipped = true) {
        picture_.items.push_back({PictureCircle{centre, diameter, ink, width}, clipped});
    }
    // Texts are never clipped, because the labels, titles and legend stand outside the plot area.
    void text(PicturePoint at, std::string content, Align align, int size = kLabelSize) {
        picture_.items.push_back(
            {PictureText{at, std::move(content), Face::Sans, size, Ink::Plain, align}, false});
    }

    void grid() {
        for (double N : decadeLines(axes_.cycles)) {
            line({x(N), kTop}, {x(N), kBottom}, Ink::Grid);
            text({x(N), kBottom + 6}, powerOfTenText(N), Align::Centre);
        }
        for (double S : digitLines(axes_.stress))
            line({kLeft, y(S)}, {kRight, y(S)}, Ink::Grid);
        // The labels come from a list of their own, apart from the grid lines. The shift by 7 is
        // the one legendRow uses to bring a text level with its line.
        for (double S : digitLabels(axes_.stress))
            text({kLeft - 6, y(S) - 7}, gridValueText(S), Align::Right);
    }

    void frame() {
        line({kLeft, kTop}, {kRight, kTop}, Ink::Plain, 1, false, false);
        line({kRight, kTop}, {kRight, kBottom}, Ink::Plain, 1, false, false);
        line({kRight, kBottom}, {kLeft, kBottom}, Ink::Plain, 1, false, false);
        line({kLeft, kBottom}, {kLeft, kTop}, Ink::Plain, 1, false, false);
    }

    void axisTitles() {
        const std::string kind = caseKind(case_) == StressKind::Bending ? "Root stress " : "Contact stress ";
        text({kLeft, kTop - 26},
             kind + symbols_.stress + ", permissible stress " + symbols_.permissible + " [MPa]", Align::Left,
             9);
        text({(kLeft + kRight) / 2, kBottom + 24}, "Load cycles N [-]", Align::Centre, 9);
    }

    PicturePoint knee() const { return {x(c_.Nlim), y(c_.sigmaRef)}; }

    // Straight strokes are enough, since a power law between stress and cycles is a straight line
    // on two logarithmic axes. The static limit is dotted over the full width, and the solid
    // course covers it up to Nstat.
    void course() {
        line({kLeft, y(c_.sigmaStat)}, {kRight, y(c_.sigmaStat)}, Ink::Plain, 1, true);
        const PicturePoint staticEnd{x(c_.Nstat), y(c_.sigmaStat)};
        line({kLeft, staticEnd.y}, staticEnd, Ink::Plain, 2);
        // With a pitting bend the course falls in two slopes that meet at kPittingKnee; otherwise
        // one stroke joins the static end to the knee.
        if (pittingBend(g_, case_)) {
            const PicturePoint bend{x(kPittingKnee), y(c_.sigmaPit)};
            line(staticEnd, bend, Ink::Plain, 2);
            line(bend, knee(), Ink::Plain, 2);
        } else {
            line(staticEnd, knee(), Ink::Plain, 2);
        }
        // The upper end of the cycle range lies at kRight, so the stress is computed there.
        // snPlotAxes has put the same stress into the stress range, which keeps this end inside
        // the plot.
        const double end = axes_.cycles.high;
        line(knee(), {kRight, y(stressBeyondKnee(c_, hypothesis(g_), end))}, Ink::BeyondKnee, 2);
    }

    double safetyFactor() const {
        return caseKind(case_) == StressKind::Bending ? g_.SF[gear_] : g_.SH[gear_];
    }
    // Zero has no place on a logarithmic axis, so without a positive point both the mark and its
    // legend row are left out.
    bool pointShown() const { return point_.N > 0 && point_.S > 0; }
    // Written as a negation so that a factor of exactly 1, and also NaN, counts as overloaded. The
    // bound is 1, not the required safety factor.
    bool pointOverloaded() const { return !(safetyFactor() > 1); }

    void workingPoint() {
        circle({x(point_.N), y(point_.S)}, 9, pointOverloaded() ? Ink::Overload : gearInk(), 2);
    }

    // Both forms of the spectrum share the level stresses and differ only in the cycles, so a
    // level can be red in one form and not in the other.
    bool levelOverloaded(const Levels<double, RisingOrder>& cycles, int k) const {
        return levelAboveCourse(c_, c_.levelStress[k], cycles[k]);
    }

    void levels(const Levels<double, RisingOrder>& cycles, int diameter, int width) {
        PicturePoint previous{};
        for (int k = 1; k <= levelCount(g_); ++k) {
            const PicturePoint at{x(cycles[k]), y(c_.levelStress[k])};
            const Ink ink = levelOverloaded(cycles, k) ? Ink::Overload : gearInk();
            // The joining line takes the ink of the level it leads to. Level 1 has no predecessor
            // and gets none.
            if (k > 1) line(previous, at, ink);
            circle(at, diameter, ink, width);
            previous = at;
        }
    }

    // Repeats the conditions under which draw() uses the overload ink, so that the legend explains
    // red just when something is red. A new red mark needs its condition here too.
    bool anyOverload() const {
        if (pointShown() && pointOverloaded()) return true;
        if (!spectrum(g_)) return false;
        for (int k = 1; k <= levelCount(g_); ++k)
            if (levelOverloaded(classCycles_, k) || levelOverloaded(cumulativeCycles_, k)) return true;
        return false;
    }

    // One legend row: its sample (a stroke or a mark) and its text.
    struct LegendSample {
        Ink ink;
        int width;
        bool dotted;
        int mark; // diameter of a mark instead of a stroke, 0 for a stroke
    };

    void legendRow(const LegendSample& sample, std::string content) {
        // The counter advances only for rows that are written, so a row left out makes no gap. The
        // first row has its top at 372 and its sample at 379.
        const int top = kLegendTop + legendRows_++ * kLegendRow;
        const int middle = top + 7;
        if (sample.mark > 0)
            circle({kLeft + 14, middle}, sample.mark, sample.ink, sample.width, false);
        else
            line({kLeft, middle}, {kLeft + 28, middle}, sample.ink, sample.width, sample.dotted, false);
        text({kLeft + 38, top}, std::move(content), Align::Left);
    }

    void legend() {
        const std::string& P = symbols_.permissible;
        legendRow({Ink::Plain, 2, false, 0}, "S-N course of the permissible stress " + P + ": knee " + P +
                                                 "ref = " + stressText(c_.sigmaRef) + " at " +
                                                 symbols_.kneeCycles + " = " + cyclesText(c_.Nlim));
        legendRow({Ink::Plain, 1, true, 0}, "Static limit " + P + "stat = " + stressText(c_.sigmaStat));
        legendRow({Ink::BeyondKnee, 2, false, 0},
                  haibach(g_) ? "Beyond the knee by Haibach: exponent " + symbols_.exponent + " = " +
                                    fixed(c_.qHaibach, 1, 3)
                              : "Beyond the knee by Miner: " + P + "ref kept");
        if (pointShown()) {
            // A spectrum is represented by one equivalent point, so its cycles carry the
            // equivalent symbol; otherwise they are the life NL of the gear.
            const std::string cycles = spectrum(g_) ? symbols_.equivalentCycles : symbols_.life;
            legendRow({pointOverloaded() ? Ink::Overload : gearInk(), 2, false, 9},
                      "Working point " + symbols_.stress + " = " + stressText(point_.S) + " at " + cycles +
                          " = " + cyclesText(point_.N));
        }
        if (spectrum(g_)) {
            legendRow({gearInk(), 1, false, 8},
                      "Spectrum levels at their own load cycles n (class spectrum)");
            legendRow({gearInk(), 4, false, 5}, "Spectrum levels at the cumulative load cycles N");
        }
        if (anyOverload()) legendRow({Ink::Overload, 2, false, 0}, "Red: above the S-N course");
    }

    const GearPair& g_;
    const CourseData& c_;
    LoadCase case_;
    int gear_;
    CaseSymbols symbols_;
    SnPlotAxes axes_;
    WorkingPoint point_;
    Levels<double, RisingOrder> classCycles_;
    Levels<double, RisingOrder> cumulativeCycles_;
    Picture picture_;
    int legendRows_ = 0;
};

} // namespace

SnPlotAxes snPlotAxes(const GearPair& g) {
    const CourseData& c = g.course;
    const LoadCase lc = g.decisiveCase;
    const int gear = caseGear(lc);
    const WorkingPoint point = workingPointOf(g, lc);
    // With Nstat = 1e4 and Nlim = 3e6, for example, the range has to hold 1e3 and 3e8, and the
    // cycles of the working point as well.
    std::vector<double> cycles{c.Nstat / kDecadeBelowStatic, c.Nlim * kDecadesBeyondKnee, point.N};
    std::vector<double> stresses{c.sigmaStat, c.sigmaRef, point.S};
    if (pittingBend(g, lc)) stresses.push_back(c.sigmaPit);
    if (spectrum(g)) {
        const auto classCycles = gearCycles(g, gear, g.Nr);
        const auto cumulativeCycles = gearCycles(g, gear, g.Ncum);
        for (int k = 1; k <= levelCount(g); ++k) {
            // Both forms of the cycles are drawn, so both must fit, in the numbers of the case's
            // own gear.
            cycles.insert(cycles.end(), {classCycles[k], cumulativeCycles[k]});
            stresses.push_back(c.levelStress[k]);
        }
    }
    // The cycle range has to be settled first: the last stress to fit is that of the course at the
    // upper end of this range.
    SnPlotAxes axes{decadeRange(cycles), {}};
    stresses.push_back(stressBeyondKnee(c, hypothesis(g), axes.cycles.high));
    axes.stress = digitRange(stresses, kStressMargin);
    return axes;
}

Picture snPlot(const GearPair& g) {
    return SnPlotDrawing(g).draw();
}

} // namespace gearcap
