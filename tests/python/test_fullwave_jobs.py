"""Full-wave job folders: written by the module as calyxon-cli writes them,
and a finished job collected into the same curves."""

import json
import os
import subprocess

import numpy as np
import pytest

import calyxon
from conftest import csv_columns

SMALL = {"nPointsVal": 20, "pstepVal": 2, "fMinVal": 1e8, "lVal": 0.05}
SETS = [word for name, value in SMALL.items() for word in ("--set", f"{name}={value!r}")]


def finish(folder, probes):
    """The stand-in solver's output, as a finished run leaves it."""
    subprocess.run([os.environ["CALYXON_FINISH_JOB"], str(folder), str(probes)], check=True)


@pytest.mark.parametrize("preset, model", [("coarse", "symmetric"), ("fine", "whole")])
def test_job_folder_is_the_command_lines(cli, tmp_path, preset, model):
    by_cli, by_module = tmp_path / "cli", tmp_path / "module"
    status, out, err = cli("--fullwave-job", str(by_cli), "--fullwave", preset,
                           "--fullwave-model", model, *SETS)
    assert status == 0, err
    said = calyxon.fullwave_job(str(by_module), "robinson", preset=preset, model=model, **SMALL)
    assert said.replace(str(by_module), str(by_cli)) in out
    assert sorted(os.listdir(by_cli)) == sorted(os.listdir(by_module))
    for name in ("simulation.xml", "parameters.json"):
        assert (by_cli / name).read_bytes() == (by_module / name).read_bytes(), name
    manifest = [json.loads((folder / "manifest.json").read_text())
                for folder in (by_cli, by_module)]
    assert manifest[0] == manifest[1]


def test_finished_job_is_collected_as_the_command_line_collects_it(cli, tmp_path):
    job = tmp_path / "job"
    calyxon.fullwave_job(str(job), "robinson", **SMALL)
    finish(job, 2)
    collected = calyxon.fullwave_collect(str(job))
    status, out, err = cli("--fullwave-collect", str(job), "--field", "both", "--csv", "-")
    assert status == 0, err
    columns = csv_columns(out)
    assert collected.method == "robinson"
    assert collected.parameters == {**calyxon.defaults(), **SMALL}
    frequencies, positions = calyxon.sweep_grid(**SMALL)
    np.testing.assert_array_equal(collected.frequency, frequencies)
    np.testing.assert_array_equal(collected.position, positions)
    # The CSV lists position by position, the module frequency x position.
    np.testing.assert_array_equal(columns["fullwave_se_db"], collected.se.T.ravel())
    np.testing.assert_array_equal(columns["fullwave_sm_db"], collected.sm.T.ravel())
    # The stand-in solver's probes see a tenth of the excitation: 20 dB.
    assert np.all(np.abs(collected.se - 20) < 0.05)
    # The analytic curve from the job's own parameters is the CSV's too.
    analytic = calyxon.shielding(collected.method, collected.frequency[:, None],
                                 collected.position[None, :], **collected.parameters)
    np.testing.assert_array_equal(columns["se_db"], analytic.T.ravel())


def test_unfinished_and_refused_jobs(tmp_path):
    job = tmp_path / "job"
    calyxon.fullwave_job(str(job), "robinson", **SMALL)
    with pytest.raises(calyxon.FullwaveJobError):
        calyxon.fullwave_collect(str(job))
    # A folder holding files takes no new job.
    with pytest.raises(calyxon.FullwaveJobError):
        calyxon.fullwave_job(str(job), "robinson", **SMALL)
    # The cylinder has no full-wave model; an unknown preset is refused.
    with pytest.raises(calyxon.ParameterError, match="no full-wave model"):
        calyxon.fullwave_job(str(tmp_path / "cylinder"), "wamg")
    with pytest.raises(calyxon.ParameterError, match='unknown preset "rough"'):
        calyxon.fullwave_job(str(tmp_path / "other"), "robinson", preset="rough")
