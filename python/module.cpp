// gearcap._gearcap: the compiled part of the Python package. It converts between Python and the
// core and calls the same field rules, run and file functions as gearcap-cli; the exceptions carry
// the core's own messages.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <type_traits>

#include "base/field_scalars.h"
#include "pair_state.h"
#include "script_errors.h"
#include "study_binding.h"

namespace py = pybind11;

namespace gearcap::python {

namespace {

// Raises the exception class `name` of gearcap._errors, made with `args`.
template <class... Args> void raise(const char* name, Args&&... args) {
    // The exception classes are defined in Python, so they are looked up by name when an error is
    // raised; Python keeps imported modules, so a repeated import only finds the loaded one.
    const py::object type = py::module_::import("gearcap._errors").attr(name);
    const py::object error = type(std::forward<Args>(args)...);
    // PyErr_SetObject takes its own references, so `type` and `error` may release theirs on
    // return. The error stays pending in the interpreter, which is how a pybind11 translator hands
    // it over.
    PyErr_SetObject(type.ptr(), error.ptr());
}

// Rethrows the exception to find its type. One that no handler here names leaves the function
// again, and pybind11 offers it to the next translator; so the std::invalid_argument thrown in
// this module reaches Python as ValueError.
void translateErrors(std::exception_ptr thrown) {
    try {
        if (thrown) std::rethrow_exception(thrown);
    } catch (const InputRefused& e) {
        // The arguments are positional: their order is that of the constructor of InputError in
        // gearcap._errors, and both must change together. The same holds for the other classes
        // raised below.
        raise("InputError", e.symbol, e.value, e.messages, e.accepts, e.messageTellsLimit, e.line);
    } catch (const CalculationStop& e) {
        raise("CalculationStopped", e.state, e.messages, e.dialog, e.field);
    } catch (const FileFailure& e) {
        raise("FileError", std::string(e.what()), e.path);
    } catch (const CommandRefused& e) {
        raise("Error", std::string(e.what()));
    }
}

// A text of the data set as Python text: bytes that are no UTF-8 (a data file's Windows-1252) are
// kept as surrogates, so that the state of a pair restores them unchanged.
py::object text(const std::string& value) {
    // The error handler turns each undecodable byte into one code point, U+DC00 plus the byte: the
    // byte 0xB0 standing alone becomes U+DCB0. reinterpret_steal takes over the new reference that
    // the call returns.
    return py::reinterpret_steal<py::object>(
        PyUnicode_DecodeUTF8(value.data(), static_cast<Py_ssize_t>(value.size()), "surrogateescape"));
}

// The inverse of text(): the surrogates become their single bytes again, so U+DCB0 gives back
// 0xB0.
std::string bytesOf(py::handle value) {
    const py::object bytes =
        py::reinterpret_steal<py::object>(PyUnicode_AsEncodedString(value.ptr(), "utf-8", "surrogateescape"));
    // A null result means that Python has already set an error, for example for a value that is no
    // str; error_already_set carries that error on unchanged.
    if (!bytes) throw py::error_already_set();
    return bytes.cast<std::string>();
}

// Every field of the data set by its listing symbol: reals as floats, flags as bools, whole numbers
// as ints, texts as stored.
py::dict fieldsOf(const GearPair& g) {
    py::dict fields;
    GearPair::fields(g, [&](std::string_view symbol, const auto& value) {
        // A field may hold several values, one for each gear or level; each single value gets an
        // entry of its own. restore() must build the same symbols, or it will not find the entries
        // again.
        forEachScalar(std::string(symbol), value, [&](const std::string& each, const auto& scalar) {
            using Scalar = std::decay_t<decltype(scalar)>;
            // A std::string needs its own branch: pybind11's own conversion decodes strict UTF-8
            // and would throw on a Windows-1252 byte.
            if constexpr (std::is_same_v<Scalar, std::string>)
                fields[each.c_str()] = text(scalar);
            else
                fields[each.c_str()] = scalar;
        });
    });
    return fields;
}

// Sets `value`, a field of the data set or one of its single values, from the one or more values
// that fieldsOf gave under its listing symbols.
template <class T> void restore(const std::string& symbol, T& value, const py::dict& fields) {
    // The type of the field picks the branch at compile time. A single value is read from `fields`
    // directly; levels and pairs of gear values call restore() again for each element with that
    // element's symbol, until a single value is reached.
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_enum_v<T>) {
        const char* key = symbol.c_str();
        // A missing entry is an error and not a default, so that an incomplete state cannot pass
        // as a whole data set.
        if (!fields.contains(key)) throw std::invalid_argument("the state of the pair lacks " + symbol);
        if constexpr (std::is_same_v<T, std::string>) {
            value = bytesOf(fields[key]);
        } else if constexpr (std::is_enum_v<T>) {
            // A method switch by its code, a number or a text.
            using Code = std::conditional_t<std::is_integral_v<decltype(switchCode(T{}))>, int, std::string>;
            // The type that switchCode returns for this enum decides whether the entry is read as
            // an int or as a text. A code that belongs to no enumerator gives an empty optional
            // and is refused below.
            const std::optional<T> chosen = switchOfCode<T>(fields[key].cast<Code>());
            if (!chosen) throw std::invalid_argument("the state of the pair has no such " + symbol);
            value = *chosen;
        } else {
            value = fields[key].cast<T>();
        }
    } else if constexpr (IsLevels<T>::value) {
        // Levels count from 1 up to and including kMaxLevels, and all of them are required,
        // however many the spectrum uses.
        for (int index = 1; index <= kMaxLevels; ++index)
            restore(levelSymbol(symbol, index), value[index], fields);
    } else {
        // A type that is neither a single value nor levels is taken as a value for each gear,
        // indexed 1 and 2.
        for (int gear : {1, 2})
            restore(gearSymbol(symbol, gear), value[gear], fields);
    }
}

// The data set whose every field `fields` holds, as fieldsOf gave them; a value derived from others
// (the haibach flag of the spectrum method) follows from those.
GearPair dataSetOf(const py::dict& fields) {
    GearPair g;
    GearPair::fields(g, [&](std::string_view symbol, auto&& value) {
        using Field = std::remove_reference_t<decltype(value)>;
        // Only a field passed as a modifiable reference can be set. A derived value arrives as a
        // temporary or as const and is skipped; without this test restore() would be instantiated
        // for something it cannot assign to.
        if constexpr (std::is_lvalue_reference_v<decltype(value)> && !std::is_const_v<Field>)
            restore(std::string(symbol), value, fields);
    });
    return g;
}

// Release gives up the interpreter's lock during the C++ call, after the arguments are converted
// and before the result is. A function bound with it must not touch Python objects; the lambdas
// that build or read such objects therefore go without it.
void bindPairState(py::module_& m) {
    using Release = py::call_guard<py::gil_scoped_release>;
    py::class_<PairState>(m, "PairState")
        .def(py::init<>(), Release())
        .def_static("from_fields",
                    [](const py::dict& fields) { return std::make_unique<PairState>(dataSetOf(fields)); })
        .def("copy", [](const PairState& self) { return std::make_unique<PairState>(*self.snapshot()); })
        .def("set", &PairState::set, Release())
        .def("get", &PairState::get)
        .def_static("unit_of",
                    [](const std::string& symbol) {
                        // A static lookup that needs no pair. An unknown symbol throws
                        // InputRefused, which arrives in Python as InputError.
                        const InputUnit unit = PairState::unitOf(symbol);
                        return py::make_tuple(unit.unit, unit.edit);
                    })
        .def("apply_case", &PairState::applyCase, Release())
        .def("case_text", &PairState::caseText, Release())
        .def("enter_spectrum", &PairState::enterSpectrum, Release())
        .def("describe",
             [](const PairState& self) {
                 // describe() returns its own list, so the pair's mutex is already free while the
                 // rows are built. The rows are plain tuples, and the order of their members is
                 // part of the interface to Python.
                 py::list rows;
                 for (const InputDescription& input : self.describe())
                     rows.append(py::make_tuple(input.symbol, std::string(input.unit), input.accepts,
                                                input.shown, std::string(input.dialog)));
                 return rows;
             })
        .def("load", &PairState::load, Release())
        .def("save", &PairState::save, Release())
        .def("calculate", &PairState::calculate, Release())
        .def("pdf", &PairState::pdf, Release())
        .def("courses", &PairState::courses, Release())
        .def("fields", [](const PairState& self) { return fieldsOf(*self.snapshot()); });
}

void bindResults(py::module_& m) {
    // No constructor is bound, so Python code cannot make a Results itself; it receives one from a
    // call such as calculate().
    py::class_<RunResults>(m, "Results",
                           "The results of one Calculation; each result is an attribute (r.SF1).")
        .def("__getattr__",
             [](const RunResults& self, const std::string& symbol) {
                 // Python calls __getattr__ only after the normal lookup has failed. A result
                 // whose symbol equals a property or method bound here, such as "state", is
                 // therefore reachable by r["state"] but not by r.state.
                 const std::optional<double> value = self.value(symbol);
                 // It has to be AttributeError: hasattr() and getattr() with a default rely on it.
                 // Access by index raises KeyError for the same case.
                 if (!value) throw py::attribute_error("the results have no \"" + symbol + "\"");
                 return *value;
             })
        .def("__getitem__",
             [](const RunResults& self, const std::string& symbol) {
                 const std::optional<double> value = self.value(symbol);
                 if (!value) throw py::key_error(symbol);
                 return *value;
             })
        .def("__contains__",
             [](const RunResults& self, const std::string& symbol) { return self.value(symbol).has_value(); })
        .def("__dir__",
             [](const RunResults& self) {
                 // This replaces the default listing, so a property or method added to the class
                 // shows up in dir() only when its name is added to the list below too.
                 py::list names;
                 for (const std::string& symbol : self.symbols())
                     names.append(symbol);
                 for (const char* name : {"state", "symbols", "units", "shown", "red", "validity", "messages",
                                          "to_dict", "to_series"})
                     names.append(name);
                 return names;
             })
        .def_property_readonly("state", [](const RunResults& self) { return std::string(self.state()); })
        .def_property_readonly("symbols", &RunResults::symbols)
        .def_property_readonly("units",
                               [](const RunResults& self) {
                                   py::dict units;
                                   for (const std::string& symbol : self.symbols())
                                       units[symbol.c_str()] = self.unit(symbol);
                                   return units;
                               })
        .def_property_readonly("shown",
                               [](const RunResults& self) {
                                   // A symbol without a shown text is left out, so this dict may
                                   // have fewer keys than `symbols`.
                                   py::dict shown;
                                   for (const std::string& symbol : self.symbols())
                                       if (auto each = self.shown(symbol)) shown[symbol.c_str()] = *each;
                                   return shown;
                               })
        .def_property_readonly("red",
                               [](const RunResults& self) {
                                   py::list red;
                                   for (const std::string& symbol : self.symbols())
                                       if (self.red(symbol)) red.append(symbol);
                                   return red;
                               })
        .def_property_readonly("validity", &RunResults::validity)
        .def_property_readonly("messages", &RunResults::messages)
        .def(
            "to_dict",
            [](const RunResults& self, bool units) {
                py::dict values;
                const std::vector<std::string> symbols = self.symbols();
                // The two lists belong together by position: numbers[k] is the value of
                // symbols[k].
                const std::vector<double> numbers = self.values();
                for (std::size_t k = 0; k < symbols.size(); ++k) {
                    if (units)
                        values[symbols[k].c_str()] = py::make_tuple(numbers[k], self.unit(symbols[k]));
                    else
                        values[symbols[k].c_str()] = numbers[k];
                }
                return values;
            },
            py::arg("units") = false)
        .def(
            "to_series",
            [](const RunResults& self, bool units) {
                const std::vector<std::string> symbols = self.symbols();
                py::list index;
                py::dict unitOf;
                for (const std::string& symbol : symbols) {
                    // The label gets the unit only when asked for and when there is a real one: a
                    // symbol x in mm becomes "x [mm]", while an empty unit or "-" leaves "x".
                    // unitOf keeps the unit as it is in either case.
                    const std::string unit = self.unit(symbol);
                    unitOf[symbol.c_str()] = unit;
                    index.append(units && !unit.empty() && unit != "-" ? symbol + " [" + unit + "]" : symbol);
                }
                // pandas is imported here, so only callers of to_series() need it installed. The
                // fixed dtype keeps the series numeric even without any values.
                const py::object series = py::module_::import("pandas").attr("Series")(
                    self.values(), py::arg("index") = index, py::arg("dtype") = "float64");
                // The keys are the bare symbols, also when the index labels carry units.
                series.attr("attrs")["units"] = unitOf;
                return series;
            },
            py::arg("units") = false)
        .def("__repr__", [](const RunResults& self) {
            // Symbols without a shown text are skipped. With only SF1 shown as 1.52, the text ends
            // in " SF1=1.52>" after the state.
            std::string text = "<gearcap.Results " + std::string(self.state());
            for (const char* symbol : {"SF1", "SF2", "SH1", "SH2"})
                if (auto shown = self.shown(symbol)) text += std::string(" ") + symbol + "=" + *shown;
            return text + ">";
        });
}

} // namespace

} // namespace gearcap::python

// The name given here must equal the file name of the extension module, since Python derives the
// init function it looks for from that name.
PYBIND11_MODULE(_gearcap, m) {
    m.doc() =
        "The compiled core of the gearcap package: load capacity of cylindrical gear pairs by ISO 6336.";
    // pybind11 tries the translator registered last first, so this one sees an exception before
    // the built-in translation of standard exceptions does.
    py::register_exception_translator(&gearcap::python::translateErrors);
    // calculate() returns a RunResults, which is bound only by the next call. That works because
    // pybind11 looks up the Python class of a result when the function is called.
    gearcap::python::bindPairState(m);
    gearcap::python::bindResults(m);
    gearcap::python::bindStudy(m);
}
