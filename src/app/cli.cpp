// gearcap-cli: starts from the defaults, applies the inputs of the command line through the dialogs'
// field rules, runs the Calculation command and prints the results.
#include "app/cli.h"

#include <functional>
#include <iostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/cli_courses.h"
#include "app/cli_pdf.h"
#include "app/cli_port.h"
#include "app/cli_study.h"
#include "base/program_version.h"
#include "dialog_rules/field_registry.h"
#include "dialog_rules/spectrum_dialog_rules.h"
#include "files/results_report.h"
#include "files/save_load.h"
#include "presentation/courses.h"
#include "presentation/field_listing.h"
#include "presentation/validity_texts.h"
#include "report/print_report.h"
#include "run/calculation_run.h"
#include "run/defaults.h"

namespace gearcap {

namespace {

constexpr int kValid = 0;
constexpr int kStopped = 1;
constexpr int kBadUsage = 2;

// One input of the command line, applied to the data set in command-line order; false when refused.
struct InputStep {
    std::string option; // as the command line gave it, to name a refusal that said nothing itself
    std::function<bool(GearPair& g, UserPort& ui)> apply;
};

// What the command line asks for.
struct Plan {
    bool help = false;
    bool version = false;
    bool internal = false;
    bool resume = false;
    bool dump = false;
    bool report = false;
    std::string saveBase;    // empty: no Save data
    std::string coursesPath; // empty: no courses drawing
    std::string coursesCase; // empty: the decisive case the run left
    SpectrumForm coursesForm = SpectrumForm::Cumulative;
    std::string pdfPath;  // empty: no printed report
    std::string dataFile; // the data file last loaded, which the printed report names
    std::vector<InputStep> inputs;
    StudyRequest study;
};

// An option: its name, the argument it takes (empty: none), its help text and how it enters the plan.
// A new option (a data file to load, a base name to save under) is one more row here.
struct Option {
    std::string_view name;
    std::string_view argument;
    std::string_view help;
    // Records the option; false for an argument it cannot take (the message is on stderr).
    bool (*record)(Plan& plan, std::string_view argument);
};

bool recordSet(Plan& plan, std::string_view argument) {
    const auto equals = argument.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        std::cerr << "gearcap-cli: --set takes SYMBOL=VALUE, not \"" << argument << "\"\n";
        return false;
    }
    const std::string symbol(argument.substr(0, equals));
    const std::string value(argument.substr(equals + 1));
    if (!findFieldRule(symbol)) {
        std::cerr << "gearcap-cli: no input field has the symbol \"" << symbol << "\"\n";
        return false;
    }
    plan.inputs.push_back({"--set " + std::string(argument), [symbol, value](GearPair& g, UserPort& ui) {
                               return findFieldRule(symbol)->accept(g, ui, value).accepted;
                           }});
    return true;
}

bool recordLoad(Plan& plan, std::string_view argument) {
    const std::string path(argument);
    plan.dataFile = path;
    plan.inputs.push_back({"--load " + path, [path](GearPair& g, UserPort& ui) {
                               if (!loadData(g, ui, path)) return false;
                               // Load data then opens the spectrum dialog, as the program does; the
                               // dialog's activation brings the level forces and factors up to date.
                               if (!loadedSpectrumCaption(g).empty()) {
                                   activateSpectrumDialog(g, ui);
                                   ui.openDialog(DialogId::Spectrum);
                               }
                               return true;
                           }});
    return true;
}

bool recordSave(Plan& plan, std::string_view argument) {
    plan.saveBase = argument;
    return true;
}

bool recordCourses(Plan& plan, std::string_view argument) {
    plan.coursesPath = argument;
    return true;
}

bool recordPdf(Plan& plan, std::string_view argument) {
    plan.pdfPath = argument;
    return true;
}

bool recordCase(Plan& plan, std::string_view argument) {
    for (LoadCase c : {PinionBending, PinionContact, WheelBending, WheelContact}) {
        if (argument != decisiveCaseLabel(c)) continue;
        plan.coursesCase = argument;
        return true;
    }
    std::cerr << "gearcap-cli: --case takes PO, PD, KO or KD, not \"" << argument << "\"\n";
    return false;
}

bool recordForm(Plan& plan, std::string_view argument) {
    static constexpr std::pair<std::string_view, SpectrumForm> kForms[] = {
        {"class", SpectrumForm::Class},
        {"cumulative", SpectrumForm::Cumulative},
        {"both", SpectrumForm::Both}};
    for (auto [name, form] : kForms) {
        if (argument != name) continue;
        plan.coursesForm = form;
        return true;
    }
    std::cerr << "gearcap-cli: --form takes class, cumulative or both, not \"" << argument << "\"\n";
    return false;
}

bool recordReport(Plan& plan, std::string_view) {
    return plan.report = true;
}
bool recordInternal(Plan& plan, std::string_view) {
    return plan.internal = true;
}
bool recordDump(Plan& plan, std::string_view) {
    return plan.dump = true;
}
bool recordHelp(Plan& plan, std::string_view) {
    return plan.help = true;
}
bool recordVersion(Plan& plan, std::string_view) {
    return plan.version = true;
}

bool recordAnswer(Plan& plan, std::string_view argument) {
    if (argument != "resume" && argument != "new") {
        std::cerr << "gearcap-cli: --answer takes resume or new, not \"" << argument << "\"\n";
        return false;
    }
    plan.resume = argument == "resume";
    return true;
}

constexpr Option kOptions[] = {
    {"--set", "SYMBOL=VALUE",
     "accept VALUE into the input SYMBOL through the rule of the dialog field that edits it (angles in "
     "degrees, check boxes 1 or 0, choices by item number); repeatable, applied in order",
     recordSet},
    {"--internal", "", "start from the defaults of internal gearing", recordInternal},
    {"--load", "FILE.PEV",
     "read the data file as Load data does (then the refresh steps); in order with --set; a file that "
     "cannot be used gives the loading message and exit status 2",
     recordLoad},
    {"--save", "BASE",
     "after a valid calculation write BASE.VST, BASE.PEV and BASE.VYS as Save data does (the extension "
     "of BASE is replaced; a file named BASE itself is left alone); a failed save exits 1",
     recordSave},
    {"--report", "",
     "print the results report instead of the result columns, as the .VYS file holds it (Windows-1252, "
     "CR LF; its file name line reads \"-\")",
     recordReport},
    {"--courses", "FILE.png",
     "after the run draw the courses window of the case, as \"Draw results\" opens it, into a PNG file of "
     "682 x 397 pixels, painted offscreen by the window's own painter in the painting helper gearcap-paint "
     "(beside gearcap-cli, in its prefix's libexec/gearcap or libexec, or where $GEARCAP_PAINT names it); "
     "no valid calculation, no helper or a failed write exits 1",
     recordCourses},
    {"--pdf", "FILE.pdf",
     "after the run write the printed report, as the main window's \"Print report...\" does, into a PDF file "
     "of A4 pages (the inputs, the results with their units and marks, the validity restrictions, the S-N "
     "courses and, for a spectrum, the equivalent loads and the damages); its title block names the data "
     "file "
     "of --save or --load; no valid calculation or a failed write exits 1",
     recordPdf},
    {"--case", "PO|PD|KO|KD",
     "the case that --courses draws (pinion bending, pinion contact, wheel bending, wheel contact; default: "
     "the decisive case of the run); it stays the decisive case, as the window's choice does",
     recordCase},
    {"--form", "class|cumulative|both", "how --courses draws the levels of a spectrum (default cumulative)",
     recordForm},
    {"--answer", "resume|new", "the answer to the Resume/New entry question of the rim checks (default new)",
     recordAnswer},
    {"--dump", "",
     "print every field of the data set instead of the result columns: inputs, switches, intermediate "
     "values and results; booleans 0/1, texts as stored, SYMBOL1/SYMBOL2 per gear, SYMBOL(i) per level",
     recordDump},
    {"--vary", "SYMBOL=V1,V2,...|SYMBOL=FROM:TO:STEP",
     "a study: the variants take every combination of the values of every --vary (the last one changes "
     "fastest), each applied like --set on a copy of the case the other options built; prints a CSV table "
     "instead of the result columns; repeatable",
     [](Plan& p, std::string_view a) { return recordVary(p.study, a); }},
    {"--csv", "FILE|-",
     "where the study's CSV table goes (default -, stdout): one row per variant with the varied inputs, "
     "state (valid, stopped, refused) and first message, SF1 SF2 SH1 SH2 Smin, the stresses and "
     "permissible stresses, aw d1 d2 da1 da2 b Epsilonalfa Epsilonbeta, validityWarnings and the body "
     "masses mass1 mass2 in kg; alone it studies the case itself",
     [](Plan& p, std::string_view a) { return recordCsv(p.study, a); }},
    {"--require", "SF=1.4,SH=1.2",
     "the minimum safety factors of the study (SF, SH for both gears, SF1 ... SH2 for one); adds the "
     "column passes",
     [](Plan& p, std::string_view a) { return recordRequire(p.study, a); }},
    {"--only-passing", "", "keep only the variants that meet --require",
     [](Plan& p, std::string_view a) { return recordOnlyPassing(p.study, a); }},
    {"--sort", "COLUMN|-COLUMN",
     "order the study's rows by the column, rising (falling with -), empty cells last; within one "
     "--slice",
     [](Plan& p, std::string_view a) { return recordSort(p.study, a); }},
    {"--slice", "K/N",
     "evaluate only the K-th of N equal parts of the study, for batch schedulers; only part 1 writes the "
     "header, so the parts concatenated in order give the whole table",
     [](Plan& p, std::string_view a) { return recordSlice(p.study, a); }},
    {"--jobs", "N",
     "the threads of the study (default: every thread of the machine); the rows come in the same order "
     "whatever N, and a terminal shows a progress bar on stderr",
     [](Plan& p, std::string_view a) { return recordJobs(p.study, a); }},
    {"--version", "", "print the program's name and version", recordVersion},
    {"--help", "", "print this text", recordHelp},
};

const Option* findOption(std::string_view name) {
    for (const Option& option : kOptions)
        if (option.name == name) return &option;
    return nullptr;
}

void printHelp(std::ostream& out) {
    out << "Usage: gearcap-cli [OPTION]...\n"
           "Calculates the load capacity of the cylindrical gear pair by ISO 6336 (2019): starts from the\n"
           "defaults, applies the options, runs the Calculation command and prints the results.\n\n"
           "Options:\n";
    for (const Option& option : kOptions) {
        std::string head = "  " + std::string(option.name);
        if (!option.argument.empty()) head += " " + std::string(option.argument);
        out << head << "\n      " << option.help << "\n";
    }
    out << "\nMaterials: --set materialLine1=16 picks line 16 (1..35) of the ISO 6336-5 material table for "
           "the\n"
           "pinion (materialLine2 for the wheel); --set materialKind1=N chooses kind N (0..11, 11 other "
           "material)\n"
           "of the material list with its typical values.\n";
    out << "\nLoading and spectrum: --set loadInputMethod=1 (one level), 2 (spectrum) or 3 (direct "
           "equivalent\n"
           "loads TFe1, THe1, TFe2, THe2 or FtFe1 ...); spectrumMethod=1 (fig. A3), 2 (eq. A2), 3 (Miner) "
           "or\n"
           "4 (Haibach); loadAsForce=1/0 and lifeInCycles=1/0 convert the loads and the life; loadingOk=1 "
           "is\n"
           "the dialog's Ok. enterSpectrum=1 opens the spectrum dialog: p=N levels, then the cells\n"
           "spectrumX(i), spectrumY(i), levelSpeed(i), KHbeta(i), KHalfa(i), KFalfa(i), Kv(i) of level i,\n"
           "axisY=1..4 (absolute, 1/j, j/1, j/min) with Tmax/Ftmax or Tmin/Ftmin, cumulativeX=1/0, the\n"
           "commands computeFactors=1, factorsOne=1, nominalSpeeds=1, resetSpectrum=1, and spectrumOk=1\n"
           "(O&k) or spectrumEsc=1. An approximate method prints the schematization results (equivalent\n"
           "loads and factors Ka) on stdout.\n";
    out << "\nService life: --set serviceLifeOpen=1 opens the service life dialog (the spectrum with Miner "
           "or\n"
           "Haibach); lifeForGivenSF=1 asks for the lives at the required safety factors SF1req, SH1req,\n"
           "SF2req, SH2req, lifeForGivenSF=0 for the safety factors of the spectrum; "
           "serviceLifeHypothesis=3\n"
           "(Miner) or 4 (Haibach); serviceLifeEnterSpectrum=1 then the spectrum's fields and spectrumOk=1\n"
           "compute them, serviceLifeBack=1 closes the dialog. --dump prints the lives LF1, LH1, LF2, LH2 "
           "in\n"
           "load cycles (1E+15 is an infinite life) and the safety factors SF1req ... SH2req.\n";
    out << "\nEvery message of the calculation goes to stderr, one per line (\"\\r\" in a message is a line\n"
           "break); dialogs the calculation would open are noted there in brackets. After a valid run the\n"
           "raised validity restrictions follow, after a line \"[validity restrictions: N]\", each warning\n"
           "ending with its line of underscores, as the window and the results report show them.\n"
           "stdout: the fields of the main window's BENDING and CONTACT result columns as \"SYMBOL VALUE\"\n"
           "lines, reals with 17 significant digits (after a valid run only; the schematization results for\n"
           "an approximate spectrum method), or the whole data set with --dump. A spectrum whose levels do\n"
           "no damage to a gear (Miner, every level below the knee stress) gives that stress 0 and prints\n"
           "its safety factor SF1, SF2, SH1 or SH2 as inf.\n\n"
           "Exit status: 0 when the run ended with calculationValid true, 1 when it stopped (or a printed\n"
           "value other than such a safety factor is not a finite number, named on stderr),\n"
           "2 for bad usage or a refused value. A study (--vary, --csv) exits 0 once its table is written,\n"
           "whatever the states of its variants (its counts follow on stderr), 1 when the file cannot be\n"
           "written.\n";
}

// Reads the command line into `plan`; false for bad usage (the message is on stderr).
bool parse(std::span<char*> arguments, Plan& plan) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        const Option* option = findOption(name);
        if (!option) {
            std::cerr << "gearcap-cli: unknown option \"" << name << "\"\n";
            return false;
        }
        std::string_view argument;
        if (!option->argument.empty()) {
            if (i + 1 == arguments.size()) {
                std::cerr << "gearcap-cli: " << name << " needs " << option->argument << "\n";
                return false;
            }
            argument = arguments[++i];
        }
        if (!option->record(plan, argument)) return false;
    }
    return true;
}

// The gearing choice of the main window for internal gearing: the reset, and KHbeta back to its
// direct input of 1.3.
void chooseInternalGearing(GearPair& g, UserPort& ui) {
    g.gearingType = kInternalGearing;
    resetToDefaults(g, ui);
    g.KHbetaGiven = true;
    g.KHbeta = 1.3;
}

void printValidityRestrictions(const GearPair& g, CliPort& ui) {
    if (g.validityWarnings <= 0) return;
    std::cerr << "[validity restrictions: " << g.validityWarnings << "]\n";
    const std::vector<std::string> texts = validityTexts(g);
    for (std::size_t k = 0; k < texts.size() && k < static_cast<std::size_t>(g.validityWarnings); ++k)
        ui.note(texts[k]);
}

// The courses window of the case as "Draw results" opens it, drawn into the PNG file of the plan.
bool drawCourses(GearPair& g, UserPort& ui, const Plan& plan, RunOutcome outcome) {
    if (outcome != RunOutcome::Results && outcome != RunOutcome::Schematization) {
        std::cerr << "gearcap-cli: no valid calculation, no courses drawn\n";
        return false;
    }
    if (!plan.coursesCase.empty()) g.decisiveCase = plan.coursesCase;
    if (outcome == RunOutcome::Results) prepareDrawResults(g, ui);
    prepareCourse(g, ui);
    return writeCoursesPng(g, plan.coursesForm, plan.coursesPath, std::cerr);
}

// The printed report of the run, written into the PDF file of the plan.
bool printPdf(const GearPair& g, UserPort& ui, const Plan& plan, RunOutcome outcome,
              const std::string& dataFile) {
    if (outcome != RunOutcome::Results && outcome != RunOutcome::Schematization) {
        std::cerr << "gearcap-cli: no valid calculation, no report printed\n";
        return false;
    }
    return writeReportPdf(printReport(g, ui, {dataFile, currentStamp()}), plan.pdfPath, std::cerr);
}

int reportNotFinite(const std::vector<std::string>& symbols, int status) {
    for (const std::string& symbol : symbols)
        std::cerr << "gearcap-cli: " << symbol << " is not a finite number\n";
    return symbols.empty() ? status : kStopped;
}

} // namespace

int runCli(int argc, char** argv) {
    Plan plan;
    if (!parse(std::span<char*>(argv + 1, argc > 1 ? argc - 1 : 0), plan)) {
        std::cerr << "Try gearcap-cli --help\n";
        return kBadUsage;
    }
    if (plan.help) {
        printHelp(std::cout);
        return kValid;
    }
    if (plan.version) {
        std::cout << "gearcap-cli " << programVersion() << "\n";
        return kValid;
    }
    if (plan.study.active() &&
        (plan.dump || plan.report || !plan.saveBase.empty() || !plan.coursesPath.empty())) {
        std::cerr << "gearcap-cli: a study (--vary, --csv) writes its CSV table only: no --dump, --report, "
                     "--save or --courses\n";
        return kBadUsage;
    }
    CliPort ui(std::cerr, plan.resume);
    GearPair g;
    programStart(g, ui);
    if (plan.internal) chooseInternalGearing(g, ui);
    for (const InputStep& input : plan.inputs) {
        const int spoken = ui.messageCount();
        if (input.apply(g, ui)) continue;
        // A choice the dialog only undoes (a Rockwell scale for a Brinell kind) tells nothing itself.
        if (ui.messageCount() == spoken) std::cerr << "gearcap-cli: " << input.option << " is refused\n";
        return kBadUsage;
    }
    if (plan.study.active()) return runStudyCli(g, plan.study, plan.resume);

    const RunOutcome outcome = runCalculation(g, ui);
    if (outcome == RunOutcome::Schematization)
        std::cerr << "[approximate spectrum method: only the schematization results, no stresses]\n";
    bool valid = g.calculationValid && outcome != RunOutcome::Incomplete;
    if (outcome == RunOutcome::Results) printValidityRestrictions(g, ui);
    std::string dataFile = plan.dataFile;
    if (!plan.saveBase.empty()) {
        if (!valid)
            std::cerr << "gearcap-cli: no valid calculation, nothing saved\n";
        else if (saveData(g, ui, plan.saveBase, currentStamp()))
            dataFile = saveNames(plan.saveBase).dataFile.string();
        else
            valid = false;
    }
    if (!plan.pdfPath.empty() && !printPdf(g, ui, plan, outcome, dataFile)) valid = false;
    if (!plan.coursesPath.empty() && !drawCourses(g, ui, plan, outcome)) valid = false;
    std::vector<std::string> notFinite;
    if (plan.report && valid)
        std::cout << resultsReportBytes(g, "-", currentStamp());
    else if (plan.dump)
        notFinite = listAllFields(g, std::cout);
    else if (outcome == RunOutcome::Results)
        notFinite = listResultColumns(g, std::cout);
    else if (outcome == RunOutcome::Schematization)
        notFinite = listSchematization(g, std::cout);
    return reportNotFinite(notFinite, valid ? kValid : kStopped);
}

} // namespace gearcap
