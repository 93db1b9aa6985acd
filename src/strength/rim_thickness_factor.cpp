// Rim thickness factor YB.
#include "strength/rim_thickness_factor.h"

#include <cmath>

namespace gearcap {

namespace {

// External tooth: 0.5 < sR / ht < 1.2 (ISO 6336-3, 7.5).
double externalRimFactor(double sR, double ht) {
    const double ratio = sR / ht;
    // The logarithmic term falls to about 1 at the upper limit; sR = ht gives 1.6 * ln(2.242) =
    // 1.29.
    return ratio > 0.5 && ratio < 1.2 ? 1.6 * std::log(2.242 * ht / sR) : 1.0;
}

// Annulus: 1.75 < sR / mn < 3.5.
double internalRimFactor(double sR, double mn) {
    const double ratio = sR / mn;
    // sR = 2 * mn gives 1.15 * ln(4.162) = 1.64.
    return ratio > 1.75 && ratio < 3.5 ? 1.15 * std::log(8.324 * mn / sR) : 1.0;
}

} // namespace

void rimThicknessFactors(GearPair& g) {
    g.ht[1] = (g.daEffective[1] - g.df[1]) / 2;
    g.YB[1] = externalRimFactor(g.sR[1], g.ht[1]);
    if (internalGearing(g)) {
        // The annulus is rated against mn, so ht[2] is not set here and keeps its earlier value.
        g.YB[2] = internalRimFactor(g.sR[2], g.mn);
    } else {
        g.ht[2] = (g.daEffective[2] - g.df[2]) / 2;
        g.YB[2] = externalRimFactor(g.sR[2], g.ht[2]);
    }
}

} // namespace gearcap
