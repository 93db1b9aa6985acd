// Random cases through the field rules: a started program given random lines of random dialogs
// (fields with values around their current ones, check boxes, choices, commands), each line kept
// only when its rule accepts it, as gearcap-cli --set applies them.
#pragma once

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "dialog_rules/case_form.h"
#include "dialog_rules/field_registry.h"
#include "run/defaults.h"

namespace gearcap::testing {

// Messages, questions and dialogs of a generated case go nowhere; the rim checks' question is
// answered Resume or New entry as the case says.
class GeneratedCasePort : public UserPort {
  public:
    explicit GeneratedCasePort(bool resume) : resume_(resume) {}
    void message(std::string_view, Caption) override {}
    bool confirm(std::string_view) override { return resume_; }
    SaveChangesAnswer askSaveChanges(std::string_view) override { return SaveChangesAnswer::Discard; }
    void openDialog(DialogId, std::string_view) override {}
    void focusMainCommand(MainCommand) override {}

  private:
    bool resume_;
};

struct GeneratedCase {
    unsigned seed = 0;
    bool resume = false;         // the answer to the rim checks' question
    std::vector<CaseLine> lines; // the accepted lines in the order they were given
    GearPair inputs;             // the data set after them
};

class CaseGenerator {
  public:
    explicit CaseGenerator(unsigned seed) : random_(seed), seed_(seed) {}

    GeneratedCase next() {
        GeneratedCase generated;
        generated.seed = seed_;
        generated.resume = chance(0.5);
        GeneratedCasePort port(generated.resume);
        GearPair& g = generated.inputs;
        programStart(g, port);
        const auto& tables = allFieldTables();
        if (chance(0.2)) give(g, port, *findFieldRule("gearingType"), "2", generated.lines);
        const int steps = std::uniform_int_distribution<int>(1, 40)(random_);
        for (int step = 0; step < steps; ++step) {
            const DialogFields& dialog = tables[pick(tables.size())];
            if (dialog.fields.empty()) continue;
            const FieldRule& rule = dialog.fields[pick(dialog.fields.size())];
            if (rule.symbol == "gearingType") continue; // a reset of everything: only at the start
            give(g, port, rule, valueFor(rule, g), generated.lines, qualified(dialog, rule));
        }
        return generated;
    }

  private:
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }

    static std::string qualified(const DialogFields& dialog, const FieldRule& rule) {
        if (findFieldRule(rule.symbol) == &rule) return std::string(rule.symbol);
        return std::string(dialog.key) + "." + std::string(rule.symbol);
    }

    void give(GearPair& g, UserPort& port, const FieldRule& rule, const std::string& value,
              std::vector<CaseLine>& lines, std::string symbol = {}) {
        if (symbol.empty()) symbol = rule.symbol;
        // gearcap-cli ends at a refused line: one that is refused is as if it was never given.
        const GearPair before = g;
        if (enterField(rule, g, port, value).accepted)
            lines.push_back({0, symbol, value});
        else
            g = before;
    }

    std::string number(double value, bool whole) {
        if (whole) value = std::round(value);
        return shortestReal(value);
    }

    // A value around the field's current one: a check box or choice at random, a number scaled or
    // shifted, sometimes 0 or a negative number (which many rules refuse).
    std::string valueFor(const FieldRule& rule, const GearPair& g) {
        switch (rule.kind) {
        case FieldKind::Command:
            return "1";
        case FieldKind::Check:
            return chance(0.5) ? "1" : "0";
        case FieldKind::Choice:
            if (!rule.about.choices.empty())
                return std::to_string(rule.about.choices[pick(rule.about.choices.size())].number);
            break;
        case FieldKind::Edit:
            break;
        }
        const std::string current = currentValue(rule, g);
        const std::optional<double> value = parseReal(current);
        const bool whole =
            rule.kind == FieldKind::Choice || rule.about.accepts.find("whole") != std::string_view::npos;
        if (!value) {
            static const char* const kTexts[] = {"ML", "MQ", "ME", "MLMQ", "MQME", "16MnCr5", ""};
            return kTexts[pick(std::size(kTexts))];
        }
        const double roll = std::uniform_real_distribution<double>(0, 1)(random_);
        if (roll < 0.08) return "0";
        if (roll < 0.12) return number(-std::abs(*value == 0 ? 1 : *value), whole);
        if (whole) return number(*value + std::uniform_int_distribution<int>(-3, 3)(random_), true);
        if (*value == 0)
            return number(std::exp(std::uniform_real_distribution<double>(-3, 5)(random_)), false);
        return number(*value * std::exp(std::normal_distribution<double>(0, 0.35)(random_)), false);
    }

    std::mt19937 random_;
    unsigned seed_;
};

} // namespace gearcap::testing
