#!/usr/bin/env python3
"""Keeps the full-wave curve of one calyxon-cli run, small: one row per
frequency, one column per observation point (the full-wave SE in dB, empty
outside the valid band and at the noise floor), under a header of '#' lines
that say how the curve was made."""
import argparse
import csv
import datetime
import re


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--csv", required=True, help="calyxon-cli --fullwave ... --csv output")
    parser.add_argument("--log", required=True, help="calyxon-cli's standard output and error")
    parser.add_argument("--enclosure", required=True)
    parser.add_argument("--preset", required=True)
    parser.add_argument("--model", required=True)
    parser.add_argument("--openems", required=True, help="the solver's version")
    parser.add_argument("--seconds", required=True, help="wall-clock time of the run")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    positions = []
    table = {}
    with open(args.csv, newline="") as f:
        for row in csv.DictReader(f):
            frequency = float(row["frequency_hz"])
            position = float(row["position_m"])
            if position not in positions:
                positions.append(position)
            value = ""
            if row["fullwave_valid"] == "1":
                value = "%.3f" % float(row["fullwave_se_db"])
            table.setdefault(frequency, {})[position] = value

    # The run's own line: what was simulated, cells, steps and the solver's time.
    with open(args.log) as f:
        run_lines = [line.strip() for line in f if re.search(r"cells|steps", line)]

    with open(args.out, "w", newline="") as out:
        out.write("# full-wave SE (dB) of bench/fidelity/enclosures/%s.json\n" % args.enclosure)
        out.write("# openEMS %s, preset %s, model %s\n" % (args.openems, args.preset, args.model))
        for line in run_lines:
            out.write("# run: %s\n" % line)
        out.write("# wall-clock %s s, %s\n" % (args.seconds, datetime.date.today().isoformat()))
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(["frequency_hz"] + ["se_db@%g" % p for p in positions])
        for frequency in sorted(table):
            writer.writerow(["%.0f" % frequency] + [table[frequency].get(p, "") for p in positions])


if __name__ == "__main__":
    main()
