"""gearcap.study: the variants of a pair, computed on the study's threads, as a pandas DataFrame."""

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
    import numpy
    import pandas

    raw = _gearcap.run_study(pair._state, _variations(vary), _requirement(require), jobs or 0,
                             None if slice is None else tuple(slice), resume)
    names = raw["names"]
    columns = [None] * len(names)
    numbers = raw["numbers"]
    for position, column in enumerate(raw["numeric_columns"]):
        columns[column] = numbers[:, position]
    columns[0] = raw["variant"]
    columns[names.index("state")] = pandas.Categorical.from_codes(raw["state"], _gearcap.STUDY_STATES)
    columns[names.index("message")] = pandas.Categorical.from_codes(raw["message"], raw["message_texts"])
    if raw["passes"] is not None:
        columns[-1] = raw["passes"].astype(numpy.bool_)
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
