// One rule for each load factor: the Other factors dialog, the KHbeta dialog and the level cells of
// the spectrum take the same values of KHbeta, Kv and the others, and refuse the rest alike.
#include <gtest/gtest.h>

#include "factors/default_pair.h"
#include "factors/field_access.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::defaultPair;
using testing::enter;
using testing::RecordingPort;

struct FactorEntry {
    const char* symbol;
    const char* text;
    bool accepted;
    const char* message; // empty: none
};

class LoadFactorRule : public ::testing::TestWithParam<FactorEntry> {};

// The level cells are entered in the spectrum dialog of a Haibach spectrum, which shows them.
TEST_P(LoadFactorRule, IsTheSameWhereverTheValueIsEntered) {
    GearPair g = defaultPair();
    g.loadInputMethod = LoadInput::Spectrum;
    g.spectrumMethod = SpectrumMethod::Haibach;
    RecordingPort ui;
    const FactorEntry& c = GetParam();
    EXPECT_EQ(enter(g, ui, c.symbol, c.text).accepted, c.accepted) << c.symbol << "=" << c.text;
    if (*c.message)
        EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{c.message});
    else
        EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Entries, LoadFactorRule,
    ::testing::Values(
        // KHbeta, Kv and KFbeta are at least 1 (ISO 6336-1); 0 asks for the computed value.
        FactorEntry{"otherKHbeta", "0.5", false, "KHbeta must be greater than or equal to 1"},
        FactorEntry{"KHbeta", "0.5", false, "KHbeta must be greater than or equal to 1"},
        FactorEntry{"KHbeta(1)", "0.5", false, "Invalid input"}, FactorEntry{"otherKHbeta", "1", true, ""},
        FactorEntry{"KHbeta(1)", "1", true, ""}, FactorEntry{"otherKHbeta", "0", true, ""},
        FactorEntry{"Kv", "0.99", false, "Kv must be greater than or equal to 1"},
        FactorEntry{"Kv(2)", "0.99", false, "Invalid input"}, FactorEntry{"Kv", "1.2", true, ""},
        FactorEntry{"KFbeta", "0.9", false, "KFbeta must be greater than or equal to 1"},
        // The transverse factors are above 0.
        FactorEntry{"KHalfa", "0.8", true, ""}, FactorEntry{"KHalfa(3)", "0.8", true, ""},
        FactorEntry{"KFalfa", "-0.8", false, "Invalid input"},
        FactorEntry{"KFalfa(3)", "-0.8", false, "Invalid input"}),
    [](const auto& info) {
        std::string name = std::string(info.param.symbol) + "_" + info.param.text;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

} // namespace
} // namespace gearcap
