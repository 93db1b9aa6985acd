// The S-N course of the case that the courses window draws, and the stress of its working point.
#pragma once

#include "base/levels.h"

namespace gearcap {

// One gear and stress kind of decisiveCase; with the approximate spectrum methods loads (N or N·m)
// stand in for the stresses.
struct CourseData {
    double q = 0;         // exponent of the finite-life line
    double qHaibach = 0;  // exponent beyond the knee
    double Nlim = 0;      // load cycles at the knee
    double sigmaRef = 0;  // stress at the knee, MPa
    double sigmaStat = 0; // static stress limit, MPa
    double Nstat = 0;     // load cycles where the finite-life line meets the static limit
    double sigmaPit = 0;  // stress at 10^7 cycles with pitting permissible, MPa
    Levels<double, RisingOrder> levelStress{};
};

struct CourseState {
    CourseData course;
    // The stress of the working point, MPa (the load with the approximate methods).
    double decisiveStress = 0;

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("courseQ", s.course.q);
        v("courseQHaibach", s.course.qHaibach);
        v("courseNlim", s.course.Nlim);
        v("courseSigmaRef", s.course.sigmaRef);
        v("courseSigmaStat", s.course.sigmaStat);
        v("courseNstat", s.course.Nstat);
        v("courseSigmaPit", s.course.sigmaPit);
        v("courseLevelStress", s.course.levelStress);
        v("decisiveStress", s.decisiveStress);
    }
};

} // namespace gearcap
