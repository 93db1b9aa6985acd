// Whole Calculation runs on pairs whose factors differ from 1: helical and shifted, module 8, deep
// teeth on thin rims, two annuli (one cut by a sharp-cornered cutter), and Miner and Haibach
// spectra. The inputs go through the dialogs' field rules as gearcap-cli --set enters them; every
// expected number is printed by tests/run/iso6336_reference.py, which evaluates ISO 6336 from the
// same inputs on its own.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "factors/field_access.h"
#include "presentation/field_listing.h"
#include "presentation/main_window_logic.h"
#include "run/calculation_run.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::enter;
using testing::RecordingPort;

// The script and the program evaluate the same closed formulas and the same bracketing searches
// (Teta, the inverse involute) in doubles and differ only in the order of
// operations: 2e-13 at most, on a damage raised to the power q. 1e-9 stays clear of that and far
// below what a wrong formula does to the results.
constexpr double kRelativeTolerance = 1e-9;

// The annulus's root section comes from the cutting simulation, whose curvature by neighbouring
// normals agrees with the program's by 1e-10; a damage raises the stress to the power of the S-N
// course (qF' 50 beyond the knee of Haibach), which makes that 5e-9.
constexpr double kAnnulusDamageTolerance = 2e-8;

// Where a tip is limited to the mate's root form circle, the reference takes that limit from the
// cutting simulation, whose exact inverse involute leaves aw 4e-9 mm off the program's (1e-11 on
// the involute): 2.4e-10 in the stresses, 1.2e-8 in a damage of exponent 50.
constexpr double kLimitedTipDamageTolerance = 3e-8;

struct Pin {
    const char* symbol; // as gearcap-cli --dump names it; sumDF1 ... sumDH2: the damage sums of the levels
    double value;
    double tolerance = kRelativeTolerance;
};

struct EndToEndCase {
    const char* name;
    Gearing gearingType;
    std::vector<std::string> inputs; // SYMBOL=TEXT, entered in this order
    std::vector<Pin> expected;
};

void PrintTo(const EndToEndCase& c, std::ostream* out) {
    *out << c.name;
}

// Every real of the data set by its --dump symbol, and the damage sums over the spectrum levels.
std::map<std::string, double> dumpedValues(const GearPair& g) {
    std::ostringstream listing;
    listAllFields(g, listing);
    std::map<std::string, double> values;
    std::istringstream lines(listing.str());
    for (std::string line; std::getline(lines, line);) {
        const auto blank = line.find(' ');
        double value = 0;
        const char* end = line.data() + line.size();
        const auto [last, error] = std::from_chars(line.data() + blank + 1, end, value);
        if (error == std::errc() && last == end) values[line.substr(0, blank)] = value;
    }
    for (int gear : {1, 2}) {
        double DF = 0, DH = 0;
        for (int k = 1; k <= g.p; ++k) {
            DF += g.levelDF[gear][k];
            DH += g.levelDH[gear][k];
        }
        values["sumDF" + std::to_string(gear)] = DF;
        values["sumDH" + std::to_string(gear)] = DH;
    }
    return values;
}

// Numbers printed by tests/run/iso6336_reference.py.
const EndToEndCase kCases[] = {
    // ZH with the transverse angles of a helical shifted pair (alfat and alfawt differ from alfan),
    // Zepsilon, fepsilon and Ybeta with an overlap ratio above 1, ZB = ZD = sqrt(fZCa) (1.2), KFbeta
    // from KHbeta, and the life factors beyond the knee under Haibach (NL1 6e7, NL2 3e7).
    {"HelicalShifted",
     Gearing::External,
     {"z1=23", "z2=79", "mn=3", "Beta=15", "x1=0.3", "x2=-0.1", "b1=50", "b2=50", "n1=1500", "fZCa=1",
      "Tjm=400", "Kv=1.12", "otherKHbeta=1.35", "KHalfa=1.1", "KFalfa=1.15"},
     {{"ZH", 2.3895208932595375},
      {"Zepsilon", 0.8037224969128608},
      {"Ybeta", 0.97090495769420659},
      {"YDT", 1},
      {"KFbeta", 1.2972866544482642},
      {"SigmaH1", 1054.3192302766345},
      {"SigmaF1", 243.82015638976108},
      {"SigmaHP1", 1416.6993804579756},
      {"SigmaFP1", 764.43156208248843},
      {"SH1", 1.3437100830326874},
      {"SF1", 3.1352271009969286},
      {"SigmaHP1ref", 1424.6444310140555},
      {"SigmaHP1stat", 2400},
      {"SigmaFP1ref", 811.7173322192034},
      {"SigmaFP1stat", 2321.8350531671645},
      {"DH1", 6.5626631743682552e-05},
      {"DF1", 1.6981152359390757e-25},
      {"YF1", 0.91065410669150582},
      {"YB1", 1},
      {"YX1ref", 1},
      {"SigmaH2", 1054.3192302766345},
      {"SigmaF2", 259.80073823744044},
      {"SigmaHP2", 1487.0467534730433},
      {"SigmaFP2", 774.6223265831245},
      {"SH2", 1.4104331124481804},
      {"SF2", 2.9816017146001013},
      {"SigmaHP2ref", 1424.6444310140555},
      {"SigmaHP2stat", 2400},
      {"SigmaFP2ref", 811.19462935449008},
      {"SigmaFP2stat", 2185.0619316873695},
      {"DH2", 3.2813345465095074e-05},
      {"DF2", 2.0846204135278568e-24},
      {"YF2", 1.0391034802504833},
      {"YB2", 1},
      {"YX2ref", 1},
      {"ZB", 1.0954451150103321},
      {"ZD", 1.0954451150103321}}},
    // YX of module 8 in SigmaFPref for two material groups (case-hardened pinion 0.97, through-
    // hardened wheel of ISO 6336-5 line 15: 0.982), the wheel's work hardening ZW2, the spur single
    // pair factors ZB = M1 > 1 and ZD = 1, the pinion's grinding notch (YSg1), bending face widths
    // 85 and 80, and the finite-life lines of both S-N courses (NL1 2e6, NL2 following by z1/z2).
    {"LargeModuleSpur",
     Gearing::External,
     {"z1=19", "z2=61", "mn=8", "x1=0.2", "x2=-0.05", "b1=85", "b2=80", "Tjm=2500", "n1=600", "NL1=2e6",
      "materialLine2=15", "Re2=550", "tg1=0.2", "Rog1=1.6", "Kv=1.05", "otherKHbeta=1.25", "KHalfa=1.05",
      "KFalfa=1.08"},
     {{"ZH", 2.4565531653184727},
      {"Zepsilon", 0.89391681590415439},
      {"Ybeta", 1},
      {"YDT", 1},
      {"KFbeta", 1.1912097130986152},
      {"SigmaH1", 965.27260790873311},
      {"SigmaF1", 215.2904657807193},
      {"SigmaHP1", 1880.1188409668855},
      {"SigmaFP1", 822.35493526901303},
      {"SH1", 1.9477594469816877},
      {"SF1", 3.8197461847038299},
      {"SigmaHP1ref", 1446.3113408333152},
      {"SigmaHP1stat", 2400},
      {"SigmaFP1ref", 785.06428120901535},
      {"SigmaFP1stat", 2130.6450400315366},
      {"DH1", 7.5318060852470759e-08},
      {"DF1", 6.0124341193092409e-29},
      {"YF1", 1.3743577857200742},
      {"YB1", 1},
      {"YX1ref", 0.97000000000000008},
      {"SigmaH2", 921.65218472367314},
      {"SigmaF2", 194.66670290208489},
      {"SigmaHP2", 913.81608026677281},
      {"SigmaFP2", 651.9785034871843},
      {"SH2", 0.9914977639213759},
      {"SF2", 3.3492040177776166},
      {"SigmaHP2ref", 643.44438718983236},
      {"SigmaHP2stat", 1057.8143568496173},
      {"SigmaFP2ref", 506.48357717553591},
      {"SigmaFP2stat", 1359.1081538817923},
      {"DH2", 1.4418822748581719},
      {"DF2", 3.8902640187747602e-22},
      {"YF2", 1.4030028711185361},
      {"YB2", 1},
      {"YX2ref", 0.98199999999999998},
      {"ZB", 1.0473285084200588},
      {"ZD", 1}}},
    // YB of thin rims on both gears (sR/ht 0.82 and 0.66), YDT of accuracy grade 4 with
    // Epsilonalfan 2.18, fepsilon for Epsilonalfan >= 2 with an overlap ratio below 1, ZB and ZD
    // between M and sqrt(fZCa) (1.07), and Miner's life factors 1 and damage 0 beyond the knee.
    {"DeepToothThinRims",
     Gearing::External,
     {"z1=21",   "z2=67",           "mn=4",         "Beta=10",          "x1=0.35",
      "x2=0.1",  "haP1*=1.4",       "haP2*=1.4",    "RofP1*=0.25",      "RofP2*=0.25",
      "b1=50",   "b2=50",           "fullPinion=0", "sR1=10",           "sR2=8",
      "IT1=4",   "IT2=4",           "Tjm=900",      "spectrumMethod=3", "fZCa=2",
      "Kv=1.08", "otherKHbeta=1.4", "KHalfa=1.2",   "KFalfa=1.25"},
     {{"ZH", 2.372207046363159},
      {"Zepsilon", 0.73005821877186283},
      {"Ybeta", 0.98671446316329248},
      {"YDT", 0.95061652182234524},
      {"KFbeta", 1.2949560096554313},
      {"SigmaH1", 1164.541667681536},
      {"SigmaF1", 517.23941038107444},
      {"SigmaHP1", 1424.3503893393092},
      {"SigmaFP1", 810.7732456436222},
      {"SH1", 1.223099549692388},
      {"SF1", 1.5675009084212814},
      {"SigmaHP1ref", 1424.3503893393092},
      {"SigmaHP1stat", 2400},
      {"SigmaFP1ref", 810.7732456436222},
      {"SigmaFP1stat", 2205.1580977507138},
      {"DH1", 0},
      {"DF1", 0},
      {"YF1", 0.89465401332841543},
      {"YB1", 1.6020570046960207},
      {"YX1ref", 1},
      {"SigmaH2", 1164.541667681536},
      {"SigmaF2", 657.51452684322817},
      {"SigmaHP2", 1486.7650579673441},
      {"SigmaFP2", 813.91776526303499},
      {"SH2", 1.276695458160219},
      {"SF2", 1.2378703922645016},
      {"SigmaHP2ref", 1424.3503893393092},
      {"SigmaHP2stat", 2400},
      {"SigmaFP2ref", 813.91776526303499},
      {"SigmaFP2stat", 2250.4586959310832},
      {"DH2", 0},
      {"DF2", 0},
      {"YF2", 0.90890867532636355},
      {"YB2", 1.9590866867987557},
      {"YX2ref", 1},
      {"ZB", 1.0237733479133251},
      {"ZD", 1.0237733479133251}}},
    // The annulus: u < 0, its root diameter from the pinion-type cutter, its form factor from the
    // fillet the cutter's tip rounding (0.2 mn) generates, YB2 = 1.15 ln(8.324 mn / sR2), ZD = 1;
    // contact at the static end of the S-N courses (NL below 1e5), bending on the finite-life line;
    // the annulus's tip reaches past the pinion's root form circle, so it counts only as far as that.
    {"Internal",
     Gearing::Internal,
     {"z1=24", "z2=-73", "mn=2.5", "x1=0.25", "x2=0.25", "RofP2*=0.2", "b1=40", "b2=40", "sR2=6", "Tjm=400",
      "n1=1450", "NL1=73000", "NL2=24000", "Kv=1.1", "otherKHbeta=1.3", "KHalfa=1.05", "KFalfa=1.1"},
     {{"ZH", 2.8115347765555585},
      {"Zepsilon", 0.86891677294019809},
      {"Ybeta", 1},
      {"YDT", 1},
      {"KFbeta", 1.2529183250716829},
      {"SigmaH1", 1097.2551954806884},
      {"SigmaF1", 504.11764941881063},
      {"SigmaHP1", 2400},
      {"SigmaFP1", 1240.6354296151851},
      {"SH1", 2.1872760410567951},
      {"SF1", 2.4610037578440158},
      {"SigmaHP1ref", 1423.6113953202694},
      {"SigmaHP1stat", 2400},
      {"SigmaFP1ref", 810.85074250289722},
      {"SigmaFP1stat", 2320.89318724748},
      {"DH1", 3.0038735583852259e-07, kLimitedTipDamageTolerance},
      {"DF1", 1.21286060216009e-12, kLimitedTipDamageTolerance},
      {"YF1", 1.1287266569524361},
      {"YB1", 1},
      {"YX1ref", 1},
      {"SigmaH2", 1097.2551954806884},
      {"SigmaF2", 846.32174604727311},
      {"SigmaHP2", 2400},
      {"SigmaFP2", 1434.8711933838254},
      {"SH2", 2.1872760410567951},
      {"SF2", 1.6954204474661787},
      {"SigmaHP2ref", 1423.6113953202694},
      {"SigmaHP2stat", 2400},
      {"SigmaFP2ref", 825.68866668184751},
      {"SigmaFP2stat", 2876.7422704896026},
      {"DH2", 9.8757486851021127e-08, kLimitedTipDamageTolerance},
      {"DF2", 0.0099253562211814028, kAnnulusDamageTolerance},
      {"YF2", 1.0440127229713962},
      {"YB2", 1.4302252968541111},
      {"YX2ref", 1},
      {"ZB", 1},
      {"ZD", 1}}},
    // The annulus of the default rack, RofP2* = 0: its root fillet is the path of the sharp tip
    // corner of the pinion-type cutter (x0 0.3), which gives sFn2, hFe2 and roF2 from the 60 degree
    // tangent in the virtual spur gear; helical internal gearing with ZB = 1 + Epsilonbeta (sqrt(fZCa) - 1);
    // NL2 typed, NL1 following by |z2|/z1; the annulus's tip limited to the pinion's root form circle.
    {"InternalSharpCutter",
     Gearing::Internal,
     {"z1=20", "z2=-61", "mn=3", "Beta=10", "x1=0.2", "x2=0.1", "x0=0.3", "b1=45", "b2=45", "sR2=8",
      "Tjm=300", "n1=1800", "NL2=2e7", "Kv=1.15", "otherKHbeta=1.2", "KHalfa=1.1", "KFalfa=1.2", "fZCa=2"},
     {{"ZH", 2.6497363130935412},
      {"Zepsilon", 0.7987564958308806},
      {"Ybeta", 0.97465786620582751},
      {"YDT", 1},
      {"KFbeta", 1.1685658537768595},
      {"SigmaH1", 797.10018698710826},
      {"SigmaF1", 237.82231986805382},
      {"SigmaHP1", 1427.556134353815},
      {"SigmaFP1", 762.24797255068052},
      {"SH1", 1.7909368955861296},
      {"SF1", 3.2051153692117005},
      {"SigmaHP1ref", 1436.2901066514253},
      {"SigmaHP1stat", 2400},
      {"SigmaFP1ref", 809.66676075709177},
      {"SigmaFP1stat", 2231.3258220650901},
      {"DH1", 5.6139804500171295e-09, kLimitedTipDamageTolerance},
      {"DF1", 5.6503026950148956e-26, kLimitedTipDamageTolerance},
      {"YF1", 0.98130388022306259},
      {"YB1", 1},
      {"YX1ref", 1},
      {"SigmaH2", 774.99122379543337},
      {"SigmaF2", 389.10354470706591},
      {"SigmaHP2", 1549.2341045681464},
      {"SigmaFP2", 802.4987403764012},
      {"SH2", 1.999034385164963},
      {"SF2", 2.0624297858313194},
      {"SigmaHP2ref", 1436.2901066514253},
      {"SigmaHP2stat", 2400},
      {"SigmaFP2ref", 833.58792975815277},
      {"SigmaFP2stat", 3286.4414138925817},
      {"DH2", 7.3571749039106887e-10, kLimitedTipDamageTolerance},
      {"DF2", 2.0349121792294852e-16, kAnnulusDamageTolerance},
      {"YF2", 0.79958690252968845},
      {"YB2", 1.309060703847611},
      {"YX2ref", 1},
      {"ZB", 1.0285280174959901},
      {"ZD", 1}}},
    // Miner on the helical pair with a thin wheel rim (YB2 in the level stresses and the equivalent
    // loads): the damage of the levels at or above the knee stress only, the equivalent stress over
    // their cycles, which are the cycles of the permissible stresses (finite life), and the wheel's
    // cycles z1 / |z2| of the pinion's.
    {"MinerSpectrum",
     Gearing::External,
     {"z1=23",
      "z2=79",
      "mn=3",
      "Beta=15",
      "x1=0.3",
      "x2=-0.1",
      "b1=50",
      "b2=50",
      "n1=1500",
      "fZCa=1",
      "sR2=6",
      "loadInputMethod=2",
      "spectrumMethod=3",
      "enterSpectrum=1",
      "p=4",
      "resetSpectrum=1",
      "spectrumY(1)=3000",
      "spectrumY(2)=2600",
      "spectrumY(3)=1500",
      "spectrumY(4)=800",
      "spectrumX(1)=10000",
      "spectrumX(2)=100000",
      "spectrumX(3)=2e6",
      "spectrumX(4)=6e7",
      "factorsOne=1",
      "spectrumOk=1"},
     {{"sumDH1", 0.5077582650775242},  {"SigmaH1ekv", 1726.5145675685076}, {"NH1ekv", 2000000},
      {"SigmaH1", 1726.5145675685076}, {"SigmaHP1", 1866.4885777279649},   {"SH1", 1.081073170646099},
      {"sumDF1", 0.16231495704285781}, {"SigmaF1ekv", 972.94569473511285}, {"NF1ekv", 100000},
      {"SigmaF1", 972.94569473511285}, {"SigmaFP1", 1198.022679609066},    {"SF1", 1.2313356090601038},
      {"sumDH2", 0.14782835565548175}, {"SigmaH2ekv", 1726.5145675685076}, {"NH2ekv", 582278.48101265822},
      {"SigmaH2", 1726.5145675685076}, {"SigmaHP2", 2070.1386341538328},   {"SH2", 1.1990276091728895},
      {"sumDF2", 2.8332632592158813},  {"SigmaF2ekv", 1102.5023677054196}, {"NF2ekv", 582278.48101265822},
      {"SigmaF2", 1102.5023677054196}, {"SigmaFP2", 978.62016636641079},   {"SF2", 0.88763543284098489}}},
    // Haibach on a pair of small helix (overlap ratio 0.44: ZB = M1 + Epsilonbeta (sqrt(fZCa) - M1)):
    // the levels below the knee stress do damage with q_, the equivalent stress over all cycles with
    // q or q_, and the life factors of the permissible stresses beyond the knee at the total cycles.
    {"HaibachSpectrum",
     Gearing::External,
     {"z1=17",
      "z2=52",
      "mn=4",
      "Beta=8",
      "x1=0.15",
      "b1=40",
      "b2=40",
      "n1=1200",
      "fZCa=2",
      "loadInputMethod=2",
      "spectrumMethod=4",
      "enterSpectrum=1",
      "p=5",
      "resetSpectrum=1",
      "spectrumY(1)=2000",
      "spectrumY(2)=1800",
      "spectrumY(3)=1300",
      "spectrumY(4)=900",
      "spectrumY(5)=500",
      "spectrumX(1)=20000",
      "spectrumX(2)=300000",
      "spectrumX(3)=3e6",
      "spectrumX(4)=2e7",
      "spectrumX(5)=1.2e8",
      "factorsOne=1",
      "spectrumOk=1"},
     {{"sumDH1", 3.4826367458004821},   {"SigmaH1ekv", 1453.0870752902595}, {"NH1ekv", 120000000},
      {"SigmaH1", 1453.0870752902595},  {"SigmaHP1", 1375.3087541493378},   {"SH1", 0.94647373687128478},
      {"sumDF1", 0.18016827926271109},  {"SigmaF1ekv", 725.35152107955776}, {"NF1ekv", 120000000},
      {"SigmaF1", 725.35152107955776},  {"SigmaFP1", 750.69072958918684},   {"SF1", 1.034933694592542},
      {"sumDH2", 0.65166834538496676},  {"SigmaH2ekv", 1404.7190189201335}, {"NH2ekv", 39230769.230769232},
      {"SigmaH2", 1404.7190189201335},  {"SigmaHP2", 1442.2667425950765},   {"SH2", 1.0267297040683676},
      {"sumDF2", 0.050391353463098386}, {"SigmaF2ekv", 724.98704726848916}, {"NF2ekv", 39230769.230769232},
      {"SigmaF2", 724.98704726848916},  {"SigmaFP2", 769.71263863019703},   {"SF2", 1.061691573015296}}},
};

class EndToEnd : public ::testing::TestWithParam<EndToEndCase> {};

TEST_P(EndToEnd, ResultsAreThoseOfIso6336) {
    const EndToEndCase& c = GetParam();
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    ResultsView view;
    if (c.gearingType == Gearing::Internal) {
        ASSERT_TRUE(chooseGearing(g, ui, view, Gearing::Internal));
    }
    for (const std::string& input : c.inputs) {
        const auto equals = input.find('=');
        ASSERT_TRUE(enter(g, ui, input.substr(0, equals), input.substr(equals + 1)).accepted)
            << input << ::testing::PrintToString(ui.messageTexts());
    }
    ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results) << ::testing::PrintToString(ui.messageTexts());
    EXPECT_TRUE(ui.messages.empty()) << ::testing::PrintToString(ui.messageTexts());

    const std::map<std::string, double> values = dumpedValues(g);
    for (const Pin& pin : c.expected) {
        const auto found = values.find(pin.symbol);
        ASSERT_NE(found, values.end()) << pin.symbol;
        EXPECT_NEAR(found->second, pin.value, pin.tolerance * std::fabs(pin.value)) << pin.symbol;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EndToEnd, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gearcap
