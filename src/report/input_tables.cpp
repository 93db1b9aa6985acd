// The input tables from the dialogs' field tables, and the summary of the safety factors.
#include "report/input_tables.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/number_text.h"
#include "dialog_rules/field_names.h"
#include "dialog_rules/field_registry.h"
#include "presentation/courses.h"
#include "presentation/result_columns.h"
#include "report/report_cells.h"

namespace gearcap {

namespace {

// Builds the input part and the summary part of the report from the field tables of the dialogs
// and the result columns. inputSections passes over the dialogs, filters each field through
// listed, turns it into text with shownInput and sets the level cells aside for levelTable.
// summarySection has safetyChecks judge the safety factors and then words both the table and the
// verdict from that one list. Blank texts matter on the way: trimmed reduces a text of blanks to
// an empty one, and inputSections leaves out such a field.
std::string trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// The value as the dialog shows it: a number in the field's format, a choice by its caption.
std::string shownInput(const FieldRule& rule, const GearPair& g) {
    if (rule.kind == FieldKind::Check) return rule.value && rule.value(g) != 0 ? "yes" : "no";
    // A choice whose number matches no item falls through to the plain field text below, so an
    // unknown number is still printed.
    if (rule.kind == FieldKind::Choice && rule.value) {
        const int chosen = static_cast<int>(rule.value(g));
        for (const ChoiceItem& item : rule.about.choices)
            if (item.number == chosen) return std::string(item.caption);
    }
    return trimmed(fieldText(rule, g));
}

// An input the calculation holds in this state, shown in the first dialog that shows it.
bool listed(const FieldRule& rule, const GearPair& g) {
    // The last test compares addresses: findFieldRule returns one rule for a symbol, so a field
    // repeated in a later dialog is printed once. A rule must therefore be passed by reference
    // from the registry's tables, since a copy would never match.
    return rule.kind != FieldKind::Command && caseValue(rule, g) && findFieldRule(rule.symbol) == &rule;
}

bool levelCell(const FieldRule& rule) {
    return rule.symbol.find('(') != std::string_view::npos;
}

std::string_view stemOf(std::string_view symbol) {
    return symbol.substr(0, symbol.find('('));
}

std::string unitText(const FieldRule& rule) {
    return std::string(rule.about.unit);
}

// The cells of the spectrum levels: a row for each level, a column for each quantity.
ReportTable levelTable(const std::vector<const FieldRule*>& cells, const GearPair& g) {
    ReportTable table{{"Level"}, {true}, {}};
    std::vector<std::string_view> stems;
    for (const FieldRule* rule : cells) {
        const std::string_view stem = stemOf(rule->symbol);
        if (std::find(stems.begin(), stems.end(), stem) != stems.end()) continue;
        stems.push_back(stem);
        std::string heading = printedSymbol(stem);
        if (!rule->about.unit.empty()) heading += " [" + unitText(*rule) + "]";
        table.columns.push_back(heading);
        table.numeric.push_back(true);
    }
    for (int level = 1; level <= levelCount(g); ++level) {
        ReportRow row{textCell(std::to_string(level))};
        for (std::string_view stem : stems) {
            // Each cell is looked up by its rebuilt symbol, stem A at level 3 as A(3), and a level
            // without a rule gets a blank cell, which keeps the row as long as the headings.
            const FieldRule* rule = findFieldRule(std::string(stem) + "(" + std::to_string(level) + ")");
            row.push_back(textCell(rule ? shownInput(*rule, g) : std::string()));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

struct SafetyCheck {
    const ResultField* field;
    double required;
    // False also for a factor that is not shown, so a missing result cannot count as passed.
    bool passes;
    double share; // the safety factor over its required one; 0 where it is not shown
};

std::vector<SafetyCheck> safetyChecks(const GearPair& g) {
    std::vector<SafetyCheck> checks;
    for (auto column : {bendingColumn(), contactColumn()})
        for (const ResultField& field : column) {
            if (field.limit != ResultLimit::SafetyFactor) continue;
            const double required = requiredSafety(g, field.kind);
            const bool hidden = safetyFactorHidden(field, g);
            // A hidden factor, or a required value that is not above zero, gives 0 instead of a
            // division; as 0 is below every positive share, such a case becomes the decisive one.
            // Otherwise 1.8 against 1.2 gives 1.5.
            const double share = hidden || !(required > 0) ? 0 : field.value(g) / required;
            // The field's address is kept, so the columns must refer to storage that outlives this
            // function.
            checks.push_back({&field, required, !hidden && !limitExceeded(field, g), share});
        }
    return checks;
}

LoadCase caseOf(const ResultField& field) {
    return loadCase(field.gear, field.kind);
}

} // namespace

std::vector<ReportSection> inputSections(const GearPair& g) {
    std::vector<ReportSection> sections{{"Inputs", 1, {}}};
    for (const DialogFields& dialog : allFieldTables()) {
        ReportTable table{{"Quantity", "Symbol", "Value", "Unit"}, {false, false, true, false}, {}};
        std::vector<const FieldRule*> cells;
        for (const FieldRule& rule : dialog.fields) {
            if (!listed(rule, g)) continue;
            if (levelCell(rule)) {
                cells.push_back(&rule);
                continue;
            }
            std::string value = shownInput(rule, g);
            if (value.empty()) continue; // a blank field: computed, or nothing entered
            std::string quantity = inputQuantity(rule.symbol);
            if (!quantity.empty()) quantity[0] = static_cast<char>(std::toupper(quantity[0]));
            // A choice or a check box has no symbol of ISO 6336, only its data-set name.
            const std::string symbol = rule.kind == FieldKind::Edit ? printedSymbol(rule.symbol) : "";
            table.rows.push_back(
                {textCell(quantity), textCell(symbol), textCell(std::move(value)), textCell(unitText(rule))});
        }
        // A dialog without listed values adds no section, so no empty heading is printed.
        if (table.rows.empty() && cells.empty()) continue;
        // The main window's choices come first and last in the replay order: one section.
        auto same = std::find_if(sections.begin(), sections.end(),
                                 [&](const ReportSection& s) { return s.title == dialog.caption; });
        if (same == sections.end())
            same = sections.insert(sections.end(), {std::string(dialog.caption), 2, {}});
        if (!table.rows.empty()) {
            // Rows of a dialog met a second time join the first block only when that is a table
            // with the same headings; a level table in front has other headings, and the rows then
            // form a new table behind it.
            auto* earlier = same->blocks.empty() ? nullptr : std::get_if<ReportTable>(&same->blocks.front());
            if (earlier && earlier->columns == table.columns)
                earlier->rows.insert(earlier->rows.end(), table.rows.begin(), table.rows.end());
            else
                same->blocks.push_back(std::move(table));
        }
        if (!cells.empty()) same->blocks.push_back(levelTable(cells, g));
    }
    return sections;
}

ReportSection summarySection(const GearPair& g) {
    ReportSection section{"Summary", 1, {}};
    if (!preciseMethod(g)) {
        section.blocks.push_back(ReportParagraph{textCell(
            "An approximate spectrum method gives the equivalent loads and the factors Ka only, no safety "
            "factors.")});
        return section;
    }
    ReportTable table{
        {"Case", "Symbol", "Value", "Required", "Result"}, {false, false, true, true, false}, {}};
    const std::vector<SafetyCheck> checks = safetyChecks(g);
    const SafetyCheck* decisive = nullptr;
    for (const SafetyCheck& check : checks) {
        const ResultField& field = *check.field;
        const Ink ink = check.passes ? gearInk(field.gear) : Ink::Overload;
        const std::string required = field.kind == StressKind::Bending ? "SFmin = " : "SHmin = ";
        table.rows.push_back({textCell(caseName(caseOf(field))),
                              {"S", std::string(field.symbol.substr(1)), ink},
                              textCell(trimmed(resultText(field, g)), ink),
                              textCell(required + fixed(check.required, 1, 3)),
                              textCell(check.passes ? "passes" : "fails", ink)});
        // The strict comparison keeps the first case on a tie. The pointer stays valid because
        // checks is not changed after it is filled.
        if (!decisive || check.share < decisive->share) decisive = &check;
    }
    section.blocks.push_back(std::move(table));
    std::string verdict = "The pair ";
    bool all = true;
    for (const SafetyCheck& check : checks)
        all = all && check.passes;
    verdict += all ? "passes: every safety factor is above its required value." : "fails.";
    if (decisive)
        verdict += "\nDecisive case: " + std::string(caseName(caseOf(*decisive->field))) + ", " +
                   std::string(decisive->field->symbol) + " = " + trimmed(resultText(*decisive->field, g)) +
                   " against " + fixed(decisive->required, 1, 3) + ".";
    verdict += "\nValidity restrictions: " +
               (g.validityWarnings > 0 ? std::to_string(g.validityWarnings) + ", listed in their part"
                                       : std::string("none"));
    section.blocks.push_back(ReportParagraph{textCell(verdict, all ? Ink::Plain : Ink::Overload)});
    return section;
}

} // namespace gearcap
