// The outline of one generated tooth.
#include "geometry/generated_outline.h"

#include <algorithm>
#include <cmath>

#include "base/angles.h"

namespace gearcap {

namespace {

constexpr int kFilletPoints = 60;
constexpr int kFlankPoints = 160;
constexpr int kArcPoints = 12;

double radiusOf(PlaneVector p) {
    return std::hypot(p.x, p.y);
}
// The angle from the centre line of a point on the left side.
double angleOf(PlaneVector p) {
    return std::atan2(-p.x, p.y);
}
PlaneVector onLeft(double radius, double angle) {
    return {-radius * std::sin(angle), radius * std::cos(angle)};
}
PlaneVector between(PlaneVector a, PlaneVector b, double share) {
    return {a.x + share * (b.x - a.x), a.y + share * (b.y - a.y)};
}

void addArc(std::vector<PlaneVector>& points, double radius, double from, double to) {
    for (int k = 0; k <= kArcPoints; ++k)
        points.push_back(onLeft(radius, from + (to - from) * k / kArcPoints));
}

// Where the segments ab and cd cross, as the share along ab; none when they do not.
std::optional<double> crossing(PlaneVector a, PlaneVector b, PlaneVector c, PlaneVector d) {
    const double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - c.x, vy = d.y - c.y;
    const double det = ux * vy - uy * vx;
    if (det == 0) return std::nullopt;
    const double wx = c.x - a.x, wy = c.y - a.y;
    const double s = (wx * vy - wy * vx) / det, t = (wx * uy - wy * ux) / det;
    if (s < 0 || s > 1 || t < 0 || t > 1) return std::nullopt;
    return s;
}

std::vector<PlaneVector> filletPoints(const GeneratingTool& tool) {
    const FilletRotations range = filletRotations(tool);
    std::vector<PlaneVector> points;
    for (int k = 0; k <= kFilletPoints; ++k)
        points.push_back(filletPoint(tool, range.tip + (range.flank - range.tip) * k / kFilletPoints).point);
    return points;
}

// The involute from the fillet towards the tip: a rack's flank points that cut beyond the base
// circle's tangent point leave an envelope that turns back below it, which is left out.
std::vector<PlaneVector> flankPoints(const GeneratingTool& tool) {
    const FlankParameters range = flankParameters(tool);
    std::vector<PlaneVector> points;
    for (int k = 0; k <= kFlankPoints; ++k)
        points.push_back(
            flankPoint(tool, range.rounding + (range.far - range.rounding) * k / kFlankPoints).point);
    if (!tool.cutter) {
        const auto lowest = std::ranges::min_element(points, {}, radiusOf);
        points.erase(points.begin(), lowest);
    }
    return points;
}

} // namespace

ToothOutline generatedToothOutline(const GeneratingTool& tool, double tipRadius) {
    ToothOutline outline;
    std::vector<PlaneVector> fillet = filletPoints(tool);
    std::vector<PlaneVector> flank = flankPoints(tool);
    // An undercut: the fillet crosses the involute, and each ends where they meet (not where the
    // fillet runs into it).
    const PlaneVector junction = fillet.back();
    const auto atJunction = [&junction, &tool](PlaneVector p) {
        return std::hypot(p.x - junction.x, p.y - junction.y) < 1e-6 * tool.m;
    };
    for (std::size_t i = 0; i + 1 < fillet.size() && !outline.undercut; ++i) {
        for (std::size_t j = 0; j + 1 < flank.size(); ++j) {
            const auto s = crossing(fillet[i], fillet[i + 1], flank[j], flank[j + 1]);
            if (s && !atJunction(between(fillet[i], fillet[i + 1], *s))) {
                outline.undercut = between(fillet[i], fillet[i + 1], *s);
                fillet.resize(i + 1);
                fillet.push_back(*outline.undercut);
                flank.erase(flank.begin(), flank.begin() + static_cast<std::ptrdiff_t>(j + 1));
                break;
            }
        }
    }
    std::vector<PlaneVector>& side = outline.leftSide;
    addArc(side, radiusOf(fillet.front()), kPi / tool.z, angleOf(fillet.front()));
    side.insert(side.end(), fillet.begin(), fillet.end());
    // The flank up to the tip circle or, when the flanks meet before it, to the centre line.
    const bool inward = tool.cutter;
    const auto beyondTip = [&](PlaneVector p) {
        return inward ? radiusOf(p) <= tipRadius : radiusOf(p) >= tipRadius;
    };
    PlaneVector last = side.back();
    bool reached = false;
    for (const PlaneVector& p : flank) {
        if (p.x >= 0) {
            side.push_back(between(last, p, last.x / (last.x - p.x)));
            outline.pointed = true;
            return outline;
        }
        if (beyondTip(p)) {
            const double share = (tipRadius - radiusOf(last)) / (radiusOf(p) - radiusOf(last));
            side.push_back(between(last, p, std::clamp(share, 0.0, 1.0)));
            reached = true;
            break;
        }
        side.push_back(p);
        last = p;
    }
    // The cutter's involute ends at its base circle; the annulus's flank goes on radially from there.
    if (!reached) side.push_back(onLeft(tipRadius, angleOf(side.back())));
    addArc(side, tipRadius, angleOf(side.back()), 0);
    return outline;
}

} // namespace gearcap
