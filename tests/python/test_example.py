"""The example study of examples/ runs as a user runs it, finds the design gearcap-cli's CSV of the same
study names as the lightest that meets the requirement, and draws its plot."""

import io
import os
import pathlib
import re
import subprocess
import sys

import pandas

from conftest import run_cli

EXAMPLE = pathlib.Path(__file__).resolve().parents[2] / "examples" / "design_study.py"


def test_the_design_study_finds_the_lightest_passing_design_and_plots(tmp_path):
    plot = tmp_path / "study.png"
    done = subprocess.run([sys.executable, str(EXAMPLE), str(plot)], capture_output=True, text=True,
                          cwd=tmp_path, env={**os.environ, "MPLBACKEND": "Agg"})
    assert done.returncode == 0, done.stderr
    _, csv, _ = run_cli("--set", "z2=71", "--set", "b=40", "--set", "n1=1450", "--set", "P1=45",
                        "--vary", "z1=19:30:1", "--vary", "mn=2,2.5,3,4", "--vary", "Beta=0,10,15",
                        "--require", "SF=1.4,SH=1.1", check=0)
    table = pandas.read_csv(io.StringIO(csv))
    passing = table[table["passes"] == "yes"]
    lightest = passing.loc[(passing["mass1"] + passing["mass2"]).idxmin()]
    assert re.search(rf"^lightest: variant {lightest['variant']} z1={lightest['z1']:g} ", done.stdout, re.M)
    assert f"{len(passing)} meet SF >= 1.4" in done.stdout
    assert plot.read_bytes()[:8] == b"\x89PNG\r\n\x1a\n" and plot.stat().st_size > 10000
