"""pair.calculate() and pair.dump() against gearcap-cli of the same build: every result and every field of
the dump cases bit for bit, the results' units, validity and messages, stops with the program's message
and dialog, and the printed report and courses drawing through the painting helper."""

import json
import math
import threading
import warnings
from concurrent.futures import ThreadPoolExecutor

import pytest

import gearcap
from conftest import assert_listing, dump_cases, run_cli, set_options

CASES = dump_cases()


@pytest.fixture(scope="module")
def cli_runs():
    """gearcap-cli on every dump case, --dump and plain, run side by side."""
    with ThreadPoolExecutor(8) as pool:
        dumps = pool.map(lambda case: run_cli(*case.arguments, "--dump"), CASES)
        plain = pool.map(lambda case: run_cli(*case.arguments), CASES)
        return {case.name: (dump, columns) for case, dump, columns in zip(CASES, dumps, plain)}


def calculated(case):
    """The case through the module: its results (None when it stopped) and the data set after the run."""
    pair, resume = case.pair()
    try:
        results = pair.calculate(resume=resume)
    except gearcap.CalculationStopped:
        results = None
    return results, pair.dump()


@pytest.mark.usefixtures("quiet")
@pytest.mark.parametrize("case", CASES, ids=repr)
def test_every_field_and_result_as_gearcap_cli(case, cli_runs):
    (status, dumped, _), (_, columns, _) = cli_runs[case.name]
    results, fields = calculated(case)
    assert_listing(fields, dumped)
    assert (results is not None) == (status == 0)
    if results is not None:
        assert_listing(results.to_dict(), columns)
        assert [getattr(results, symbol) for symbol in results.symbols] == list(results.to_dict().values())


@pytest.mark.parametrize("values", [
    {"Tjm": "7500"},
    # Face widths below the range of ISO 1328-1: the run says so, and its results are valid.
    {"b1": "0.001", "b2": "0.001"},
])
def test_results_carry_units_texts_messages_and_the_validity_restrictions(values, quiet):
    pair = gearcap.Pair(**values)
    results = pair.calculate()
    _, out, _ = run_cli(*set_options(values), "--json")
    shown = json.loads(out)
    assert results.state == "valid"
    assert results.validity == shown["validity"] and results.validity
    assert results.messages == shown["messages"]
    for symbol, field in shown["results"].items():
        assert results.units[symbol] == field["unit"]
        assert results.shown[symbol] == field["shown"]
        assert (symbol in results.red) == field["red"]


def test_results_at_the_static_limit_are_shown_as_dashes_and_kept_as_values():
    results = gearcap.Pair(Tjm=7500).calculate()
    assert results.shown["SF1"] == "----" and 0 < results.SF1 < 1 and "SF1" in results.red

    series = results.to_series(units=True)
    assert series["SigmaH1 [MPa]"] == results.SigmaH1 and series["SF1"] == results.SF1
    assert results.to_series().attrs["units"]["SigmaF2"] == "MPa"
    assert results.to_dict(units=True)["SigmaHP2"] == (results.SigmaHP2, "MPa")
    with pytest.raises(AttributeError):
        results.SigmaX1


def test_an_approximate_spectrum_gives_the_schematization_results(quiet):
    case = next(case for case in CASES if case.name == "spectrum-a3")
    results, _ = calculated(case)
    _, out, _ = run_cli(*case.arguments)
    assert results.state == "schematization"
    assert_listing(results.to_dict(), out)
    assert results.units["TFe1"] == "N·m" and results.units["KaF1ekv"] == ""


@pytest.mark.parametrize("arguments, resume, state", [
    # The rim check's question answered "New entry" sends the user to the dimensions dialog.
    (["--set", "fullWheel=0", "--set", "sR2=2"], False, "stopped"),
    # A module this small leaves the wheel's body no room inside its root circle.
    (["--set", "mn=0.01"], True, "stopped"),
])
def test_a_stop_raises_with_the_message_and_the_dialog_of_the_program(arguments, resume, state):
    status, _, err = run_cli(*arguments, "--answer", "resume" if resume else "new")
    assert status == 1
    pair = gearcap.Pair()
    with warnings.catch_warnings(record=True) as accepted:
        warnings.simplefilter("always", gearcap.MessageWarning)
        for word in arguments[1::2]:
            pair.set(*word.split("="))
    with pytest.raises(gearcap.CalculationStopped) as stop:
        pair.calculate(resume=resume)
    error = stop.value
    assert error.state == state
    # Everything the program said, in its order, is what gearcap-cli wrote on stderr.
    said = [str(warning.message).split(": ", 1)[1] for warning in accepted] + error.messages
    cli_lines = [line for line in err.splitlines() if not line.startswith("[")]
    assert "\n".join(said).splitlines() == cli_lines
    assert error.message == error.messages[-1]
    dialogs = [line for line in err.splitlines() if line.startswith("[dialog ")]
    assert f"[dialog {error.dialog}" + (f", field {error.field}" if error.field else "") + "]" == dialogs[-1]
    assert error.dialog in str(error)


def test_drawing_needs_a_valid_calculation_of_the_present_inputs(tmp_path):
    pair = gearcap.Pair()
    for attempt in range(2):
        for command in (lambda: pair.pdf(tmp_path / "a.pdf"), lambda: pair.courses(tmp_path / "a.png")):
            with pytest.raises(gearcap.Error, match="needs a valid calculation"):
                command()
        pair.calculate()
        pair["z1"] = 21


def test_a_save_holds_the_results_report_only_with_the_results_of_the_inputs(tmp_path):
    pair = gearcap.Pair()
    pair.calculate()
    pair.save(tmp_path / "a")
    assert (tmp_path / "a.VYS").is_file()
    pair["z1"] = 21
    pair.save(tmp_path / "a")
    assert (tmp_path / "a.PEV").is_file() and not (tmp_path / "a.VYS").exists()
    assert gearcap.Pair.load(tmp_path / "a.PEV")["z1"] == 21


@pytest.mark.parametrize("arguments, case, form", [
    ([], None, "cumulative"),
    (["--set", "loadInputMethod=2", "--set", "spectrumMethod=4", "--set", "enterSpectrum=1", "--set", "p=3",
      "--set", "spectrumX(1)=1e5", "--set", "spectrumX(2)=1e6", "--set", "spectrumX(3)=1e7",
      "--set", "spectrumY(1)=3000", "--set", "spectrumY(2)=2000", "--set", "spectrumY(3)=1000",
      "--set", "computeFactors=1", "--set", "spectrumOk=1"], "KD", "both"),
])
def test_the_courses_drawing_is_the_one_of_gearcap_cli(tmp_path, arguments, case, form):
    cli_png = tmp_path / "cli.png"
    options = ["--courses", str(cli_png), "--form", form] + (["--case", case] if case else [])
    run_cli(*arguments, *options, check=0)
    pair = gearcap.Pair()
    for word in arguments[1::2]:
        pair.set(*word.split("="))
    pair.calculate()
    pair.courses(tmp_path / "module.png", case=case, form=form)
    assert (tmp_path / "module.png").read_bytes() == cli_png.read_bytes()


def test_the_printed_report_names_the_saved_data_file(tmp_path):
    pair = gearcap.Pair(z1=23, z2=79, mn=3, Beta=15)
    pair.calculate()
    data_file = pair.save(tmp_path / "pair")
    pair.pdf(tmp_path / "pair.pdf")
    text = __import__("subprocess").run(["pdftotext", str(tmp_path / "pair.pdf"), "-"], capture_output=True,
                                        text=True, check=True).stdout
    assert data_file in text and "Load capacity of a cylindrical gear pair by ISO 6336" in text


@pytest.mark.parametrize("command, path, error", [
    ("courses", "drawing.gif", ValueError),
    ("courses", "missing-folder/drawing.png", gearcap.FileError),
    ("pdf", "missing-folder/report.pdf", gearcap.FileError),
])
def test_a_drawing_that_cannot_be_written_raises(tmp_path, command, path, error):
    pair = gearcap.Pair()
    pair.calculate()
    with pytest.raises(error) as raised:
        getattr(pair, command)(tmp_path / path)
    assert "gearcap-cli" not in str(raised.value)


def test_a_missing_painting_helper_is_named(tmp_path, monkeypatch):
    monkeypatch.setenv("GEARCAP_PAINT", str(tmp_path / "no-helper"))
    pair = gearcap.Pair()
    pair.calculate()
    with pytest.raises(gearcap.FileError, match="GEARCAP_PAINT names"):
        pair.pdf(tmp_path / "report.pdf")


@pytest.mark.usefixtures("quiet")
def test_pairs_calculate_on_several_python_threads_at_once():
    cases = [case for case in CASES if case.name.startswith(("spectrum-haibach", "helical", "internal"))]
    alone = [calculated(case) for case in cases]
    # Each thread its own pairs, and all of them one shared pair that they change and calculate.
    shared = gearcap.Pair()
    barrier = threading.Barrier(8)

    def work(k):
        barrier.wait()
        got = []
        for _ in range(3):
            for case in cases:
                got.append(calculated(case))
            shared["Tjm"] = 500 + k
            shared.calculate()
        return got

    with ThreadPoolExecutor(8) as pool:
        runs = list(pool.map(work, range(8)))
    for got in runs:
        for (results, fields), (expected_results, expected_fields) in zip(got, alone * 3):
            assert results.to_dict() == expected_results.to_dict()
            assert fields.keys() == expected_fields.keys()
            assert all(fields[k] == expected_fields[k] or (isinstance(fields[k], float) and math.isnan(fields[k])
                                                          and math.isnan(expected_fields[k])) for k in fields)
