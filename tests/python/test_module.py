"""What the module is as a whole: its help reads like calyxon-cli --help, it
carries no window code, it gives its defaults and methods as the command
line lists them, and it computes without the interpreter lock."""

import pathlib
import re
import threading
import time

import numpy as np

import calyxon


def help_section(text, title):
    """The lines of a section of --help: from its title to the next blank line."""
    lines = text.splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith(title))
    end = next((i for i in range(start + 1, len(lines)) if not lines[i].strip()), len(lines))
    return lines[start + 1:end]


def test_help_lists_the_parameters_and_methods_as_the_command_line(cli):
    status, out, _ = cli("--help")
    assert status == 0
    parameters = help_section(out, "Parameters (--set NAME=VALUE)")
    methods = help_section(out, "Methods (--method NAME or INDEX)")
    assert len(parameters) == len(calyxon.defaults())
    doc = calyxon.shielding.__doc__
    for line in parameters + methods[:-1]:
        assert line in doc.splitlines(), line
    assert calyxon.methods() == [re.split(r"\s+", line.strip())[1] for line in methods[:-1]]


def test_defaults_are_those_of_the_help(cli):
    _, out, _ = cli("--help")
    for line in help_section(out, "Parameters (--set NAME=VALUE)"):
        name, value = line.split()[:2]
        default = calyxon.defaults()[name]
        if isinstance(default, bool):
            assert value == str(default).lower()
        elif isinstance(default, str):
            assert value == f'"{default}"'
        else:
            assert float(value) == default, name


def test_no_window_library_is_loaded():
    loaded = pathlib.Path("/proc/self/maps").read_text()
    for library in ("libQt5Gui", "libQt5Widgets", "libQt5Qml", "libQt5Quick", "libqcustomplot"):
        assert library not in loaded, library


def test_computation_runs_without_the_interpreter_lock():
    # A thread computing a large grid leaves the interpreter free: the main
    # thread counts meanwhile.  With the lock held it could not count.
    frequencies, positions = calyxon.sweep_grid(nPointsVal=100_000, pstepVal=10)
    started, done = threading.Event(), threading.Event()
    counted = 0

    def compute():
        started.set()
        calyxon.shielding("robinson", frequencies[:, None], positions[None, :])
        done.set()

    worker = threading.Thread(target=compute)
    worker.start()
    started.wait()
    while not done.is_set():
        counted += 1
        time.sleep(0)
    worker.join()
    assert counted > 1000
