// S-N course parameters by material class.
#include "materials/sn_class_parameters.h"

#include <cmath>

#include "materials/material_class.h"
#include "materials/material_dialog_state.h"

namespace gearcap {

namespace {

constexpr double kBendingKnee = 3e6;

// Static point of the bending course: 10^4 cycles for class A, 10^3 otherwise.
double bendingStaticPoint(std::string_view m) {
    return bendingClassA(m) ? 1e4 : 1e3;
}

// Knee of the contact course: 5·10^7 for the steels and malleable or nodular irons, 2·10^6 else.
double contactKnee(std::string_view m) {
    return contactLongKnee(m) ? 5e7 : 2e6;
}

void applyBendingClass(GearPair& g, int gear) {
    g.NFst[gear] = bendingStaticPoint(g.materialType[gear]);
    g.YNstat[gear] = staticBendingLifeFactor(g, gear);
    g.NFlim[gear] = kBendingKnee;
    // A static factor of 1 or less gives no finite-life line; qF keeps its value and the run's
    // check of the static against the reference limit stops such a material.
    if (g.YNstat[gear] > 1) g.qF[gear] = std::log(g.NFlim[gear] / g.NFst[gear]) / std::log(g.YNstat[gear]);
    g.qF_[gear] = haibachExponent(g.NFlim[gear]);
}

void applyContactClass(GearPair& g, int gear) {
    std::optional<double> ZNstat = staticContactLifeFactor(g, gear);
    if (!ZNstat) return;
    g.ZNstat[gear] = *ZNstat;
    g.NHlim[gear] = contactKnee(g.materialType[gear]);
    g.NHst[gear] = 1e5;
    g.qH[gear] = std::log(g.NHlim[gear] / g.NHst[gear]) / std::log(g.ZNstat[gear]);
    g.qH_[gear] = haibachExponent(g.NHlim[gear]);
}

void applyPittingCourse(GearPair& g, int gear) {
    g.NHlim[gear] = 1e9;
    pittingCourseConstants(g, gear);
    g.qH_[gear] = haibachExponent(g.NHlim[gear]);
}

} // namespace

double haibachExponent(double Nlim) {
    return std::log(Nlim / kHaibachEnd) / std::log(0.85);
}

void pittingCourseConstants(GearPair& g, int gear) {
    g.NHst[gear] = 6e5;
    g.qHpit[gear] = std::log(100.0) / std::log(1.3);
}

double pittingBendStress(double SigmaHPref, double NHlim, double qHpit) {
    return SigmaHPref * std::pow(NHlim / kPittingKnee, 1 / qHpit);
}

double staticBendingLifeFactor(const GearPair& g, int gear) {
    const std::string& m = g.materialType[gear];
    if (bendingClassA(m) || bendingClassB(m)) return 2.5;
    if (bendingClassC(m)) return 1.6;
    if (m == "NVc") return 1.1;
    return g.Rm[gear] / (g.SigmaFlim[gear] * g.YST[gear]);
}

std::optional<double> staticContactLifeFactor(const GearPair& g, int gear) {
    const std::string& m = g.materialType[gear];
    if (contactLongKnee(m)) return 1.6;
    if (materialIn(m, {"GG", "GGGf", "NT", "NV"})) return 1.3;
    if (m == "NVc") return 1.1;
    return std::nullopt;
}

void applySnClassParameters(GearPair& g, int gear) {
    applyBendingClass(g, gear);
    applyContactClass(g, gear);
    if (!g.pittingAllowed[gear]) return;
    // A switch left on keeps its course: the class knee would break the pitting course at 10^7.
    if (pittingSwitchVisible(g, gear))
        applyPittingCourse(g, gear);
    else
        g.pittingAllowed[gear] = false;
}

void setPittingAllowed(GearPair& g, int gear, bool allowed) {
    g.pittingAllowed[gear] = allowed;
    if (allowed) {
        applyPittingCourse(g, gear);
        return;
    }
    g.NHlim[gear] = 5e7;
    g.NHst[gear] = 1e5;
    g.qH[gear] = std::log(g.NHlim[gear] / g.NHst[gear]) / std::log(g.ZNstat[gear]);
    g.qH_[gear] = haibachExponent(g.NHlim[gear]);
}

void recomputeBendingStaticPoint(GearPair& g, int gear) {
    g.NFst[gear] = g.NFlim[gear] / std::pow(g.YNstat[gear], g.qF[gear]);
}

void recomputeContactStaticPoint(GearPair& g, int gear) {
    g.NHst[gear] = g.NHlim[gear] / std::pow(g.ZNstat[gear], g.qH[gear]);
}

} // namespace gearcap
