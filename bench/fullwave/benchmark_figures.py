#!/usr/bin/env python3
"""Figures of the full-wave benchmark from calyxon-cli's CSV (one position):
the first resonance and the second minimum of the full-wave SE, refined by a
parabola through the three lowest samples, and the mean difference to the
formula over 500-1000 MHz."""
import csv
import sys

FIRST_REFERENCE = (625e6, -18.5)   # two FDTD solvers, MHz and dB
SECOND_REFERENCE = (800e6, -13.0)


def local_minima(freqs, values):
    return [i for i in range(1, len(values) - 1)
            if values[i] < values[i - 1] and values[i] <= values[i + 1]]


def refined(freqs, values, i):
    """Vertex of the parabola through samples i-1, i, i+1."""
    f0, f1, f2 = freqs[i - 1:i + 2]
    y0, y1, y2 = values[i - 1:i + 2]
    denominator = (y0 - 2 * y1 + y2)
    if denominator == 0:
        return f1, y1
    shift = 0.5 * (y0 - y2) / denominator
    step = f2 - f1
    return f1 + shift * step, y1 - 0.25 * (y0 - y2) * shift


def main(path):
    rows = list(csv.DictReader(line for line in open(path) if not line.startswith("#")))
    valid = [r for r in rows if r["fullwave_valid"] == "1"]
    freqs = [float(r["frequency_hz"]) for r in valid]
    full = [float(r["fullwave_se_db"]) for r in valid]
    formula = [float(r["se_db"]) for r in valid]
    print("valid band: %.1f - %.1f MHz" % (freqs[0] / 1e6, freqs[-1] / 1e6))

    # Minima deeper than 0 dB: the resonances (the shallow ripples of a
    # few tenths of a dB elsewhere are not).
    minima = [i for i in local_minima(freqs, full) if full[i] < 0.0]
    names = (("first resonance", FIRST_REFERENCE), ("second minimum", SECOND_REFERENCE))
    for (name, (f_ref, se_ref)), i in zip(names, minima):
        f, se = refined(freqs, full, i)
        print("%s: %.1f MHz (%+.2f %% from %.0f MHz), %.2f dB (%+.2f dB from %.1f dB)"
              % (name, f / 1e6, 100 * (f - f_ref) / f_ref, f_ref / 1e6, se, se - se_ref, se_ref))
    formula_minima = local_minima(freqs, formula)
    if formula_minima:
        f, se = refined(freqs, formula, formula_minima[0])
        print("formula's first minimum: %.1f MHz, %.2f dB" % (f / 1e6, se))
    band = [(a, b) for f, a, b in zip(freqs, full, formula) if 500e6 <= f <= 1000e6]
    mean = sum(b - a for a, b in band) / len(band)
    print("mean (formula - full-wave) over 500-1000 MHz: %+.2f dB over %d points"
          % (mean, len(band)))
    peak = max(range(len(full)), key=lambda i: full[i] if freqs[i] > 1000e6 else -1e9)
    print("highest full-wave SE above 1 GHz: %.2f dB at %.1f MHz" % (full[peak], freqs[peak] / 1e6))


if __name__ == "__main__":
    main(sys.argv[1])
