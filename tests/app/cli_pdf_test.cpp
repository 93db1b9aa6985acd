// gearcap-cli --pdf: the printed report read back as text (pdftotext) holds the values of the data
// set that --dump prints for the same run, with their units and symbols.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/cli_runner.h"

namespace {

using Arguments = std::vector<std::string>;

// The shell's command -v exits 0 when it finds the program on PATH, and both its output streams
// are discarded so that the test log stays clean. A false result makes the report test skip, not
// fail.
bool pdftotextInstalled() {
    return std::system("command -v pdftotext >/dev/null 2>&1") == 0;
}

// The text of the PDF file, its layout kept so that a value stands beside its symbol and unit.
std::string pdfText(const std::string& pdf) {
    // The text goes beside the PDF, so it lands in the test's own folder.
    const std::string text = pdf + ".txt";
    const std::string command = "pdftotext -layout '" + pdf + "' '" + text + "'";
    // A failed conversion comes back as an empty string, which the caller's check for empty text
    // turns into a test failure.
    if (std::system(command.c_str()) != 0) return {};
    return slurp(text);
}

// Rounds as printf does, so the expected text has the report's fixed number of digits: 1.2 with 3
// decimals gives "1.200".
std::string withDecimals(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

struct PdfCase {
    const char* name;
    Arguments inputs;
    std::vector<const char*> sections; // besides those of every report
};

// Twelve inputs, each preceded by its own --set, make 24 arguments. p=3 matches the three X and Y
// pairs that follow it; a change in the number of levels must change both.
Arguments minerSpectrum() {
    Arguments arguments;
    for (const char* input : {"loadInputMethod=2", "spectrumMethod=3", "enterSpectrum=1", "p=3",
                              "spectrumX(1)=1e5", "spectrumX(2)=1e6", "spectrumX(3)=1e7", "spectrumY(1)=3000",
                              "spectrumY(2)=2000", "spectrumY(3)=1000", "computeFactors=1", "spectrumOk=1"})
        arguments.insert(arguments.end(), {"--set", input});
    return arguments;
}

class CliPdf : public ::testing::TestWithParam<PdfCase> {};

// Runs the program twice on the same inputs, once for the PDF and once for the data set, then
// looks for the dumped values in the PDF's text. The expected numbers are therefore computed by
// the program, not fixed here.
TEST_P(CliPdf, ReportHoldsTheValuesOfTheRun) {
    if (!pdftotextInstalled()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const TestFolder folder;
    const std::string pdf = folder.path() + "/report.pdf";
    Arguments arguments = GetParam().inputs;
    arguments.insert(arguments.end(), {"--pdf", pdf});
    const CliRun printed = runCli(arguments);
    ASSERT_EQ(printed.status, 0) << printed.err;
    // Starts again from the case's inputs, because the first list already carries --pdf.
    Arguments dumpArguments = GetParam().inputs;
    dumpArguments.push_back("--dump");
    const CliRun dump = runCli(dumpArguments);
    ASSERT_EQ(dump.status, 0) << dump.err;

    const std::string text = pdfText(pdf);
    ASSERT_FALSE(text.empty());
    // Each text may stand anywhere in the report; order is not checked. "Page 1 of" leaves out the
    // page total, so the report may grow.
    std::vector<const char*> sections{"Load capacity of a cylindrical gear pair by ISO 6336",
                                      "Summary",
                                      "Decisive case:",
                                      "√MPa",
                                      "Data file:",
                                      "not saved",
                                      "Program:",
                                      "gearcap ",
                                      "Inputs",
                                      "Geometry results",
                                      "Bending",
                                      "Contact",
                                      "Validity restrictions",
                                      "S-N courses",
                                      "Load cycles N",
                                      "Page 1 of"};
    sections.insert(sections.end(), GetParam().sections.begin(), GetParam().sections.end());
    for (const char* expected : sections)
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // A value with its unit, as the result columns and the plots' legends print them.
    for (const char* stress : {"SigmaF1", "SigmaH2", "SigmaFP1stat"})
        EXPECT_NE(text.find(withDecimals(dump.value(stress), 1) + " MPa"), std::string::npos) << stress;
    // Factors have no unit and are looked for with a dash in its place, so a Kv of 1.2 must appear
    // as "1.200 -".
    for (const char* factor : {"Kv", "YF1", "ZH"})
        EXPECT_NE(text.find(withDecimals(dump.value(factor), 3) + " -"), std::string::npos) << factor;
    EXPECT_NE(text.find(withDecimals(dump.value("d2"), 3)), std::string::npos);
    EXPECT_NE(text.find(withDecimals(dump.value("Epsilonalfa"), 3)), std::string::npos);
}

// OneLevel passes no inputs and so covers the program's defaults. The names become part of the
// test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Runs, CliPdf,
    ::testing::Values(
        PdfCase{"OneLevel", {}, {"Working point σF1 ="}},
        PdfCase{"MinerSpectrum",
                minerSpectrum(),
                {"Equivalent loads", "Damage on individual stress levels - Miner", "Sum of damages",
                 "Spectrum levels at the cumulative load cycles N", "Beyond the knee by Miner"}},
        PdfCase{"Internal", {"--internal"}, {"Gearing, external or internal", "Internal", "-160.000"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliPdfFailures, NoValidRunOrAFileThatCannotBeWrittenExitsOne) {
    const TestFolder folder;
    const std::string none = folder.path() + "/none.pdf";
    // Method 2 is chosen without the spectrum levels that minerSpectrum() supplies, so there is no
    // valid result to print.
    const CliRun incomplete = runCli({"--set", "loadInputMethod=2", "--pdf", none});
    EXPECT_EQ(incomplete.status, 1);
    EXPECT_TRUE(incomplete.errHas("no valid calculation, no report printed")) << incomplete.err;
    EXPECT_FALSE(std::filesystem::exists(none));
    // The inputs are the defaults, which OneLevel prints successfully, so the failure here comes
    // from the missing folder alone.
    const CliRun unwritable = runCli({"--pdf", "/nonexistent-folder/report.pdf"});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_TRUE(unwritable.errHas("cannot write the report to \"/nonexistent-folder/report.pdf\""))
        << unwritable.err;
}

} // namespace
