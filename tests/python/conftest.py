"""What the tests of the Python module share: gearcap-cli of the same build, whose output is what the
module must give, and the cases of the dump regression."""

import io
import math
import os
import pathlib
import shlex
import struct
import subprocess

import pandas
import pytest

import gearcap

CLI = os.environ["GEARCAP_CLI"]
DUMPS = pathlib.Path(__file__).resolve().parent.parent / "app" / "dumps"


def run_cli(*arguments, check=None, cwd=None):
    """gearcap-cli with the arguments: (exit status, stdout, stderr)."""
    done = subprocess.run([CLI, *arguments], capture_output=True, text=True, cwd=cwd)
    if check is not None:
        assert done.returncode == check, done.stderr
    return done.returncode, done.stdout, done.stderr


def set_options(values):
    """The --set options of gearcap-cli for a mapping of symbols to value texts, in order."""
    return [word for symbol, value in values.items() for word in ("--set", f"{symbol}={value}")]


def listing(text):
    """The "SYMBOL VALUE" lines of gearcap-cli as (symbol, value text) pairs in their order."""
    pairs = []
    for line in text.splitlines():
        symbol, _, value = line.partition(" ")
        pairs.append((symbol, value))
    return pairs


def same_bits(value, text):
    """`value`, as the module gives it, is the value gearcap-cli printed as `text`, to the last bit."""
    if isinstance(value, bool):
        return text == ("1" if value else "0")
    if isinstance(value, int):
        return text == str(value)
    if isinstance(value, float):
        printed = float(text)
        if math.isnan(printed) or math.isnan(value):
            return math.isnan(printed) and math.isnan(value)
        return struct.pack("<d", printed) == struct.pack("<d", value)
    return text == value


def assert_listing(values, text):
    """The module's values (a dict in order) are gearcap-cli's listing, symbol by symbol and bit for bit."""
    printed = listing(text)
    assert list(values) == [symbol for symbol, _ in printed]
    wrong = [(symbol, values[symbol], shown) for symbol, shown in printed if not same_bits(values[symbol], shown)]
    assert not wrong


class Case:
    """A case of the dump regression: its gearcap-cli arguments, and the same through the module."""

    def __init__(self, name, arguments):
        self.name = name
        self.arguments = arguments

    def __repr__(self):
        return self.name

    def pair(self):
        """The pair the arguments build, and the answer to the Resume/New entry question."""
        pair = gearcap.Pair()
        resume = False
        words = iter(self.arguments)
        for word in words:
            if word == "--set":
                symbol, _, value = next(words).partition("=")
                pair.set(symbol, value)
            elif word == "--internal":
                pair["gearingType"] = 2
            elif word == "--answer":
                resume = next(words) == "resume"
            else:
                raise ValueError(f"the case {self.name} has the option {word}")
        return pair, resume


def dump_cases():
    cases = []
    for line in (DUMPS / "cases.txt").read_text().splitlines():
        if line and not line.startswith("#"):
            name, *arguments = shlex.split(line)
            cases.append(Case(name, arguments))
    return cases


@pytest.fixture
def quiet():
    """The MessageWarnings of accepted inputs, which these tests do not look at, kept out of sight."""
    import warnings

    with warnings.catch_warnings():
        warnings.simplefilter("ignore", gearcap.MessageWarning)
        yield


def assert_cells_are_the_csv(frame, csv):
    """Every cell of the DataFrame is the CSV's: numbers bit for bit, empty and "----" cells NaN, the
    texts (the message with its line breaks as the CSV's blanks), passes as yes/no."""
    table = pandas.read_csv(io.StringIO(csv), dtype=str, keep_default_na=False)
    assert list(frame.columns) == list(table.columns)
    assert len(frame) == len(table)
    for name in table.columns:
        got, printed = frame[name].tolist(), table[name].tolist()
        if name in ("state", "message", "rule", "case"):
            assert [text.replace("\n", " ") for text in got] == printed, name
        elif name == "passes":
            assert got == [text == "yes" for text in printed]
        elif name == "variant":
            assert got == [int(text) for text in printed]
        else:
            wrong = [(k, value, text) for k, (value, text) in enumerate(zip(got, printed))
                     if not (math.isnan(value) if text in ("", "----") else
                             struct.pack("<d", value) == struct.pack("<d", float(text)))]
            assert not wrong, name
