// The tool that cuts a gear's tooth spaces by generation, in the gear's virtual spur gear: the basic
// rack of an external gear, the pinion-type cutter of an annulus, rolling on the gear's pitch
// circle. A point of the tool cuts where its normal passes through the pitch point P; the tip
// rounding cuts with the point of its circle on the normal through its centre C, so the root fillet
// is the path of C offset by the rounding's radius, and that of the tip corner for a sharp tool.
#pragma once

#include <optional>

namespace gearcap {

struct PlaneVector {
    double x = 0;
    double y = 0;
};

// Why a tool can not be formed.
enum class ToolFault {
    None,
    CriticalShiftSum, // the cutter's and the annulus's shift sum leaves no working pressure angle
    PointedCutter,    // the cutter's teeth end in a point below its tip circle
    RoundingTooWide,  // the tip rounding does not fit between the tip circle and the flank
};

// The tool in its own frame: tooth centred on the y axis, pointing to the gear's axis (rack) or
// away from its own axis (cutter). The fixed frame of the cut has the gear's axis at the origin and
// P at (0, rw); at the gear's rotation 0 the tool's tooth stands in the middle of the space it cuts.
struct GeneratingTool {
    bool cutter = false;
    double z = 0;  // teeth of the gear, > 0
    double rw = 0; // the gear's rolling pitch radius
    double m = 0;
    double alpha = 0;
    double rho = 0;       // tip rounding radius, mm
    PlaneVector centre;   // the rounding's centre
    double side = 1;      // +1 with the centre beyond the pitch line (touching on its far side from P)
    double fanTip = 0;    // angle of the rounding's normal where it meets the tip
    double fanFlank = 0;  // ... and the flank
    double rackDatum = 0; // rack: the datum line's distance from the gear's axis
    double rw0 = 0;       // cutter: rolling pitch radius, base and tip radius, distance of its axis
    double rb0 = 0;       //   from the gear's axis and half the tooth angle at the reference circle
    double ra0 = 0;       //   plus inv alpha
    double a0 = 0;
    double cutterHalfAngle = 0;
};

struct ToolOrFault {
    GeneratingTool tool;
    ToolFault fault = ToolFault::None;
};

// The basic rack of a gear of z teeth and profile shift x: addendum hfP·m, flank angle alpha,
// tooth thickness pi·m/2 on its datum line, tip corners rounded by rho (mm).
ToolOrFault basicRack(double z, double m, double alpha, double hfP, double rho, double x);
// The pinion-type cutter of z0 teeth and shift x0 for an annulus of z teeth and shift x: tip radius
// m·(z0/2 + x0 + ha0), tip corners rounded by rho (mm).
ToolOrFault pinionTypeCutter(double z, double z0, double m, double alpha, double x0, double ha0, double rho,
                             double x);

// A point of the generated tooth with its normal into the tooth, in the frame of the tooth right of
// the space cut at rotation 0 (centre line along +y, the fillet on the side x < 0).
struct FormPoint {
    PlaneVector point;
    PlaneVector normal;
};

// The fillet point cut at the gear's rotation phi.
FormPoint filletPoint(const GeneratingTool& tool, double phi);
// The rotations at which the rounding touches with its tip's normal and with its flank's.
struct FilletRotations {
    double tip;
    double flank;
};
FilletRotations filletRotations(const GeneratingTool& tool);
// The fillet's radius of curvature at the rotation phi, from the centre of curvature of C's path.
double filletCurvatureRadius(const GeneratingTool& tool, double phi);
// The angle between the fillet's tangent at phi and the tooth's centre line: 90° at the root.
double filletTangentAngle(const GeneratingTool& tool, double phi);
// The rotation at which the fillet's tangent makes `angle` with the centre line; none when no
// point of the fillet does.
std::optional<double> criticalRotation(const GeneratingTool& tool, double angle);

// The flank point cut by the tool's flank point of parameter t (rack: height above the datum line;
// cutter: radius), and the range of t from the rounding's end to beyond the gear's tip.
FormPoint flankPoint(const GeneratingTool& tool, double t);
struct FlankParameters {
    double rounding;
    double far;
};
FlankParameters flankParameters(const GeneratingTool& tool);

} // namespace gearcap
