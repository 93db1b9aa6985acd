// Damage on the S-N course of one gear and stress kind.
#include "loading/damage.h"

#include <cmath>

namespace gearcap {

namespace {

constexpr double kPittingKnee = 1e7; // second knee of the contact course with pitting permissible

// Cycles to failure at sigma on the line through (knee, sigmaKnee) with exponent e.
double damageOnLine(double cycles, double knee, double sigmaKnee, double sigma, double e) {
    return cycles / (knee * std::pow(sigmaKnee / sigma, e));
}

// Miner counts the pitting course only while its own case is the decisive one.
bool pittingCourseApplies(const GearPair& g, const SNCourse& course, int gear) {
    if (!course.pitting) return false;
    return g.haibach || g.decisiveCase == decisiveCaseLabel(loadCase(gear, StressKind::Contact));
}

} // namespace

const char* decisiveCaseLabel(LoadCase c) {
    switch (c) {
    case PinionBending:
        return "PO";
    case PinionContact:
        return "PD";
    case WheelBending:
        return "KO";
    case WheelContact:
        return "KD";
    }
    return "";
}

SNCourse snCourse(const GearPair& g, int gear, StressKind kind) {
    if (kind == StressKind::Bending)
        return {g.SigmaFPref[gear], g.SigmaFPstat[gear], g.NFlim[gear], g.qF[gear], g.qF_[gear], false, 0, 0};
    return {g.SigmaHPref[gear], g.SigmaHPstat[gear],    g.NHlim[gear],      g.qH[gear],
            g.qH_[gear],        g.pittingAllowed[gear], g.SigmaHPpit[gear], g.qHpit[gear]};
}

double damageOnCourse(const SNCourse& course, double sigma, double cycles, bool haibach) {
    if (sigma <= 0) return 0;
    if (sigma < course.sigmaRef) {
        // Below the knee stress only Haibach's hypothesis counts damage, on the flatter line.
        return haibach ? damageOnLine(cycles, course.Nlim, course.sigmaRef, sigma, course.qHaibach) : 0;
    }
    if (course.pitting) {
        if (sigma >= course.sigmaPit)
            return damageOnLine(cycles, kPittingKnee, course.sigmaPit, sigma, course.q);
        // Between the knees the line runs through (Nlim, sigmaRef), as the permissible contact stress
        // and the level damages take it; drawn through (Nlim, sigmaPit) it would jump at both knees.
        return damageOnLine(cycles, course.Nlim, course.sigmaRef, sigma, course.qPit);
    }
    return damageOnLine(cycles, course.Nlim, course.sigmaRef, sigma, course.q);
}

double damage(const GearPair& g, int gear, StressKind kind, double sigma, double cycles) {
    SNCourse course = snCourse(g, gear, kind);
    course.pitting = pittingCourseApplies(g, course, gear);
    return damageOnCourse(course, sigma, cycles, g.haibach);
}

} // namespace gearcap
