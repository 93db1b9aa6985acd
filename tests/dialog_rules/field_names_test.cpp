// The quantities and printed symbols of the inputs.
#include "dialog_rules/field_names.h"

#include <gtest/gtest.h>

#include "dialog_rules/field_registry.h"

namespace gearcap {
namespace {

// Every input but a command says what it is.
TEST(FieldNames, EveryInputNamesItsQuantity) {
    for (const DialogFields& dialog : allFieldTables())
        for (const FieldRule& rule : dialog.fields)
            if (rule.kind != FieldKind::Command) {
                // The lookup gets the bare symbol, so dialogs that share a symbol share its
                // quantity; the dialog key only tells them apart in the failure message. A failed
                // EXPECT does not stop the loops, so one run reports every input left without a
                // quantity.
                EXPECT_FALSE(inputQuantity(rule.symbol).empty()) << dialog.key << "." << rule.symbol;
            }
}

// A trailing 1 or 2 picks pinion or wheel, but z0 is the cutter, and a number in brackets is the
// level: KHbeta(12) gives "of level 12". A dialog's key may stand in front, as in serviceLife.R2.
TEST(FieldNames, QuantitiesNameTheirGearOrLevel) {
    const struct {
        const char* symbol;
        // Empty both for a command such as geometryOk and for an unknown symbol, so an empty
        // result alone cannot tell the two apart.
        const char* quantity;
    } cases[] = {
        {"z1", "number of teeth of the pinion"},
        {"z2", "number of teeth of the wheel"},
        {"z0", "number of teeth of the pinion-type cutter"},
        {"haP2*", "addendum factor of the basic rack of the wheel"},
        {"qF_1", "exponent of the bending S-N course beyond the knee (Haibach) of the pinion"},
        {"YM2ref", "mean stress factor at the knee of the wheel"},
        {"NL1h", "required life in hours of the pinion"},
        {"n1", "pinion speed"},
        {"serviceLife.R2", "stress ratio of the wheel"},
        {"spectrumX(3)", "load cycles or hours of level 3"},
        {"KHbeta(12)", "face load factor for the contact stress of level 12"},
        {"mn", "normal module"},
        {"geometryOk", ""},
        {"nosuch", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inputQuantity(c.symbol), c.quantity) << c.symbol;
}

// Spelled-out letters are replaced at the start, middle or end of a symbol, with the rest kept:
// ffalfaT1act becomes ffαT1act. Ny and nu both print ν, ro_steel2 loses its middle part, and z1
// passes unchanged.
TEST(FieldNames, SymbolsArePrintedWithGreekLetters) {
    const struct {
        const char* symbol;
        const char* printed;
    } cases[] = {
        {"SigmaHlim1", "σHlim1"},
        {"Alfan", "αn"},
        {"RofP1*", "ρfP1*"},
        {"KHbeta", "KHβ"},
        {"ro_steel2", "ρ2"},
        {"Beta", "β"},
        {"ffalfaT1act", "ffαT1act"},
        {"Ny1", "ν1"},
        {"nu", "ν"},
        {"YdeltarelT1ref", "YδrelT1ref"},
        {"z1", "z1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printedSymbol(c.symbol), c.printed) << c.symbol;
}

} // namespace
} // namespace gearcap
