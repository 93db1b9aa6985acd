// Damage on the S-N course of one gear and stress kind.
#include "loading/damage.h"

#include <cmath>
#include <limits>

#include "materials/sn_class_parameters.h"

namespace gearcap {

namespace {

constexpr double kNoFailure = std::numeric_limits<double>::infinity();

// Cycles to failure at sigma on the line through (knee, sigmaKnee) with exponent e.
double onLine(double knee, double sigmaKnee, double sigma, double e) {
    return knee * std::pow(sigmaKnee / sigma, e);
}

// Miner counts the pitting course only while its own case is the decisive one.
bool pittingCourseApplies(const GearPair& g, const SNCourse& course, int gear) {
    if (!course.pitting) return false;
    return haibach(g) || g.decisiveCase == loadCase(gear, StressKind::Contact);
}

} // namespace

SNCourse snCourse(const GearPair& g, int gear, StressKind kind) {
    if (kind == StressKind::Bending)
        return {g.SigmaFPref[gear], g.SigmaFPstat[gear], g.NFlim[gear], g.qF[gear], g.qF_[gear], false, 0, 0};
    return {g.SigmaHPref[gear], g.SigmaHPstat[gear],    g.NHlim[gear],      g.qH[gear],
            g.qH_[gear],        g.pittingAllowed[gear], g.SigmaHPpit[gear], g.qHpit[gear]};
}

double cyclesToFailure(const SNCourse& course, double sigma, Hypothesis hypothesis) {
    if (sigma <= 0) return kNoFailure;
    if (sigma < course.sigmaRef)
        return hypothesis == Hypothesis::Haibach
                   ? onLine(course.Nlim, course.sigmaRef, sigma, course.qHaibach)
                   : kNoFailure;
    if (course.pitting) {
        if (sigma >= course.sigmaPit) return onLine(kPittingKnee, course.sigmaPit, sigma, course.q);
        // Between the knees the line of qPit runs through (Nlim, sigmaRef) up to the bend.
        return onLine(course.Nlim, course.sigmaRef, sigma, course.qPit);
    }
    return onLine(course.Nlim, course.sigmaRef, sigma, course.q);
}

double damageOnCourse(const SNCourse& course, double sigma, double cycles, Hypothesis hypothesis) {
    const double N = cyclesToFailure(course, sigma, hypothesis);
    return N == kNoFailure ? 0 : cycles / N;
}

SNCourse damageCourse(const GearPair& g, int gear, StressKind kind) {
    SNCourse course = snCourse(g, gear, kind);
    course.pitting = pittingCourseApplies(g, course, gear);
    return course;
}

double damage(const GearPair& g, int gear, StressKind kind, double sigma, double cycles) {
    return damageOnCourse(damageCourse(g, gear, kind), sigma, cycles, hypothesis(g));
}

} // namespace gearcap
