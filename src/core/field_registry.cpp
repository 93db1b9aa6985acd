// The union of the dialogs' field tables.
#include "core/field_registry.h"

#include "factors/accuracy_fields.h"
#include "factors/khbeta_fields.h"
#include "factors/method_c_fields.h"
#include "factors/other_factors_fields.h"
#include "geometry/dimension_fields.h"
#include "geometry/geometry_fields.h"
#include "geometry/grinding_notch.h"
#include "loading/loading_fields.h"
#include "loading/service_life_fields.h"
#include "materials/material_fields.h"

namespace gearcap {

// The order of the tables is a rule of its own: findFieldRule searches them front to back.
std::vector<FieldTable> allFieldTables() {
    return {geometryFields(), dimensionFields(), accuracyFields(),   notchFields(),
            materialFields(), KHbetaFields(),    methodCFields(),    otherFactorsFields(),
            loadingFields(),  spectrumFields(),  serviceLifeFields()};
}

// Two tables may hold the same symbol; the earlier table in allFieldTables then wins. The match is
// on the whole symbol, case included.
const FieldRule* findFieldRule(std::string_view symbol) {
    for (FieldTable table : allFieldTables())
        for (const FieldRule& rule : table)
            if (rule.symbol == symbol) return &rule;
    // An unknown symbol gives a null pointer, which callers must check.
    return nullptr;
}

} // namespace gearcap
