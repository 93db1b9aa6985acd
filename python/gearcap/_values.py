"""Values from Python as the texts that the field rules take, the form gearcap-cli --set gives them."""

import numbers

from ._errors import InputError

# The units of the field tables as pint reads them; a unit that depends on the state of the data set
# ("N·m, N or a ratio") is none of these, and such a field takes plain numbers only.
_PINT_UNITS = {
    "": "dimensionless",
    "cycles": "dimensionless",
    "mm": "mm",
    "µm": "micrometer",
    "°": "degree",
    "N": "newton",
    "N·m": "newton * meter",
    "MPa": "megapascal",
    "kW": "kilowatt",
    "rev/min": "revolution / minute",
    "h": "hour",
    "kg/m³": "kilogram / meter ** 3",
    "kg·mm²": "kilogram * millimeter ** 2",
    "mm²/s": "millimeter ** 2 / second",
    "N/(mm·µm)": "newton / (millimeter * micrometer)",
}


def _is_quantity(value):
    return hasattr(value, "magnitude") and hasattr(value, "units") and hasattr(value, "to")


def _magnitude_in_field_unit(symbol, value, unit):
    pint_unit = _PINT_UNITS.get(unit)
    if pint_unit is None:
        raise InputError(symbol, str(value), [f"{symbol} takes a plain number in its present unit ({unit}), "
                                              "not a quantity"])
    try:
        return value.to(pint_unit).magnitude
    except Exception as error:  # pint's DimensionalityError, or a unit of another registry
        shown = unit or "a number without unit"
        raise InputError(symbol, str(value), [f"{value} is not a quantity of {shown}: {error}"]) from None


def value_text(symbol, value, unit_of):
    """The text that the rule of `symbol` takes for `value`: flags as 1 or 0, whole numbers as they
    are, reals to the last bit, a pint quantity converted to the field's unit; a text as typed."""
    if _is_quantity(value):
        unit, _ = unit_of(symbol)
        value = _magnitude_in_field_unit(symbol, value, unit)
    if isinstance(value, str):
        return value
    if isinstance(value, bool) or type(value).__name__ == "bool_":
        return "1" if value else "0"
    if isinstance(value, numbers.Integral):
        return str(int(value))
    if isinstance(value, numbers.Real):
        # repr gives the shortest text that reads back as the same double.
        return repr(float(value))
    raise InputError(symbol, repr(value), [f"{symbol} takes a number, a pint quantity or a text, "
                                           f"not {type(value).__name__}"])
