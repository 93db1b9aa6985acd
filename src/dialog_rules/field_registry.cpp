// The union of the dialogs' field tables.
#include "dialog_rules/field_registry.h"

#include "dialog_rules/accuracy_fields.h"
#include "dialog_rules/dimension_fields.h"
#include "dialog_rules/geometry_fields.h"
#include "dialog_rules/khbeta_fields.h"
#include "dialog_rules/loading_fields.h"
#include "dialog_rules/material_fields.h"
#include "dialog_rules/method_c_fields.h"
#include "dialog_rules/other_factors_fields.h"
#include "dialog_rules/service_life_fields.h"
#include "strength/grinding_notch.h"

namespace gearcap {

std::vector<FieldTable> allFieldTables() {
    return {geometryFields(), dimensionFields(), accuracyFields(),   notchFields(),
            materialFields(), KHbetaFields(),    methodCFields(),    otherFactorsFields(),
            loadingFields(),  spectrumFields(),  serviceLifeFields()};
}

const FieldRule* findFieldRule(std::string_view symbol) {
    for (FieldTable table : allFieldTables())
        for (const FieldRule& rule : table)
            if (rule.symbol == symbol) return &rule;
    return nullptr;
}

} // namespace gearcap
