// The generating tool of a gear and the tooth form it cuts.
#include "geometry/generating_tool.h"

#include <cmath>

#include "base/angles.h"
#include "geometry/involute.h"

namespace gearcap {

namespace {

PlaneVector operator+(PlaneVector a, PlaneVector b) {
    return {a.x + b.x, a.y + b.y};
}
PlaneVector operator-(PlaneVector a, PlaneVector b) {
    return {a.x - b.x, a.y - b.y};
}
PlaneVector operator*(double s, PlaneVector a) {
    return {s * a.x, s * a.y};
}
double cross(PlaneVector a, PlaneVector b) {
    return a.x * b.y - a.y * b.x;
}
double length(PlaneVector a) {
    return std::hypot(a.x, a.y);
}
PlaneVector unit(PlaneVector a) {
    return (1 / length(a)) * a;
}
// Turned counterclockwise by `angle`; quarter() by 90°.
PlaneVector turned(PlaneVector a, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return {c * a.x - s * a.y, s * a.x + c * a.y};
}
PlaneVector quarter(PlaneVector a) {
    return {-a.y, a.x};
}
PlaneVector direction(double angle) {
    return {std::cos(angle), std::sin(angle)};
}
double wrapped(double angle) {
    return std::remainder(angle, 2 * kPi);
}

// The tool's turn and the place of its frame's origin at the gear's rotation phi.
struct Pose {
    double turn;
    PlaneVector shift;
};

Pose pose(const GeneratingTool& tool, double phi) {
    if (tool.cutter) return {phi * tool.rw / tool.rw0, {0, tool.a0}};
    return {0, {-tool.rw * phi, 0}};
}

PlaneVector pitchPoint(const GeneratingTool& tool) {
    return {0, tool.rw};
}

// From the fixed frame at the rotation phi to the tooth frame.
PlaneVector toTooth(const GeneratingTool& tool, double phi, PlaneVector v) {
    return turned(v, kPi / tool.z - phi);
}

// The gear's rotation at which the tool's point p with the normal n cuts. Rack: the normal through
// P, (p.x - rw phi) n.y = (p.y - rw) n.x. Cutter: its axis lies rw0 below P, so the normal passes
// through P when rw0 cos(theta_n + turn) = -cross(p, n); of the two turns the one that points the
// normal up into the annulus.
std::optional<double> contactRotation(const GeneratingTool& tool, PlaneVector p, PlaneVector n) {
    if (!tool.cutter) return (p.x - (p.y - tool.rw) * n.x / n.y) / tool.rw;
    const double c = -cross(p, n) / tool.rw0;
    if (!(std::fabs(c) <= 1)) return std::nullopt;
    const double turn = wrapped(std::acos(c) - std::atan2(n.y, n.x));
    return turn * tool.rw0 / tool.rw;
}

// Half the angle of the cutter's tooth at `radius` from its axis.
double cutterHalfAngle(const GeneratingTool& tool, double radius) {
    return tool.cutterHalfAngle - involute(std::acos(tool.rb0 / radius));
}

// The rounding's centre in the fixed frame at phi, and the normal there through P.
struct CentreOnPath {
    PlaneVector centre;
    PlaneVector normal; // into the gear's material
};

CentreOnPath centreOnPath(const GeneratingTool& tool, double phi) {
    const Pose p = pose(tool, phi);
    const PlaneVector c = turned(tool.centre, p.turn) + p.shift;
    return {c, tool.side * unit(c - pitchPoint(tool))};
}

// Halves [low, high] on the sign of f to the last bit.
template <class Function> double bisection(const Function& f, double low, double high) {
    const bool lowNegative = f(low) < 0;
    for (int i = 0; i < 200 && low != high; ++i) {
        const double middle = (low + high) / 2;
        if (middle == low || middle == high) break;
        if ((f(middle) < 0) == lowNegative) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return (low + high) / 2;
}

} // namespace

ToolOrFault basicRack(double z, double m, double alpha, double hfP, double rho, double x) {
    GeneratingTool tool;
    tool.z = z;
    tool.m = m;
    tool.alpha = alpha;
    tool.rho = rho;
    tool.rw = m * z / 2;
    tool.rackDatum = tool.rw + x * m;
    // The rounding touches the tip line hfP m below the datum line and the flank.
    const double centreY = tool.rackDatum - hfP * m + rho;
    const double centreX = kPi * m / 4 +
                           (centreY - rho * std::sin(alpha) - tool.rackDatum) * std::tan(alpha) -
                           rho * std::cos(alpha);
    tool.centre = {centreX, centreY};
    tool.side = centreY < tool.rw ? 1 : -1;
    tool.fanTip = -kPi / 2;
    tool.fanFlank = -alpha;
    return {tool, centreX > 0 ? ToolFault::None : ToolFault::RoundingTooWide};
}

ToolOrFault pinionTypeCutter(double z, double z0, double m, double alpha, double x0, double ha0, double rho,
                             double x) {
    GeneratingTool tool;
    tool.cutter = true;
    tool.z = z;
    tool.m = m;
    tool.alpha = alpha;
    tool.rho = rho;
    const double workingInvolute = 2 * std::tan(alpha) * (x0 + x) / (z0 - z) + involute(alpha);
    if (!(workingInvolute > 0)) return {tool, ToolFault::CriticalShiftSum};
    const double alphaw = solveInvolute(workingInvolute);
    tool.rw = m * z / 2 * std::cos(alpha) / std::cos(alphaw);
    tool.rw0 = m * z0 / 2 * std::cos(alpha) / std::cos(alphaw);
    tool.a0 = tool.rw - tool.rw0;
    tool.rb0 = m * z0 / 2 * std::cos(alpha);
    tool.ra0 = m * (z0 / 2 + x0 + ha0);
    tool.cutterHalfAngle = (kPi / 2 + 2 * x0 * std::tan(alpha)) / z0 + involute(alpha);
    if (cutterHalfAngle(tool, tool.ra0) <= 0) return {tool, ToolFault::PointedCutter};
    const double radius = tool.ra0 - rho;
    if (radius <= tool.rb0) return {tool, ToolFault::RoundingTooWide};
    // Centres of circles touching the involute flank lie on the involute turned by rho / rb0.
    const double angle = cutterHalfAngle(tool, radius) - rho / tool.rb0;
    if (angle <= 0) return {tool, ToolFault::RoundingTooWide};
    tool.centre = {radius * std::sin(angle), radius * std::cos(angle)};
    tool.side = radius > tool.rw0 ? 1 : -1;
    // From the radial direction at C clockwise to the flank's normal, at the pressure angle at C.
    tool.fanTip = kPi / 2 - angle;
    tool.fanFlank = tool.fanTip - (kPi / 2 - std::acos(tool.rb0 / radius));
    return {tool, ToolFault::None};
}

FormPoint filletPoint(const GeneratingTool& tool, double phi) {
    const CentreOnPath c = centreOnPath(tool, phi);
    return {toTooth(tool, phi, c.centre + tool.rho * c.normal), toTooth(tool, phi, c.normal)};
}

FilletRotations filletRotations(const GeneratingTool& tool) {
    const auto tip = contactRotation(tool, tool.centre, direction(tool.fanTip));
    const auto flank = contactRotation(tool, tool.centre, direction(tool.fanFlank));
    return {tip.value_or(0), flank.value_or(0)};
}

double filletCurvatureRadius(const GeneratingTool& tool, double phi) {
    // C's path in the gear's frame is q = R(-phi) Q with Q = R(turn) C + shift. Leaving the common
    // turn R(-phi) aside: q' ~ Q' - J Q, q'' ~ Q'' - 2 J Q' - Q (J the quarter turn).
    const Pose p = pose(tool, phi);
    const PlaneVector W = turned(tool.centre, p.turn);
    const PlaneVector Q = W + p.shift;
    PlaneVector dQ{-tool.rw, 0};
    PlaneVector ddQ{0, 0};
    if (tool.cutter) {
        const double k = tool.rw / tool.rw0;
        dQ = k * quarter(W);
        ddQ = -k * k * W;
    }
    const PlaneVector v = dQ - quarter(Q);
    const PlaneVector acc = ddQ - 2 * quarter(dQ) - Q;
    // The offset curve shares the centre of curvature of C's path.
    const PlaneVector centreOfCurvature = Q + ((v.x * v.x + v.y * v.y) / cross(v, acc)) * quarter(v);
    const PlaneVector envelope = Q + tool.rho * (tool.side * unit(Q - pitchPoint(tool)));
    return length(centreOfCurvature - envelope);
}

double filletTangentAngle(const GeneratingTool& tool, double phi) {
    const PlaneVector n = filletPoint(tool, phi).normal;
    // The normal leans from the chord's direction by the tangent's angle to the centre line.
    return std::atan2(tool.cutter ? n.y : -n.y, n.x);
}

std::optional<double> criticalRotation(const GeneratingTool& tool, double angle) {
    const FilletRotations range = filletRotations(tool);
    const auto f = [&](double phi) { return filletTangentAngle(tool, phi) - angle; };
    if (!(f(range.tip) * f(range.flank) <= 0)) return std::nullopt;
    return bisection(f, range.tip, range.flank);
}

FormPoint flankPoint(const GeneratingTool& tool, double t) {
    PlaneVector p, n;
    if (tool.cutter) {
        const double psi = cutterHalfAngle(tool, t);
        const double pressure = std::acos(tool.rb0 / t);
        const PlaneVector radial{std::sin(psi), std::cos(psi)};
        const PlaneVector clockwise{std::cos(psi), -std::sin(psi)};
        p = t * radial;
        n = std::sin(pressure) * radial + std::cos(pressure) * clockwise;
    } else {
        p = {kPi * tool.m / 4 + t * std::tan(tool.alpha), tool.rackDatum + t};
        n = {std::cos(tool.alpha), -std::sin(tool.alpha)};
    }
    const double phi = contactRotation(tool, p, n).value_or(0);
    const Pose at = pose(tool, phi);
    return {toTooth(tool, phi, turned(p, at.turn) + at.shift), toTooth(tool, phi, turned(n, at.turn))};
}

FlankParameters flankParameters(const GeneratingTool& tool) {
    const PlaneVector foot = tool.centre + tool.rho * direction(tool.fanFlank);
    if (tool.cutter) return {length(foot), tool.rb0 * (1 + 1e-9)};
    const double height = foot.y - tool.rackDatum;
    return {height, height + 4 * tool.m};
}

} // namespace gearcap
