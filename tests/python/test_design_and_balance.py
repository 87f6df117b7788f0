"""Design questions, the power balance, the rules of thumb and the trust
table against what calyxon-cli answers for the same parameters."""

import numpy as np
import pytest

import calyxon
from conftest import cli_message, csv_columns

QUESTIONS = [
    # method, parameter, goal, required SE, band, within, --set words
    pytest.param("robinson", "lVal", "max", 20, (1e8, 5e8), None, {}, id="longest slot"),
    pytest.param("ren", "napVal", "max", 40, (1e8, 5e8), None, {}, id="whole numbers"),
    pytest.param("dehkhoda", "mapVal", "max", 40, (1e8, 5e8), None, {}, id="end of the range"),
    pytest.param("robinson", "aVal", "min", 30, (1e8, 4e8), (0.2, 0.6), {},
                 id="narrowest box within a range"),
    pytest.param("robinson", "tVal", "min", 50, (1e8, 5e8), (1e-4, 5e-3), {"lVal": 0.1},
                 id="no wall thick enough"),
]


@pytest.mark.parametrize("method, parameter, goal, required, band, within, sets", QUESTIONS)
def test_design_answers_as_the_command_line(cli, method, parameter, goal, required, band,
                                            within, sets):
    arguments = ["--method", method, "--design", f"{parameter}:{goal}",
                 "--required-se", str(required), "--band", f"{band[0]!r}:{band[1]!r}"]
    if within:
        arguments += ["--within", f"{within[0]!r}:{within[1]!r}"]
    for name, value in sets.items():
        arguments += ["--set", f"{name}={value!r}"]
    status, out, err = cli(*arguments)
    answer = calyxon.design(method, parameter, goal, required_se=required, band=band,
                            within=within, **sets)
    if status == 3:
        assert not answer.found and np.isnan(answer.value)
        assert answer.notes == [cli_message(err)]
        return
    assert status == 0, err
    assert answer.found
    assert out == f"{parameter}={answer.text}\n"
    told = [line.removeprefix("calyxon-cli: ") for line in err.splitlines()]
    assert answer.notes == told
    # The answer meets the requirement at every frequency of the band, as
    # the module computes the SE itself there (an independent look).
    at_answer = {**sets, parameter: answer.value}
    frequencies = np.linspace(band[0], band[1], 201)
    se = calyxon.shielding(method, frequencies, **at_answer)
    assert np.nanmin(se) >= required - 1e-6 or answer.at_range_end


def test_no_value_meets_the_requirement(cli):
    status, _, err = cli("--design", "lVal:max", "--required-se", "1000", "--band", "1e8:5e8")
    assert status == 3
    answer = calyxon.design("robinson", "lVal", "max", required_se=1000, band=(1e8, 5e8))
    assert not answer.found
    assert answer.notes == [cli_message(err)]


def test_a_question_that_cannot_be_asked(cli):
    status, _, err = cli("--design", "RungeVal:max", "--required-se", "20", "--band", "1e8:5e8")
    assert status == 2
    with pytest.raises(calyxon.ParameterError) as refused:
        calyxon.design("robinson", "RungeVal", "max", required_se=20, band=(1e8, 5e8))
    assert "--design: " + str(refused.value) == cli_message(err)
    with pytest.raises(calyxon.ParameterError, match='goal "largest" is not max or min'):
        calyxon.design("robinson", "lVal", "largest", required_se=20, band=(1e8, 5e8))


@pytest.mark.parametrize("sets", [{}, {"aperturesVal": 2, "absorberAreaVal": 0.01,
                                       "nPointsVal": 300}])
def test_power_balance_equals_the_command_line(cli, sets):
    arguments = ["--method", "power-balance", "--csv", "-"]
    for name, value in sets.items():
        arguments += ["--set", f"{name}={value!r}"]
    status, out, err = cli(*arguments)
    assert status == 0, err
    columns = csv_columns(out)
    balance = calyxon.power_balance(**sets)
    np.testing.assert_array_equal(balance.frequency, columns["frequency_hz"])
    np.testing.assert_array_equal(balance.se, columns["se_db"])
    np.testing.assert_array_equal(balance.q, columns["q"])
    told = err.splitlines()[0]
    assert f"f60 = {balance.f60 / 1e9:.3f} GHz" in told
    assert f"first mode {balance.first_mode / 1e9:.3f} GHz" in told
    # At frequencies of one's own: the same bits at the sweep's frequencies.
    some = balance.frequency[::37]
    np.testing.assert_array_equal(calyxon.power_balance(some, **sets).se, balance.se[::37])


def test_power_balance_refuses_as_the_command_line(cli):
    status, _, err = cli("--method", "power-balance", "--set", "absorberEffVal=2", "--csv",
                         "/dev/null")
    assert status == 2
    with pytest.raises(calyxon.ParameterError) as refused:
        calyxon.power_balance(absorberEffVal=2)
    assert str(refused.value) == cli_message(err)


def test_rules_of_thumb_equal_the_command_line(cli):
    status, out, err = cli("--method", "nie-array", "--compare-methods", "--rules-of-thumb",
                           "--csv", "-")
    assert status == 0, err
    columns = csv_columns(out)
    frequencies, _ = calyxon.sweep_grid()
    rules = calyxon.rules_of_thumb("nie-array")
    assert set(rules) == {"ott_slot_db", "ott_line_db", "white_array_db"}
    for column, values in rules.items():
        np.testing.assert_array_equal(values, columns[column][:frequencies.size])


@pytest.mark.parametrize("mode", [(3, 2), (1, 0), (2, 2)])
def test_trust_equals_the_command_line(cli, mode):
    m, n = mode
    status, out, err = cli("--trust", "--set", f"mVal={m}", "--set", f"nVal={n}")
    assert status == 0, err
    header, *lines = out.splitlines()
    assert header.split()[:4] == ["method", "mode", "enclosures", "cases"]
    for line in lines:
        method, _mode, enclosures, cases, *bands = line.split()
        trust = calyxon.trust(method, mVal=m, nVal=n)
        assert (int(enclosures), int(cases)) == (trust.enclosures, trust.cases)
        for index, band in enumerate((trust.below, trust.around, trust.above)):
            lowest, highest, mean_abs, band_cases = bands[4 * index:4 * index + 4]
            assert int(band_cases) == band.cases
            for word, value in zip((lowest, highest, mean_abs),
                                   (band.lowest, band.highest, band.mean_abs)):
                assert word == ("nan" if np.isnan(value) else f"{value:.1f}")
