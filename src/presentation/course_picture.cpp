// The courses window's drawing in the order it is painted: axis titles, legend, axes with their
// ticks, the S-N course, the working point, the part beyond the knee and the spectrum levels.
#include "presentation/course_picture.h"

#include <algorithm>
#include <cmath>

#include "base/line_cut.h"
#include "geometry/gear_cycles.h"
#include "loading/life_conversion.h"
#include "loading/spectrum_loads.h"
#include "materials/sn_class_parameters.h"
#include "presentation/course_legend.h"
#include "presentation/courses.h"
#include "presentation/sn_course.h"

namespace gearcap {

namespace {

constexpr int kOriginX = 50;
constexpr int kAxisY = 350;
constexpr int kKneeX = 350;
constexpr int kCourseEndX = 620; // the course beyond the knee ends here
constexpr int kDropY = 355;      // dotted lines from a point end below the horizontal axis
constexpr int kPlotTop = 10;     // the tip of the vertical axis
constexpr double kArrowLength = 8;
constexpr double kArrowHalfWidth = 4;
// Held bound of a coordinate far outside the picture (or of a logarithm of 0).
constexpr double kFar = 100000;

int pixel(double value) {
    if (std::isnan(value)) return static_cast<int>(-kFar);
    return static_cast<int>(std::clamp(value, -kFar, kFar));
}

class CourseDrawing {
  public:
    CourseDrawing(const GearPair& g, SpectrumForm form)
        : g_(g), form_(form), case_(g.decisiveCase), gear_(caseGear(case_)), scale_(courseScale(g.course)) {
        picture_.width = kCoursesWidth;
        picture_.height = kCoursesHeight;
        picture_.clipTopLeft = {kOriginX, kPlotTop};
        picture_.clipBottomRight = {kCoursesWidth, kAxisY};
    }

    Picture draw() {
        addAxisTitles(g_, form_, picture_);
        const size_t legendStart = picture_.items.size();
        addLegend(g_, picture_);
        legend_ = boundsOfTexts(legendStart);
        axes();
        horizontalTicks();
        verticalTicks();
        if (preciseMethod(g_)) {
            course();
        } else if (const int p = levels(); p >= 1) {
            line({kKneeX, y(g_.course.levelStress[p])}, {kKneeX, kDropY}, Ink::Plain, 1, true);
        }
        if (g_.decisiveStress > 0) workingPoint();
        if (preciseMethod(g_)) beyondKnee();
        if (spectrumLoading(g_)) spectrumPoints();
        return std::move(picture_);
    }

  private:
    int x(double N) const { return scale_.x(N); }
    int y(double S) const { return scale_.y(S); }
    int levels() const { return levelCount(g_); }
    Ink gearInk() const { return gear_ == 1 ? Ink::Pinion : Ink::Wheel; }

    void add(PictureText text) { picture_.items.push_back({std::move(text), false}); }
    void line(PicturePoint from, PicturePoint to, Ink ink = Ink::Plain, int width = 1, bool dotted = false) {
        picture_.items.push_back({PictureLine{from, to, ink, width, dotted}, clipped_});
    }
    void circle(PicturePoint centre, int diameter, Ink ink, int width) {
        picture_.items.push_back({PictureCircle{centre, diameter, ink, width}, clipped_});
    }

    // The texts from item `first` on: from their leftmost start to the right edge of the picture,
    // from the top to the bottom of their lowest line.
    PictureBox boundsOfTexts(size_t first) const {
        PictureBox box{kCoursesWidth, 0, kCoursesWidth, 0};
        for (size_t i = first; i < picture_.items.size(); ++i)
            if (const auto* t = std::get_if<PictureText>(&picture_.items[i].shape)) {
                box.left = std::min<double>(box.left, t->at.x);
                box.bottom = std::max<double>(box.bottom, t->at.y + textLineHeight(t->size));
            }
        return box;
    }

    // The working point and the spectrum levels are drawn right of the vertical axis, below its
    // top and outside the legend. A line to a point beyond (a stress far above the static limit)
    // ends where it leaves that area, with an arrowhead pointing on to the point.
    void dataLine(PicturePoint from, PicturePoint to, Ink ink, int width = 1, bool dotted = false) {
        const PictureBox area{kOriginX, kPlotTop, kCoursesWidth, kFar};
        const PicturePoint d{to.x - from.x, to.y - from.y};
        for (const LinePart& part : visibleParts(from, to, area, legend_)) {
            if (part.end <= part.start && from != to) continue; // the line only touches the area
            const PicturePoint start = along(from, d, part.start);
            const PicturePoint end = along(from, d, part.end);
            line(start, end, ink, width, dotted);
            if (part.start > 0) arrowHead(start, {-d.x, -d.y}, ink);
            if (part.end < 1) arrowHead(end, d, ink);
        }
    }
    void dataCircle(PicturePoint centre, int diameter, Ink ink, int width) {
        const bool inPlot = centre.x >= kOriginX && centre.y >= kPlotTop;
        if (inPlot && !legend_.contains(centre.x, centre.y)) circle(centre, diameter, ink, width);
    }
    static PicturePoint along(PicturePoint from, PicturePoint d, double t) {
        return {static_cast<int>(std::lround(from.x + t * d.x)),
                static_cast<int>(std::lround(from.y + t * d.y))};
    }
    // Two strokes back from `tip` against the direction `d`.
    void arrowHead(PicturePoint tip, PicturePoint d, Ink ink) {
        const double length = std::hypot(d.x, d.y);
        if (length == 0) return;
        const double ux = d.x / length;
        const double uy = d.y / length;
        for (int side : {-1, 1}) {
            const double x = tip.x - kArrowLength * ux - side * kArrowHalfWidth * uy;
            const double y = tip.y - kArrowLength * uy + side * kArrowHalfWidth * ux;
            line(tip, {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))}, ink);
        }
    }
    void number(int value, PicturePoint at) {
        add({at, std::to_string(value), Face::Courier, 10, Ink::Plain});
    }

    void axes() {
        const PicturePoint right{640, kAxisY};
        line({40, kAxisY}, right);
        line(right, {right.x - 13, kAxisY - 5});
        line(right, {right.x - 13, kAxisY + 5});
        const PicturePoint top{kOriginX, kPlotTop};
        line({kOriginX, 358}, top);
        line(top, {kOriginX - 5, top.y + 13});
        line(top, {kOriginX + 5, top.y + 13});
    }

    // Decades 1 to 11 of load cycles, and 12 when the knee lies at 2·10^6 or beyond.
    void horizontalTicks() {
        const int last = g_.course.Nlim >= 2'000'000 ? 12 : 11;
        for (int a = 1; a <= last; ++a) {
            const int at = x(std::pow(10.0, a));
            line({at, kAxisY - 2}, {at, kAxisY + 5});
            number(a, {at - 3, 356});
        }
    }

    // Decades of stress up to the one of the reference stress.
    void verticalTicks() {
        const double ref = g_.course.sigmaRef;
        // A decade more for each of 0, 6·10, ..., 6·10^5 MPa that the reference stress exceeds.
        int last = ref > 0 ? 1 : 0;
        for (double bound = 60; bound <= 6e5 && ref > bound; bound *= 10)
            ++last;
        for (int c = 1; c <= last; ++c) {
            const int at = y(std::pow(10.0, c));
            verticalTick(at);
            number(c, {35, at - 8});
        }
    }

    void verticalTick(int at) { line({kOriginX - 4, at}, {kOriginX + 2, at}); }

    PicturePoint knee() const { return {kKneeX, y(g_.course.sigmaRef)}; }

    void course() {
        const CourseData& c = g_.course;
        verticalTick(y(c.sigmaStat));
        clipped_ = true;
        const PicturePoint staticEnd{x(c.Nstat), y(c.sigmaStat)};
        // A static limit below the bend meets the course between the bend and the knee.
        if (pittingBend(g_, case_) && c.sigmaPit < c.sigmaStat) {
            const PicturePoint bend{x(kPittingKnee), y(c.sigmaPit)};
            line(staticEnd, bend);
            line(bend, knee());
        } else {
            line(staticEnd, knee());
        }
        line(knee(), {kKneeX, kDropY}, Ink::Plain, 1, true);
        line({kOriginX, staticEnd.y}, staticEnd);
        line(knee(), {kCourseEndX, knee().y});
    }

    // Miner keeps the knee stress beyond the knee; Haibach falls with its own exponent.
    void beyondKnee() {
        const CourseData& c = g_.course;
        const double Nend = std::pow(10.0, (kCourseEndX - kOriginX) / scale_.sx);
        line(knee(), {kCourseEndX, y(stressBeyondKnee(c, hypothesis(g_), Nend))}, Ink::BeyondKnee, 2);
    }

    double safetyFactor() const {
        return caseKind(case_) == StressKind::Bending ? g_.SF[gear_] : g_.SH[gear_];
    }

    void workingPoint() {
        const WorkingPoint point = workingPointOf(g_, case_);
        if (!(point.N > 0 && point.S > 0)) return;
        const Ink ink = preciseMethod(g_) && !(safetyFactor() > 1) ? Ink::Overload : gearInk();
        const PicturePoint at{x(point.N), y(point.S)};
        dataLine({kOriginX, at.y}, at, ink);
        dataCircle(at, 6, ink, 1);
        dataLine(at, {at.x, kDropY}, gearInk(), 1, true);
    }

    void levelPoints(const Levels<double, RisingOrder>& cycles, int diameter, int width) {
        PicturePoint previous{};
        for (int k = 1; k <= levels(); ++k) {
            const double stress = g_.course.levelStress[k];
            const PicturePoint at{x(cycles[k]), y(stress)};
            const Ink ink = preciseMethod(g_) && levelAboveCourse(g_.course, stress, cycles[k])
                                ? Ink::Overload
                                : gearInk();
            if (k > 1) dataLine(previous, at, ink);
            dataCircle(at, diameter, ink, width);
            previous = at;
        }
    }

    // The level cycles of the case's gear.
    Levels<double, RisingOrder> gearCycles(const Levels<double, RisingOrder>& pinion) const {
        Levels<double, RisingOrder> cycles = pinion;
        if (gear_ == 2)
            for (int k = 1; k <= levels(); ++k)
                cycles[k] = wheelCycles(g_, pinion[k]);
        return cycles;
    }

    void spectrumPoints() {
        if (form_ != SpectrumForm::Cumulative) levelPoints(gearCycles(g_.Nr), 8, 1);
        if (form_ != SpectrumForm::Class && g_.course.levelStress[1] > 0)
            levelPoints(gearCycles(g_.Ncum), 6, 4);
    }

    const GearPair& g_;
    SpectrumForm form_;
    LoadCase case_;
    int gear_;
    CourseScale scale_;
    Picture picture_;
    PictureBox legend_;
    bool clipped_ = false;
};

} // namespace

int CourseScale::x(double N) const {
    return pixel(kOriginX + std::round(sx * std::log10(N)));
}
int CourseScale::y(double S) const {
    return pixel(kAxisY - std::round(sy * (std::log10(S) - 1)));
}

CourseScale courseScale(const CourseData& course) {
    return {300 / std::log10(course.Nlim), 300 / (std::log10(course.sigmaStat) - 1)};
}

Picture coursePicture(const GearPair& g, SpectrumForm form) {
    return CourseDrawing(g, form).draw();
}

} // namespace gearcap
