// The union of the dialogs' field tables.
#include "dialog_rules/field_registry.h"

#include "dialog_rules/accuracy_fields.h"
#include "dialog_rules/dimension_fields.h"
#include "dialog_rules/geometry_fields.h"
#include "dialog_rules/khbeta_fields.h"
#include "dialog_rules/loading_fields.h"
#include "dialog_rules/main_window_fields.h"
#include "dialog_rules/material_fields.h"
#include "dialog_rules/method_c_fields.h"
#include "dialog_rules/other_factors_fields.h"
#include "dialog_rules/required_safety_fields.h"
#include "dialog_rules/service_life_fields.h"
#include "strength/grinding_notch.h"

namespace gearcap {

namespace {

const std::vector<DialogFields>& tables() {
    static const std::vector<DialogFields> all = {
        {"mainWindow", "Main window", mainWindowMethodFields()},
        {"geometry", "Gearing geometry", geometryFields()},
        {"dimensions", "Input of gears dimensions and related  parameters", dimensionFields()},
        {"accuracy", "Gears accur. grades and dev.", accuracyFields()},
        {"materials", "Input of material parameters", materialFields()},
        {"KHbeta", "Determination of the factor KHß", KHbetaFields()},
        {"methodC", kMethodCCaption, methodCFields()},
        {"otherFactors", kOtherFactorsCaption, otherFactorsFields()},
        {"notch", kNotchWindowCaption, notchFields()},
        {"loading", "Loading data", loadingFields()},
        {"spectrum", "Spectrum definition - level method", spectrumFields()},
        {"serviceLife", "Service life calculation", serviceLifeFields()},
        {"mainWindow", "Main window", hypothesisFields()},
        {"mainWindow", "Main window", requiredSafetyFields()},
    };
    return all;
}

} // namespace

const std::vector<DialogFields>& allFieldTables() {
    return tables();
}

const FieldRule* findFieldRule(std::string_view symbol) {
    std::string_view key;
    if (const auto dot = symbol.find('.'); dot != std::string_view::npos) {
        key = symbol.substr(0, dot);
        symbol = symbol.substr(dot + 1);
    }
    for (const DialogFields& dialog : tables()) {
        if (!key.empty() && dialog.key != key) continue;
        for (const FieldRule& rule : dialog.fields)
            if (rule.symbol == symbol) return &rule;
    }
    return nullptr;
}

const DialogFields* dialogOf(const FieldRule& rule) {
    for (const DialogFields& dialog : tables())
        for (const FieldRule& each : dialog.fields)
            if (&each == &rule) return &dialog;
    return nullptr;
}

} // namespace gearcap
