// Listings of the data set as "SYMBOL VALUE" lines, reals with 17 significant digits (the stdout of
// gearcap-cli).
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/full_precision.h"
#include "base/gear_pair.h"
#include "presentation/result_columns.h"

namespace gearcap {

// The fields of the main window's BENDING and CONTACT columns in their order, a field that both
// columns show (Kv) once.
std::vector<const ResultField*> resultFieldsOnce();

// The fields of resultFieldsOnce, one line each. Returns the symbols whose values are not finite.
std::vector<std::string> listResultColumns(const GearPair& g, std::ostream& out);

// One value of the "Schematization results" group with its unit.
struct SchematizationValue {
    std::string symbol;
    double value;
    std::string_view unit; // "N·m" or "N" for the loads, empty for the factors
};

// The "Schematization results" group of an approximate spectrum method: the equivalent loads of
// the current form (TFe1, TFe2 or FtFe1, FtFe2, ...) and the factors KaF1ekv ... KaH2ekv, bending then
// contact.
std::vector<SchematizationValue> schematizationValues(const GearPair& g);

// The same, one line each. Returns the symbols whose values are not finite.
std::vector<std::string> listSchematization(const GearPair& g, std::ostream& out);

// Every field of the data set: booleans 0/1, texts as stored, a per-gear field as SYMBOL1 and
// SYMBOL2, a per-level array as SYMBOL(1) .. SYMBOL(20). Returns the symbols whose values are not finite.
std::vector<std::string> listAllFields(const GearPair& g, std::ostream& out);

} // namespace gearcap
