#!/usr/bin/env python3
"""The coverage report's verdict (tests/checks/coverage-report.py --judge) fed the
faults it exists for: a line or a branch that never ran, too many scaling
steps, no count for the scaling step, a source without its line, a
source of the build with no data, and no source named. Each
must fail with its own message, never a traceback; whole data must pass.

Usage: coverage_judge.py SOURCE_DIR
"""
import json
import os
import sys
import tempfile

from rows import row

source = os.path.abspath(sys.argv[1])
report = os.path.join(source, "tests", "checks", "coverage-report.py")
path, text = "console/int_input.cpp", "Value = Step(Value, Base, 0);"
with open(os.path.join(source, path)) as f:
    scaling = next(n for n, line in enumerate(f, 1) if text in line)


def line(number, count, branches=()):
    return {"line_number": number, "count": count,
            "branches": [{"count": b} for b in branches]}


def data(other_lines, steps=5, scaling_line=scaling):
    lines = [line(1, 3, (2, 1))]
    if scaling_line is not None:
        lines.append(line(scaling_line, steps))
    return {"files": [{"file": path, "lines": lines},
                      {"file": "run/heap.cpp", "lines": other_lines}]}


CASES = [
    # name, data, source folder, wanted status, a line the output must hold
    ("whole", data([line(7, 1, (1, 4))]), source, 0, "exponent scaling steps over the run: 5 (at most 1000000)"),
    ("a branch never taken", data([line(7, 1, (1, 0))]), source, 1,
     "  not covered: run/heap.cpp:7 (1 branches)"),
    ("a line never run", data([line(9, 0)]), source, 1, "  not covered: run/heap.cpp:9"),
    ("a line of no code", data([dict(line(9, 0), **{"gcovr/noncode": True})]), source, 0,
     "exponent scaling steps over the run: 5 (at most 1000000)"),
    ("a line marked excluded, as gcovr 7 writes it", data([dict(line(9, 0), **{"gcovr/excluded": True})]),
     source, 0, "exponent scaling steps over the run: 5 (at most 1000000)"),
    ("a branch marked excluded", data([{"line_number": 7, "count": 1,
                                        "branches": [{"count": 1}, {"count": 0, "gcovr/excluded": True}]}]),
     source, 0, "exponent scaling steps over the run: 5 (at most 1000000)"),
    ("too many scaling steps", data([], steps=2_000_001), source, 1,
     "FAIL: the exponent's scaling steps through a value of 0"),
    ("no count for the scaling step", data([], scaling_line=None), source, 1,
     f"FAIL: no count for {path}:{scaling}, the scaling step"),
    ("no scaling line in the source", data([]), None, 1, f"FAIL: no line '{text}' in {path}"),
    ("no file at all", {"files": []}, source, 1, "FAIL: no source file in the coverage data"),
    ("a source of the build with no data", data([]), source, 1,
     "FAIL: no coverage data for run/run_frame.cpp: built without counters, or never run"),
    ("no source named", data([]), source, 1, "FAIL: no source named for the verdict"),
]
# The sources each case names: those of the data, and in one case one more.
SOURCES = {"a source of the build with no data": [path, "run/heap.cpp", "run/run_frame.cpp"],
            "no source named": []}

problems = 0
with tempfile.TemporaryDirectory() as scratch:
    empty_source = os.path.join(scratch, "source")
    os.makedirs(os.path.join(empty_source, "console"))
    open(os.path.join(empty_source, path), "w").close()
    for name, record, folder, wanted, expected in CASES:
        record_path = os.path.join(scratch, "coverage.json")
        with open(record_path, "w") as f:
            json.dump(record, f)
        sources = SOURCES.get(name, [path, "run/heap.cpp"])
        problems += row(f"{name}, with '{expected}'",
                        [sys.executable, report, "--judge", record_path, folder or empty_source, *sources],
                        "passes" if wanted == 0 else "fails", [expected])
print("PASS" if problems == 0 else f"FAIL: {problems}")
sys.exit(1 if problems else 0)
