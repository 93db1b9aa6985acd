// Face widths, moments of inertia and tooth heights of the gear bodies.
#include "geometry/dimensions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gearcap {

namespace {

struct Widths {
    double b;
    double bwF1;
    double bwF2;
};

// The overlap of the two faces and the face widths for bending, which may reach up to one module
// beyond the overlap on a side where the wider gear has material.
Widths overlappingWidths(double b1, double b2, double db, double m) {
    const double d = std::abs(db);
    if (db >= 0) {
        if (b1 <= b2) {
            const double b = b1 - db;
            return {b, b + m, b1 + std::min(b2 - b1 + db, m) - db};
        }
        if (b1 <= b2 + db) {
            const double b = b1 - db;
            return {b, b2 + std::min(b1 - b2 - db, m) + std::min(db, m), b + m};
        }
        return {b2, b2 + std::min(db, m) + std::min(m, b1 - b2 - db), b2};
    }
    if (b1 >= b2 || b2 <= b1 + d) {
        const double b = b2 - d;
        return {b, b + m, b + m};
    }
    return {b1, b1, b1 + std::min(d, m) + std::min(m, b2 - b1 - d)};
}

// Mass in kg of an annulus of width w (mm) between diameters D and d (mm), density rho in kg/m³.
double ringMass(double rho, double w, double D, double d) {
    return rho * w * (D * D - d * d) * kPi / 4 * 1e-9;
}

// J of one ring about the axis, kg·mm².
double ringInertia(double mass, double D, double d) {
    return mass * (D * D + d * d) / 8;
}

// One annulus of a gear body: its mass in kg and its outer and inner diameters in mm.
struct BodyRing {
    double mass = 0;
    double D = 0;
    double d = 0;
};

// Teeth ring (to the mean of tip and root diameter), rim, web and hub of a gear body with external
// teeth; an annulus of internal gearing has only its teeth ring and rim, with negative diameters
// whose squares alone enter (its two missing rings are empty).
std::array<BodyRing, 4> bodyRings(const GearPair& g, int gear) {
    const double rho = g.ro_steel[gear];
    const double b = g.faceWidth[gear];
    const double df = g.df[gear];
    const double dm = (g.da[gear] + df) / 2;
    const double dr = df - 2 * g.sR[gear];
    if (gear == 2 && internalGearing(g))
        return {{{ringMass(rho, b, df, dm), dm, df}, {ringMass(rho, b, dr, df), dr, df}, {}, {}}};
    const double dh = g.dh[gear];
    const double dn = 2 * g.sd[gear] + dh;
    double hub = ringMass(rho, b, dn, dh);
    // A web wider than the teeth carries a hub as wide as itself.
    if (g.bs[gear] > b && b > 0) hub *= g.bs[gear] / b;
    return {{{ringMass(rho, b, dm, df), dm, df},
             {ringMass(rho, b, df, dr), df, dr},
             {ringMass(rho, g.bs[gear], dr, dn), dr, dn},
             {hub, dn, dh}}};
}

double bodyInertia(const GearPair& g, int gear) {
    double J = 0;
    for (const BodyRing& ring : bodyRings(g, gear))
        J += ringInertia(ring.mass, ring.D, ring.d);
    return J;
}

} // namespace

void faceWidths(GearPair& g) {
    const double b1 = g.faceWidth[1];
    const double b2 = g.faceWidth[2];
    const Widths w = overlappingWidths(b1, b2, g.wheelOffset, g.mn);
    g.bwF[1] = std::min(w.bwF1, b1);
    g.bwF[2] = std::min(w.bwF2, b2);
    g.b = std::min({w.b, b1, b2});
    g.bmin = std::min(g.bwF[1], g.bwF[2]);
}

void inertia(GearPair& g) {
    if (g.directJ) return;
    g.J[1] = bodyInertia(g, 1);
    g.J[2] = bodyInertia(g, 2);
}

double bodyMass(const GearPair& g, int gear) {
    double mass = 0;
    for (const BodyRing& ring : bodyRings(g, gear))
        mass += ring.mass;
    return mass;
}

void toothHeightsAndRimMinimums(GearPair& g) {
    for (int gear : {1, 2})
        g.ht[gear] = (g.daEffective[gear] - g.df[gear]) / 2;
    g.sRmin[1] = g.ht[1] / 2;
    // ISO 6336-3 rim factor of an annulus rests on sR2 / mn, valid from 1.75.
    g.sRmin[2] = internalGearing(g) ? 1.75 * g.mn : g.ht[2] / 2;
    for (int gear : {1, 2})
        g.sRTooSmall[gear] = g.sR[gear] < g.sRmin[gear];
}

} // namespace gearcap
