// The data set of one gear pair: every input, switch, state flag, intermediate value and result.
// Each subject keeps its fields in a struct of its own (base/data/); GearPair joins them so that
// formulas read with the ISO 6336 symbols directly: g.mn, g.z[1], g.SigmaHlim[2].
#pragma once

#include <algorithm>

#include "base/data/accuracy_data.h"
#include "base/data/course_data.h"
#include "base/data/dimension_data.h"
#include "base/data/edit_state.h"
#include "base/data/face_load_data.h"
#include "base/data/factor_data.h"
#include "base/data/geometry_data.h"
#include "base/data/load_factor_data.h"
#include "base/data/loading_data.h"
#include "base/data/loading_dialog_state.h"
#include "base/data/material_data.h"
#include "base/data/method_switches.h"
#include "base/data/notch_data.h"
#include "base/data/permissible_data.h"
#include "base/data/required_safety_data.h"
#include "base/data/run_state.h"
#include "base/data/service_life_data.h"
#include "base/data/spectrum_data.h"
#include "base/data/spectrum_results.h"
#include "base/data/strength_data.h"
#include "base/data/stress_data.h"
#include "base/data/validity_data.h"

namespace gearcap {

struct GearPair : MethodSwitches,
                  GeometryInputs,
                  GeometryResults,
                  ContactRatios,
                  DimensionInputs,
                  DimensionResults,
                  AccuracyInputs,
                  MaterialInputs,
                  MaterialStartValues,
                  LoadingInputs,
                  SpectrumInputs,
                  SpectrumSpeeds,
                  LevelFactors,
                  ServiceLifeInputs,
                  FaceLoadInputs,
                  FactorInputs,
                  StrengthFactors,
                  RequiredSafety,
                  NotchInputs,
                  NotchWindowState,
                  RunState,
                  StressResults,
                  LevelStresses,
                  PermissibleStresses,
                  BendingFactorResults,
                  ContactFactorResults,
                  LoadFactorResults,
                  LoadingDialogState,
                  SpectrumResults,
                  ValidityState,
                  CourseState,
                  EditState {
    // Visits every field but the EditState as v(symbol, value); "#" in a symbol stands for the gear
    // number of a PerGear.
    template <class Self, class V> static void fields(Self& s, V&& v) {
        MethodSwitches::fields(s, v);
        GeometryInputs::fields(s, v);
        GeometryResults::fields(s, v);
        ContactRatios::fields(s, v);
        DimensionInputs::fields(s, v);
        DimensionResults::fields(s, v);
        AccuracyInputs::fields(s, v);
        MaterialInputs::fields(s, v);
        MaterialStartValues::fields(s, v);
        LoadingInputs::fields(s, v);
        SpectrumInputs::fields(s, v);
        SpectrumSpeeds::fields(s, v);
        LevelFactors::fields(s, v);
        ServiceLifeInputs::fields(s, v);
        FaceLoadInputs::fields(s, v);
        FactorInputs::fields(s, v);
        StrengthFactors::fields(s, v);
        RequiredSafety::fields(s, v);
        NotchInputs::fields(s, v);
        NotchWindowState::fields(s, v);
        RunState::fields(s, v);
        StressResults::fields(s, v);
        LevelStresses::fields(s, v);
        PermissibleStresses::fields(s, v);
        BendingFactorResults::fields(s, v);
        ContactFactorResults::fields(s, v);
        LoadFactorResults::fields(s, v);
        LoadingDialogState::fields(s, v);
        SpectrumResults::fields(s, v);
        ValidityState::fields(s, v);
        CourseState::fields(s, v);
    }
};

// The levels 1..p of the spectrum, bounded by the arrays' size.
inline int levelCount(const GearPair& g) {
    return std::clamp(g.p, 1, kMaxLevels);
}

} // namespace gearcap
