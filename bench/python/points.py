#!/usr/bin/env python3
"""A million points through the Python module against the time calyxon-cli
reports for the same sweep (its run, without start-up and output).  A
benchmark: it measures and prints, it does not pass or fail.

    PYTHONPATH=build/python /usr/bin/python3 bench/python/points.py build/bin/calyxon-cli [METHOD...]

The module's time covers the whole call: the parameters read and checked,
the grid broadcast, the points computed, the array handed back."""

import re
import subprocess
import sys
import time

import calyxon

FREQUENCIES = 100_000
POSITIONS = 10


def cli_milliseconds(program, method):
    done = subprocess.run([program, "--method", method, "--set", f"nPointsVal={FREQUENCIES}",
                           "--set", f"pstepVal={POSITIONS}", "--csv", "/dev/null"],
                          capture_output=True, text=True, check=True)
    return int(re.search(r"(\d+) ms", done.stdout).group(1))


def module_milliseconds(method):
    frequencies, positions = calyxon.sweep_grid(nPointsVal=FREQUENCIES, pstepVal=POSITIONS)
    start = time.perf_counter()
    se = calyxon.shielding(method, frequencies[:, None], positions[None, :])
    elapsed = time.perf_counter() - start
    assert se.size == FREQUENCIES * POSITIONS
    return 1000 * elapsed


def main():
    program = sys.argv[1]
    methods = sys.argv[2:] or calyxon.methods()
    print(f"{FREQUENCIES * POSITIONS} points; the best of three runs each")
    print(f"{'method':15} {'calyxon-cli ms':>15} {'python ms':>10} {'ratio':>6}")
    for method in methods:
        cli = min(cli_milliseconds(program, method) for _ in range(3))
        module = min(module_milliseconds(method) for _ in range(3))
        print(f"{method:15} {cli:15d} {module:10.0f} {module / cli:6.2f}")


if __name__ == "__main__":
    main()
