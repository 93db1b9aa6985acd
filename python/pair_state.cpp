// The commands of gearcap.Pair on its data set.
#include "pair_state.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

#include "dialog_rules/field_registry.h"
#include "dialog_rules/spectrum_table.h"
#include "files/save_load.h"
#include "paint_helper/painted_files.h"
#include "paint_places.h"
#include "presentation/courses.h"
#include "report/print_report.h"
#include "run/defaults.h"
#include "script_errors.h"

namespace gearcap::python {

namespace {

using Lock = std::lock_guard<std::mutex>;

const FieldRule& ruleOf(const std::string& symbol, const std::string& value = {}, int line = 0) {
    if (const FieldRule* rule = findFieldRule(symbol)) return *rule;
    throw InputRefused(
        symbol, value,
        {"no input field has the symbol \"" + symbol + "\" (gearcap.describe_inputs() lists them)"}, "", true,
        line);
}

std::string joined(const std::vector<std::string>& texts) {
    std::string text;
    for (const std::string& each : texts)
        text += (text.empty() ? "" : "\n") + each;
    return text;
}

// A message of the painting helper without its line end.
std::string withoutLineEnd(std::string text) {
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

SpectrumForm spectrumForm(const std::string& name) {
    if (name == "class") return SpectrumForm::Class;
    if (name == "cumulative") return SpectrumForm::Cumulative;
    if (name == "both") return SpectrumForm::Both;
    throw std::invalid_argument("the form is class, cumulative or both, not \"" + name + "\"");
}

} // namespace

// The defaults are entered through port_, so both members must exist before the body runs, as
// their default construction ensures.
PairState::PairState() {
    programStart(g_, port_);
}

// Only the data set is taken over. validRun_ and dataFile_ start empty, so a copy needs its own
// calculate() before pdf() or courses(), even if the original had a valid run.
PairState::PairState(const GearPair& g) : g_(g) {}

std::vector<std::string> PairState::set(const std::string& symbol, const std::string& text) {
    const Lock lock(mutex_);
    port_.begin(false);
    // A dialog keeps a refused text in its field for the user to correct; a script gets the exception
    // and the inputs as they were.
    const GearPair before = g_;
    // applyLine() clears validRun_ before it tries the text. It is kept together with the data
    // set, so that after a refused input the last calculation still counts and pdf() goes on
    // working.
    const std::optional<RunOutcome> run = validRun_;
    try {
        applyLine({0, symbol, text}, 0);
    } catch (const InputRefused&) {
        g_ = before;
        validRun_ = run;
        throw;
    }
    return port_.said();
}

// The caller must hold mutex_; locking it here as well would deadlock, because std::mutex is not
// recursive. Undoing a refused line is also left to the caller.
void PairState::applyLine(const CaseLine& line, int fileLine) {
    const FieldRule& rule = ruleOf(line.symbol, line.value, fileLine);
    // The port may already hold messages of earlier lines. With three there and one added by this
    // line, the exception carries only the fourth.
    const std::size_t before = port_.said().size();
    // Cleared before the rule runs, as even a refused text can leave the data set changed. An
    // unknown symbol throws in ruleOf() above and so leaves the last run valid.
    changed();
    if (acceptFieldText(rule, g_, port_, line.value).accepted) return;
    const std::vector<std::string> said(port_.said().begin() + static_cast<std::ptrdiff_t>(before),
                                        port_.said().end());
    throw InputRefused(line.symbol, line.value, said, acceptedValues(rule), rule.about.messageTellsLimit,
                       fileLine);
}

InputValue PairState::get(const std::string& symbol) const {
    const FieldRule& rule = ruleOf(symbol);
    const Lock lock(mutex_);
    // The order of the tests matters: commands are refused first, then fields without a number
    // give their text, and only then is the kind of the number chosen.
    if (rule.kind == FieldKind::Command)
        throw CommandRefused(symbol + " is a command: it is given 1 to press it and holds no value");
    if (!rule.value) return rule.text ? rule.text(g_) : std::string();
    const double value = rule.value(g_);
    // Flags and choices leave here with their own type, so that Python receives a bool or an int
    // and not a float.
    if (rule.kind == FieldKind::Check) return value != 0;
    if (rule.kind == FieldKind::Choice) return static_cast<long long>(value);
    // The value as --set takes it back: degrees for an angle, reals to the last bit.
    const std::string text = currentValue(rule, g_);
    double shown = 0;
    // Reading the text back reuses the unit conversion of currentValue(). from_chars ignores the
    // locale, so the decimal point is read the same everywhere.
    std::from_chars(text.data(), text.data() + text.size(), shown);
    return shown;
}

InputUnit PairState::unitOf(const std::string& symbol) {
    const FieldRule& rule = ruleOf(symbol);
    return {std::string(rule.about.unit), rule.kind == FieldKind::Edit};
}

void PairState::applyCase(const std::string& text) {
    std::string error;
    const auto lines = parseCase(text, error);
    // A text that cannot be parsed is refused as a whole, before the lock is taken and before any
    // input changes.
    if (!lines) throw InputRefused("", "", {error}, "", true);
    const Lock lock(mutex_);
    port_.begin(false);
    // The lines take effect one by one. If the fourth is refused, the values of the first three
    // stay entered and the later lines are not tried.
    for (const CaseLine& line : *lines)
        applyLine(line, line.line);
}

std::string PairState::caseText() const {
    const Lock lock(mutex_);
    // The qualification is needed: inside the class, the plain name would find this member
    // function instead of the one in gearcap.
    return gearcap::caseText(g_);
}

void PairState::enterSpectrum(const std::string& text) {
    const Lock lock(mutex_);
    port_.begin(false);
    std::string reason;
    const std::optional<SpectrumTable> table = readSpectrumTable(text, reason);
    // `reason` is filled by whichever of the two steps fails. The lines depend on the present data
    // set, so the lock must already be held here.
    const auto lines = table ? spectrumTableLines(*table, g_, reason) : std::nullopt;
    if (!lines) throw InputRefused("", "", {reason}, "", true);
    // A table refused halfway leaves the inputs as they were, not with the dialog half filled in.
    const GearPair before = g_;
    try {
        for (const CaseLine& line : *lines)
            applyLine(line, line.line);
    } catch (const InputRefused&) {
        g_ = before;
        throw;
    }
}

std::vector<InputDescription> PairState::describe() const {
    const Lock lock(mutex_);
    return describeInputs(g_);
}

void PairState::load(const std::string& path) {
    const Lock lock(mutex_);
    port_.begin(false);
    // Done before loading, because a load that fails may already have changed the data set.
    // dataFile_, in contrast, changes only after success.
    changed();
    if (!loadDataWithoutWindow(g_, port_, path)) throw FileFailure(joined(port_.said()), path);
    dataFile_ = path;
}

std::string PairState::save(const std::string& base) {
    const Lock lock(mutex_);
    port_.begin(false);
    // As Save data of the main window: the results report only with the results of the inputs.
    const SavedResults results = validRun_ ? SavedResults::Shown : SavedResults::None;
    if (!saveData(g_, port_, base, currentStamp(), results)) throw FileFailure(joined(port_.said()), base);
    dataFile_ = saveNames(base).dataFile.string();
    return dataFile_;
}

RunResults PairState::calculate(bool resume) {
    const Lock lock(mutex_);
    port_.begin(resume);
    const RunOutcome outcome = runCalculation(g_, port_);
    // Both signs are needed: the flag in the data set and an outcome other than Incomplete. Of the
    // remaining outcomes, only Results and Schematization count as a valid run.
    const bool valid = g_.calculationValid && outcome != RunOutcome::Incomplete;
    if (valid && (outcome == RunOutcome::Results || outcome == RunOutcome::Schematization)) {
        validRun_ = outcome;
        // The results get their own copy of the data set, so a later set() or calculate() on the
        // pair does not alter them.
        return RunResults(std::make_shared<const GearPair>(g_), outcome, port_.said());
    }
    // The failed run has worked on the same data set, so an earlier valid run no longer describes
    // what it holds.
    validRun_.reset();
    throw CalculationStop(outcome == RunOutcome::Incomplete ? "incomplete" : "stopped", port_.said(),
                          port_.dialog() ? std::string(dialogName(*port_.dialog())) : std::string(),
                          port_.focus());
}

void PairState::pdf(const std::string& path) {
    const Lock lock(mutex_);
    // Checked under the same lock that the report is written under, so no other thread can change
    // an input in between.
    requireValidRun("pdf()");
    port_.begin(false);
    std::ostringstream err;
    if (!writeReportPdf(modulePaintHelperPlaces(), printReport(g_, port_, {dataFile_, currentStamp()}), path,
                        err))
        throw FileFailure(withoutLineEnd(err.str()), path);
}

void PairState::courses(const std::string& path, const std::string& loadCase, const std::string& form) {
    // The arguments are checked before the lock and before the valid run, so a wrong path, form or
    // case is reported even when nothing has been calculated yet.
    if (!imageCommand(path))
        throw std::invalid_argument("courses() writes PNG (.png) or JPEG (.jpg, .jpeg), not \"" + path +
                                    "\"");
    const SpectrumForm drawn = spectrumForm(form);
    const std::optional<LoadCase> drawnCase = switchOfCode<LoadCase>(loadCase);
    // An empty name is allowed and leaves the decisive case as it is; any other name must be a
    // known code.
    if (!loadCase.empty() && !drawnCase)
        throw std::invalid_argument("the case is PO, PD, KO or KD, not \"" + loadCase + "\"");
    const Lock lock(mutex_);
    requireValidRun("courses()");
    port_.begin(false);
    // As the courses window opens on "Draw results": the case chosen stays the decisive one.
    if (drawnCase) g_.decisiveCase = *drawnCase;
    // A run that ended in Schematization skips this step and prepares only the course.
    if (validRun_ == RunOutcome::Results) prepareDrawResults(g_, port_);
    prepareCourse(g_, port_);
    std::ostringstream err;
    if (!writeCoursesImage(modulePaintHelperPlaces(), g_, drawn, path, err))
        throw FileFailure(withoutLineEnd(err.str()), path);
}

std::shared_ptr<const GearPair> PairState::snapshot() const {
    const Lock lock(mutex_);
    // The copy is made under the lock, and the caller can then read it for as long as it likes
    // without one.
    return std::make_shared<const GearPair>(g_);
}

// Reads validRun_ without locking, so the caller must hold mutex_.
void PairState::requireValidRun(std::string_view what) const {
    if (!validRun_)
        throw CommandRefused(std::string(what) +
                             " needs a valid calculation of the present inputs: call calculate() first");
}

} // namespace gearcap::python
