// Tables of the geometry results, the result columns, the schematization and the equivalent loads.
#include "report/result_tables.h"

#include <string>

#include "base/angles.h"
#include "loading/damage.h"
#include "presentation/courses.h"
#include "presentation/main_window_logic.h"
#include "presentation/result_columns.h"
#include "report/report_cells.h"

namespace gearcap {

namespace {

// Turns the computed values of a GearPair into report sections of tables, without changing the
// data set. The row helpers put their cells in the order of the column titles, so a table's
// titles, its alignment flags and its rows have to be changed together. The schematization and the
// equivalent loads first choose between the force and the torque arrays by loadAsForce, and take
// the unit from the same flag. This array fixes the row order of the equivalent loads: pinion
// before wheel, bending before contact.
constexpr LoadCase kCases[] = {PinionBending, PinionContact, WheelBending, WheelContact};

ReportText symbolCell(std::string letter, std::string index, Ink ink = Ink::Plain) {
    return {std::move(letter), std::move(index), ink};
}

// A quantity of both gears: its name, symbol, the two values and the unit.
ReportRow gearRow(const char* name, const char* letter, const char* index, const PerGear<double>& values,
                  int decimals, const char* unit) {
    // PerGear is indexed by the gear number, 1 for the pinion and 2 for the wheel, so the two
    // value cells follow the order of the titles.
    return {textCell(name), symbolCell(letter, index), numberCell(values[1], decimals, Ink::Pinion),
            numberCell(values[2], decimals, Ink::Wheel), textCell(unit)};
}

// A quantity of the pair.
ReportRow pairRow(const char* name, const char* letter, const char* index, double value, int decimals,
                  const char* unit) {
    // One value cell instead of two, so this row fits only the four columns of pairTable.
    return {textCell(name), symbolCell(letter, index), numberCell(value, decimals), textCell(unit)};
}

ReportTable perGearTable(const GearPair& g) {
    ReportTable table{
        {"Quantity", "Symbol", "Pinion", "Wheel", "Unit"}, {false, false, true, true, false}, {}};
    table.rows = {
        gearRow("Reference diameter", "d", "", g.d, 3, "mm"),
        gearRow("Tip diameter", "d", "a", g.da, 3, "mm"),
        gearRow("Root diameter", "d", "f", g.df, 3, "mm"),
        gearRow("Base diameter", "d", "b", g.db, 3, "mm"),
        gearRow("Working pitch diameter", "d", "w", g.dw, 3, "mm"),
    };
    return table;
}

ReportTable pairTable(const GearPair& g) {
    ReportTable table{{"Quantity", "Symbol", "Value", "Unit"}, {false, false, true, false}, {}};
    // The pressure angle is held in radians and converted here; the other values are printed in
    // the unit they are stored in.
    table.rows = {
        pairRow("Working transverse pressure angle", "α", "wt", radToDeg(g.Alfawt), 3, "°"),
        pairRow("Transverse contact ratio", "ε", "α", g.Epsilonalfa, 3, "-"),
        pairRow("Overlap ratio", "ε", "β", g.Epsilonbeta, 3, "-"),
        pairRow("Total contact ratio", "ε", "γ", g.Epsilongama, 3, "-"),
        pairRow("Pitch line velocity", "v", "", g.v, 3, "m/s"),
        pairRow("Nominal tangential force", "F", "t", g.Ftjm, 1, "N"),
    };
    return table;
}

Ink fieldInk(const ResultField& field, const GearPair& g) {
    // A reached limit wins over the gear's colour, so a red value no longer shows by its ink which
    // gear it belongs to.
    return limitExceeded(field, g) ? Ink::Overload : gearInk(field.gear);
}

ReportTable columnTable(const GearPair& g, std::span<const ResultField> column) {
    ReportTable table{{"Quantity", "Value", "Unit", "Quantity", "Value", "Unit"},
                      {false, true, false, false, true, false},
                      {}};
    // Each result line becomes one table row, and each of its fields fills three cells: symbol,
    // value and unit. Symbol and value share the field's ink, while the unit stays plain.
    for (const ResultLine& line : resultLines(column)) {
        ReportRow row;
        for (const ResultField* field : line) {
            const Ink ink = fieldInk(*field, g);
            const ResultSymbol symbol = resultSymbol(g, field->symbol);
            std::string value = resultText(*field, g);
            // resultText may pad its number in front; the table aligns the column itself, so the
            // blanks go. A text of blanks only becomes empty.
            value.erase(0, value.find_first_not_of(' '));
            row.insert(row.end(), {symbolCell(symbol.letter, symbol.index, ink), textCell(value, ink),
                                   textCell(std::string(resultUnit(*field)))});
        }
        // A line with a single field has filled only three of the six cells. The resize adds empty
        // ones, so that every row is as wide as the title row.
        row.resize(table.columns.size());
        table.rows.push_back(std::move(row));
        // The required safety factor of the column stands under the safety factors it bounds.
        if (line.front()->limit == ResultLimit::SafetyFactor) {
            // The first field of the line decides for the whole row whether this is bending or
            // contact, and so which symbol and which required factor follow, for example S with
            // the index Fmin.
            const StressKind kind = line.front()->kind;
            ReportRow required{symbolCell("S", kind == StressKind::Bending ? "Fmin" : "Hmin"),
                               numberCell(requiredSafety(g, kind), 3), textCell("-")};
            // The three cells stand in the left half; the right half is filled with empty cells.
            required.resize(table.columns.size());
            table.rows.push_back(std::move(required));
        }
    }
    return table;
}

} // namespace

ReportSection geometryResults(const GearPair& g) {
    return {"Geometry results", 1, {perGearTable(g), pairTable(g)}};
}

std::vector<ReportSection> resultColumnSections(const GearPair& g) {
    // The explanation is the only block of the level 1 section, so it is printed ahead of both
    // columns.
    const ReportParagraph marks{textCell(
        "Pinion values are blue, wheel values green. Red marks a limit reached: a stress at or above its "
        "permissible stress, a safety factor not above its required value SFmin or SHmin, a maximum stress "
        "above its static limit. A safety "
        "factor reads \"----\" where the stress of the highest load level reaches the static permissible "
        "stress.")};
    return {{"Results", 1, {marks}},
            {"Bending", 2, {columnTable(g, bendingColumn())}},
            {"Contact", 2, {columnTable(g, contactColumn())}}};
}

ReportSection schematizationResults(const GearPair& g) {
    const char* unit = loadUnit(g.loadAsForce);
    // The loads are held in two forms, as tangential force and as torque. Arrays, letter, index
    // prefix and unit all follow the same flag and must stay in step, or a torque would be printed
    // in newtons.
    const PerGear<double>& bending = g.loadAsForce ? g.FtFe : g.TFe;
    const PerGear<double>& contact = g.loadAsForce ? g.FtHe : g.THe;
    const char* letter = g.loadAsForce ? "F" : "T";
    // With forces the bending row reads F with the index tFe, with torques T with the index Fe.
    const std::string prefix = g.loadAsForce ? "t" : "";
    ReportTable table{
        {"Quantity", "Symbol", "Pinion", "Wheel", "Unit"}, {false, false, true, true, false}, {}};
    // Does the work of gearRow, but takes letter and index as std::string, because the index is
    // put together at run time from the prefix.
    auto row = [](const char* name, std::string letter, std::string index, const PerGear<double>& values,
                  int decimals, const char* unit) {
        return ReportRow{textCell(name), symbolCell(std::move(letter), std::move(index)),
                         numberCell(values[1], decimals, Ink::Pinion),
                         numberCell(values[2], decimals, Ink::Wheel), textCell(unit)};
    };
    table.rows = {row("Equivalent load, bending", letter, prefix + "Fe", bending, 1, unit),
                  row("Equivalent load, contact", letter, prefix + "He", contact, 1, unit),
                  row("Application factor, bending", "K", "AF", g.KaFekv, 3, "-"),
                  row("Application factor, contact", "K", "AH", g.KaHekv, 3, "-")};
    // The cycle rows are added apart from the others because they need the format of cyclesCell
    // instead of a fixed number of decimals.
    table.rows.push_back({textCell("Equivalent load cycles, bending"), symbolCell("N", "Feq"),
                          cyclesCell(g.NaFekv[1], Ink::Pinion), cyclesCell(g.NaFekv[2], Ink::Wheel),
                          textCell("-")});
    table.rows.push_back({textCell("Equivalent load cycles, contact"), symbolCell("N", "Heq"),
                          cyclesCell(g.NaHekv[1], Ink::Pinion), cyclesCell(g.NaHekv[2], Ink::Wheel),
                          textCell("-")});
    return {"Schematization results", 1, {table}};
}

ReportSection equivalentLoads(const GearPair& g) {
    const std::string unit = loadUnit(g.loadAsForce);
    // This table has no unit column, so the units stand in the titles, and the load titles change
    // with loadAsForce.
    ReportTable table{{"Case", "Equivalent load [" + unit + "]", "Equivalent stress [MPa]",
                       "Equivalent load cycles", "Load at the reference limit [" + unit + "]"},
                      {false, true, true, true, true},
                      {}};
    // Each case is one gear with one kind of stress. The kind selects the array and the gear the
    // element: WheelContact with loadAsForce reads FtHe[2], FtHPref[2], SigmaHekv[2] and NHekv[2].
    for (LoadCase c : kCases) {
        const int gear = caseGear(c);
        const Ink ink = gearInk(gear);
        const bool bending = caseKind(c) == StressKind::Bending;
        // The inner choice picks the whole array, force or torque, and the index behind the
        // bracket then takes the gear from it.
        const double load =
            bending ? (g.loadAsForce ? g.FtFe : g.TFe)[gear] : (g.loadAsForce ? g.FtHe : g.THe)[gear];
        const double reference = bending ? (g.loadAsForce ? g.FtFPref : g.TFPref)[gear]
                                         : (g.loadAsForce ? g.FtHPref : g.THPref)[gear];
        table.rows.push_back({textCell(caseName(c), ink), numberCell(load, 1, ink),
                              numberCell(bending ? g.SigmaFekv[gear] : g.SigmaHekv[gear], 1, ink),
                              cyclesCell(bending ? g.NFekv[gear] : g.NHekv[gear], ink),
                              numberCell(reference, 1, ink)});
    }
    return {"Equivalent loads", 1, {table}};
}

} // namespace gearcap
