"""gearcap.study and gearcap.size: the variants of a pair, or the candidates of a sizing, computed on the
study's threads, as a pandas DataFrame."""

from . import _gearcap
from ._values import value_text


def study(pair, vary, require=None, jobs=None, slice=None, resume=False):
    """Every combination of the values of `vary` (the last input changes fastest), each applied to a
    copy of `pair` through the field rules as gearcap-cli --vary does, returned as a DataFrame with
    the columns of its CSV table: variant, the varied inputs, state (a category of valid, stopped,
    refused), message, the results and, with `require`, passes.

    vary: {symbol: values}, values an iterable of numbers, quantities or texts, or a text as --vary
    takes it after "=" ("17:26:1", "3,4,5"). require: {"SF": 1.4, "SH": 1.2} or "SF=1.4,SH=1.2"; the
    factors it does not name are required as the pair's SFmin and SHmin say. jobs: the threads
    (None: every thread of the machine). slice=(k, n): only the k-th of n equal parts, as --slice.
    Numbers are floats; empty cells, and safety factors the window shows as "----", are NaN.
    """
    raw = _gearcap.run_study(pair._state, _variations(vary), _requirement(require), jobs or 0,
                             None if slice is None else tuple(slice), resume)
    return _frame(raw)


def size(pair, u, tolerance=0.02, hunting=False, shift_sum=0, split="sliding", aw=None, vary=None, require=None,
         pareto=False, jobs=None, resume=False):
    """The pairs of gear ratio `u` that carry the duty of `pair` (its load, speed, life, materials and
    factors), as gearcap-cli --size gives them: a DataFrame with its CSV's columns, the lightest first.

    The candidates are every module, pinion teeth count, helix angle and face width ratio bd = b / d1
    of `vary` ({"mn": ..., "z1": ..., "Beta": ..., "bd": ...} as gearcap.study takes values; by default
    the first choice modules of ISO 54 from 1 to 25 mm, z1 17 to 40, Beta 0, bd 0.5 to 1.2 by 0.1),
    each with every whole z2 within `tolerance` of u z1 (only those without a common factor with
    `hunting`). aw: a fixed centre distance in mm (or a quantity), from which the shift sum follows;
    otherwise that of the pair when it has one given, else free with the shift sum `shift_sum`.
    split: "sliding" (equal specific sliding at the tips), "bending" (SF1 = SF2) or "none" (all on
    the pinion). require: as in gearcap.study, the factors it does not name required as the pair's
    SFmin and SHmin say. pareto: only the candidates no other beats at once on mass, aw and margin.
    The column case holds the inputs that give a candidate on `pair`: Pair.from_case(pair.case() +
    case) with its items one a line is the candidate.
    """
    ranges = _variations(vary or {})
    if aw is not None:
        aw = float(value_text("aw", aw, _gearcap.PairState.unit_of))
    raw = _gearcap.run_sizing(pair._state, float(u), float(tolerance), bool(hunting), float(shift_sum), split, aw,
                              ranges, _requirement(require), bool(pareto), jobs or 0, resume)
    frame = _frame(raw)
    frame["case"] = frame["case"].astype(object)
    return frame


def _frame(raw):
    """The DataFrame of the columns of a run: numbers as floats, the state and the texts as categories,
    passes as booleans."""
    import numpy
    import pandas

    names = raw["names"]
    columns = [None] * len(names)
    numbers = raw["numbers"]
    for position, column in enumerate(raw["numeric_columns"]):
        columns[column] = numbers[:, position]
    columns[0] = raw["variant"]
    columns[names.index("state")] = pandas.Categorical.from_codes(raw["state"], _gearcap.STUDY_STATES)
    for column, codes, texts in raw["texts"]:
        columns[column] = pandas.Categorical.from_codes(codes, texts)
    if raw["passes"] is not None:
        columns[names.index("passes")] = raw["passes"].astype(numpy.bool_)
    frame = pandas.DataFrame(dict(enumerate(columns)), copy=False)
    frame.columns = names
    return frame


def _variations(vary):
    variations = []
    for symbol, values in vary.items():
        if not isinstance(values, str):
            unit_of = _gearcap.PairState.unit_of
            values = [value_text(symbol, value, unit_of) for value in values]
        variations.append((symbol, values))
    return variations


def _requirement(require):
    if require is None or isinstance(require, str):
        return require
    return ",".join(f"{factor}={value_text(factor, minimum, None)}" for factor, minimum in require.items())
