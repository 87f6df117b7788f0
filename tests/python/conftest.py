"""Shared by the module's tests: the command line the module must agree with."""

import csv
import io
import os
import subprocess

import numpy as np
import pytest


@pytest.fixture(scope="session")
def cli():
    """Runs calyxon-cli (CALYXON_CLI, set by ctest) with the arguments; its
    exit status, standard output and standard error."""
    program = os.environ["CALYXON_CLI"]

    def run(*arguments):
        done = subprocess.run([program, *arguments], capture_output=True, text=True,
                              env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
        return done.returncode, done.stdout, done.stderr

    return run


def csv_columns(text):
    """The columns of a CSV the command line wrote, as float64 arrays by header.
    Every number has 17 significant digits, so it reads back to the same bits."""
    rows = list(csv.reader(io.StringIO(text)))
    return {name: np.array([float(row[i]) for row in rows[1:]])
            for i, name in enumerate(rows[0])}


def cli_message(stderr):
    """The command line's last line on standard error, without its name."""
    return stderr.strip().splitlines()[-1].removeprefix("calyxon-cli: ")
