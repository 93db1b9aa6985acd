// The data set behind one gearcap.Pair with its user port: every command of the module goes through
// the same field rules, run and file functions as gearcap-cli. The commands lock the pair, so that
// Python threads may share it; the module calls them with the interpreter's lock released.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/gear_pair.h"
#include "dialog_rules/case_form.h"
#include "dialog_rules/field_description.h"
#include "run_results.h"
#include "script_port.h"

namespace gearcap::python {

// The value of an input as its field holds it: a check box's flag, a choice's number, the number of
// an edit field in its unit (degrees for an angle) or the text a field shows.
using InputValue = std::variant<bool, long long, double, std::string>;

// What converting a value for a field needs to know.
struct InputUnit {
    std::string unit; // "mm", "°", "N·m"; empty for a number without unit
    bool edit;        // a text field (not a check box, choice or command)
};

class PairState {
  public:
    // The program's defaults at its start.
    PairState();
    // A copy of a data set.
    explicit PairState(const GearPair& g);

    // Accepts `text` into `symbol` through its field rule; returns what the rule said of an accepted
    // value. Throws InputRefused.
    std::vector<std::string> set(const std::string& symbol, const std::string& text);
    InputValue get(const std::string& symbol) const;
    static InputUnit unitOf(const std::string& symbol);

    // The lines of a case text, in order. Throws InputRefused naming the line.
    void applyCase(const std::string& text);
    std::string caseText() const;
    // A spectrum table (the text of a --spectrum file) entered into the spectrum dialog and its O&k.
    void enterSpectrum(const std::string& table);
    std::vector<InputDescription> describe() const;

    // Load data of a .PEV file; throws FileFailure with the loading message.
    void load(const std::string& path);
    // Save data; the results report only after a valid calculation of the present inputs. Returns the
    // data file's path; throws FileFailure.
    std::string save(const std::string& base);

    // The Calculation command; `resume` answers the Resume/New entry question of the rim checks.
    // Throws CalculationStop when the run ends without results.
    RunResults calculate(bool resume);
    // The printed report and the courses drawing of the last valid calculation, through the painting
    // helper. `loadCase` names the case to draw (PO, PD, KO, KD; empty: the decisive case).
    void pdf(const std::string& path);
    void courses(const std::string& path, const std::string& loadCase, const std::string& form);

    // A copy of the data set as it is now.
    std::shared_ptr<const GearPair> snapshot() const;

  private:
    void applyLine(const CaseLine& line, int fileLine);
    void changed() { validRun_.reset(); }
    void requireValidRun(std::string_view what) const;

    mutable std::mutex mutex_;
    GearPair g_;
    ScriptPort port_;
    // The outcome of the last calculation while it was valid and no input has changed since.
    std::optional<RunOutcome> validRun_;
    std::string dataFile_; // the data file last loaded or saved, which the printed report names
};

} // namespace gearcap::python
