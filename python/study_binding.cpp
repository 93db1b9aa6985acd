// gearcap.study and gearcap.size: the variants or candidates of a pair run on the study threads with
// the interpreter's lock released; the rows come back as numpy columns, from which the package
// makes the DataFrame.
#include "study_binding.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <stdexcept>

#include "pair_state.h"
#include "script_errors.h"
#include "study/sizing_objectives.h"
#include "study/sizing_space.h"
#include "study/variation.h"
#include "study_columns_sink.h"

namespace py = pybind11;

namespace gearcap::python {

namespace {

// A numpy array that owns the vector's memory.
template <class T> py::array_t<T> arrayOf(std::vector<T>&& values, std::vector<py::ssize_t> shape) {
    // The vector moves to the heap and the capsule becomes the base object of the array. Numpy
    // then reads the elements in place, and the vector is deleted when the last holder of the
    // capsule goes; without a base object pybind11 would copy the data. The shape has to multiply
    // out to the size of the vector.
    auto* owned = new std::vector<T>(std::move(values));
    const py::capsule free(owned, [](void* held) { delete static_cast<std::vector<T>*>(held); });
    return py::array_t<T>(shape, owned->data(), free);
}

// One variation: the texts of its values, or the text of gearcap-cli's --vary after the "=".
Variation variationFrom(const std::string& symbol, const py::object& values) {
    // A str takes the syntax of the command line: "mn" with "2:4:1" is parsed as "mn=2:4:1".
    // Anything else has to be a sequence of texts, taken value by value.
    auto made = py::isinstance<py::str>(values)
                    ? parseVariation(symbol + "=" + values.cast<std::string>())
                    : variationOf(symbol, values.cast<std::vector<std::string>>());
    if (auto* error = std::get_if<std::string>(&made))
        throw InputRefused(symbol, "", {"vary: " + *error}, "", true);
    return std::get<Variation>(std::move(made));
}

Requirement requirementFrom(const py::object& text, const GearPair& base) {
    // None gives the empty requirement as it is; the design minimums are filled in for a given
    // text alone.
    if (text.is_none()) return {};
    auto parsed = parseRequirement(text.cast<std::string>());
    if (auto* error = std::get_if<std::string>(&parsed)) throw std::invalid_argument("require: " + *error);
    // What the requirement leaves unnamed is required as the design requires it.
    return withDesignMinimums(std::get<Requirement>(parsed), base);
}

Slice sliceFrom(const py::object& given) {
    if (given.is_none()) return {};
    // The two numbers go through the text form of --slice, (2, 8) becoming "2/8", so that
    // parseSlice alone decides which parts are accepted.
    const auto [part, parts] = given.cast<std::pair<long long, long long>>();
    auto parsed = parseSlice(std::to_string(part) + "/" + std::to_string(parts));
    if (auto* error = std::get_if<std::string>(&parsed)) throw std::invalid_argument("slice: " + *error);
    return std::get<Slice>(parsed);
}

// The columns a run gives, with the interpreter's lock released while it runs; Ctrl-C in the
// interpreter's main thread stops it with the rows done, and raises KeyboardInterrupt.
template <class Run> py::dict tableOf(Run&& runIt) {
    bool stopped = false;
    StudyColumns columns;
    {
        // Other Python threads go on while the run works, so runIt may touch no Python object
        // without taking the lock back. The block has to end before the dict is built, as that
        // needs the lock again.
        const py::gil_scoped_release release;
        const std::function<bool()> interrupted = [] {
            // Called from inside the run, hence the lock is taken for the length of the check.
            // PyErr_CheckSignals runs the pending signal handlers and leaves an exception they
            // raise set in this thread, where the throw after the run picks it up.
            const py::gil_scoped_acquire acquire;
            return PyErr_CheckSignals() != 0;
        };
        columns = runIt(interrupted, stopped);
    }
    // Takes over the exception that the check left pending; the columns collected so far are
    // dropped here.
    if (stopped) throw py::error_already_set();

    // Read before variants is moved into its array below. The numbers lie row after row, so 3 rows
    // of 10 numeric columns are 30 doubles shown as an array of shape (3, 10).
    const auto rows = static_cast<py::ssize_t>(columns.variants.size());
    const auto width = static_cast<py::ssize_t>(columns.numericColumn.size());
    py::dict out;
    out["names"] = columns.names;
    out["numeric_columns"] = columns.numericColumn;
    out["numbers"] = arrayOf(std::move(columns.numbers), {rows, width});
    out["variant"] = arrayOf(std::move(columns.variants), {rows});
    out["state"] = arrayOf(std::move(columns.states), {rows});
    py::list texts;
    // One tuple for a text column: its place in the names, a code for each row, and the texts that
    // the codes index, so that code 2 stands for the third text.
    for (TextColumn& column : columns.textColumns)
        texts.append(py::make_tuple(column.column, arrayOf(std::move(column.codes), {rows}), column.texts));
    out["texts"] = texts;
    out["passes"] =
        columns.passesColumn ? py::object(arrayOf(std::move(columns.passes), {rows})) : py::none();
    return out;
}

py::dict runStudyOf(const PairState& pair, const py::list& variations, const py::object& require, int jobs,
                    const py::object& slice, bool resume) {
    // 0 passes, as runStudy takes it for every thread of the machine.
    if (jobs < 0) throw std::invalid_argument("jobs: a whole number of threads from 1, or None");
    // The shared pointer keeps the base data alive through the run, whatever other Python threads
    // do with the pair while the lock is released.
    const std::shared_ptr<const GearPair> base = pair.snapshot();
    StudyPlan plan;
    for (const py::handle& each : variations) {
        const auto [symbol, values] = each.cast<std::pair<std::string, py::object>>();
        plan.variations.push_back(variationFrom(symbol, values));
    }
    // Has to stand before the run: runStudy dereferences the same count without asking whether
    // there is one.
    if (!variantCount(plan))
        throw std::invalid_argument("vary gives more than " + std::to_string(kMaxVariants) + " variants");
    const Requirement requirement = requirementFrom(require, *base);
    const Slice part = sliceFrom(slice);
    // Capturing by reference holds because tableOf calls the lambda before it returns.
    return tableOf([&](const std::function<bool()>& interrupted, bool& stopped) {
        return runStudy(*base, plan, requirement, part, jobs, resume, interrupted, stopped);
    });
}

// The ranges of a sizing: the defaults, and for each (symbol, values) of `ranges` its values as a
// study's variation takes them.
SizingRanges rangesFrom(const py::list& ranges) {
    SizingRanges sized = defaultSizingRanges();
    for (const py::handle& each : ranges) {
        const auto [symbol, values] = each.cast<std::pair<std::string, py::object>>();
        std::vector<std::string> texts;
        if (py::isinstance<py::str>(values)) {
            auto parsed = parseValueList(symbol + "=" + values.cast<std::string>());
            if (auto* error = std::get_if<std::string>(&parsed))
                throw InputRefused(symbol, "", {"vary: " + *error}, "", true);
            texts = std::move(std::get<ValueList>(parsed).values);
        } else {
            texts = values.cast<std::vector<std::string>>();
        }
        // The symbol is judged here, after its values were read, so a bad value list is told
        // before an unknown symbol.
        if (!setSizingRange(sized, symbol, std::move(texts)))
            throw std::invalid_argument("vary: a sizing varies mn, z1, Beta and bd, not " + symbol);
    }
    return sized;
}

py::dict runSizingOf(const PairState& pair, double u, double tolerance, bool hunting, double shiftSum,
                     const std::string& split, const py::object& aw, const py::list& ranges,
                     const py::object& require, bool pareto, int jobs, bool resume) {
    if (jobs < 0) throw std::invalid_argument("jobs: a whole number of threads from 1, or None");
    const std::shared_ptr<const GearPair> base = pair.snapshot();
    if (internalGearing(*base)) throw std::invalid_argument("size: sizes external gearing only");
    SizingPlan plan;
    plan.ratio = u;
    plan.tolerance = tolerance;
    plan.hunting = hunting;
    plan.shiftSum = shiftSum;
    const std::optional<ShiftSplit> rule = parseShiftSplit(split);
    if (!rule) throw std::invalid_argument("split: sliding, bending or none, not " + split);
    plan.split = *rule;
    // A pair whose centre distance is given keeps it, as gearcap-cli --size does.
    if (!aw.is_none())
        plan.centreDistance = aw.cast<double>();
    else if (base->awGiven)
        plan.centreDistance = base->aw;
    plan.ranges = rangesFrom(ranges);
    // The plan is complete at this point. It is checked before a SizingSpace is built from it, and
    // the space is asked whether its candidates can be counted before anything runs.
    if (const std::optional<std::string> error = sizingPlanError(plan))
        throw std::invalid_argument("size: " + *error);
    if (!SizingSpace(plan).countable())
        throw std::invalid_argument("size: more than " + std::to_string(kMaxVariants) + " candidates");
    Requirement given;
    // The text is not filled up with withDesignMinimums as in a study; sizingRequirement takes it,
    // or the empty requirement for None, and gives runSizing a required value for every factor.
    if (!require.is_none()) {
        auto parsed = parseRequirement(require.cast<std::string>());
        if (auto* error = std::get_if<std::string>(&parsed))
            throw std::invalid_argument("require: " + *error);
        given = std::get<Requirement>(parsed);
    }
    const Requirement required = sizingRequirement(given, *base);
    return tableOf([&](const std::function<bool()>& interrupted, bool& stopped) {
        return runSizing(*base, plan, required, pareto, jobs, resume, interrupted, stopped);
    });
}

} // namespace

void bindStudy(py::module_& m) {
    m.def("run_study", &runStudyOf, py::arg("pair"), py::arg("variations"), py::arg("require"),
          py::arg("jobs"), py::arg("slice"), py::arg("resume"));
    m.def("run_sizing", &runSizingOf, py::arg("pair"), py::arg("u"), py::arg("tolerance"), py::arg("hunting"),
          py::arg("shift_sum"), py::arg("split"), py::arg("aw"), py::arg("ranges"), py::arg("require"),
          py::arg("pareto"), py::arg("jobs"), py::arg("resume"));
    py::list states;
    // A code in the state column is the numeric value of its VariantState, so this order has to
    // follow the enumerators for the code to find its text.
    for (VariantState state : {VariantState::Valid, VariantState::Stopped, VariantState::Refused})
        states.append(std::string(stateText(state)));
    m.attr("STUDY_STATES") = states;
}

} // namespace gearcap::python
