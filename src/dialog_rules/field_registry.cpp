// The union of the dialogs' field tables.
#include "dialog_rules/field_registry.h"

#include "base/shown_texts.h"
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

// Built on the first call and kept for the rest of the run, so the pointers that dialogOf hands
// out stay valid.
const std::vector<DialogFields>& tables() {
    // The order carries meaning: a bare symbol finds the first rule of that name. The key
    // "mainWindow" stands three times, at different points of the replay, so a key does not name
    // one single table.
    static const std::vector<DialogFields> all = {
        {"mainWindow", "Main window", mainWindowMethodFields()},
        {"geometry", "Gearing geometry", geometryFields()},
        {"dimensions", shownText(ShownText::DimensionsCaption), dimensionFields()},
        {"accuracy", shownText(ShownText::AccuracyCaption), accuracyFields()},
        {"materials", "Input of material parameters", materialFields()},
        {"KHbeta", shownText(ShownText::KHbetaCaption), KHbetaFields()},
        {"methodC", kMethodCCaption, methodCFields()},
        {"otherFactors", kOtherFactorsCaption, otherFactorsFields()},
        {"notch", kNotchWindowCaption, notchFields()},
        {"loading", "Loading data", loadingFields()},
        {"spectrum", "Spectrum definition - level method", spectrumFields()},
        {"mainWindow", "Main window", hypothesisFields()},
        {"mainWindow", "Main window", requiredSafetyFields()},
        // Last: while this modal dialog is open no other dialog takes a value.
        {"serviceLife", "Service life calculation", serviceLifeFields()},
    };
    return all;
}

} // namespace

const std::vector<DialogFields>& allFieldTables() {
    return tables();
}

const FieldRule* findFieldRule(std::string_view symbol) {
    std::string_view key;
    // A leading dot leaves the key empty, which then acts like no key at all.
    if (const auto dot = symbol.find('.'); dot != std::string_view::npos) {
        key = symbol.substr(0, dot);
        symbol = symbol.substr(dot + 1);
    }
    for (const DialogFields& dialog : tables()) {
        // Goes on past other keys instead of stopping, because tables that share a key need not be
        // neighbours.
        if (!key.empty() && dialog.key != key) continue;
        for (const FieldRule& rule : dialog.fields)
            if (rule.symbol == symbol) return &rule;
    }
    return nullptr;
}

Accept enterField(const FieldRule& rule, GearPair& g, UserPort& ui, std::string_view text) {
    if (g.serviceLifeDialogOpen) {
        // A rule outside the tables has no dialog and is not held back here.
        const DialogFields* dialog = dialogOf(rule);
        // The spectrum dialog is the one the service life dialog opens itself.
        if (dialog && dialog->key != "serviceLife" && dialog->key != "spectrum") {
            std::string why = "the service life dialog is open (serviceLifeBack=1 closes it)";
            // The hint is added only if the service life dialog has a field of the same symbol: a
            // refused "R2" points to "serviceLife.R2".
            if (findFieldRule("serviceLife." + std::string(rule.symbol)))
                why += "; it shows this field as serviceLife." + std::string(rule.symbol);
            // Returns before the rule's own accept function runs, so the data set is unchanged.
            return Accept::refusedDisabled(why);
        }
    }
    return acceptFieldText(rule, g, ui, text);
}

// Compares addresses, not symbols, because two dialogs may hold rules of the same symbol. A copy
// of a rule is therefore not found and gives null.
const DialogFields* dialogOf(const FieldRule& rule) {
    for (const DialogFields& dialog : tables())
        for (const FieldRule& each : dialog.fields)
            if (&each == &rule) return &dialog;
    return nullptr;
}

} // namespace gearcap
