// gearcap-cli: starts from the defaults, applies the inputs of the command line through the dialogs'
// field rules, runs the Calculation command and prints the results.
#include "app/cli.h"

#include <functional>
#include <iostream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/cli_files.h"
#include "app/cli_json.h"
#include "app/cli_port.h"
#include "app/cli_sizing.h"
#include "app/cli_study.h"
#include "base/program_version.h"
#include "dialog_rules/case_form.h"
#include "dialog_rules/field_description.h"
#include "dialog_rules/field_registry.h"
#include "dialog_rules/service_life_dialog_rules.h"
#include "dialog_rules/spectrum_dialog_rules.h"
#include "dialog_rules/spectrum_table.h"
#include "files/results_report.h"
#include "files/save_load.h"
#include "paint_helper/painted_files.h"
#include "presentation/courses.h"
#include "presentation/field_listing.h"
#include "presentation/validity_texts.h"
#include "report/print_report.h"
#include "run/calculation_run.h"
#include "run/defaults.h"

namespace gearcap {

namespace {

// The help text documents these numbers, so both change together. A save, report or drawing that
// fails after a valid calculation also ends in kStopped.
constexpr int kValid = 0;
constexpr int kStopped = 1;
constexpr int kBadUsage = 2;

// One input of the command line, applied to the data set in command-line order; false when refused.
struct InputStep {
    std::string option;              // as the command line gave it, to name a refusal
    const FieldRule* rule = nullptr; // the field rule it goes through, whose limits a refusal names
    // Runs in the loop of runCli, after the command line has been read, so it has to own the texts
    // it needs; the steps below capture their paths and values by copy.
    std::function<Accept(GearPair& g, UserPort& ui)> apply;
    bool reportsItself = false; // a step of several lines names the refused one itself
    bool fromFile = false;      // a line of a case or spectrum file, whose refusal names FILE:LINE
    std::string value = {};     // the text a single field takes
};

// What the program prints on stdout.
enum class Output { ResultColumns, Dump, Report, Inputs, InputDescriptions };

// What the command line asks for.
struct Plan {
    bool help = false;
    bool version = false;
    // False answers the entry question with new, the default that the help names.
    bool resume = false;
    bool json = false;
    Output output = Output::ResultColumns;
    std::string saveBase;                // empty: no Save data
    std::string coursesPath;             // empty: no courses drawing
    std::string toothFormPath;           // empty: no drawing of the tooth forms
    std::optional<LoadCase> coursesCase; // none: the decisive case the run left
    SpectrumForm coursesForm = SpectrumForm::Cumulative;
    std::string pdfPath;  // empty: no printed report
    std::string dataFile; // the data file last loaded, which the printed report names
    // Run in the order in which they were added, since an input may reset or convert what an
    // earlier one set. A case file adds one step for each of its lines.
    std::vector<InputStep> inputs;
    StudyRequest study;
    SizingRequest sizing;

    // A study or a sizing writes its CSV table only.
    bool tabulates() const { return study.active() || sizing.active; }
};

// An option: its name, the argument it takes (empty: none), its help text and how it enters the plan.
// A new option (a data file to load, a base name to save under) is one more row here.
struct Option {
    std::string_view name;
    // Also the switch for parse and asksForJson: where this text is not empty, the next word of
    // the command line belongs to the option.
    std::string_view argument;
    std::string_view help;
    // Records the option; false for an argument it cannot take (the message is on stderr).
    bool (*record)(Plan& plan, std::string_view argument);
};

// A --vary of mn, z1, Beta or bd goes to the ranges of a sizing too; bd is a sizing's only.
bool recordVaryOption(Plan& plan, std::string_view argument) {
    // "mn=2,3" is recorded for both the sizing and the study, because --size may still follow and
    // decide which of them runs. "bd=0.5,0.6" goes to the sizing alone, and a symbol that is no
    // sizing range to the study alone.
    if (isSizingRange(argument) && !recordSizingRange(plan.sizing, argument)) return false;
    return argument.starts_with("bd=") || recordVary(plan.study, argument);
}

// Accepting VALUE into SYMBOL, named `option` in a refusal; false for an unknown symbol.
bool recordInput(Plan& plan, std::string option, const std::string& symbol, const std::string& value,
                 bool fromFile = false) {
    // Looked up while the command line is read, so an unknown symbol is refused before any step
    // has touched the data set.
    const FieldRule* rule = findFieldRule(symbol);
    if (!rule) {
        std::cerr << "gearcap-cli: " << option << ": no input field has the symbol \"" << symbol
                  << "\" (gearcap-cli --describe-inputs lists them)\n";
        return false;
    }
    // The step keeps the rule's address and a copy of the value. The value is judged when the step
    // runs, against the data set as the earlier steps left it, so the same value can be accepted
    // at one place of the command line and refused at another.
    plan.inputs.push_back(
        {std::move(option), rule,
         [rule, value](GearPair& g, UserPort& ui) { return enterField(*rule, g, ui, value); }, false,
         fromFile, value});
    return true;
}

bool recordSet(Plan& plan, std::string_view argument) {
    // Splits at the first equals sign: "a=b=c" gives the symbol "a" and the value "b=c". "=2" has
    // no symbol and is refused here, while "a=" passes with an empty value, which the field rule
    // then judges.
    const auto equals = argument.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        std::cerr << "gearcap-cli: --set takes SYMBOL=VALUE, not \"" << argument << "\"\n";
        return false;
    }
    return recordInput(plan, "--set " + std::string(argument), std::string(argument.substr(0, equals)),
                       std::string(argument.substr(equals + 1)));
}

// A case file: its lines in order, as --set would take them.
bool recordCaseFile(Plan& plan, const std::string& path) {
    std::string reason;
    // Read at once, unlike the files of --load and --spectrum, which are opened when their step
    // runs. The lines so take the place of the option among the steps: in --case pair.case --set
    // mn=3 the 3 is entered after the case's own mn.
    const std::optional<std::string> text = readTextFile(path, reason);
    if (!text) {
        std::cerr << "gearcap-cli: cannot read the case \"" << path << "\": " << reason << "\n";
        return false;
    }
    std::string error;
    const auto lines = parseCase(*text, error);
    if (!lines) {
        std::cerr << "gearcap-cli: " << path << ", " << error << "\n";
        return false;
    }
    // The name of the step reads like "pair.case:4: mn=3", so that a refusal points to the place
    // in the file. The first unknown symbol ends the reading; steps already added are not run,
    // because parse fails as a whole.
    for (const CaseLine& line : *lines)
        if (!recordInput(plan, path + ":" + std::to_string(line.line) + ": " + line.symbol + "=" + line.value,
                         line.symbol, line.value, true))
            return false;
    return true;
}

// Declared ahead because enterSpectrumTable reports its refusals itself. `spoke` tells whether the
// rule gave a message of its own, and `disabled` why the field takes no value at present.
void reportRefusal(const InputStep& input, bool spoke, const std::string& disabled = {});

// Gives the yes or no of a load or a spectrum table the form of a field rule's answer, so that
// runCli can treat all steps alike.
Accept outcomeOf(bool done) {
    return done ? Accept::ok() : Accept::refused();
}

// The levels of the spectrum table at `path`, entered into the spectrum dialog of the data set as it
// is (the spectrum method decides whether the dialog takes speeds and factors); false when refused.
bool enterSpectrumTable(const std::string& path, GearPair& g, UserPort& ui) {
    // Serves the reading, the parsing and the turning into field lines. A later stage runs only
    // when the one before succeeded, so the text belongs to the stage that failed.
    std::string reason;
    const std::optional<std::string> text = readTextFile(path, reason);
    if (!text) {
        std::cerr << "gearcap-cli: cannot read the spectrum \"" << path << "\": " << reason << "\n";
        return false;
    }
    const std::optional<SpectrumTable> table = readSpectrumTable(*text, reason);
    const auto lines = table ? spectrumTableLines(*table, g, reason) : std::nullopt;
    if (!lines) {
        std::cerr << "gearcap-cli: " << path << ", " << reason << "\n";
        return false;
    }
    // messageCount is taken from CliPort, so the step has to be run with one; runCli applies its
    // steps with no other port.
    auto& port = static_cast<CliPort&>(ui);
    for (const CaseLine& line : *lines) {
        const FieldRule* rule = findFieldRule(line.symbol);
        // Compared with the count after the call, this tells whether the rule said something; if
        // it did not, reportRefusal adds the values it accepts.
        const int spoken = port.messageCount();
        const Accept accepted = enterField(*rule, g, ui, line.value);
        if (accepted.accepted) continue;
        // Line 0: a command on the whole table, such as its Ok.
        const std::string where = line.line > 0 ? path + ":" + std::to_string(line.line) : path;
        // A step made for the report alone, with no action. Being marked as from a file, it is
        // named even after the dialog's own message, for example as "duty.csv:3: p=2".
        reportRefusal({where + ": " + line.symbol + "=" + line.value, rule, {}, false, true},
                      port.messageCount() != spoken, accepted.disabled);
        // Levels entered before the refused one stay in the data set, but nothing is calculated
        // from them: the refusal ends the program with status 2.
        return false;
    }
    return true;
}

// The levels of a spectrum table, entered into the spectrum dialog of the data set as it is when the
// step runs (the spectrum method decides whether the dialog takes speeds and factors).
bool recordSpectrum(Plan& plan, std::string_view argument) {
    const std::string path(argument);
    // The table is not opened yet, so one that cannot be read counts as a refused input and not as
    // bad usage. The last value is reportsItself, since enterSpectrumTable has told the cause by
    // the time it returns false. Without a rule, a JSON refusal names the option but no symbol.
    InputStep step{"--spectrum " + path, nullptr, nullptr, true};
    step.apply = [path](GearPair& g, UserPort& ui) { return outcomeOf(enterSpectrumTable(path, g, ui)); };
    plan.inputs.push_back(std::move(step));
    return true;
}

bool recordLoad(Plan& plan, std::string_view argument) {
    const std::string path(argument);
    // Set while the command line is read, so the last --load gives the name; a save that succeeds
    // replaces it in runCli.
    plan.dataFile = path;
    plan.inputs.push_back({"--load " + path, nullptr, [path](GearPair& g, UserPort& ui) {
                               // The loading message tells nothing of the cause; the system's does.
                               std::string reason;
                               // This read serves the cause of a failure alone and its text is
                               // thrown away. The load below runs in either case and decides
                               // whether the step is accepted.
                               if (!readTextFile(path, reason))
                                   std::cerr << "gearcap-cli: cannot read \"" << path << "\": " << reason
                                             << "\n";
                               return outcomeOf(loadDataWithoutWindow(g, ui, path));
                           }});
    return true;
}

bool recordSave(Plan& plan, std::string_view argument) {
    // Has to be refused here: an empty saveBase means that no save was asked for, so the option
    // would otherwise be passed over in silence.
    if (argument.empty()) {
        std::cerr << "gearcap-cli: --save needs a base name, not an empty one\n";
        return false;
    }
    plan.saveBase = argument;
    return true;
}

// The extension names the format of the drawing; another one is refused before anything runs.
bool recordCourses(Plan& plan, std::string_view argument) {
    // Judges the file name without opening the file. A drawing that cannot be written is found
    // after the run and turns the exit status to 1.
    if (!imageCommand(argument)) {
        std::cerr << "gearcap-cli: --courses writes PNG (.png) or JPEG (.jpg, .jpeg), not \"" << argument
                  << "\"\n";
        return false;
    }
    plan.coursesPath = argument;
    return true;
}

bool recordToothForm(Plan& plan, std::string_view argument) {
    // The same test as for --courses. The two paths are kept apart, so one command line can ask
    // for both drawings.
    if (!imageCommand(argument)) {
        std::cerr << "gearcap-cli: --tooth-form writes PNG (.png) or JPEG (.jpg, .jpeg), not \"" << argument
                  << "\"\n";
        return false;
    }
    plan.toothFormPath = argument;
    return true;
}

bool recordPdf(Plan& plan, std::string_view argument) {
    // As with --save, an empty path is the mark of an option not given.
    if (argument.empty()) {
        std::cerr << "gearcap-cli: --pdf needs a file name, not an empty one\n";
        return false;
    }
    plan.pdfPath = argument;
    return true;
}

bool recordCoursesCase(Plan& plan, std::string_view argument) {
    // Without a valid code coursesCase stays empty, and drawCourses then leaves the decisive case
    // of the run in place.
    const auto c = switchOfCode<LoadCase>(argument);
    if (!c) {
        std::cerr << "gearcap-cli: --courses-case takes PO, PD, KO or KD, not \"" << argument << "\"\n";
        return false;
    }
    plan.coursesCase = *c;
    return true;
}

// A case file; the older form --case PO|PD|KO|KD still names the courses case.
bool recordCase(Plan& plan, std::string_view argument) {
    // The codes are tested before the file system, so --case PO does not open a file named PO,
    // whereas "./PO" is no code and is read as a case.
    if (switchOfCode<LoadCase>(argument)) return recordCoursesCase(plan, argument);
    return recordCaseFile(plan, std::string(argument));
}

bool recordForm(Plan& plan, std::string_view argument) {
    static constexpr std::pair<std::string_view, SpectrumForm> kForms[] = {
        {"class", SpectrumForm::Class},
        {"cumulative", SpectrumForm::Cumulative},
        {"both", SpectrumForm::Both}};
    // Whole names are compared, so "Both" or "cum" falls through to the message.
    for (auto [name, form] : kForms) {
        if (argument != name) continue;
        plan.coursesForm = form;
        return true;
    }
    std::cerr << "gearcap-cli: --form takes class, cumulative or both, not \"" << argument << "\"\n";
    return false;
}

bool recordJson(Plan& plan, std::string_view) {
    // The assignment is also the return value that tells success. This flag governs what a run
    // prints; failures of the command line itself go by asksForJson.
    return plan.json = true;
}

// The output options share one field of the plan, so of --dump --report the later one decides.
template <Output output> bool recordOutput(Plan& plan, std::string_view) {
    plan.output = output;
    return true;
}
// The main window's "Internal" choice, which resets every input.
bool recordInternal(Plan& plan, std::string_view) {
    // An ordinary step, so its place counts: --set mn=3 --internal loses the 3 to the reset, while
    // --internal --set mn=3 keeps it.
    return recordInput(plan, "--internal", "gearingType", std::to_string(switchCode(Gearing::Internal)));
}
bool recordHelp(Plan& plan, std::string_view) {
    // Prints nothing yet. runCli answers after the whole command line has been read, so a wrong
    // option behind --help is still bad usage.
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
    // The port gets this answer when it is made, after parsing, so it holds for the questions of
    // the inputs as well as of the run, wherever the option stands.
    plan.resume = argument == "resume";
    return true;
}

// The one list of options: findOption searches it and printHelp prints it in this order, so a row
// brings its own help. The lambdas capture nothing, which is what lets them convert to the
// function pointer `record`. A row with an empty second text is called with an empty argument.
constexpr Option kOptions[] = {
    {"--set", "SYMBOL=VALUE",
     "accept VALUE into the input SYMBOL through the rule of the dialog field that edits it (angles in "
     "degrees, check boxes 1 or 0, choices by item number); repeatable, applied in order",
     recordSet},
    {"--case", "FILE",
     "apply the SYMBOL=VALUE lines of the case FILE in order, as --set takes them (\"#\" starts a comment, "
     "blank lines are skipped); a refused line names FILE:LINE (PO, PD, KO and KD are taken as "
     "--courses-case, as before: a case file of one of these names is given as ./PO)",
     recordCase},
    {"--spectrum", "FILE.csv",
     "enter the load spectrum of the table FILE.csv into the spectrum dialog and press its Ok, in order "
     "with --set: a header line names the columns, \"torque [N·m]\" or \"force [N]\", \"cycles\" or "
     "\"hours\" (\"cumulative cycles\" for sums from level 1) and optionally \"speed [rev/min]\" (Miner "
     "and Haibach), separated by commas or semicolons; the levels are sorted by falling load, the level "
     "factors computed where the dialog shows them; a refused cell names FILE:LINE after the dialog's "
     "message",
     recordSpectrum},
    {"--internal", "", "the main window's \"Internal\" gearing: the same as --set gearingType=2",
     recordInternal},
    {"--load", "FILE.PEV",
     "read the data file as Load data does (then the refresh steps); in order with --set; a file that "
     "cannot be used gives the loading message and exit status 2",
     recordLoad},
    {"--save", "BASE",
     "after a valid calculation write BASE.VST, BASE.PEV and BASE.VYS as Save data does (the extension "
     "of BASE is replaced; a file named BASE itself is left alone): the three replace the earlier ones "
     "together or not at all, only regular files (also at the end of links) or new names are replaced, "
     "saves of one BASE take turns on the lock file .BASE.PEV.lock, and a save killed halfway is "
     "settled by the next save or --load; a failed save exits 1 naming the file and the reason",
     recordSave},
    {"--report", "",
     "print the results report instead of the result columns, as the .VYS file holds it (Windows-1252, "
     "CR LF; its file name line reads \"-\")",
     recordOutput<Output::Report>},
    {"--courses", "FILE.png|FILE.jpg",
     "after the run draw the courses window of the case, as \"Draw results\" opens it, into a PNG or JPEG "
     "file (as its extension .png, .jpg or .jpeg names; another is refused) of 680 x 500 pixels, painted "
     "offscreen by the window's own painter in the painting helper gearcap-paint "
     "(beside gearcap-cli, in its prefix's libexec/gearcap or libexec, or where $GEARCAP_PAINT names it); "
     "no valid calculation, no helper or a failed write exits 1",
     recordCourses},
    {"--tooth-form", "FILE.png|FILE.jpg",
     "after the run draw the generated teeth of both gears in mesh, as the Gearing geometry dialog's "
     "\"Tooth form\" shows them, into a PNG or JPEG file of 640 x 480 pixels through the painting helper: "
     "the teeth as their rack or pinion-type cutter cuts them (helical gears as their virtual spur gears), "
     "tip, root and base circles, the critical root sections with their 30 and 60 degree tangents, an "
     "undercut or a pointed tip marked; drawn from the geometry, also when the run stops; no helper or a "
     "failed write exits 1",
     recordToothForm},
    {"--pdf", "FILE.pdf",
     "after the run write the printed report, as the main window's \"Print report...\" does, into a PDF file "
     "of A4 pages (the inputs, the results with their units and marks, the validity restrictions, the S-N "
     "courses and, for a spectrum, the equivalent loads and the damages); its title block names the data "
     "file "
     "of --save or --load; no valid calculation or a failed write exits 1",
     recordPdf},
    {"--courses-case", "PO|PD|KO|KD",
     "the case that --courses draws (pinion bending, pinion contact, wheel bending, wheel contact; "
     "default: the decisive case of the run); it stays the decisive case, as the window's choice does",
     recordCoursesCase},
    {"--form", "class|cumulative|both", "how --courses draws the levels of a spectrum (default cumulative)",
     recordForm},
    {"--answer", "resume|new", "the answer to the Resume/New entry question of the rim checks (default new)",
     recordAnswer},
    {"--dump", "",
     "print every field of the data set instead of the result columns: inputs, switches, intermediate "
     "values and results; booleans 0/1, texts as stored, SYMBOL1/SYMBOL2 per gear, SYMBOL(i) per level",
     recordOutput<Output::Dump>},
    {"--inputs", "",
     "print the inputs after the options as a case instead of calculating: SYMBOL=VALUE lines in exactly "
     "the form --set takes (angles in degrees, check boxes and choices by number, reals to the last bit), "
     "dialog after dialog, with the commands that open and confirm the dialogs; --case reads it back to "
     "the same data set",
     recordOutput<Output::Inputs>},
    {"--describe-inputs", "",
     "list every input instead of calculating, one per line with tabs between: symbol, unit, what it "
     "accepts (range, or the choices with their numbers), current value as the field shows it, dialog; a "
     "field that two dialogs show is named KEY.SYMBOL in the second (serviceLife.R2), which --set also "
     "takes; with --json each also has the value to the last bit",
     recordOutput<Output::InputDescriptions>},
    {"--json", "",
     "print the result columns (with --dump every field of the data set) as one JSON object instead: each "
     "value with its unit, the text the window shows (\"----\" at the static limit) and whether it is drawn "
     "red, the messages of the run, the raised validity restrictions, the exit status and state; with "
     "--inputs or --describe-inputs those as a list of objects; a usage error (state usage) or a refused "
     "input (state refused) is one such object too, with the message, the option and the symbol",
     recordJson},
    {"--vary", "SYMBOL=V1,V2,...|SYMBOL=FROM:TO:STEP",
     "a study: the variants take every combination of the values of every --vary (the last one changes "
     "fastest), each applied like --set on a copy of the case the other options built; prints a CSV table "
     "instead of the result columns; repeatable",
     recordVaryOption},
    {"--csv", "FILE|-",
     "where the study's CSV table goes (default -, stdout): one row per variant with the varied inputs, "
     "state (valid, stopped, refused) and first message, SF1 SF2 SH1 SH2 Smin, the stresses and "
     "permissible stresses, aw d1 d2 da1 da2 b Epsilonalfa Epsilonbeta, validityWarnings and the body "
     "masses mass1 mass2 in kg; alone it studies the case itself",
     [](Plan& p, std::string_view a) { return recordCsv(p.study, a); }},
    {"--require", "SF=1.4,SH=1.2",
     "the minimum safety factors of the study (SF, SH for both gears, SF1 ... SH2 for one); a factor "
     "not named is required as the case's SFmin or SHmin, so that an empty value requires the case's "
     "own; adds the column passes",
     [](Plan& p, std::string_view a) { return recordRequire(p.study, a); }},
    {"--only-passing", "", "keep only the variants that meet --require",
     [](Plan& p, std::string_view a) { return recordOnlyPassing(p.study, a); }},
    {"--sort", "COLUMN|-COLUMN",
     "order the study's rows by the column, rising (falling with -), empty cells last, equal cells by "
     "variant; within one --slice. The rows beyond what memory holds are sorted through temporary files "
     "beside the CSV file (in TMPDIR for stdout), which need about the room of the table",
     [](Plan& p, std::string_view a) { return recordSort(p.study, a); }},
    {"--top", "K", "with --sort, only the first K rows of that order, kept in memory while the study runs",
     [](Plan& p, std::string_view a) { return recordTop(p.study, a); }},
    {"--slice", "K/N",
     "evaluate only the K-th of N equal parts of the study, for batch schedulers; only part 1 writes the "
     "header, so the parts concatenated in order give the whole table",
     [](Plan& p, std::string_view a) { return recordSlice(p.study, a); }},
    {"--jobs", "N",
     "the threads of the study (default: every thread of the machine); the rows come in the same order "
     "whatever N, and a terminal shows a progress bar on stderr",
     [](Plan& p, std::string_view a) { return recordJobs(p.study, a); }},
    {"--keep-partial", "",
     "when SIGINT or SIGTERM stops a study, put the rows done in the CSV file (without it the earlier "
     "file stays as it was)",
     [](Plan& p, std::string_view a) { return recordKeepPartial(p.study, a); }},
    {"--size", "u=RATIO",
     "a sizing: the variants are pairs of the gear ratio RATIO on the duty, materials and factors of the "
     "case the other options built: every module, pinion teeth count, helix angle and face width ratio of "
     "the --vary ranges mn (default the first choice modules of ISO 54 from 1 to 25 mm), z1 (17:40:1), "
     "Beta (0) and bd = b / d1 (0.5:1.2:0.1, b rounded up to whole mm), each with every whole z2 within "
     "the tolerance of RATIO z1; both gears solid blanks; a --set aw=... fixes the centre distance, whose "
     "shift sum the involute relation then gives (candidates outside -0.5 .. 2.0 or below the undercut "
     "limits are left out); prints a CSV table of the candidates sorted by mass with the study's columns "
     "and z2, x1, x2, u, the rule, mass (both bodies), margin (the least of SF1/SFreq, SF2/SFreq, "
     "SH1/SHreq, SH2/SHreq), passes and case (the --set inputs that give the candidate on this case)",
     [](Plan& p, std::string_view a) { return recordSize(p.sizing, a); }},
    {"--size-tolerance", "F",
     "the largest relative deviation of z2 / z1 from the sizing's RATIO (default 0.02)",
     [](Plan& p, std::string_view a) { return recordSizeTolerance(p.sizing, a); }},
    {"--hunting", "", "size only pairs whose z1 and z2 have no common factor",
     [](Plan& p, std::string_view a) { return recordHunting(p.sizing, a); }},
    {"--shift-sum", "X", "the shift sum x1 + x2 of a sizing whose centre distance is free (default 0)",
     [](Plan& p, std::string_view a) { return recordShiftSum(p.sizing, a); }},
    {"--shift-split", "sliding|bending|none",
     "how a sizing splits the shift sum: equal specific sliding at the two tips (default), equal tooth root "
     "safety SF1 = SF2, or all of it on the pinion",
     [](Plan& p, std::string_view a) { return recordShiftSplit(p.sizing, a); }},
    {"--pareto", "",
     "keep only the sized candidates that no other one beats at once on mass, centre distance and margin",
     [](Plan& p, std::string_view a) { return recordPareto(p.sizing, a); }},
    {"--version", "", "print the program's name and version", recordVersion},
    {"--help", "", "print this text", recordHelp},
};

const Option* findOption(std::string_view name) {
    // Names have to match in full, so "--set=mn=3" is an unknown option. The address returned lies
    // in the constant table and stays valid.
    for (const Option& option : kOptions)
        if (option.name == name) return &option;
    return nullptr;
}

void printHelp(std::ostream& out) {
    out << "Usage: gearcap-cli [OPTION]...\n"
           "Calculates the load capacity of the cylindrical gear pair by ISO 6336 (2019): starts from the\n"
           "defaults, applies the options, runs the Calculation command and prints the results.\n\n"
           "Options:\n";
    // An option takes a head line such as "  --set SYMBOL=VALUE" and one indented line of help,
    // which is not wrapped however long it is.
    for (const Option& option : kOptions) {
        std::string head = "  " + std::string(option.name);
        if (!option.argument.empty()) head += " " + std::string(option.argument);
        out << head << "\n      " << option.help << "\n";
    }
    // This vocabulary and the sections after it are fixed text, not drawn from the field registry.
    // A symbol or a choice number that changes there has to be changed here by hand.
    out << "\nThe vocabulary: every field, check box, radio group and command of the main window and of the\n"
           "dialogs has a symbol, the data-set symbol of what it edits (--describe-inputs lists them with\n"
           "unit, accepted values and dialog). Main window: gearingType=1/2 (External/Internal, which "
           "resets\n"
           "every input), kvByIsoC=0/1 (ISO B/C), haibach=0/1 (Miner/Haibach). Commands take 1: geometryOk,\n"
           "dimensionsOk, materialsOk, materialTableEsc, KHbetaOk, methodCOk, otherFactorsOk, "
           "accuracyReset,\n"
           "loadingOk, enterSpectrum, spectrumOk, ... A field of two dialogs is KEY.SYMBOL in the second\n"
           "(serviceLife.R2). b sets both face widths so that the common face width is b; P1 (kW) sets the\n"
           "torque Tjm = 9549.3 P1 / n1.\n";
    out << "\nCases: gearcap-cli [OPTION]... --inputs > pair.case writes the inputs as SYMBOL=VALUE lines, "
           "a\n"
           "comment with the dialog's caption before its lines; only what differs from the program start has "
           "a\n"
           "line. gearcap-cli --case pair.case [--set ...] reads them back in order. The case of a case is "
           "the\n"
           "case itself, and its run gives the same data set as the run it was printed from.\n";
    out << "\nSpectrum tables (--spectrum duty.csv), for example a table of two levels:\n\n"
           "  $ echo 'torque [N·m], cycles, speed [rev/min]' > duty.csv\n"
           "  $ echo '3000, 1e5, 1000' >> duty.csv\n"
           "  $ echo '2000, 9e5, 1200' >> duty.csv\n"
           "  $ gearcap-cli --set spectrumMethod=4 --spectrum duty.csv\n\n"
           "Load columns: torque [N·m] or force [N]; time: cycles or hours, \"cumulative cycles\" for sums\n"
           "from the first line; speed per level for Miner and Haibach (spectrumMethod=3, 4; set it "
           "first).\n";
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
           "(Ok) or spectrumEsc=1. An approximate method prints the schematization results (equivalent\n"
           "loads and factors Ka) on stdout.\n";
    out << "\nService life: --set serviceLifeOpen=1 opens the service life dialog, changing no input;\n"
           "lifeForGivenSF=1 asks for the lives at the required safety factors SF1req, SH1req,\n"
           "SF2req, SH2req, lifeForGivenSF=0 for the safety factors of the spectrum; "
           "serviceLifeHypothesis=3\n"
           "(Miner) or 4 (Haibach) and serviceLifeEnterSpectrum=1 make the loading that spectrum; then the\n"
           "spectrum's fields and spectrumOk=1 compute them, serviceLifeBack=1 closes the dialog. The\n"
           "dialog is modal: its fields take values only while it is open, and then no other dialog's but\n"
           "the spectrum's do; the Calculation closes it first. --dump prints the lives LF1, LH1, LF2, LH2\n"
           "in load cycles (1E+15 is an infinite life) and the safety factors SF1req ... SH2req.\n";
    // Describes what runCli sends to which stream and the statuses it returns, so a change there
    // has to be followed here.
    out << "\nEvery message of the calculation goes to stderr, one per line (\"\\r\" in a message is a line\n"
           "break); dialogs the calculation would open are noted there in brackets. After a valid run the\n"
           "raised validity restrictions follow, after a line \"[validity restrictions: N]\", each warning\n"
           "ending with its line of underscores, as the window and the results report show them.\n"
           "stdout: the fields of the main window's BENDING and CONTACT result columns as \"SYMBOL VALUE\"\n"
           "lines, each symbol once (Kv of both columns once), reals with 17 significant digits (after a\n"
           "valid run only; the schematization results for an approximate spectrum method), or the whole\n"
           "data set with --dump. A spectrum whose levels do no damage to a gear (Miner, every level below\n"
           "the knee stress) gives that stress 0 and prints its safety factor SF1, SF2, SH1 or SH2 as "
           "inf.\n\n"
           "Exit status: 0 when the run ended with calculationValid true, 1 when it stopped (or a printed\n"
           "value other than such a safety factor is not a finite number, named on stderr),\n"
           "2 for bad usage or a refused value. A study (--vary, --csv) writes its rows as they come into a\n"
           "temporary file beside the CSV file, which takes the place of the earlier file once complete;\n"
           "it exits 0 once its table is written, whatever the states of its variants (its counts follow\n"
           "on stderr), 1 when the file cannot be written (the earlier file left as it was), and 130 or\n"
           "143 when SIGINT or SIGTERM stopped it (see --keep-partial). A study has at most 2^64 - 1\n"
           "variants, the range of its variant numbers; its memory does not grow with them. A sizing\n"
           "(--size) exits as a study does; its sorted table passes through temporary files beside the\n"
           "CSV file when it is larger than memory, and with --pareto only the front is kept.\n";
}

// The option on which the command line failed, and its argument.
struct UsageFailure {
    std::string option;
    // Stays empty where the option takes no argument or the command line ended before it, which
    // keeps those cases apart from an argument that is an empty text.
    std::optional<std::string> argument;
};

// Reads the command line into `plan`; false for bad usage (the message is on stderr, the option
// that failed in `failure`).
bool parse(std::span<char*> arguments, Plan& plan, UsageFailure& failure) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        // Set before the lookup, so that an unknown option is named as well. After success it
        // still holds the last option, but runCli reads it only when parse has failed.
        failure = {std::string(name), std::nullopt};
        const Option* option = findOption(name);
        if (!option) {
            std::cerr << "gearcap-cli: unknown option \"" << name << "\"\n";
            return false;
        }
        std::string_view argument;
        // The next word is taken whatever it looks like: --save --json records the base name
        // "--json" and asks for no JSON. At the end of the command line the message tells the
        // expected form of the argument.
        if (!option->argument.empty()) {
            if (i + 1 == arguments.size()) {
                std::cerr << "gearcap-cli: " << name << " needs " << option->argument << "\n";
                return false;
            }
            // Moves the index past the argument, so the loop does not read it as an option
            // afterwards.
            argument = arguments[++i];
            failure.argument = argument;
        }
        // The recorder has written its reason to stderr by now, so nothing is added here.
        if (!option->record(plan, argument)) return false;
    }
    return true;
}

// Whether --json stands among the options (not as the argument of another option), so that even a
// command line that fails further on answers in JSON.
bool asksForJson(std::span<char*> arguments) {
    // Steps over arguments by the same rule as parse, which has to stay so for both to agree. An
    // unknown option counts as one without an argument and does not end the search: --bogus --json
    // answers in JSON though parse stops at the first word, while in --save --json the flag is a
    // base name.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--json") return true;
        const Option* option = findOption(name);
        if (option && !option->argument.empty()) ++i;
    }
    return false;
}

// What is written to stderr while it lives, kept to be passed on or told in JSON.
class StderrCapture {
  public:
    // captured_ is declared before previous_, so its buffer exists when std::cerr receives it.
    // Whatever is written through std::cerr is caught, but not what goes to the C stream stderr.
    StderrCapture() : previous_(std::cerr.rdbuf(captured_.rdbuf())) {}
    // The body runs before the members are destroyed, so std::cerr has its old buffer back before
    // the captured one goes, also when an exception leaves the scope.
    ~StderrCapture() { std::cerr.rdbuf(previous_); }
    // With a copy, two destructors would put a buffer back, and the later one could undo a capture
    // begun in between.
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    std::string text() const { return captured_.str(); }

  private:
    std::ostringstream captured_;
    std::streambuf* previous_;
};

// The captured lines without the program's name before them and the last line end: the message of
// a JSON object.
std::string messageOf(std::string text) {
    const std::string_view prefix = "gearcap-cli: ";
    std::string message;
    // "gearcap-cli: a", "gearcap-cli: b", each with its line end, become "a" and "b" with one line
    // break between them. After the last line end `start` equals the size and the loop stops, so
    // no empty line follows.
    for (std::size_t start = 0; start < text.size();) {
        const auto end = text.find('\n', start);
        std::string_view line =
            std::string_view(text).substr(start, end == std::string::npos ? end : end - start);
        if (line.starts_with(prefix)) line.remove_prefix(prefix.size());
        if (!message.empty()) message += "\n";
        message += line;
        // Without this the last line of a text that has no final line end would start the loop
        // over, as npos + 1 wraps to 0.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return message;
}

int badUsage(bool json, const std::string& told, const UsageFailure& failure) {
    // The JSON object goes to stdout and the plain text to stderr. As parse ran under a capture,
    // nothing has been printed before and the message appears once. The exit status is the same in
    // both forms.
    if (json) {
        std::cout << usageJson(messageOf(told), failure.option, failure.argument);
    } else {
        std::cerr << told << "Try gearcap-cli --help\n";
    }
    return kBadUsage;
}

void printValidityRestrictions(const GearPair& g, CliPort& ui) {
    // A count of 0 or less prints not even the heading, and it keeps the cast in the loop below to
    // positive numbers.
    if (g.validityWarnings <= 0) return;
    std::cerr << "[validity restrictions: " << g.validityWarnings << "]\n";
    const std::vector<std::string> texts = validityTexts(g);
    // Ends at the smaller of the two, so a count above the number of texts reads nothing beyond
    // them.
    for (std::size_t k = 0; k < texts.size() && k < static_cast<std::size_t>(g.validityWarnings); ++k)
        ui.note(texts[k]);
}

// The courses window of the case as "Draw results" opens it, drawn into the PNG file of the plan.
bool drawCourses(GearPair& g, UserPort& ui, const Plan& plan, RunOutcome outcome) {
    // A schematization is let through as well, but it skips prepareDrawResults below. For the
    // other outcomes the result is false, which runCli turns into status 1.
    if (outcome != RunOutcome::Results && outcome != RunOutcome::Schematization) {
        std::cerr << "gearcap-cli: no valid calculation, no courses drawn\n";
        return false;
    }
    // Written into the data set itself, so what is printed after the drawing, such as --dump,
    // shows the chosen case and not the one the run left.
    if (plan.coursesCase) g.decisiveCase = *plan.coursesCase;
    if (outcome == RunOutcome::Results) prepareDrawResults(g, ui);
    // Comes after the case has been set, since it sees no more than the data set and the port.
    prepareCourse(g, ui);
    return writeCoursesImage(programPaintHelperPlaces(), g, plan.coursesForm, plan.coursesPath, std::cerr);
}

// The printed report of the run, written into the PDF file of the plan.
bool printPdf(const GearPair& g, UserPort& ui, const Plan& plan, RunOutcome outcome,
              const std::string& dataFile) {
    if (outcome != RunOutcome::Results && outcome != RunOutcome::Schematization) {
        std::cerr << "gearcap-cli: no valid calculation, no report printed\n";
        return false;
    }
    // dataFile is the name that runCli settled after the save, while the time is taken at the
    // moment of printing. The writer gets std::cerr for its messages, so this method adds none of
    // its own.
    return writeReportPdf(programPaintHelperPlaces(), printReport(g, ui, {dataFile, currentStamp()}),
                          plan.pdfPath, std::cerr);
}

// The listings have printed their values by now. One symbol in the list is enough to turn a status
// of 0 into 1; an empty list leaves the status as it was.
int reportNotFinite(const std::vector<std::string>& symbols, int status) {
    for (const std::string& symbol : symbols)
        std::cerr << "gearcap-cli: " << symbol << " is not a finite number\n";
    return symbols.empty() ? status : kStopped;
}

// The refusal of an input: its own message went to stderr unless it said nothing; the limits of
// its rule follow where the message does not tell them, and a line of a file is named always.
void reportRefusal(const InputStep& input, bool spoke, const std::string& disabled) {
    // A disabled field takes no value at present, so the reason stands in place of the limits and
    // ends the report.
    if (!disabled.empty()) {
        std::cerr << "gearcap-cli: " << input.option << " is refused: " << disabled << "\n";
        return;
    }
    // A command that its dialog refused has nothing else it accepts.
    const bool command = input.rule && input.rule->kind == FieldKind::Command;
    // True when the user has heard enough: the rule spoke, and either its message holds the
    // limits, or there are none to tell because the step has no rule or is a command. A value
    // typed with --set then gets no further line. From a file it gets "pair.case:4: mn=0 is
    // refused" without limits, since the message alone does not name the place.
    const bool told = spoke && (!input.rule || input.rule->about.messageTellsLimit || command);
    if (told && !input.fromFile) return;
    std::cerr << "gearcap-cli: " << input.option << " is refused";
    // A step without a rule, such as --load, has no accepted values to list and ends with the bare
    // refusal.
    if (input.rule && !told)
        std::cerr << "; " << input.rule->symbol << " accepts " << acceptedValues(*input.rule);
    std::cerr << "\n";
}

} // namespace

// The state word of the JSON object for the outcome of the run.
std::string runState(RunOutcome outcome, bool valid) {
    // Tested first, because runCli has cleared `valid` for an incomplete run too and it would
    // otherwise read "stopped". A schematization is named as such only while `valid` holds, so one
    // whose save failed also reads "stopped".
    if (outcome == RunOutcome::Incomplete) return "incomplete";
    if (!valid) return "stopped";
    return outcome == RunOutcome::Schematization ? "schematization" : "valid";
}

void printJson(const GearPair& g, const Plan& plan, const RunReport& run) {
    // --report has no JSON form of its own and falls to the result columns. A refused input passes
    // through here as well, with a report that carries the refusal.
    std::cout << (plan.output == Output::Dump ? dumpJson(g, run) : resultsJson(g, run));
}

int runCli(int argc, char** argv) {
    Plan plan;
    // Leaves out the program's own name; an argc of 0 or 1 gives an empty span and no negative
    // length.
    const std::span<char*> arguments(argv + 1, argc > 1 ? argc - 1 : 0);
    // Asked before parse, since the answer to a failed parse already has to know its format.
    const bool json = asksForJson(arguments);
    UsageFailure failure;
    std::string told;
    bool parsed = false;
    {
        // Holds back what the options write until it is known whether the command line is good.
        // The block ends the capture before the text is used: for bad usage it goes into the
        // answer, otherwise it is passed on to stderr.
        const StderrCapture capture;
        parsed = parse(arguments, plan, failure);
        told = capture.text();
    }
    if (!parsed) return badUsage(json, told, failure);
    std::cerr << told;
    // Comes before the checks of combinations, so --help with options that exclude each other
    // still prints the help and exits 0. With --version beside it the help wins.
    if (plan.help) {
        printHelp(std::cout);
        return kValid;
    }
    if (plan.version) {
        std::cout << "gearcap-cli " << programVersion() << "\n";
        return kValid;
    }
    // Checked once all options are read, so their order does not matter. An output other than
    // ResultColumns shows that an option for it was given. The failure passed on is empty, as a
    // clash belongs to no single option.
    if (plan.tabulates() && (plan.output != Output::ResultColumns || plan.json || !plan.saveBase.empty() ||
                             !plan.coursesPath.empty() || !plan.toothFormPath.empty())) {
        return badUsage(
            json,
            "gearcap-cli: a study (--vary, --csv) or a sizing (--size) writes its CSV table only: no --dump, "
            "--report, --inputs, --describe-inputs, --json, --save, --courses or --tooth-form\n",
            {});
    }
    // onlyForSizing names an option that needs a sizing. It cannot be refused when it is read,
    // because --size may come after it.
    if (!plan.sizing.active && !plan.sizing.onlyForSizing.empty())
        return badUsage(json, "gearcap-cli: " + plan.sizing.onlyForSizing + " needs --size\n", {});
    // A sizing's centre distance is fixed for its candidates, not for the base pair.
    if (plan.sizing.active)
        std::erase_if(plan.inputs, [&](const InputStep& input) {
            // Goes by the symbol of the rule, so an aw from a case file is taken out as well as
            // one from --set, while steps without a rule stay. The sizing gets the value as text,
            // and the field rule of aw is not run for it.
            if (!input.rule || input.rule->symbol != "aw") return false;
            plan.sizing.centreDistanceGiven = true;
            plan.sizing.centreDistanceText = input.value;
            return true;
        });
    // One port serves the inputs and the calculation, so the JSON object at the end can tell the
    // messages of both.
    CliPort ui(std::cerr, plan.resume);
    GearPair g;
    // Has to come before the steps: an input that no option names keeps the value it gets here.
    programStart(g, ui);
    for (const InputStep& input : plan.inputs) {
        // Taken before the step, so that a message of this step can be told from those of earlier
        // ones.
        const int spoken = ui.messageCount();
        bool applied = false;
        {
            // What the step says is needed twice, on stderr and in the JSON message. The refusal
            // is reported inside the block too, so both hold the same text.
            const StderrCapture capture;
            const Accept accepted = input.apply(g, ui);
            applied = accepted.accepted;
            if (!applied && !input.reportsItself)
                reportRefusal(input, ui.messageCount() != spoken, accepted.disabled);
            told = capture.text();
        }
        std::cerr << told;
        if (applied) continue;
        if (plan.json) {
            // The first refused input ends the program with status 2 and without a calculation.
            // The object has the messages up to here, the option as given and, for a step with a
            // rule, the symbol.
            RunReport refused{kBadUsage, "refused", ui.messages()};
            refused.message = messageOf(told);
            refused.option = input.option;
            if (input.rule) refused.symbol = input.rule->symbol;
            printJson(g, plan, refused);
        }
        return kBadUsage;
    }
    // Answered after the inputs and before the calculation, so the case shows what the inputs made
    // and nothing that a run might change. The same holds for the descriptions below.
    if (plan.output == Output::Inputs) {
        std::cout << (plan.json ? inputsJson(g) : caseText(g));
        return kValid;
    }
    if (plan.output == Output::InputDescriptions) {
        std::cout << (plan.json ? inputDescriptionsJson(g) : inputDescriptions(g));
        return kValid;
    }
    // Asked before the study, because a --vary of mn, z1 or Beta is recorded there as well and can
    // make it active. The study request goes along, as its options apply to a sizing too.
    if (plan.sizing.active) return runSizingCli(g, plan.sizing, plan.study, plan.resume);
    if (plan.study.active()) return runStudyCli(g, plan.study, plan.resume);

    // The Calculation is the main window's: the modal service life dialog is left with Back first.
    if (g.serviceLifeDialogOpen) serviceLifeBack(g);
    // The outcome chooses what is listed below, while `valid` makes the exit status; they are kept
    // apart because a failed save changes the second and not the first.
    const RunOutcome outcome = runCalculation(g, ui);
    if (outcome == RunOutcome::Schematization)
        std::cerr << "[approximate spectrum method: only the schematization results, no stresses]\n";
    // From here on `valid` can turn false but not true again. A save, report or drawing that fails
    // clears it, which gives status 1 although the calculation itself went through.
    bool valid = g.calculationValid && outcome != RunOutcome::Incomplete;
    // Left out for a schematization, as RunResults::validity does, since no stresses are computed
    // there.
    if (outcome == RunOutcome::Results) printValidityRestrictions(g, ui);
    // Begins with the file last loaded and takes the name of the saved one only when the save
    // succeeds, so the printed report does not name a file that was not written.
    std::string dataFile = plan.dataFile;
    if (!plan.saveBase.empty()) {
        if (!valid)
            std::cerr << "gearcap-cli: no valid calculation, nothing saved\n";
        else if (saveData(g, ui, plan.saveBase, currentStamp()))
            dataFile = saveNames(plan.saveBase).dataFile.string();
        else
            valid = false;
    }
    // Stands after the save, which settles dataFile, and before the courses drawing, which may
    // change the decisive case; the report so shows the case the run left.
    if (!plan.pdfPath.empty() && !printPdf(g, ui, plan, outcome, dataFile)) valid = false;
    if (!plan.coursesPath.empty() && !drawCourses(g, ui, plan, outcome)) valid = false;
    // The outcome is not asked, since the teeth are drawn from the geometry; a stopped run gets
    // its drawing and keeps its status 1.
    if (!plan.toothFormPath.empty() &&
        !writeToothFormImage(programPaintHelperPlaces(), g, plan.toothFormPath, std::cerr))
        valid = false;
    if (plan.json) {
        // Made after the save and the drawings, so that status and state cover their failures. The
        // two flags below follow the outcome and not `valid`, and so remain set when only a file
        // could not be written.
        RunReport run{valid ? kValid : kStopped, runState(outcome, valid), ui.messages()};
        run.results = outcome == RunOutcome::Results;
        run.schematization = outcome == RunOutcome::Schematization;
        printJson(g, plan, run);
        return run.status;
    }
    std::vector<std::string> notFinite;
    // The report needs `valid` and otherwise leaves stdout empty, while the dump is printed for a
    // stopped run as well. The listings go by the outcome, so a failed save does not hold back the
    // result columns. Each returns the symbols whose values are not finite; the report returns
    // none.
    if (plan.output == Output::Report && valid)
        std::cout << resultsReportBytes(g, "-", currentStamp());
    else if (plan.output == Output::Dump)
        notFinite = listAllFields(g, std::cout);
    else if (plan.output != Output::Report && outcome == RunOutcome::Results)
        notFinite = listResultColumns(g, std::cout);
    else if (plan.output != Output::Report && outcome == RunOutcome::Schematization)
        notFinite = listSchematization(g, std::cout);
    return reportNotFinite(notFinite, valid ? kValid : kStopped);
}

} // namespace gearcap
