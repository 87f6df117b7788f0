#!/usr/bin/env python3
"""Compares a fitted full-wave run of a fidelity enclosure (calyxon-cli's CSV
with --fullwave-record fitted) with the stored whole-record curve of the same
preset (curves/NAME-PRESET.csv): per observation point the mean and largest
|difference| of the full-wave SE over the points both hold, and the first
minimum below 0 dB of each (refined by a parabola through the three lowest
samples) with its shift; then the time steps the fit used against the stored
run's.

    compare-fitted.py STORED.csv FITTED.csv"""
import csv
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fullwave"))
from benchmark_figures import local_minima, refined  # noqa: E402


def stored_curves(path):
    lines = open(path).read().splitlines()
    steps = re.search(r"for (\d+) time steps", "\n".join(lines[:4]))
    rows = list(csv.reader(line for line in lines if not line.startswith("#")))
    positions = [float(name.split("@")[1]) for name in rows[0][1:]]
    curves = {p: {} for p in positions}
    for row in rows[1:]:
        for p, cell in zip(positions, row[1:]):
            if cell != "":
                curves[p][float(row[0])] = float(cell)
    return curves, int(steps.group(1)) if steps else None


def fitted_curves(path):
    lines = open(path).read().splitlines()
    step = re.search(r"at step (\d+) of (\d+)", lines[0]) if lines[0].startswith("#") else None
    curves = {}
    for row in csv.DictReader(line for line in lines if not line.startswith("#")):
        if row["fullwave_valid"] == "1":
            curves.setdefault(round(float(row["position_m"]), 6), {})[
                float(row["frequency_hz"])] = float(row["fullwave_se_db"])
    return curves, (int(step.group(1)), int(step.group(2))) if step else None


def first_minimum(points):
    freqs = sorted(points)
    values = [points[f] for f in freqs]
    found = [i for i in local_minima(freqs, values) if values[i] < 0.0]
    return refined(freqs, values, found[0]) if found else None


def main(stored_path, fitted_path):
    stored, stored_steps = stored_curves(stored_path)
    fitted, fit_steps = fitted_curves(fitted_path)
    for position in sorted(stored):
        a, b = stored[position], fitted.get(round(position, 6), {})
        common = [f for f in sorted(a) if f in b]
        if not common:
            print("%.4g m: no common points" % position)
            continue
        differences = [abs(a[f] - b[f]) for f in common]
        line = "%.4g m: %d points, mean |difference| %.3f dB, largest %.3f dB" % (
            position, len(common), sum(differences) / len(differences), max(differences))
        ma, mb = first_minimum({f: a[f] for f in common}), first_minimum({f: b[f] for f in common})
        if ma and mb:
            line += "; first minimum stored %.2f MHz %.2f dB, fitted %.2f MHz %.2f dB, shift %+.3f %%" % (
                ma[0] / 1e6, ma[1], mb[0] / 1e6, mb[1], 100 * (mb[0] - ma[0]) / ma[0])
        print(line)
    if fit_steps:
        print("time steps: fitted record used %d of %d; the stored run %s; %.1fx fewer" % (
            fit_steps[0], fit_steps[1], stored_steps, (stored_steps or fit_steps[1]) / fit_steps[0]))
    else:
        print("the fitted run went to the end of its record (no fit agreed)")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
