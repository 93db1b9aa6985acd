// Work hardening factor of the wheel.
#include "strength/work_hardening.h"

#include <algorithm>
#include <cmath>

#include "materials/hardness_scale.h"
#include "materials/material_class.h"

namespace gearcap {

namespace {

// Works out the wheel's pair of factors, ref and stat, which stay 1 unless a formula applies.
// wheelWorkHardening screens the wheel material and the two hardnesses, picks one of three formula
// sets by the material pairing and limits the result to 1 … 1.2. workHardeningFactors then stores
// each value that is not entered directly. The branch for a through-hardened wheel may overwrite
// g.nu40 on the way, even when both factors are entered directly.
struct WorkHardening {
    double ref = 1;
    double stat = 1;
};

double viscosityAt40From50(double nu50) {
    return ((-1.16318e-5 * nu50 + 0.00396557296) * nu50 + 1.44492591918) * nu50 - 0.61164123308;
}

// Equivalent roughness RzH of the soft flank, µm, within 3 … 16.
double equivalentRoughness(const GearPair& g) {
    const double lubrication = g.nu40 * g.vw / 1500;
    // A zero or negative base would make the powers below infinite or not a number; 16 is the
    // roughest limit and so gives the smallest factor.
    if (lubrication <= 0 || g.rhored <= 0) return 16;
    const double RzH = g.RzH[1] * std::pow(10 / g.rhored, 0.33) * std::pow(g.RzH[1] / g.RzH[2], 0.66) /
                       std::pow(lubrication, 0.33);
    return std::clamp(RzH, 3.0, 16.0);
}

// Surface-hardened pinion against a through-hardened wheel of Brinell hardness HB.
WorkHardening againstThroughHardened(GearPair& g, double HB) {
    if (g.viscosityAt50) g.nu40 = viscosityAt40From50(g.nu50);
    // Runs from 1 at RzH = 3 to about 0.78 at RzH = 16, where even 1.2 * 0.78 = 0.93 is raised to
    // 1 by the caller's clamp.
    const double roughness = std::pow(3 / equivalentRoughness(g), 0.15);
    if (HB < 130) return {1.2 * roughness, 1.05};
    if (HB > 470) return {roughness, 1};
    // Joins both end cases without a step: HB = 300 gives 1.1 * roughness and 1.025.
    return {(1.2 - (HB - 130) / 1700) * roughness, 1.05 - (HB - 130) / 6800};
}

// Through-hardened pinion and wheel, by the hardness ratio.
WorkHardening bothThroughHardened(const GearPair& g, double HB1, double HB2) {
    const double uPrime = std::min(std::abs(g.z[2] / g.z[1]), 20.0);
    // A wheel hardness of 0 counts as an infinite ratio and takes the branch above 1.7.
    const double ratio = HB2 > 0 ? HB1 / HB2 : HUGE_VAL;
    if (ratio < 1.2) return {1, 1};
    if (ratio > 1.7) return {1 + 0.00698 * (uPrime - 1), 1};
    // A ratio of 1.5 gives A = 0.00518, so uPrime = 5 yields about 1.021.
    const double A = 0.00898 * ratio - 0.00829;
    return {1 + A * (uPrime - 1), 1};
}

// Surface-hardened pinion against a malleable or nodular iron wheel.
WorkHardening againstCastIron(double HB2) {
    if (HB2 < 162) return {1.2, 1};
    if (HB2 > 344) return {1, 1};
    return {1.2 - (1.87 * HB2 - 303.6) / 1700, 1};
}

WorkHardening wheelWorkHardening(GearPair& g) {
    const std::string& pinion = g.materialType[1];
    const std::string& wheel = g.materialType[2];
    if (!materialIn(wheel, {"St", "V", "GGG", "GTS", "GGGp", "GGGb", "GGGf"})) return {};
    const double HB1 = brinellHardness(g, 1);
    const double HB2 = brinellHardness(g, 2);
    if (HB1 < HB2) return {};
    WorkHardening ZW;
    if (surfaceHardened(pinion) && wheel == "V")
        ZW = againstThroughHardened(g, HB2);
    else if (pinion == "V" && wheel == "V")
        ZW = bothThroughHardened(g, HB1, HB2);
    else if (surfaceHardened(pinion) && materialIn(wheel, {"GTS", "GGG", "GGGp", "GGGb", "GGGf"}))
        ZW = againstCastIron(HB2);
    return {std::clamp(ZW.ref, 1.0, 1.2), std::clamp(ZW.stat, 1.0, 1.2)};
}

} // namespace

void workHardeningFactors(GearPair& g) {
    const WorkHardening ZW = wheelWorkHardening(g);
    if (!g.directZW2ref) g.ZW2ref = ZW.ref;
    if (!g.directZW2stat) g.ZW2stat = ZW.stat;
}

} // namespace gearcap
