"""gearcap.Pair's inputs against gearcap-cli of the same build: values through the field rules in their
order, refusals with the rules' own messages, the input listing, cases, spectrum tables, data files,
pint quantities and copies."""

import copy
import math
import pickle

import numpy
import pandas
import pint
import pytest

import gearcap
from conftest import assert_listing, run_cli, set_options

ureg = pint.UnitRegistry()

# A helical, shifted internal pair with a spectrum: factors other than 1 in most formulas.
SPECTRUM_PAIR = {"gearingType": "2", "z1": "25", "x1": "0.2", "Beta": "12", "loadInputMethod": "2",
                 "spectrumMethod": "3"}
DUTY = pandas.DataFrame({"torque [N·m]": [3000.0, 2000.0, 1000.0], "cycles": [1e5, 9e5, 9e6],
                         "speed [rev/min]": [1000, 1200, 1500]})


def dump_of(*options):
    return run_cli(*options, "--dump")[1]


@pytest.mark.usefixtures("quiet")
@pytest.mark.parametrize("values, texts", [
    # Python numbers become the texts --set takes: whole numbers as they are, reals to the last bit.
    ({"z1": 23, "z2": 79, "mn": 3.0, "Beta": 15, "x1": 0.1 + 0.2, "Tjm": 412.5, "kvByIsoC": True},
     {"z1": "23", "z2": "79", "mn": "3", "Beta": "15", "x1": "0.30000000000000004", "Tjm": "412.5",
      "kvByIsoC": "1"}),
    # The inputs apply in the order given: the choice of internal gearing resets what came before it.
    ({"z1": 25, "gearingType": 2}, {"z1": "25", "gearingType": "2"}),
    ({"gearingType": 2, "z1": 25}, {"gearingType": "2", "z1": "25"}),
    ({"z1": numpy.int64(21), "b1": numpy.float64(41.5), "RofP1*": 0.3}, {"z1": "21", "b1": "41.5", "RofP1*": "0.3"}),
])
def test_inputs_go_through_the_field_rules_in_their_order(values, texts):
    pair = gearcap.Pair(**values)
    pair.calculate()
    assert_listing(pair.dump(), dump_of(*set_options(texts)))


def test_the_setters_agree():
    by_keywords = gearcap.Pair(z1=19, **{"RofP2*": 0.25})
    by_item = gearcap.Pair()
    by_item["z1"] = 19
    by_item["RofP2*"] = 0.25
    by_set = gearcap.Pair().set("z1", 19).set(**{"RofP2*": 0.25})
    assert by_keywords.dump() == by_item.dump() == by_set.dump()


def half_a_last_digit(text):
    """Half a unit of the last digit of a number text such as "120.000" or "1.5E+8"."""
    mantissa, _, exponent = text.upper().partition("E")
    decimals = len(mantissa.partition(".")[2])
    return 0.5 * 10.0 ** (int(exponent or 0) - decimals) * (1 + 1e-9)


def test_every_input_reads_back_as_the_listing_shows_it():
    pair = gearcap.Pair(z1=23, Beta=15, kvByIsoC=1, fullWheel=0, sR2=12)
    _, listed, _ = run_cli(*set_options({"z1": 23, "Beta": 15, "kvByIsoC": 1, "fullWheel": 0, "sR2": 12}),
                           "--describe-inputs")
    rows = [line.split("\t") for line in listed.splitlines()[1:]]
    described = pair.describe_inputs()
    assert described.values.tolist() == rows
    assert list(described.columns) == ["symbol", "unit", "accepts", "value", "dialog"]
    assert gearcap.describe_inputs().values.tolist() == [line.split("\t") for line in
                                                         run_cli("--describe-inputs")[1].splitlines()[1:]]
    for symbol, _, accepts, value, _ in rows:
        try:
            got = pair[symbol]
        except gearcap.Error as error:
            assert "is a command" in str(error) and value == "", symbol
            continue
        if isinstance(got, bool):
            assert value == ("1" if got else "0"), symbol
        elif isinstance(got, int):
            assert value == str(got), symbol
        elif isinstance(got, float):
            # The listing shows the digits of the field; a blank field is a computed or unentered one.
            if value not in ("", "---"):
                assert abs(got - float(value)) <= half_a_last_digit(value), symbol
        else:
            assert got == value, symbol
    assert pair["Beta"] == 15.0 and pair["kvByIsoC"] == 1 and pair["fullWheel"] is False


@pytest.mark.parametrize("symbol, value", [
    ("z1", 3),
    ("Beta", -1),
    ("Alfan", 60),
    ("mn", "abc"),
    ("mn", math.nan),
    ("mn", math.inf),
    ("gearingType", 3),
    ("fullWheel", 2),
    ("n1", -4),
])
def test_a_refused_value_raises_with_the_rules_message(symbol, value):
    text = repr(value) if isinstance(value, float) else str(value)
    status, _, err = run_cli("--set", f"{symbol}={text}")
    assert status == 2
    lines = err.splitlines()
    said = [line for line in lines if not line.startswith("gearcap-cli:")]
    pair = gearcap.Pair()
    before = pair.dump()
    with pytest.raises(gearcap.InputError) as refused:
        pair[symbol] = value
    error = refused.value
    assert (error.symbol, error.value) == (symbol, text)
    assert "\n".join(error.messages).splitlines() == said
    # gearcap-cli adds the accepted values where the message does not tell them, and so does the text.
    for line in lines:
        if line.startswith("gearcap-cli:"):
            assert line.endswith(f"{symbol} accepts {error.accepts}")
            assert str(error).endswith(f"{symbol} accepts {error.accepts}")
    assert error.message in str(error)
    assert_same(pair.dump(), before)


def assert_same(fields, expected):
    assert fields.keys() == expected.keys()
    assert [k for k in fields if not (fields[k] == expected[k] or (fields[k] != fields[k] and expected[k] != expected[k]))] == []


@pytest.mark.parametrize("symbol, value, told", [
    ("zz", 1, 'no input field has the symbol "zz"'),
    ("mn", [4], "takes a number, a pint quantity or a text"),
    ("mn", 4 * ureg.kg, "is not a quantity of mm"),
    ("z1", 20 * ureg.mm, "is not a quantity of a number without unit"),
    ("spectrumY(1)", 3 * ureg.kN * ureg.m, "takes a plain number in its present unit"),
])
def test_values_that_no_rule_can_take_are_refused(symbol, value, told):
    with pytest.raises(gearcap.InputError, match=told):
        gearcap.Pair().set(symbol, value)


@pytest.mark.parametrize("symbol, quantity, plain", [
    ("mn", 4 * ureg.mm, 4),
    ("mn", 0.0045 * ureg.m, 4.5),
    ("Tjm", 2.5 * ureg.kN * ureg.m, 2500),
    ("n1", 25 * ureg.revolution / ureg.second, 1500),
    ("P1", 30 * ureg.kW, 30),
    ("ca1", 0.012 * ureg.mm, 12),
    ("z1", 23 * ureg.dimensionless, 23),
])
def test_a_pint_quantity_is_converted_to_the_fields_unit(symbol, quantity, plain):
    assert gearcap.Pair(**{symbol: quantity}).dump() == gearcap.Pair(**{symbol: plain}).dump()


def test_an_angle_in_radians_is_converted_to_degrees():
    pair = gearcap.Pair(Beta=math.radians(15) * ureg.rad)
    assert pair["Beta"] == pytest.approx(15, abs=1e-12)


def test_what_a_rule_says_of_an_accepted_value_is_a_warning():
    # A root radius above the largest one is cut to it, with a warning.
    _, _, err = run_cli("--set", "RofP1*=0.9")
    with pytest.warns(gearcap.MessageWarning) as said:
        gearcap.Pair(**{"RofP1*": 0.9})
    # The message ends with a line break of its own ("\r" in the program's text).
    assert [str(w.message) for w in said] == ["RofP1*: " + err.splitlines()[0] + "\n"]


@pytest.mark.usefixtures("quiet")
def test_a_case_is_the_one_of_gearcap_cli_and_reads_back(tmp_path):
    options = set_options(SPECTRUM_PAIR)
    spectrum_file = tmp_path / "duty.csv"
    DUTY.to_csv(spectrum_file, index=False)
    _, case_text, _ = run_cli(*options, "--spectrum", str(spectrum_file), "--inputs")
    pair = gearcap.Pair(**SPECTRUM_PAIR).spectrum(DUTY)
    assert pair.case() == case_text
    (tmp_path / "pair.case").write_text(case_text)
    again = gearcap.Pair.from_case(case_text)
    again.calculate()
    assert_listing(again.dump(), dump_of("--case", str(tmp_path / "pair.case")))


@pytest.mark.parametrize("text, told", [
    ("z1=20\nthis is no assignment\n", 'line 2: "this is no assignment" is not SYMBOL=VALUE'),
    ("z1=20\n# a comment\nz2=3\n", "line 3: z2=3 is refused"),
    ("zz=4\n", 'line 1: zz=4 is refused: no input field has the symbol "zz"'),
])
def test_a_case_that_cannot_be_applied_names_its_line(text, told):
    with pytest.raises(gearcap.InputError) as refused:
        gearcap.Pair.from_case(text)
    assert str(refused.value).startswith(told)


@pytest.mark.usefixtures("quiet")
@pytest.mark.parametrize("table", [
    DUTY,
    DUTY.to_dict("records"),
    [{"torque [N·m]": load * ureg.kN * ureg.m, "cycles": cycles, "speed [rev/min]": speed * ureg.rpm}
     for load, cycles, speed in [(3, 1e5, 1000), (2, 9e5, 1200), (1, 9e6, 1500)]],
    # Any order of rows: the dialog sorts the levels by falling load.
    DUTY.iloc[::-1],
])
def test_a_spectrum_table_is_entered_as_gearcap_cli_enters_it(tmp_path, table):
    spectrum_file = tmp_path / "duty.csv"
    DUTY.to_csv(spectrum_file, index=False)
    pair = gearcap.Pair(**SPECTRUM_PAIR).spectrum(table)
    pair.calculate()
    assert_listing(pair.dump(), dump_of(*set_options(SPECTRUM_PAIR), "--spectrum", str(spectrum_file)))


@pytest.mark.usefixtures("quiet")
@pytest.mark.parametrize("table, told", [
    (pandas.DataFrame({"torque [N·m]": [3000, -5], "cycles": [1e5, 1e6]}), "line 3: spectrumY(2)=-5 is refused"),
    (pandas.DataFrame({"torque [N·m]": [3000, 2000]}), "line 1:"),
])
def test_a_refused_spectrum_table_leaves_the_inputs_as_they_were(tmp_path, table, told):
    spectrum_file = tmp_path / "bad.csv"
    table.to_csv(spectrum_file, index=False)
    _, _, err = run_cli(*set_options(SPECTRUM_PAIR), "--spectrum", str(spectrum_file))
    pair = gearcap.Pair(**SPECTRUM_PAIR)
    before = pair.dump()
    with pytest.raises(gearcap.InputError) as refused:
        pair.spectrum(table)
    assert str(refused.value).startswith(told)
    assert refused.value.messages[-1] in err
    assert_same(pair.dump(), before)


@pytest.mark.usefixtures("quiet")
def test_saved_data_loads_back_as_gearcap_cli_loads_it(tmp_path):
    pair = gearcap.Pair(**SPECTRUM_PAIR).spectrum(DUTY)
    pair.calculate()
    data_file = pair.save(tmp_path / "pair")
    assert data_file == str(tmp_path / "pair.PEV")
    assert all((tmp_path / f"pair.{extension}").is_file() for extension in ("VST", "PEV", "VYS"))
    loaded = gearcap.Pair.load(data_file)
    loaded.calculate()
    assert_listing(loaded.dump(), dump_of("--load", data_file))


def test_a_data_file_that_cannot_be_used_raises(tmp_path):
    with pytest.raises(FileNotFoundError):
        gearcap.Pair.load(tmp_path / "missing.PEV")
    bad = tmp_path / "bad.PEV"
    bad.write_text("not a data file\n")
    _, _, err = run_cli("--load", str(bad))
    with pytest.raises(gearcap.FileError) as refused:
        gearcap.Pair.load(bad)
    assert str(refused.value).splitlines() == err.splitlines()
    assert refused.value.path == str(bad) and isinstance(refused.value, OSError)


@pytest.mark.usefixtures("quiet")
def test_copies_and_pickles_hold_the_whole_data_set():
    pair = gearcap.Pair(**SPECTRUM_PAIR).spectrum(DUTY)
    pair.calculate()
    for other in (copy.copy(pair), copy.deepcopy(pair), pickle.loads(pickle.dumps(pair))):
        assert other.dump() == pair.dump()
        assert other.calculate().to_dict() == pair.calculate().to_dict()
    other = pair.copy()
    other["z1"] = 30
    assert pair["z1"] == 25


@pytest.mark.parametrize("error", [
    gearcap.InputError("z1", "3", ["Invalid input"], ">= 4", False, 2),
    gearcap.CalculationStopped("stopped", ["first", "last"], "Dimensions", "sR2"),
    gearcap.FileError("The file can not be saved.", "/x/a.PEV"),
])
def test_the_exceptions_pickle_as_they_are(error):
    # Dask sends a worker's exception to the client by pickle.
    again = pickle.loads(pickle.dumps(error))
    assert type(again) is type(error) and str(again) == str(error) and vars(again) == vars(error)
