// The drawing of the generated tooth forms of the pair in mesh.
#include "presentation/tooth_form_picture.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/angles.h"
#include "base/number_text.h"
#include "geometry/gear_tools.h"
#include "geometry/generated_outline.h"
#include "geometry/generating_shift.h"
#include "geometry/involute.h"
#include "strength/generated_root_section.h"

namespace gearcap {

namespace {

// Draws the two generated gears in mesh as a list of lines, circles and texts in pixels. The
// constructor fixes the geometry: it works on a copy of the data set, sets the generating shifts,
// and from them derives the working angle, the centres, the scale and the turn of each gear.
// Drawing then takes each tooth outline in its own frame, turns and moves it into the mesh in
// millimetres, and converts it to pixels last. A gear whose tool has a fault is left out of the
// drawing and explained in the legend.
constexpr int kDrawingTop = 72; // below the legend
// The four legend lines start at 4, 20, 36 and 52, so the last one ends at 68, above kDrawingTop.
// A fifth line would run into the drawing.
constexpr int kLegendLine = 16;
// The scale follows from this and the module, so gears of different modules appear with equally
// large teeth.
constexpr double kPitchesWide = 3.4; // of the normal pitch across the picture
constexpr int kTeethEachSide = 4;    // drawn either side of the tooth at the pitch point

// A positive angle turns counterclockwise with y upwards: (0, 1) turned by 90 degrees becomes (-1,
// 0).
PlaneVector turnedBy(PlaneVector v, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// One gear of the drawing: its tool, circles and where its tooth frame lies in the mesh (mm).
struct DrawnGear {
    int index;
    // The tool may be used only when its fault is None; draw and drawLegend test this first.
    ToolOrFault tool;
    double z;         // virtual teeth
    double tipRadius; // virtual, of the designed tip diameter
    double baseRadius;
    PlaneVector centre;
    double turn; // of the frame of its tooth 0
    Ink ink;
};

class ToothFormDrawing {
  public:
    // The order matters: placeGears reads the shifts written to g_.xE just above it, and
    // everything drawn later reads the pitch point and the scale that it sets.
    ToothFormDrawing(const GearPair& g, double rollDegrees) : g_(g) {
        for (int gear : {1, 2})
            g_.xE[gear] = generatingShiftCoefficient(g, gear);
        picture_.width = kToothFormWidth;
        picture_.height = kToothFormHeight;
        picture_.clipTopLeft = {0, kDrawingTop};
        picture_.clipBottomRight = {kToothFormWidth - 1, kToothFormHeight - 1};
        placeGears(degToRad(rollDegrees));
    }

    // Meant for one call per object, because the picture is moved out at the end and the items go
    // with it.
    Picture draw() {
        for (const DrawnGear& gear : gears_) {
            if (gear.tool.fault != ToolFault::None) continue;
            drawCircles(gear);
            drawTeeth(gear);
            drawCriticalSection(gear);
        }
        drawLegend(rollDegrees());
        return std::move(picture_);
    }

  private:
    // The virtual gears in mesh at the working angle of their generating shifts; the pinion at the
    // origin with the middle of its tooth 0 towards the wheel, the wheel's space 0 facing it.
    void placeGears(double roll) {
        const double mn = g_.mn, alfan = g_.Alfan;
        const double zn1 = std::fabs(g_.zn[1]), zn2 = std::fabs(g_.zn[2]);
        const bool annulus = internalGearing(g_);
        // For an annulus the sum is negative, and so is the centre distance. With 20 and 60 teeth,
        // module 1 and no shift, a is -20 and the pitch point lies at 10, which is 30 from the
        // annulus centre, its pitch radius.
        const double sum = annulus ? zn1 - zn2 : zn1 + zn2;
        // Involute function of the working angle from the shift sum. Shifts that cancel out give
        // the generating angle back, and a becomes sum * mn / 2.
        const double alfawn =
            solveInvolute(2 * std::tan(alfan) * (g_.xE[1] + g_.xE[2]) / sum + involute(alfan));
        const double a = sum * mn / 2 * std::cos(alfan) / std::cos(alfawn);
        pitchPoint_ = {0, zn1 * mn / 2 * std::cos(alfan) / std::cos(alfawn)};
        scale_ = kToothFormWidth / (kPitchesWide * kPi * mn);
        roll_ = roll;
        const double ratio = zn1 / zn2;
        gears_.push_back(gearOf(1, zn1, {0, 0}, roll, Ink::Pinion));
        // Half a pitch, kPi / zn2, brings a space instead of a tooth to the pitch point. An
        // external wheel is also turned by kPi, as its centre lies beyond the pitch point and its
        // tooth 0 must look back at the pinion. It rolls against the pinion, an annulus with it:
        // at 20 to 40 teeth a roll of 10 degrees turns the wheel by 5.
        const double wheelTurn = annulus ? kPi / zn2 + roll * ratio : kPi + kPi / zn2 - roll * ratio;
        gears_.push_back(gearOf(2, zn2, {0, a}, wheelTurn, Ink::Wheel));
    }

    DrawnGear gearOf(int gear, double z, PlaneVector centre, double turn, Ink ink) const {
        const double mn = g_.mn;
        // Keeps the real tooth height above the pitch circle on the virtual gear: z = 30, mn = 2,
        // da = 64 and d = 60 give 30 + 2 = 32. For an annulus the difference is negative and the
        // tip lies inside.
        const double tip = z * mn / 2 + (std::fabs(g_.da[gear]) - std::fabs(g_.d[gear])) / 2;
        return {gear, toolOfGear(g_, gear), z, tip, z * mn / 2 * std::cos(g_.Alfan), centre, turn, ink};
    }

    double rollDegrees() const { return radToDeg(roll_); }

    // Puts the pitch point in the middle of the area below the legend and flips y, which grows
    // downwards in the picture.
    PicturePoint pixel(PlaneVector mm) const {
        const double x = kToothFormWidth / 2.0 + scale_ * (mm.x - pitchPoint_.x);
        const double y = (kDrawingTop + kToothFormHeight) / 2.0 - scale_ * (mm.y - pitchPoint_.y);
        return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
    }

    // A point of tooth k's frame in the mesh.
    PlaneVector inMesh(const DrawnGear& gear, int k, PlaneVector p) const {
        // The virtual tooth number may be fractional, so the teeth need not close up around the
        // circle; this does not show, as only those near the pitch point are drawn.
        const PlaneVector turned = turnedBy(p, gear.turn + 2 * kPi * k / gear.z);
        return {gear.centre.x + turned.x, gear.centre.y + turned.y};
    }

    void line(PlaneVector from, PlaneVector to, Ink ink, int width = 1, bool dotted = false) {
        const PicturePoint a = pixel(from), b = pixel(to);
        // Segments shorter than a pixel are dropped, which keeps finely divided outlines from
        // filling the list with points.
        if (a == b) return;
        picture_.items.push_back({PictureLine{a, b, ink, width, dotted}, true});
    }

    void polyline(const std::vector<PlaneVector>& points, Ink ink, int width, bool dotted = false) {
        // Adding 1 to k instead of subtracting it from the size keeps an empty list from wrapping
        // round.
        for (std::size_t k = 0; k + 1 < points.size(); ++k)
            line(points[k], points[k + 1], ink, width, dotted);
    }

    void text(int x, int y, const std::string& words, Ink ink, Align align = Align::Left) {
        picture_.items.push_back({PictureText{{x, y}, words, Face::Sans, 9, ink, align}, false});
    }

    // The arc of a circle about the gear's centre across the drawing.
    void drawCircle(const DrawnGear& gear, double radius, Ink ink, bool dotted) {
        const double halfView = kToothFormWidth / scale_;
        // The arc extends one picture width to each side of the pitch point, limited to kPi so
        // that a small circle is drawn once and not over itself.
        const double span = std::min(kPi, halfView / radius);
        // The angle counts from the y axis, hence x before y here and the sine for x below. It is
        // kPi for an external wheel and 0 for an annulus.
        const double towardsPitch = std::atan2(pitchPoint_.x - gear.centre.x, pitchPoint_.y - gear.centre.y);
        std::vector<PlaneVector> arc;
        for (int k = 0; k <= 120; ++k) {
            const double angle = towardsPitch - span + 2 * span * k / 120;
            arc.push_back(
                {gear.centre.x + radius * std::sin(angle), gear.centre.y + radius * std::cos(angle)});
        }
        polyline(arc, ink, 1, dotted);
    }

    void drawCircles(const DrawnGear& gear) {
        const ToothOutline outline = generatedToothOutline(gear.tool.tool, gear.tipRadius);
        // The outline runs from root to tip, so its first point gives the root radius.
        const PlaneVector root = outline.leftSide.front();
        drawCircle(gear, gear.tipRadius, Ink::Grid, false);
        drawCircle(gear, std::hypot(root.x, root.y), Ink::Grid, false);
        drawCircle(gear, gear.baseRadius, gear.ink, true);
    }

    void drawTeeth(const DrawnGear& gear) {
        const ToothOutline outline = generatedToothOutline(gear.tool.tool, gear.tipRadius);
        std::vector<PlaneVector> tooth = outline.leftSide;
        // Goes back down the mirrored side, starting one point below the end so that the last
        // point is not entered twice.
        for (auto p = outline.leftSide.rbegin() + 1; p != outline.leftSide.rend(); ++p)
            tooth.push_back({-p->x, p->y});
        for (int k = -kTeethEachSide; k <= kTeethEachSide; ++k) {
            std::vector<PlaneVector> placed;
            for (const PlaneVector& p : tooth)
                placed.push_back(inMesh(gear, k, p));
            polyline(placed, gear.ink, 2);
        }
        if (outline.undercut) {
            for (double side : {-1.0, 1.0}) {
                const PlaneVector at = inMesh(gear, 0, {side * outline.undercut->x, outline.undercut->y});
                picture_.items.push_back({PictureCircle{pixel(at), 7, Ink::Overload, 1}, true});
            }
            const PicturePoint at = pixel(inMesh(gear, 0, *outline.undercut));
            text(at.x - 6, at.y + 4, "undercut", Ink::Overload, Align::Right);
        }
        if (outline.pointed) {
            const PicturePoint at = pixel(inMesh(gear, 0, outline.leftSide.back()));
            text(at.x + 6, at.y - 6, "pointed tip", Ink::Overload);
        }
    }

    // The chord between the critical points of tooth 0 and the tangents from them, which meet on
    // the centre line towards the tip.
    void drawCriticalSection(const DrawnGear& gear) {
        const auto section = generatedSection(gear.tool.tool);
        // Without a critical section nothing is marked, and the legend leaves out sFn for the same
        // reason.
        if (!section) return;
        const bool annulus = gear.tool.tool.cutter;
        const double tangent = annulus ? kPi / 3 : kPi / 6;
        const double half = section->sFn / 2;
        const double towardsTip = annulus ? -1 : 1;
        // The tangents meet half / tan(tangent) from the chord. For sFn = 4 that is 2 / tan 30° =
        // 3.46 outwards on an external tooth, and 2 / tan 60° = 1.15 inwards on an annulus, whose
        // teeth point to the centre.
        const PlaneVector apex{0, section->chordRadius + towardsTip * half / std::tan(tangent)};
        line(inMesh(gear, 0, {-half, section->chordRadius}), inMesh(gear, 0, {half, section->chordRadius}),
             Ink::Overload, 2);
        for (double side : {-1.0, 1.0})
            line(inMesh(gear, 0, {side * half, section->chordRadius}), inMesh(gear, 0, apex), Ink::Overload,
                 1, true);
    }

    void drawLegend(double rollDegrees) {
        const bool helical = g_.Beta != 0;
        for (const DrawnGear& gear : gears_) {
            const std::string name = gear.index == 1 ? "Pinion" : internalGearing(g_) ? "Annulus" : "Wheel";
            // A helical gear shows its virtual tooth number as zn with two decimals, a spur gear
            // its whole number as z.
            std::string words = name + "  z" + (helical ? "n" : "") + " = " +
                                fixed(gear.z, 0, helical ? 2 : 0) + ", x = " + fixed(g_.xE[gear.index], 0, 3);
            // The fault is tested before the section, because the tool must not be used when there
            // is one.
            if (gear.tool.fault != ToolFault::None) {
                words += ": " + faultText(gear.tool.fault);
            } else if (const auto section = generatedSection(gear.tool.tool)) {
                words += ", sFn = " + fixed(section->sFn, 0, 3) + ", \u03C1F = " + fixed(section->roF, 0, 3) +
                         " mm";
            }
            text(8, 4 + (gear.index - 1) * kLegendLine, words, gear.ink);
        }
        text(8, 4 + 2 * kLegendLine,
             "Critical sections: tangents at 30\xC2\xB0 to the centre line of an external tooth, 60\xC2\xB0 "
             "of an "
             "annulus tooth",
             Ink::Overload);
        text(8, 4 + 3 * kLegendLine,
             std::string(helical ? "Virtual spur gears (normal section); " : "") +
                 "base circles dotted, tip and root circles grey; roll angle " + fixed(rollDegrees, 0, 1) +
                 "\xC2\xB0",
             Ink::Plain);
    }

    static std::string faultText(ToolFault fault) {
        switch (fault) {
        case ToolFault::PointedCutter:
            return "the cutter's teeth are pointed";
        case ToolFault::RoundingTooWide:
            return "the tool's tip rounding does not fit";
        case ToolFault::CriticalShiftSum:
            return "no working angle with the cutter";
        case ToolFault::None:
            break;
        }
        return {};
    }

    // A copy, since the constructor overwrites xE; the caller's data set stays as it was.
    GearPair g_;
    Picture picture_;
    std::vector<DrawnGear> gears_;
    PlaneVector pitchPoint_;
    double scale_ = 1;
    double roll_ = 0;
};

} // namespace

// Builds a new drawing for every call, so each roll angle starts from the unchanged data set and
// an empty picture.
Picture toothFormPicture(const GearPair& g, double rollDegrees) {
    return ToothFormDrawing(g, rollDegrees).draw();
}

} // namespace gearcap
