// The data set of one gear pair: every input, switch, state flag, intermediate value and result.
// Each subject keeps its fields in a struct of its own (core/data/); GearPair joins them so that
// formulas read with the ISO 6336 symbols directly: g.mn, g.z[1], g.SigmaHlim[2].
#pragma once

#include "core/data/accuracy_data.h"
#include "core/data/course_data.h"
#include "core/data/dimension_data.h"
#include "core/data/edit_state.h"
#include "core/data/face_load_data.h"
#include "core/data/factor_data.h"
#include "core/data/geometry_data.h"
#include "core/data/load_factor_data.h"
#include "core/data/loading_data.h"
#include "core/data/loading_dialog_state.h"
#include "core/data/material_data.h"
#include "core/data/method_switches.h"
#include "core/data/notch_data.h"
#include "core/data/permissible_data.h"
#include "core/data/run_state.h"
#include "core/data/service_life_data.h"
#include "core/data/spectrum_data.h"
#include "core/data/spectrum_results.h"
#include "core/data/strength_data.h"
#include "core/data/stress_data.h"
#include "core/data/validity_data.h"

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

inline bool internalGearing(const GearPair& g) {
    return g.gearingType == kInternalGearing;
}

// A precise spectrum method (Miner or Haibach) or a directly entered equivalent load: the stresses
// use the equivalent forces of each gear.
inline bool preciseSpectrum(const GearPair& g) {
    return g.loadInputMethod > kOneLevelLoading && g.spectrumMethod > 2;
}

} // namespace gearcap
