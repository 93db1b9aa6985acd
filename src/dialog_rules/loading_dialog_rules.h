// The operations of the "Loading data" dialog: the three methods of load input, the four
// calculation-method boxes that act as one choice, "Enter spectrum", the completeness check, "&Ok"
// and the refresh of the result panel.
#pragma once

#include <string>

#include "base/field_rule.h"
#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

// "One level loading (static)", "Multilevel loading (spectrum)", "Direct input of equivalent load".
void selectLoadInputMethod(GearPair& g, UserPort& ui, LoadInput method);

// The calculation-method box of `box` is checked: its handler runs first, then the handler of the
// box it unchecks, which sees the new spectrumMethod.
void chooseSpectrumMethod(GearPair& g, SpectrumMethod box);
// The box is available: the approximate boxes only with the spectrum, none with direct input.
bool spectrumMethodBoxEnabled(const GearPair& g, SpectrumMethod box);
// The caption of a box, which depends on the method of load input.
std::string spectrumMethodLabel(const GearPair& g, SpectrumMethod box);

// The result panel of the spectrum methods: zeroed once after a change of method, then counted.
void refreshResultPanel(GearPair& g);

// "Enter spectrum": notes whether the level factors are fixed, then opens the spectrum dialog.
void enterSpectrum(GearPair& g, UserPort& ui);
// Keeps the loading switches for "&Esc", activates and opens the spectrum dialog.
void openSpectrumDialog(GearPair& g, UserPort& ui);
// The caption of the spectrum dialog for the current spectrum method (and question of the service
// life dialog while it is open).
std::string spectrumDialogCaption(const GearPair& g);

// The completeness check of the loading inputs; a refusal has shown its message and names the
// field that takes the focus.
Accept checkLoadingInputs(GearPair& g, UserPort& ui);
// "&Ok": the hours note, the completeness check, then the nominal forces; accepted closes.
Accept acceptLoading(GearPair& g, UserPort& ui);

// "Draw": the loading inputs checked, the loads prepared and the stresses that the courses window
// draws computed; refused when the inputs are incomplete or the stresses stopped the run.
Accept drawLoading(GearPair& g, UserPort& ui);
bool drawLoadingEnabled(const GearPair& g);

// The dialog is shown: its result panel refreshed.
void loadingDialogShown(GearPair& g);

// The help context of the dialog for its method.
int loadingHelpContext(const GearPair& g);

// The red "Strength limit is exceeded !" notice: Miner or Haibach with a level above a static
// permissible stress, whatever the method of load input.
bool strengthLimitNoticeShown(const GearPair& g);

} // namespace gearcap
