// State of the loading and spectrum dialogs that lives between their openings.
#pragma once

#include "base/levels.h"

namespace gearcap {

struct LoadingDialogState {
    // The result panel of the loading dialog shows values of the current spectrum method.
    bool resultPanelInitialised = true;
    // Taken by "Enter spectrum", given back by "&Esc" of the spectrum dialog.
    double savedFtjm = 0;
    double savedTjm = 0;
    bool savedLifeInCycles = true;
    bool savedLoadAsForce = false;
    // "Draw" of the loading dialog: enabled by "Enter spectrum", disabled by one level loading.
    bool loadingDrawEnabled = false;
    // The level factor cells are shown empty: the factors do not belong to the current spectrum.
    bool levelFactorsOutdated = false;
    // A load, reference load or speed cell changed since the factor cells were last shown.
    bool factorCellsEmpty = false;
    // The spectrum dialog is open; its load cells then hold the axis Y kind (ratios or absolute).
    bool spectrumDialogOpen = false;
    // The service life dialog is open (it keeps the equivalent results when the panels refresh).
    bool serviceLifeDialogOpen = false;
    // The time and load cells typed since the spectrum dialog was opened or its levels cleared: a
    // cell's order note compares with the next level only when that one was typed, not with a value
    // left from before.
    Levels<bool, SpectrumOrder> timeCellTyped{};
    Levels<bool, SpectrumOrder> loadCellTyped{};

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("resultPanelInitialised", s.resultPanelInitialised);
        v("savedFtjm", s.savedFtjm);
        v("savedTjm", s.savedTjm);
        v("savedLifeInCycles", s.savedLifeInCycles);
        v("savedLoadAsForce", s.savedLoadAsForce);
        v("loadingDrawEnabled", s.loadingDrawEnabled);
        v("levelFactorsOutdated", s.levelFactorsOutdated);
        v("factorCellsEmpty", s.factorCellsEmpty);
        v("spectrumDialogOpen", s.spectrumDialogOpen);
        v("serviceLifeDialogOpen", s.serviceLifeDialogOpen);
        v("timeCellTyped", s.timeCellTyped);
        v("loadCellTyped", s.loadCellTyped);
    }
};

} // namespace gearcap
