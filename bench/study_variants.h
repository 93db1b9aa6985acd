// The study the study benchmarks time: 10,000 variants of the defaults varying z1, mn, x1 and Beta
// (ten values each, Beta fastest), all of them valid.
#pragma once

#include "run/defaults.h"
#include "silent_port.h"
#include "study/study_plan.h"

namespace gearcap::bench {

inline StudyPlan tenThousandVariants() {
    StudyPlan plan;
    for (const char* text : {"z1=18:27:1", "mn=4:8.5:0.5", "x1=0:0.45:0.05", "Beta=0:18:2"})
        plan.variations.push_back(std::get<Variation>(parseVariation(text)));
    return plan;
}

// The data set the study's variants start from: the program's defaults.
inline GearPair studyBase() {
    SilentPort ui;
    GearPair base;
    programStart(base, ui);
    return base;
}

} // namespace gearcap::bench
