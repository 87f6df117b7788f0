"""The module's SE against calyxon-cli's CSV on every method's default sweep:
the same bits at every point, for both fields."""

import numpy as np
import pytest

import calyxon
from conftest import csv_columns


def sweep_of_cli(cli, method, *sets):
    status, out, err = cli("--method", method, "--field", "both", "--csv", "-", *sets)
    assert status == 0, err
    return csv_columns(out)


@pytest.mark.parametrize("method", calyxon.methods())
def test_default_sweep_equals_the_command_line(cli, method):
    columns = sweep_of_cli(cli, method)
    frequencies, positions = calyxon.sweep_grid()
    electric = calyxon.shielding(method, frequencies[:, None], positions[None, :])
    magnetic = calyxon.shielding(method, frequencies[:, None], positions[None, :],
                                 field="magnetic")
    assert electric.shape == (frequencies.size, positions.size)
    # The command line writes position by position, ascending frequencies in each.
    np.testing.assert_array_equal(columns["frequency_hz"], np.tile(frequencies, positions.size))
    np.testing.assert_array_equal(columns["position_m"], np.repeat(positions, frequencies.size))
    np.testing.assert_array_equal(columns["se_db"], electric.T.ravel())
    np.testing.assert_array_equal(columns["sm_db"], magnetic.T.ravel())


def test_parameters_reach_the_method_as_with_set(cli):
    sets = {"lVal": 0.08, "wVal": 0.01, "fMaxVal": 2e9, "nPointsVal": 57, "pstepVal": 3,
            "mVal": 3, "RungeVal": True}
    columns = sweep_of_cli(cli, "shi", *(f"--set={k}={str(v).lower()}" for k, v in sets.items()))
    frequencies, positions = calyxon.sweep_grid(**sets)
    se = calyxon.shielding("shi", frequencies[:, None], positions[None, :], **sets)
    assert se.shape == (57, positions.size)
    np.testing.assert_array_equal(columns["se_db"], se.T.ravel())


def test_broadcasting_follows_numpy():
    f = np.linspace(1e8, 1e9, 7)
    x = np.array([0.1, 0.2])
    grid = calyxon.shielding("robinson", f[:, None], x[None, :])
    assert grid.shape == (7, 2)
    # Each point alone gives the same bits as in the grid: nothing depends on
    # the neighbours or the order of evaluation.
    for i, j in [(0, 0), (3, 1), (6, 1)]:
        assert calyxon.shielding("robinson", f[i], x[j]) == grid[i, j]
    # Without a position, the first observation point pVal.
    np.testing.assert_array_equal(calyxon.shielding("robinson", f, pVal=0.2), grid[:, 1])
    assert calyxon.shielding("robinson", 5e8).shape == ()
    assert calyxon.shielding("robinson", [[1e8, 2e8]]).dtype == np.float64


def test_method_by_index_and_any_letter_case():
    f = np.array([3e8, 7e8])
    reference = calyxon.shielding("nie-array", f)
    np.testing.assert_array_equal(calyxon.shielding(7, f), reference)
    np.testing.assert_array_equal(calyxon.shielding("NIE-Array", f), reference)


def test_model_warnings_come_as_python_warnings(cli):
    # A wall thicker than the aperture model allows: the command line warns,
    # and so does the module.
    status, _, err = cli("--language", "ru", "--set", "tVal=0.004", "--csv", "/dev/null")
    assert status == 0
    told = [line.removeprefix("calyxon-cli: warning: ") for line in err.splitlines()
            if line.startswith("calyxon-cli: warning: ")]
    assert told, "the fixture must break an assumption of the model"
    with pytest.warns(calyxon.ModelWarning) as caught:
        calyxon.shielding("robinson", 1e9, tVal=0.004)
    assert [str(w.message) for w in caught] == told
    assert calyxon.check("robinson", tVal=0.004) == told
