"""gearcap.size against gearcap-cli --size of the same duty: every cell, the Pareto front, a fixed
centre distance as a pint quantity, a row's case giving its candidate again, and what it refuses."""

import pint
import pytest

import gearcap
from conftest import assert_cells_are_the_csv, run_cli

ureg = pint.UnitRegistry()

DUTY = {"Tjm": 250, "KA": 1.25}
RANGES = {"mn": [3, 4], "z1": [17, 19], "Beta": [0, 12], "bd": "0.6,1"}
CLI_RANGES = ["--vary", "mn=3,4", "--vary", "z1=17,19", "--vary", "Beta=0,12", "--vary", "bd=0.6,1"]


def cli_table(*options):
    arguments = [word for symbol, value in DUTY.items() for word in ("--set", f"{symbol}={value}")]
    _, out, _ = run_cli(*arguments, "--size", "u=3.1", *CLI_RANGES, *options, "--jobs", "3", check=0)
    return out


@pytest.mark.parametrize("arguments, options", [
    ({}, []),
    ({"split": "bending", "require": {"SF": 1.3, "SH": 1.1}, "pareto": True},
     ["--shift-split", "bending", "--require", "SF=1.3,SH=1.1", "--pareto"]),
    ({"aw": 0.12 * ureg.m, "split": "none", "hunting": True}, ["--set", "aw=120", "--shift-split", "none",
                                                              "--hunting"]),
    ({"shift_sum": 0.3, "tolerance": 0.01}, ["--shift-sum", "0.3", "--size-tolerance", "0.01"]),
])
def test_the_table_is_the_csv_of_gearcap_cli(arguments, options):
    frame = gearcap.size(gearcap.Pair(**DUTY), u=3.1, vary=RANGES, jobs=2, **arguments)
    assert len(frame) > 0
    assert_cells_are_the_csv(frame, cli_table(*options))
    # Lightest first; a stopped candidate, without a mass, after the valid ones.
    weighed = frame["mass"].dropna()
    assert list(weighed) == sorted(weighed)
    assert frame["mass"].iloc[len(weighed):].isna().all()
    assert frame["rule"].dtype == "category" and frame["passes"].dtype == "bool"


def test_a_rows_case_on_the_pair_is_its_candidate():
    pair = gearcap.Pair(**DUTY)
    frame = gearcap.size(pair, u=3.1, vary=RANGES, split="bending")
    for _, row in frame.iloc[[0, -1]].iterrows():
        candidate = gearcap.Pair.from_case(pair.case() + "\n".join(row["case"].split()) + "\n")
        results = candidate.calculate()
        assert results.SF1 == row["SF1"] and results.SH2 == row["SH2"] and results.SigmaH1 == row["SigmaH1"]
        assert candidate.dump()["aw"] == row["aw"]


def test_the_pair_is_left_as_it_was():
    pair = gearcap.Pair(**DUTY)
    before = pair.dump()
    gearcap.size(pair, u=3.1, vary=RANGES)
    assert pair.dump() == before


@pytest.mark.parametrize("arguments, error, told", [
    ({"u": 0}, ValueError, "the ratio u must be a number above 0"),
    ({"u": 3, "split": "equal"}, ValueError, "split: sliding, bending or none"),
    ({"u": 3, "vary": {"x1": [0, 0.2]}}, ValueError, "a sizing varies mn, z1, Beta and bd, not x1"),
    ({"u": 3, "vary": {"z1": "17:"}}, gearcap.InputError, "a range is FROM:TO:STEP"),
    ({"u": 3, "shift_sum": 2.5}, ValueError, "the shift sum must be from -0.5 to 2"),
    ({"u": 3, "require": "SX=1"}, ValueError, '"SX=1" is not SF='),
])
def test_a_sizing_that_cannot_run_says_why(arguments, error, told):
    with pytest.raises(error, match=told):
        gearcap.size(gearcap.Pair(), **arguments)
