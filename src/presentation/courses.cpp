// The course data of the decisive case and the choices of the courses window.
#include "presentation/courses.h"

#include <algorithm>
#include <string_view>

#include "loading/precise_loads.h"
#include "loading/service_life.h"
#include "loading/spectrum_levels.h"
#include "loading/spectrum_loads.h"
#include "run/calculation_run.h"
#include "run/service_life_stage.h"
#include "run/spectrum_stage.h"

namespace gearcap {

namespace {

// The equivalent stress of case c (MPa).
double& equivalentStress(GearPair& g, LoadCase c) {
    // Returned by reference because prepareOneLevelCourse assigns through it, while prepareCourse
    // only reads it.
    const int gear = caseGear(c);
    return caseKind(c) == StressKind::Bending ? g.SigmaFekv[gear] : g.SigmaHekv[gear];
}

// Copies the values of one gear and one stress kind into the shared g.course. The stages that
// compute them must have run before, and fillApproximateLoads may replace part of the result
// afterwards.
void fillCourseData(GearPair& g, LoadCase c) {
    const int gear = caseGear(c);
    CourseData& course = g.course;
    const bool bending = caseKind(c) == StressKind::Bending;
    course.q = bending ? g.qF[gear] : g.qH[gear];
    course.qHaibach = bending ? g.qF_[gear] : g.qH_[gear];
    course.Nlim = bending ? g.NFlim[gear] : g.NHlim[gear];
    course.sigmaRef = bending ? g.SigmaFPref[gear] : g.SigmaHPref[gear];
    course.sigmaStat = bending ? g.SigmaFPstat[gear] : g.SigmaHPstat[gear];
    course.Nstat = bending ? g.NFstat[gear] : g.NHstat[gear];
    // Written for contact only: a bending case leaves the value of an earlier contact case in
    // place.
    if (!bending) course.sigmaPit = g.SigmaHPpit[gear];
    const auto& stresses = bending ? g.levelSigmaF[gear] : g.levelSigmaH[gear];
    for (int k = 1; k <= levelCount(g); ++k)
        course.levelStress[k] = stresses[k];
}

// The approximate methods draw the entered level loads: the highest one is the static limit.
void fillApproximateLoads(GearPair& g) {
    const int p = levelCount(g);
    g.course.sigmaStat = absoluteLoad(g, 1);
    // The course counts its levels in rising order, whereas entered level 1 is the highest load,
    // so spectrumLevel translates the index.
    for (int k = 1; k <= p; ++k)
        g.course.levelStress[k] = absoluteLoad(g, spectrumLevel(p, k));
}

} // namespace

const char* caseName(LoadCase c) {
    switch (c) {
    case PinionBending:
        return "Pinion bending";
    case PinionContact:
        return "Pinion contact";
    case WheelBending:
        return "Wheel bending";
    case WheelContact:
        return "Wheel contact";
    }
    return "";
}

double equivalentLoad(const GearPair& g, LoadCase c) {
    const int gear = caseGear(c);
    if (caseKind(c) == StressKind::Bending) return g.loadAsForce ? g.FtFe[gear] : g.TFe[gear];
    return g.loadAsForce ? g.FtHe[gear] : g.THe[gear];
}

// The method is tested first because the approximate ones draw a load instead of a stress. With
// one level the stress is decisiveStress, which belongs to decisiveCase, so c has to be that case
// there.
WorkingPoint workingPointOf(const GearPair& g, LoadCase c) {
    const int gear = caseGear(c);
    const bool bending = caseKind(c) == StressKind::Bending;
    if (!preciseMethod(g)) return {bending ? g.NaFekv[gear] : g.NaHekv[gear], equivalentLoad(g, c)};
    if (!spectrumLoading(g)) return {g.NL[gear], g.decisiveStress};
    return {bending ? g.NFekv[gear] : g.NHekv[gear], bending ? g.SigmaFekv[gear] : g.SigmaHekv[gear]};
}

void prepareOneLevelCourse(GearPair& g) {
    if (oneLevelLoading(g)) {
        if (g.loadAsForce) {
            g.FtFe[1] = g.Ftjm;
            // Force in N times diameter in mm, halved for the radius and divided by 1000 for N·m:
            // 10000 N at 100 mm give 500 N·m. The other branch inverts this.
            g.TFe[1] = g.Ftjm * g.d[1] / 2000;
        } else {
            g.TFe[1] = g.Tjm;
            g.FtFe[1] = 2000 * g.Tjm / g.d[1];
        }
        g.FtFe[2] = g.FtHe[1] = g.FtHe[2] = g.Ftjm;
        g.TFe[2] = g.THe[1] = g.THe[2] = g.Tjm;
    }
    const LoadCase c = g.decisiveCase;
    const int gear = caseGear(c);
    const double sigma = caseKind(c) == StressKind::Bending ? g.SigmaF[gear] : g.SigmaH[gear];
    // One stress goes to both places, so the equivalent stress of the case equals its actual
    // stress. SigmaF or SigmaH must be up to date by now.
    g.decisiveStress = equivalentStress(g, c) = sigma;
}

void prepareCourse(GearPair& g, UserPort& ui) {
    const LoadCase c = g.decisiveCase;
    if (preciseMethod(g) && !spectrumLoading(g)) {
        runStages(g, ui, [](Run& run) { return inOrder(run, contactStresses, bendingStresses); });
        prepareOneLevelCourse(g);
    } else if (preciseMethod(g)) {
        levelCycles(g);
        if (g.serviceLifeDialogOpen)
            g.serviceLifeOn = runStages(g, ui, [](Run& run) { return serviceLife(run); });
        // Runs whether or not the service life stage succeeded, and before the equivalent stress
        // is read below.
        runStages(g, ui, preciseEquivalentLoads);
        g.decisiveStress = equivalentStress(g, c);
    }
    // Comes after the stages so that the course receives the values they have just brought up to
    // date.
    fillCourseData(g, c);
    if (!preciseMethod(g)) {
        // Has to follow fillCourseData, since it overwrites the static limit and level stresses
        // copied there with loads.
        fillApproximateLoads(g);
        g.decisiveStress = equivalentLoad(g, c);
    }
}

// Leaves g.course untouched; filling it remains the task of prepareCourse.
void prepareDrawResults(GearPair& g, UserPort& ui) {
    if (spectrumLoading(g))
        runStages(g, ui, preciseEquivalentLoads);
    else
        prepareOneLevelCourse(g);
}

// Changes the selection alone: g.course and decisiveStress still describe the former case until
// prepareCourse runs again.
bool chooseCase(GearPair& g, LoadCase c) {
    if (g.decisiveCase == c) return false;
    g.decisiveCase = c;
    return true;
}

bool chooseCoursesHypothesis(GearPair& g, Hypothesis chosen) {
    if (hypothesis(g) == chosen) return false;
    g.spectrumMethod = preciseMethodBy(chosen);
    return true;
}

void coursesBack(GearPair& g) {
    g.resultPanelInitialised = true;
}

} // namespace gearcap
