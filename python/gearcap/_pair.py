"""gearcap.Pair: one cylindrical gear pair, its inputs set through the rules of the program's dialogs."""

import io
import os
import warnings

from . import _gearcap
from ._errors import MessageWarning
from ._values import value_text

_DESCRIPTION_COLUMNS = ["symbol", "unit", "accepts", "value", "dialog"]


class Pair:
    """A gear pair, starting from the program's defaults.

    Pair(z1=20, z2=40, mn=4, Beta=15) gives the inputs in order, as gearcap-cli --set does; a
    symbol that is no Python name goes through pair["RofP1*"] = 0.38 or pair.set("RofP1*", 0.38).
    Plain numbers are in the field's unit (angles in degrees), a pint quantity is converted to it.
    """

    __slots__ = ("_state",)

    def __init__(self, **values):
        self._state = _gearcap.PairState()
        self.set(**values)

    @classmethod
    def _of(cls, state):
        pair = cls.__new__(cls)
        pair._state = state
        return pair

    # Inputs

    def set(self, symbol=None, value=None, /, **values):
        """Accepts each value into its field through the field's rule, in the order given; a refused
        one raises InputError with the rule's message. What a rule says of an accepted value is
        issued as a MessageWarning."""
        if symbol is not None:
            self._set(symbol, value)
        for each, given in values.items():
            self._set(each, given)
        return self

    def __setitem__(self, symbol, value):
        self._set(symbol, value)

    def __getitem__(self, symbol):
        """The field's value as --set takes it: a number in its unit, a flag, a choice's number."""
        return self._state.get(symbol)

    def _set(self, symbol, value):
        for message in self._state.set(symbol, value_text(symbol, value, _gearcap.PairState.unit_of)):
            warnings.warn(f"{symbol}: {message}", MessageWarning, stacklevel=3)

    def describe_inputs(self):
        """Every input with its unit, accepted values, current value and dialog, as a DataFrame."""
        import pandas

        return pandas.DataFrame(self._state.describe(), columns=_DESCRIPTION_COLUMNS)

    def spectrum(self, table):
        """Enters a load spectrum into the spectrum dialog and presses its O&k, as gearcap-cli
        --spectrum does: a pandas DataFrame, or a list of rows (mappings) with the columns
        "torque [N·m]" or "force [N]", "cycles", "cumulative cycles" or "hours", and optionally
        "speed [rev/min]". A refused cell raises InputError naming its line (1 is the header)."""
        self._state.enter_spectrum(_table_text(table))
        return self

    # Files and cases

    @classmethod
    def load(cls, path):
        """A pair read from a data file (.PEV) as Load data reads it."""
        path = os.fspath(path)
        # The loading message tells nothing of the cause; opening the file tells the system's.
        with open(path, "rb"):
            pass
        pair = cls()
        pair._state.load(path)
        return pair

    def save(self, base):
        """Writes BASE.VST and BASE.PEV as Save data does, and BASE.VYS with the results of a valid
        calculate() of the present inputs (an earlier BASE.VYS goes otherwise); returns the data
        file's path."""
        return self._state.save(os.fspath(base))

    def case(self):
        """The inputs as a case: the SYMBOL=VALUE lines of gearcap-cli --inputs."""
        return self._state.case_text()

    @classmethod
    def from_case(cls, text):
        """A pair from the program start with the lines of a case applied in order."""
        pair = cls()
        pair._state.apply_case(text)
        return pair

    # Calculation

    def calculate(self, resume=False):
        """The Calculation command: a Results object, or CalculationStopped with the message and the
        dialog it points to. `resume` answers the Resume/New entry question of the rim checks."""
        return self._state.calculate(resume)

    def dump(self):
        """Every field of the data set, as gearcap-cli --dump lists them (angles in radians)."""
        return self._state.fields()

    def pdf(self, path):
        """The printed report of the last valid calculation as a PDF file (the painting helper
        gearcap-paint lays it out)."""
        self._state.pdf(os.fspath(path))

    def courses(self, path, case=None, form="cumulative"):
        """The courses window of the last valid calculation as a PNG or JPEG file; case is PO, PD,
        KO or KD (default: the decisive case), form class, cumulative or both."""
        self._state.courses(os.fspath(path), case or "", form)

    # Copies

    def copy(self):
        return Pair._of(self._state.copy())

    __copy__ = copy

    def __deepcopy__(self, memo):
        return self.copy()

    def __reduce__(self):
        return (_restore, (self._state.fields(),))

    def __repr__(self):
        lines = [line for line in self.case().splitlines() if line and not line.startswith("#")]
        return "<gearcap.Pair " + (" ".join(lines) if lines else "(defaults)") + ">"


def _restore(fields):
    return Pair._of(_gearcap.PairState.from_fields(fields))


def describe_inputs():
    """Every input of the program start with its unit, accepted values, value and dialog."""
    return Pair().describe_inputs()


def _table_text(table):
    """A spectrum table as the text of a --spectrum file."""
    if hasattr(table, "to_dict") and hasattr(table, "columns"):
        columns = [str(column) for column in table.columns]
        rows = table.itertuples(index=False, name=None)
    else:
        table = list(table)
        columns = list(table[0].keys()) if table else []
        rows = ([row[column] for column in columns] for row in table)
    units = [_column_unit(column) for column in columns]
    out = io.StringIO()
    out.write(",".join(columns) + "\n")
    for row in rows:
        out.write(",".join(value_text(column, cell, lambda _, unit=unit: (unit, True))
                           for column, unit, cell in zip(columns, units, row)) + "\n")
    return out.getvalue()


def _column_unit(column):
    """The unit of a spectrum table's column, in which a pint quantity of its cells is given."""
    if "[" in column and column.endswith("]"):
        return column[column.index("[") + 1:-1].strip()
    return "h" if column.strip() == "hours" else ""
