// What pair.calculate() returns: the data set as the run left it, read on demand, so that a
// Calculation costs its copy and nothing of the fields a caller never looks at.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/gear_pair.h"
#include "run/calculation_run.h"

namespace gearcap::python {

class RunResults {
  public:
    RunResults(std::shared_ptr<const GearPair> g, RunOutcome outcome, std::vector<std::string> messages);

    // "valid" for both result columns, "schematization" for an approximate spectrum method.
    std::string_view state() const;
    // The result columns' symbols (BENDING then CONTACT, each once), or those of the schematization.
    std::vector<std::string> symbols() const;
    // The value of a result symbol; nothing for a symbol that is no result of this run.
    std::optional<double> value(std::string_view symbol) const;
    std::vector<double> values() const;
    // The unit, as the results show it: "MPa", "-" for a factor, "N·m" or "N" for a load.
    std::string unit(std::string_view symbol) const;
    // The text the main window shows in a result column ("----" at the static limit, "Infin."), and
    // whether it is red; nothing for a symbol outside the columns.
    std::optional<std::string> shown(std::string_view symbol) const;
    bool red(std::string_view symbol) const;
    // The texts of the raised validity restrictions.
    std::vector<std::string> validity() const;
    const std::vector<std::string>& messages() const { return messages_; }
    const GearPair& data() const { return *g_; }

  private:
    bool schematization() const { return outcome_ == RunOutcome::Schematization; }

    std::shared_ptr<const GearPair> g_;
    RunOutcome outcome_;
    std::vector<std::string> messages_;
};

} // namespace gearcap::python
