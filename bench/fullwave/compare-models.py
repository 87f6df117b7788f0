#!/usr/bin/env python3
"""Compares two full-wave curves of the benchmark (calyxon-cli's CSV, one
position): the whole-box model and the symmetric one, or any two runs named
after the folders (the whole record and the fitted one, for example).  Prints the largest
and the mean difference of the full-wave SE over 200-1200 MHz (points valid
in both, above the noise floor in both), the two minima of each curve and
their shift, and the solver's times taken from the runs' summary lines."""
import csv
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from benchmark_figures import local_minima, refined  # noqa: E402

BAND = (200e6, 1200e6)


def curve(path):
    lines = (line for line in open(path) if not line.startswith("#"))
    rows = [r for r in csv.DictReader(lines) if r["fullwave_valid"] == "1"]
    return {float(r["frequency_hz"]): float(r["fullwave_se_db"]) for r in rows}


def minima(points):
    freqs = sorted(points)
    values = [points[f] for f in freqs]
    found = [i for i in local_minima(freqs, values) if values[i] < 0.0]
    return [refined(freqs, values, i) for i in found[:2]]


def solver_seconds(folder):
    text = open(os.path.join(folder, "run.txt")).read()
    match = re.search(r"the solver took (\d+) s", text)
    return float(match.group(1)) if match else float("nan")


def main(whole_dir, symmetric_dir, names=("whole", "symmetric")):
    whole = curve(os.path.join(whole_dir, "benchmark.csv"))
    symmetric = curve(os.path.join(symmetric_dir, "benchmark.csv"))
    common = [f for f in sorted(whole) if f in symmetric and BAND[0] <= f <= BAND[1]]
    differences = [abs(whole[f] - symmetric[f]) for f in common]
    worst = max(range(len(common)), key=lambda i: differences[i])
    print("points compared: %d (%.0f-%.0f MHz)" % (len(common), common[0] / 1e6, common[-1] / 1e6))
    print("largest |difference|: %.3f dB at %.1f MHz; mean %.3f dB"
          % (differences[worst], common[worst] / 1e6, sum(differences) / len(differences)))
    for name, (fw, sw) in zip(("first minimum", "second minimum"),
                              zip(minima(whole), minima(symmetric))):
        print("%s: %s %.2f MHz %.2f dB, %s %.2f MHz %.2f dB, shift %+.3f %%"
              % (name, names[0], fw[0] / 1e6, fw[1], names[1], sw[0] / 1e6, sw[1],
                 100 * (sw[0] - fw[0]) / fw[0]))
    tw, ts = solver_seconds(whole_dir), solver_seconds(symmetric_dir)
    print("solver: %s %.0f s, %s %.0f s, %.2fx faster" % (names[0], tw, names[1], ts, tw / ts))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], tuple(sys.argv[3:5]) or ("whole", "symmetric"))
