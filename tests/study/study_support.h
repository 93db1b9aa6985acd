// Plans and base data sets of the study tests.
#pragma once

#include <initializer_list>

#include "run/defaults.h"
#include "study/study_plan.h"
#include "support/recording_port.h"

namespace gearcap::testing {

inline StudyPlan planOf(std::initializer_list<const char*> variations) {
    StudyPlan plan;
    for (const char* text : variations)
        plan.variations.push_back(std::get<Variation>(parseVariation(text)));
    return plan;
}

inline GearPair startPair() {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    return g;
}

} // namespace gearcap::testing
