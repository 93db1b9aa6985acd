// The main window's logic without its widgets: the method choices, what the window shows of the
// results, and the symbols of the result fields.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/gear_pair.h"
#include "base/user_port.h"
#include "presentation/result_columns.h"
#include "run/calculation_run.h"

namespace gearcap {

// What the main window shows besides its commands. Every input command and method choice hides
// all of it, so that shown results always belong to the current inputs.
struct ResultsView {
    bool columns = false;              // every field of the BENDING and CONTACT columns
    bool drawResults = false;          // the "Draw results" command
    bool damages = false;              // the "Damages" command
    bool validityRestrictions = false; // the red "Validity restrictions" command (and its window)
    // The shown results (columns or schematization) belong to the inputs: Save data writes them and
    // "Print report" prints them.
    bool resultsToSave = false;
    bool schematization = false;    // the "Schematization results" group
    bool serviceLifeMarker = false; // the marker that the service life calculation is on

    friend bool operator==(const ResultsView&, const ResultsView&) = default;
};

// Hide results: nothing of the results is shown, and Save data writes the inputs alone.
constexpr ResultsView hiddenResults() {
    return {};
}

// The view after the Calculation command ended with `outcome`; an incomplete input changes nothing.
ResultsView viewAfterRun(const GearPair& g, RunOutcome outcome, const ResultsView& current);

// The destruction notice is due after a run when a level of the spectrum exceeded a static strength
// limit.
bool destructionNoticeDue(const GearPair& g);

// The gearing choice: resets the data set for `gearingType` and puts KHbeta back to direct input
// (1.3). Returns false and changes nothing while a data file is being loaded.
bool chooseGearing(GearPair& g, UserPort& ui, ResultsView& view, Gearing gearingType);

// The dynamic factor by ISO 6336-1 method B or C; method C also takes KHbeta by method C and one
// level loading. Returns false when the method was already chosen.
bool chooseKvMethod(GearPair& g, ResultsView& view, KvMethod method);

// Who asks for a change of the damage hypothesis.
enum class HypothesisOrigin { MainWindow, ServiceLifeDialog };

// The damage hypothesis, Haibach or Miner, and with it the spectrum method of the same kind.
// Returns false when it was already chosen.
bool chooseHypothesis(GearPair& g, ResultsView& view, Hypothesis chosen, HypothesisOrigin origin);

// The main window's title: the name of the data file of the calculation when there is one, and
// "[*]" where the mark of unsaved changes goes.
std::string mainWindowTitle(const std::filesystem::path& dataFile);

// How a result field draws its symbol: a letter (Latin, or Greek as "σ", "ε"), its index and,
// after it, "=" and the value.
struct ResultSymbol {
    std::string letter;
    std::string index;

    friend bool operator==(const ResultSymbol&, const ResultSymbol&) = default;
};

// The symbol of the result field of data-set symbol `symbol` ("SigmaF1", "KHbeta", "YRrelT2"):
// the stresses and load factors carry the equivalent-load indices unless the load is one level.
ResultSymbol resultSymbol(const GearPair& g, std::string_view symbol);
// The same for the load input method `loadInputMethod`.
ResultSymbol resultSymbol(LoadInput loadInputMethod, std::string_view symbol);

// The tool tip of a result field: its symbol as the window draws it, what it is, of which gear, and
// its unit: "σF1: tooth root stress of the pinion [MPa]".
std::string resultToolTip(const GearPair& g, const ResultField& field);

// The lines of a result column as the window lays them out: pinion and wheel of one quantity side
// by side, two quantities of the pair, or one quantity alone (fepsilon, KA, fZCa).
using ResultLine = std::vector<const ResultField*>;
std::vector<ResultLine> resultLines(std::span<const ResultField> column);

} // namespace gearcap
