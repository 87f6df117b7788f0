"""Every call refuses what calyxon-cli refuses, with the command line's message."""

import math

import numpy as np
import pytest

import calyxon
from conftest import cli_message


@pytest.fixture(params=["ru", "en"])
def language(request):
    calyxon.set_language(request.param)
    yield request.param
    calyxon.set_language("ru")


# (keywords of the module, the same as --set words of the command line)
REFUSED = [
    pytest.param({"aVal": -1}, ["aVal=-1"], id="negative size, and the slot no longer fits"),
    pytest.param({"lVal": 0.5}, ["lVal=0.5"], id="slot wider than the wall"),
    pytest.param({"fMinVal": 2e9}, ["fMinVal=2e9"], id="lowest above highest frequency"),
    pytest.param({"pVal": 0.4}, ["pVal=0.4"], id="observation point outside"),
    pytest.param({"nPointsVal": 0}, ["nPointsVal=0"], id="no frequencies"),
    pytest.param({"funcVal": 1.5}, ["funcVal=1.5"], id="whole number expected"),
    pytest.param({"RungeVal": "maybe"}, ["RungeVal=maybe"], id="flag expected"),
    pytest.param({"aVal": math.inf}, ["aVal=inf"], id="not a finite number"),
    pytest.param({"aVal": "wide"}, ["aVal=wide"], id="not a number"),
    pytest.param({"width": 0.3}, ["width=0.3"], id="unknown parameter"),
]


@pytest.mark.parametrize("keywords, sets", REFUSED)
def test_refusals_carry_the_command_line_message(cli, language, keywords, sets):
    arguments = ["--language", language, "--csv", "/dev/null"]
    for word in sets:
        arguments += ["--set", word]
    status, _, err = cli(*arguments)
    assert status == 2
    expected = cli_message(err)
    calls = [
        lambda: calyxon.check("robinson", **keywords),
        lambda: calyxon.shielding("robinson", 1e9, **keywords),
        lambda: calyxon.sweep_grid(**keywords),
        lambda: calyxon.rules_of_thumb("robinson", **keywords),
        lambda: calyxon.trust("robinson", **keywords),
        lambda: calyxon.design("robinson", "lVal", "max", required_se=20, band=(1e8, 5e8),
                               **keywords),
    ]
    for call in calls:
        with pytest.raises(calyxon.ParameterError) as refused:
            call()
        assert str(refused.value) == expected


def test_unknown_method_and_field(cli):
    status, _, err = cli("--method", "bogus", "--csv", "/dev/null")
    assert status == 2
    with pytest.raises(calyxon.ParameterError) as refused:
        calyxon.shielding("bogus", 1e9)
    # The module offers no power balance by method name: it has its own call.
    assert str(refused.value) == cli_message(err).replace(", power-balance", "")
    with pytest.raises(calyxon.ParameterError, match='unknown field "both"'):
        calyxon.shielding("robinson", 1e9, field="both")


def test_parameter_error_is_a_value_error():
    assert issubclass(calyxon.ParameterError, ValueError)


@pytest.mark.parametrize("frequency, position, argument", [
    (np.array([1e8, -1.0]), None, "frequency -1: "),
    (np.array([1e8, np.nan]), None, "frequency nan: "),
    (1e9, np.array([0.1, 0.31]), "position 0.31: "),
    (1e9, -0.01, "position -0.01"),
])
def test_points_the_rules_refuse(language, frequency, position, argument):
    # The rules of fMinVal and pVal asked of every frequency and position.
    with pytest.raises(calyxon.ParameterError) as refused:
        calyxon.shielding("robinson", frequency, position)
    assert str(refused.value).startswith(argument)


def test_unknown_language():
    with pytest.raises(calyxon.ParameterError, match='unknown language "de"'):
        calyxon.set_language("de")
