// What the commands of the Python module throw; the module turns each into the Python exception of
// the gearcap package (InputError, CalculationStopped, FileError, Error) with the core's own texts.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace gearcap::python {

// A field rule refused a value, or a case or spectrum table could not be read.
struct InputRefused : std::runtime_error {
    InputRefused(std::string symbol_, std::string value_, std::vector<std::string> messages_,
                 std::string accepts_, bool messageTellsLimit_, int line_ = 0)
        : std::runtime_error("input refused"), symbol(std::move(symbol_)), value(std::move(value_)),
          messages(std::move(messages_)), accepts(std::move(accepts_)), messageTellsLimit(messageTellsLimit_),
          line(line_) {}
    std::string symbol; // empty where no field refused (a line that is no assignment)
    std::string value;
    std::vector<std::string> messages; // what the rule said
    std::string accepts;               // the values the rule accepts
    bool messageTellsLimit;            // the message says the accepted values itself
    int line;                          // the line of the case or table; 0 for none
};

// The Calculation command ended without results.
struct CalculationStop : std::runtime_error {
    CalculationStop(std::string state_, std::vector<std::string> messages_, std::string dialog_,
                    std::string field_)
        : std::runtime_error("calculation stopped"), state(std::move(state_)), messages(std::move(messages_)),
          dialog(std::move(dialog_)), field(std::move(field_)) {}
    std::string state; // "stopped" or "incomplete"
    std::vector<std::string> messages;
    std::string dialog; // the dialog the check opens, empty for none
    std::string field;  // the field it focuses there
};

// A file could not be read, written or painted.
struct FileFailure : std::runtime_error {
    FileFailure(std::string message, std::string path_)
        : std::runtime_error(std::move(message)), path(std::move(path_)) {}
    std::string path;
};

// A command that the data set's state does not allow (a save before a valid calculation).
struct CommandRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace gearcap::python
