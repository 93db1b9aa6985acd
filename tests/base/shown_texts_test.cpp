// The texts shown to people hold none of the typos, Czech words or spelled-out symbols of old: the
// table of corrected texts, the validity restrictions as they are shown, the dialogs' captions and
// field descriptions, the result tool tips and the titles of the plots.
#include "base/shown_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_rules/field_description.h"
#include "dialog_rules/field_names.h"
#include "dialog_rules/field_registry.h"
#include "presentation/course_picture.h"
#include "presentation/damage_table.h"
#include "presentation/main_window_logic.h"
#include "presentation/validity_texts.h"
#include "run/calculation_run.h"
#include "run/defaults.h"
#include "support/forbidden_texts.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

void expectCorrect(const std::string& text, const std::string& where, bool symbols = true) {
    for (std::string_view bad : testing::kForbiddenInShownTexts)
        EXPECT_EQ(text.find(bad), std::string::npos) << where << ": \"" << bad << "\" in \"" << text << "\"";
    if (!symbols) return;
    for (std::string_view spelled : testing::kSpelledSymbols)
        EXPECT_EQ(text.find(spelled), std::string::npos)
            << where << ": \"" << spelled << "\" in \"" << text << "\"";
}

TEST(ShownTexts, TheTableHoldsCorrectEnglish) {
    for (std::string_view text : allShownTexts()) {
        expectCorrect(std::string(text), "table");
        EXPECT_EQ(text.find("  "), std::string_view::npos) << text;
    }
}

// The corrections of the report's texts, and what they leave alone.
TEST(ShownTexts, ReportTextsAreShownCorrected) {
    const struct {
        const char* printed;
        const char* shown;
    } cases[] = {
        {"Pinion sped (some one) is one half", "Pinion speed (some) is one half"},
        {"Coefficient Epsilonalfa < 1 - formulae", "Coefficient εα < 1 - formulae"},
        {"Coefficient Epsilonalfan >= 2.5", "Coefficient εαn >= 2.5"},
        {"Helix angle at ref. cylinder Beta > 30° - Beta = 31",
         "Helix angle at the reference cylinder β > 30° - β = 31"},
        {"See  ISO 6336/1 page 27.", "See ISO 6336/1 page 27."},
        {"SigmaF1ekv", "SigmaF1eq"},
        {"Calculation by ISO is invalid - size of sr1 in insufficient.",
         "Calculation by ISO is invalid - the rim thickness sr1 is insufficient."},
        {"Betab = 5", "Betab = 5"}, // a symbol only where it stands as one
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(asShown(c.printed), c.shown) << c.printed;
}

// Every slot of the validity restrictions, raised on pairs that fill their values.
TEST(ShownTexts, ValidityRestrictionsAreShownInCorrectEnglish) {
    testing::RecordingPort ui;
    for (bool spectrum : {false, true}) {
        GearPair g;
        programStart(g, ui);
        if (spectrum) g.loadInputMethod = LoadInput::Spectrum;
        runCalculation(g, ui);
        for (int slot = 1; slot <= 50; ++slot)
            expectCorrect(asShown(validityText(g, slot)), "validity slot " + std::to_string(slot));
    }
}

TEST(ShownTexts, CaptionsDescriptionsAndTitlesAreCorrect) {
    testing::RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    runCalculation(g, ui);
    for (const DialogFields& dialog : allFieldTables()) {
        expectCorrect(std::string(dialog.caption), "caption");
        EXPECT_EQ(dialog.caption.find("  "), std::string_view::npos) << dialog.caption;
        for (const FieldRule& rule : dialog.fields) {
            expectCorrect(acceptedValues(rule), std::string(rule.symbol));
            expectCorrect(inputQuantity(rule.symbol), std::string(rule.symbol));
        }
    }
    for (auto column : {bendingColumn(), contactColumn()})
        for (const ResultField& field : column)
            for (LoadInput load : {LoadInput::OneLevel, LoadInput::Spectrum}) {
                g.loadInputMethod = load;
                expectCorrect(resultToolTip(g, field), std::string(field.symbol));
            }
    for (SpectrumMethod method : {SpectrumMethod::ApproximateHaibach, SpectrumMethod::ApproximateMiner,
                                  SpectrumMethod::Miner, SpectrumMethod::Haibach}) {
        g.spectrumMethod = method;
        expectCorrect(coursesTitle(g), "courses title");
        expectCorrect(damageTable(g).caption, "damage caption");
    }
}

} // namespace
} // namespace gearcap
