#!/usr/bin/env python3
"""Puts the program's time and memory estimates beside measured runs.

For every method and every size (result points, 10 observation points x
size/10 frequencies) it asks `calyxon-cli --estimate` for the expected
seconds and megabytes, then runs the same sweep and measures
  - the time: the run's processor time (user and system, all threads) less
    that of the same command with --estimate, which starts, reads its
    parameters and stops without sweeping (the median of several runs when
    they are short).  On a machine that nothing else loads this is the
    run's wall time; on a shared one the wall time (--wall) says more about
    the neighbours than about the program.
  - the memory: the run's peak resident set (getrusage of the child).
A run estimated above --longest seconds is not made: its time and memory
are extrapolated linearly from the largest measured size of that method,
and the table says so.  The last columns give estimate / measured; the
check passes when every ratio lies between 1/2 and 2.

    bench/methods/check-estimates.py [--build BUILD_DIR] [--sizes 1e4,1e6,1e7]
                                     [--longest SECONDS] [--methods a,b]
                                     [--calibrate] [--wall]

--calibrate also prints each method's measured seconds and bytes per point
at the largest measured size, the figures the method catalogue keeps.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import time

METHODS = ["robinson", "shi", "poad", "vessik", "nie-waveguide", "ren", "dehkhoda",
           "nie-array", "wamg"]
WALL_CLOCK = False
POSITIONS = 10  # pstepVal 10: positions pVal, pVal + step, ... short of dVal


def sweep_arguments(method, points):
    return ["--method", method, "--set", "pstepVal=%d" % POSITIONS,
            "--set", "nPointsVal=%d" % (points // POSITIONS), "--quiet"]


def run_measured(command):
    """Seconds (processor or wall, see --wall) and peak resident megabytes of
    one run of command."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit("%s ended with %d" % (" ".join(command), process.returncode))
    seconds = wall if WALL_CLOCK else usage.ru_utime + usage.ru_stime
    return seconds, usage.ru_maxrss / 1024.0


def median_seconds(command, repeats):
    return statistics.median(run_measured(command)[0] for _ in range(repeats))


def estimate(cli, method, points):
    text = subprocess.run([cli] + sweep_arguments(method, points) + ["--estimate"],
                          check=True, capture_output=True, text=True).stdout
    match = re.search(r"seconds=(\S+) megabytes=(\S+)", text)
    if not match:
        sys.exit("no estimate in: " + text)
    return float(match.group(1)), float(match.group(2))


def measure(cli, method, points):
    command = [cli] + sweep_arguments(method, points)
    first_seconds, megabytes = run_measured(command)
    repeats = 7 if first_seconds < 1 else 1
    seconds = statistics.median([first_seconds] + [run_measured(command)[0]
                                                   for _ in range(repeats - 1)])
    start_up = median_seconds(command + ["--estimate"], repeats)
    return max(seconds - start_up, 0.0), megabytes


def ratio(estimated, measured):
    return estimated / measured if measured > 0 else float("inf")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(here, "..", "..", "build"))
    parser.add_argument("--sizes", default="1e4,1e6,1e7")
    parser.add_argument("--longest", type=float, default=120.0)
    parser.add_argument("--methods", default=",".join(METHODS))
    parser.add_argument("--calibrate", action="store_true")
    parser.add_argument("--wall", action="store_true")
    options = parser.parse_args()
    global WALL_CLOCK
    WALL_CLOCK = options.wall
    cli = os.path.join(options.build, "bin", "calyxon-cli")
    sizes = [int(float(s)) for s in options.sizes.split(",")]

    print("%-14s %9s %10s %10s %8s %8s %7s %7s  %s" % (
        "method", "points", "est. s", "meas. s", "est. MB", "meas. MB", "t ratio", "m ratio",
        "note"))
    failed = False
    calibration = {}
    for method in options.methods.split(","):
        measured = {}
        for points in sizes:
            seconds, megabytes = estimate(cli, method, points)
            note = ""
            if seconds <= options.longest:
                measured[points] = measure(cli, method, points)
                took, held = measured[points]
            else:
                largest = max(measured) if measured else None
                if largest is None:
                    print("%-14s %9d %10.3g %10s %8.3g %8s  not run, nothing to extrapolate from"
                          % (method, points, seconds, "-", megabytes, "-"))
                    continue
                scale = points / largest
                took = measured[largest][0] * scale
                # The start-up's own memory does not grow with the points.
                smallest = min(measured)
                per_point = ((measured[largest][1] - measured[smallest][1]) /
                             (largest - smallest)) if largest > smallest else 0.0
                held = measured[largest][1] + per_point * (points - largest)
                note = "extrapolated from %d points (estimate %.3g s > %g s)" % (
                    largest, seconds, options.longest)
            t_ratio, m_ratio = ratio(seconds, took), ratio(megabytes, held)
            within = 0.5 <= t_ratio <= 2 and 0.5 <= m_ratio <= 2
            failed |= not within
            print("%-14s %9d %10.3g %10.3g %8.3g %8.3g %7.2f %7.2f  %s%s" % (
                method, points, seconds, took, megabytes, held, t_ratio, m_ratio,
                "" if within else "OUTSIDE x2 ", note), flush=True)
        if measured and options.calibrate:
            largest = max(measured)
            smallest = min(measured)
            per_point = ((measured[largest][1] - measured[smallest][1]) * 1048576.0 /
                         (largest - smallest)) if largest > smallest else float("nan")
            calibration[method] = (measured[largest][0] / largest, per_point,
                                   measured[smallest][1])
    for method, (seconds, bytes_, base) in calibration.items():
        print("calibration %-14s seconds/point %.3g  bytes/point %.3g  start-up MB %.3g" % (
            method, seconds, bytes_, base))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
