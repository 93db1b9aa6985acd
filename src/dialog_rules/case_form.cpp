// Writing and reading cases.
#include "dialog_rules/case_form.h"

#include <bit>
#include <cstdint>
#include <type_traits>

#include "base/field_rule.h"
#include "base/field_scalars.h"
#include "base/text_lines.h"
#include "dialog_rules/field_registry.h"
#include "run/defaults.h"

namespace gearcap {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A field that two dialogs show is named with its dialog where it is not the first one's.
std::string lineSymbol(const DialogFields& dialog, const FieldRule& rule) {
    if (findFieldRule(rule.symbol) == &rule) return std::string(rule.symbol);
    return std::string(dialog.key) + "." + std::string(rule.symbol);
}

// The replay of a case while it is written: its messages and dialogs go nowhere.
class SilentPort : public UserPort {
  public:
    void message(std::string_view, Caption) override {}
    bool confirm(std::string_view) override { return false; }
    SaveChangesAnswer askSaveChanges(std::string_view) override { return SaveChangesAnswer::Discard; }
    void openDialog(DialogId, std::string_view) override {}
    void focusMainCommand(MainCommand) override {}
};

// A field that shows its value only while a switch is on (a factor entered directly) holds the same
// input only with the same text.
bool sameText(const FieldRule& rule, const GearPair& a, const GearPair& b) {
    return !rule.text || rule.text(a) == rule.text(b);
}

// The single values of a data set in the order of its fields, to tell how far two data sets differ.
struct Values {
    std::vector<std::uint64_t> numbers;
    std::vector<std::string> texts;
};

template <class T> void collect(const T& value, Values& values) {
    if constexpr (std::is_same_v<T, std::string>) {
        values.texts.push_back(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        values.numbers.push_back(std::bit_cast<std::uint64_t>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        values.numbers.push_back(static_cast<std::uint64_t>(value));
    } else if constexpr (IsLevels<T>::value) {
        for (int index = 1; index <= kMaxLevels; ++index)
            collect(value[index], values);
    } else {
        for (int gear : {1, 2})
            collect(value[gear], values);
    }
}

Values valuesOf(const GearPair& g) {
    Values values;
    GearPair::fields(g, [&](std::string_view, const auto& value) { collect(value, values); });
    return values;
}

// How many single values of `replay` differ from those of `target`, to the last bit.
std::size_t distance(const Values& replay, const Values& target) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < replay.numbers.size(); ++i)
        differing += replay.numbers[i] != target.numbers[i];
    for (std::size_t i = 0; i < replay.texts.size(); ++i)
        differing += replay.texts[i] != target.texts[i];
    return differing;
}

// A case as printed: its lines with their dialogs, and the data set they give from the start.
struct PrintedCase {
    std::vector<CaseEntry> entries;
    GearPair replay;
};

// What a case leaves out: the k-th command it would press, the k-th line it may leave out.
struct LeftOut {
    std::vector<bool> commands;
    std::vector<bool> lines;
};

bool leftOutAt(std::vector<bool>& flags, std::size_t& count) {
    const std::size_t k = count++;
    return k < flags.size() && flags[k];
}

// The lines are replayed from the program start as they are written: a field that already holds its
// value there needs no line (and gets none, as giving it again may have effects of its own, such as
// a typical material or a face load factor copied to the levels). A line given first comes before
// the lines of the dialog its rule names (givenBefore). `counts` gets how many commands and lines
// that may be left out the case has.
PrintedCase printCase(const GearPair& g, LeftOut leftOut, LeftOut& counts) {
    SilentPort port;
    PrintedCase printed;
    programStart(printed.replay, port);
    std::size_t commands = 0;
    std::size_t lines = 0;
    const auto give = [&](const DialogFields& dialog, const FieldRule& rule) {
        const std::optional<std::string> value = caseValue(rule, g);
        if (!value) return true;
        if (rule.kind == FieldKind::Command) {
            if (leftOutAt(leftOut.commands, commands)) return true;
        } else {
            if (rule.mayBeLeftOut && leftOutAt(leftOut.lines, lines)) return true;
            if (currentValue(rule, printed.replay) == *value && sameText(rule, printed.replay, g))
                return true;
        }
        // A line the replay refuses would end the reading of the case there: it has none where it
        // stands, and is tried once more after the dialog's other lines.
        const GearPair before = printed.replay;
        if (!enterField(rule, printed.replay, port, *value).accepted) {
            printed.replay = before;
            return false;
        }
        printed.entries.push_back({dialog.caption, CaseLine{0, lineSymbol(dialog, rule), *value}});
        return true;
    };
    const auto givenFirst = [&](const FieldRule& rule) { return rule.givenFirst && rule.givenFirst(g); };
    for (const DialogFields& dialog : allFieldTables()) {
        for (const DialogFields& other : allFieldTables())
            for (const FieldRule& rule : other.fields)
                if (rule.givenBefore == dialog.key && givenFirst(rule)) give(other, rule);
        std::vector<const FieldRule*> refused;
        for (const FieldRule& rule : dialog.fields) {
            if (givenFirst(rule)) continue;
            if (!give(dialog, rule) && rule.kind != FieldKind::Command && !rule.mayBeLeftOut)
                refused.push_back(&rule);
        }
        // A value the lines after it make possible (a cutter's profile shift within the critical
        // sum of the annulus shift they give).
        for (const FieldRule* rule : refused)
            give(dialog, *rule);
    }
    counts.commands.assign(commands, false);
    counts.lines.assign(lines, false);
    return printed;
}

// Each command in turn is left out where that brings the replay nearer to `g`: pressing the
// commands of a dialog is how a case reaches most states, but a state the commands were not pressed
// for (a spectrum never confirmed, a dialog's command pressed where the window has no button for it)
// is reached only without some of them.
void leaveOutCommands(const GearPair& g, const Values& target, LeftOut& leftOut, PrintedCase& best,
                      std::size_t& nearest) {
    for (std::size_t k = 0; k < leftOut.commands.size() && nearest > 0; ++k) {
        leftOut.commands[k] = true;
        LeftOut ignored;
        PrintedCase without = printCase(g, leftOut, ignored);
        const std::size_t apart = distance(valuesOf(without.replay), target);
        if (apart < nearest) {
            nearest = apart;
            best = std::move(without);
        } else {
            leftOut.commands[k] = false;
        }
    }
}

// The case of `g`. A line that may be left out is left out only where the case then reaches `g`
// exactly: fewer differing values do not make a replay without it nearer, as they may be the
// scratch values of the method it leaves out.
std::vector<CaseEntry> bestCase(const GearPair& g) {
    const Values target = valuesOf(g);
    LeftOut counts;
    PrintedCase best = printCase(g, {}, counts);
    LeftOut leftOut = counts;
    std::size_t nearest = distance(valuesOf(best.replay), target);
    leaveOutCommands(g, target, leftOut, best, nearest);
    for (std::size_t k = 0; k < counts.lines.size() && nearest > 0; ++k) {
        LeftOut trial = counts;
        trial.lines[k] = true;
        LeftOut ignored;
        PrintedCase without = printCase(g, trial, ignored);
        std::size_t apart = distance(valuesOf(without.replay), target);
        leaveOutCommands(g, target, trial, without, apart);
        if (apart == 0) {
            nearest = 0;
            best = std::move(without);
        }
    }
    return std::move(best.entries);
}

} // namespace

std::vector<CaseLine> caseLines(const GearPair& g) {
    std::vector<CaseLine> lines;
    for (CaseEntry& entry : bestCase(g))
        lines.push_back(std::move(entry.line));
    return lines;
}

std::vector<CaseEntry> caseEntries(const GearPair& g) {
    return bestCase(g);
}

std::string caseText(const GearPair& g) {
    std::string text;
    std::string_view current;
    for (const CaseEntry& entry : bestCase(g)) {
        if (entry.dialog != current) text += "# " + std::string(entry.dialog) + "\n";
        current = entry.dialog;
        text += entry.line.symbol + "=" + entry.line.value + "\n";
    }
    return text;
}

std::optional<std::vector<CaseLine>> parseCase(std::string_view text, std::string& error) {
    std::vector<CaseLine> lines;
    int number = 0;
    for (std::string_view line : textLines(text)) {
        ++number;
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const auto equals = line.find('=');
        const std::string_view symbol =
            equals == std::string_view::npos ? line : trimmed(line.substr(0, equals));
        if (equals == std::string_view::npos || symbol.empty()) {
            error = "line " + std::to_string(number) + ": \"" + std::string(line) + "\" is not SYMBOL=VALUE";
            return std::nullopt;
        }
        lines.push_back({number, std::string(symbol), std::string(trimmed(line.substr(equals + 1)))});
    }
    return lines;
}

} // namespace gearcap
