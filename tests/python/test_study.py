"""gearcap.study against gearcap-cli's CSV of the same study: every cell, its columns and their kinds,
slices, pint quantities among the values, and studies on several Python threads with the
interpreter's lock released."""

import threading
import time

import pandas
import pint
import pytest

import gearcap
from conftest import assert_cells_are_the_csv, run_cli

ureg = pint.UnitRegistry()

# Refused, stopped and valid variants, safety factors the window shows as "----", and a helix angle
# in degrees among the varied inputs.
STUDY = {"z1": "3,18,25", "mn": "0.01,4,6", "Beta": "0,12.5"}
BASE = {"Tjm": 5000}


def cli_table(vary, base=BASE, options=()):
    arguments = [word for symbol, value in base.items() for word in ("--set", f"{symbol}={value}")]
    arguments += [word for symbol, values in vary.items() for word in ("--vary", f"{symbol}={values}")]
    _, out, _ = run_cli(*arguments, *options, "--jobs", "3", check=0)
    return out


def test_the_table_is_the_csv_of_gearcap_cli():
    frame = gearcap.study(gearcap.Pair(**BASE), STUDY, require={"SF": 1.4, "SH1": 1.0}, jobs=2)
    assert_cells_are_the_csv(frame, cli_table(STUDY, options=["--require", "SF=1.4,SH1=1.0"]))
    assert set(frame["state"]) == {"valid", "stopped", "refused"}
    assert frame["state"].dtype == "category" and list(frame["state"].cat.categories) == ["valid", "stopped",
                                                                                           "refused"]
    kinds = frame.dtypes.to_dict()
    assert kinds["variant"] == "int64" and kinds["passes"] == "bool" and kinds["SF1"] == "float64"
    assert kinds["z1"] == "float64"


@pytest.mark.parametrize("vary", [
    # Values as Python numbers and quantities: the texts --set takes.
    {"z1": range(18, 21), "mn": [3.5, 4 * ureg.mm, 0.0045 * ureg.m]},
    # The CLI's range form, TO included.
    {"x1": "0:0.6:0.15", "mn": "3:5:1"},
])
def test_values_are_given_as_gearcap_cli_gives_them(vary):
    texts = {"z1": "18,19,20", "mn": "3.5,4,4.5"} if "z1" in vary else vary
    frame = gearcap.study(gearcap.Pair(**BASE), vary)
    assert_cells_are_the_csv(frame, cli_table(texts))
    assert "passes" not in frame


def test_the_slices_of_a_study_join_into_the_whole():
    pair = gearcap.Pair(**BASE)
    whole = gearcap.study(pair, STUDY)
    parts = [gearcap.study(pair, STUDY, slice=(k, 4), jobs=1) for k in range(1, 5)]
    joined = pandas.concat([part.astype({"message": str}) for part in parts], ignore_index=True)
    pandas.testing.assert_frame_equal(joined, whole.astype({"message": str}))
    assert max(len(part) for part in parts) - min(len(part) for part in parts) <= 1
    assert_cells_are_the_csv(parts[1], "\n".join(cli_table(STUDY).splitlines()[:1] +
                                                 cli_table(STUDY, options=["--slice", "2/4"]).splitlines()))


@pytest.mark.parametrize("arguments, error, told", [
    ({"vary": {"zz": [1, 2]}}, gearcap.InputError, 'no input field has the symbol "zz"'),
    ({"vary": {"z1": []}}, gearcap.InputError, "no values"),
    ({"vary": {"z1": "17:26:-1"}}, gearcap.InputError, "the step leads away from TO"),
    ({"vary": {"z1": [20]}, "require": "SX=1"}, ValueError, '"SX=1" is not SF='),
    ({"vary": {"z1": [20]}, "slice": (0, 3)}, ValueError, "slice"),
    ({"vary": {"z1": [20]}, "jobs": -1}, ValueError, "jobs"),
])
def test_a_study_that_cannot_run_says_why(arguments, error, told):
    with pytest.raises(error, match=told):
        gearcap.study(gearcap.Pair(), **arguments)


def test_the_pair_is_left_as_it_was():
    pair = gearcap.Pair(**BASE)
    before = pair.dump()
    gearcap.study(pair, STUDY)
    assert pair.dump() == before


def test_studies_run_on_several_python_threads_with_the_interpreters_lock_released():
    pairs = [gearcap.Pair(Tjm=torque) for torque in (800, 2000, 5000)]
    vary = {"z1": range(17, 41), "mn": [2, 2.5, 3, 4, 5, 6], "x1": [0, 0.2, 0.4]}
    alone = [gearcap.study(pair, vary, jobs=2) for pair in pairs]
    counted = []
    running = threading.Event()

    def count():
        # Counts only while the studies leave the interpreter's lock free.
        while not running.is_set():
            time.sleep(0)
        n, start = 0, time.perf_counter()
        while running.is_set():
            n += 1
        counted.append(n / (time.perf_counter() - start))

    n, start = 0, time.perf_counter()
    while time.perf_counter() - start < 0.1:
        n += 1
    free_rate = n / (time.perf_counter() - start)

    counter = threading.Thread(target=count)
    counter.start()
    got = [None] * len(pairs)

    def run(k):
        got[k] = gearcap.study(pairs[k], vary, jobs=2)

    threads = [threading.Thread(target=run, args=(k,)) for k in range(len(pairs))]
    running.set()
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    running.clear()
    counter.join()
    for frame, expected in zip(got, alone):
        pandas.testing.assert_frame_equal(frame, expected)
    assert counted[0] > 0.25 * free_rate
