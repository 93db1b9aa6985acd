// The case of a data set reproduces its run: generated cases (every dialog, every switch, random
// values the rules take) are run, printed as a case, read back into a started program and run
// again; a valid run gives the same results to the last bit, and the case read back prints the same
// case. GEARCAP_GENERATED_CASES sets how many (tools/generated-cases runs many more), and
// GEARCAP_CASE_SEED the seed of the first; GEARCAP_CASE_ALL lists every case that does not read
// back, GEARCAP_CASE_SHOWN how many new ones are shown with their fewest lines (5).
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <map>

#include "dialog_rules/service_life_dialog_rules.h"
#include "presentation/field_listing.h"
#include "presentation/result_columns.h"
#include "run/calculation_run.h"
#include "support/case_generator.h"

namespace gearcap {
namespace {

using testing::CaseGenerator;
using testing::GeneratedCase;
using testing::GeneratedCasePort;

unsigned fromEnvironment(const char* name, unsigned otherwise) {
    const char* text = std::getenv(name);
    return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : otherwise;
}

// The generated cases of the first 2000 seeds that do not read back yet, with the kind of state
// their case cannot reach (tools/generated-cases lists them over any range of seeds).
const std::map<unsigned, const char*> kKnownFailures = {
    {431, "the service life dialog left without results after an equivalent speed"},
};

struct Outcome {
    RunOutcome outcome;
    std::vector<std::uint64_t> bits; // the result fields as the main window holds them
};

// The main window's Calculation, with the modal service life dialog left first.
Outcome run(GearPair g, bool resume) {
    GeneratedCasePort port(resume);
    if (g.serviceLifeDialogOpen) serviceLifeBack(g);
    Outcome outcome{runCalculation(g, port), {}};
    if (outcome.outcome == RunOutcome::Results)
        for (const ResultField* field : resultFieldsOnce())
            outcome.bits.push_back(std::bit_cast<std::uint64_t>(field->value(g)));
    return outcome;
}

// The lines given as --set gives them (a refused one as if never given); the data set after them.
GearPair applied(const std::vector<CaseLine>& lines, bool resume, std::string* refused = nullptr) {
    GeneratedCasePort port(resume);
    GearPair g;
    programStart(g, port);
    for (const CaseLine& line : lines) {
        const FieldRule* rule = findFieldRule(line.symbol);
        const GearPair before = g;
        if (rule && enterField(*rule, g, port, line.value).accepted) continue;
        if (refused) {
            *refused = line.symbol + "=" + line.value;
            return g;
        }
        g = before;
    }
    return g;
}

// Why a valid run of `inputs` is not reproduced by its case; empty when it is, or when the run is
// not valid.
std::string roundTripFault(const GearPair& inputs, bool resume) {
    const Outcome original = run(inputs, resume);
    if (original.outcome != RunOutcome::Results) return {};
    const std::string text = caseText(inputs);
    std::string error;
    const auto lines = parseCase(text, error);
    if (!lines) return "the case does not read: " + error;
    std::string refused;
    const GearPair replayed = applied(*lines, resume, &refused);
    if (!refused.empty()) return "the case refuses its line " + refused;
    const Outcome again = run(replayed, resume);
    if (again.outcome != original.outcome) return "the case's run ends otherwise";
    const auto fields = resultFieldsOnce();
    for (std::size_t k = 0; k < fields.size(); ++k)
        if (again.bits[k] != original.bits[k])
            return "the case's run gives another " + std::string(fields[k]->symbol);
    if (caseText(replayed) != text) return "the case of the case is another case";
    return {};
}

// The fewest of `lines` that still fail, for the message.
std::vector<CaseLine> shrunk(std::vector<CaseLine> lines, bool resume) {
    for (std::size_t k = lines.size(); k-- > 0;) {
        std::vector<CaseLine> fewer = lines;
        fewer.erase(fewer.begin() + static_cast<long>(k));
        if (!roundTripFault(applied(fewer, resume), resume).empty()) lines = fewer;
    }
    return lines;
}

std::string commandLine(const std::vector<CaseLine>& lines, bool resume) {
    std::string text = resume ? "--answer resume" : "";
    for (const CaseLine& line : lines)
        text += " --set '" + line.symbol + "=" + line.value + "'";
    return text;
}

// The fewest edits of the kinds of state that once did not read back, each a named case.
struct EditedCase {
    const char* name;
    bool resume; // the answer to a run's question
    std::vector<CaseLine> lines;
};

const EditedCase kEditedCases[] = {
    {"method C ticked, then the spectrum whose level factors it computes",
     true,
     {{0, "haibach", "0"}, {0, "methodCBox", "1"}, {0, "loadInputMethod", "2"}}},
    {"Kv given, then method C: a replay without its box differs in fewer (scratch) values",
     true,
     {{0, "Kv", "1.1461886968985668"}, {0, "methodCBox", "1"}, {0, "haP2*", "1.4894892602324135"}}},
    {"a root radius typed before the pressure angle lowered its largest",
     false,
     {{0, "RofP1*", "0.4277020996786446"}, {0, "Alfan", "25.881714903409666"}}},
    {"a root radius typed before the mate's clearance lowered its largest",
     true,
     {{0, "RofP1*", "0.4746730128556391"}, {0, "caP2*", "0.3051267660129054"}}},
    {"no root radius typed before a pressure angle that leaves none",
     false,
     {{0, "RofP1*", "0"}, {0, "Alfan", "40.12044388921655"}}},
    {"a wheel root radius typed before the pressure angle lowered its largest",
     true,
     {{0, "RofP2*", "0.5458005829808638"}, {0, "Alfan", "22.933467051180486"}}},
    {"the pinion's life typed before the wheel's teeth changed",
     false,
     {{0, "NL1", "45747968.82421152"}, {0, "z2", "43"}}},
    {"the wheel's life typed before the pinion's teeth changed",
     true,
     {{0, "NL2", "24010655.509618636"}, {0, "z1", "23"}}},
    {"the wheel's life of an internal pair typed before its teeth changed",
     false,
     {{0, "gearingType", "2"}, {0, "NL2", "42080169.83030773"}, {0, "z2", "-41"}}},
    {"an equivalent speed typed in the service life dialog left open",
     false,
     {{0, "serviceLifeOpen", "1"}, {0, "serviceLifeHypothesis", "3"}, {0, "n1ekv", "1313.0308611826379"}}},
    {"an equivalent speed of the spectrum typed in the service life dialog",
     true,
     {{0, "loadInputMethod", "2"},
      {0, "haibach", "0"},
      {0, "serviceLifeOpen", "1"},
      {0, "n1ekv", "1778.1521280457298"}}},
    {"Kv by ISO C ticked and unticked again before a spectrum",
     true,
     {{0, "kvByIsoC", "1"}, {0, "loadInputMethod", "2"}, {0, "haibach", "0"}, {0, "kvByIsoC", "0"}}},
    {"Kv by ISO C with a modification, unticked again before a spectrum",
     true,
     {{0, "kvByIsoC", "1"},
      {0, "modificationSize", "0.21730761769337234"},
      {0, "loadInputMethod", "2"},
      {0, "haibach", "0"},
      {0, "kvByIsoC", "0"}}},
    {"Kv by ISO C ticked and unticked again before the service life dialog",
     false,
     {{0, "kvByIsoC", "1"},
      {0, "kvByIsoC", "0"},
      {0, "serviceLifeOpen", "1"},
      {0, "serviceLifeHypothesis", "3"}}},
    {"an internal pair's spectrum after the direct KHbeta is given again",
     false,
     {{0, "gearingType", "2"},
      {0, "loadInputMethod", "2"},
      {0, "kinematicArrangement", "0"},
      {0, "haibach", "0"}}},
    {"an internal pair's arrangement box before a spectrum",
     false,
     {{0, "gearingType", "2"}, {0, "haibach", "0"}, {0, "arrangementBox", "1"}, {0, "loadInputMethod", "2"}}},
    {"the unit in force chosen again in the service life dialog",
     false,
     {{0, "serviceLifeOpen", "1"}, {0, "serviceLifeHypothesis", "3"}, {0, "serviceLife.lifeInCycles", "1"}}},
    {"a wheel root radius where the pressure angle leaves none",
     true,
     {{0, "Alfan", "48.26884525393212"}, {0, "RofP2*", "0.35513927175103754"}}},
    {"a pinion root radius where the mate's addendum leaves none",
     true,
     {{0, "haP2*", "2.4840886136711253"}, {0, "RofP1*", "0.3630617613679891"}}},
    {"the unit in force chosen again in the loading dialog, a life typed before the spectrum",
     false,
     {{0, "haibach", "0"},
      {0, "NL1", "65248472.36282869"},
      {0, "loadInputMethod", "2"},
      {0, "lifeInCycles", "1"}}},
    {"a level speed changed beside the default times",
     false,
     {{0, "loadInputMethod", "2"}, {0, "levelSpeed(3)", "958.6187865786484"}, {0, "haibach", "0"}}},
    {"the pinion speed changed under a spectrum",
     true,
     {{0, "loadInputMethod", "2"}, {0, "haibach", "0"}, {0, "n1", "654.6629902770535"}}},
    {"a level factor typed before a load, which leaves the factor cells empty",
     true,
     {{0, "loadInputMethod", "2"},
      {0, "haibach", "0"},
      {0, "KHalfa(5)", "0.8071558989498803"},
      {0, "spectrumY(3)", "2823.3064884538826"}}},
    {"a cutter's profile shift that only the annulus shift of the centre distance allows",
     false,
     {{0, "gearingType", "2"},
      {0, "aw", "-60.28163623768428"},
      {0, "x0", "1.8126377715708926"},
      {0, "x1", "0"}}},
};

TEST(GeneratedCases, EditsOfEveryMendedKindReadBack) {
    for (const EditedCase& edited : kEditedCases) {
        SCOPED_TRACE(edited.name);
        const GearPair inputs = applied(edited.lines, edited.resume);
        ASSERT_EQ(run(inputs, edited.resume).outcome, RunOutcome::Results) << "the edits give no valid run";
        EXPECT_EQ(roundTripFault(inputs, edited.resume), "");
    }
}

TEST(GeneratedCases, ReadBackToTheSameRunBitForBit) {
    const unsigned count = fromEnvironment("GEARCAP_GENERATED_CASES", 2000);
    const unsigned first = fromEnvironment("GEARCAP_CASE_SEED", 1);
    unsigned valid = 0;
    unsigned known = 0;
    unsigned unknown = 0;
    for (unsigned seed = first; seed < first + count; ++seed) {
        const GeneratedCase generated = CaseGenerator(seed).next();
        if (run(generated.inputs, generated.resume).outcome != RunOutcome::Results) continue;
        ++valid;
        const std::string fault = roundTripFault(generated.inputs, generated.resume);
        if (fault.empty()) continue;
        if (std::getenv("GEARCAP_CASE_ALL")) std::printf("FAIL %u: %s\n", seed, fault.c_str());
        if (kKnownFailures.contains(seed)) {
            ++known;
            continue;
        }
        if (++unknown > fromEnvironment("GEARCAP_CASE_SHOWN", 5)) continue; // the first ones tell enough
        ADD_FAILURE() << "seed " << seed << ": " << fault << "\nfewest lines that fail: gearcap-cli"
                      << commandLine(shrunk(generated.lines, generated.resume), generated.resume)
                      << "\nits case:\n"
                      << caseText(generated.inputs);
    }
    std::printf("generated cases %u (seeds %u..%u): valid runs %u, not read back %u known, %u new\n", count,
                first, first + count - 1, valid, known, unknown);
    EXPECT_GT(valid, count / 2) << "the generator gives too few valid runs to test anything";
}

} // namespace
} // namespace gearcap
