"""gearcap: the load capacity of a cylindrical gear pair by ISO 6336 (2019), from Python.

The same calculation as gearcap and gearcap-cli: Pair() starts from the program's defaults, takes
inputs through the rules of the dialogs' fields, and calculate() runs the Calculation command.
gearcap.study runs a study of many variants on threads; gearcap.dask.study on a Dask cluster;
gearcap.size proposes the pairs of a gear ratio that carry the duty of a pair.
"""

from ._errors import CalculationStopped, Error, FileError, InputError, MessageWarning
from ._gearcap import Results
from ._pair import Pair, describe_inputs
from ._study import size, study

__all__ = ["Pair", "Results", "describe_inputs", "size", "study", "Error", "InputError", "CalculationStopped", "FileError",
           "MessageWarning"]
