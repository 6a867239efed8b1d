#!/usr/bin/env python3
"""The coverage build's report, after its tests: line and branch coverage of
the program's own code by gcovr, as a table here and as HTML in
BUILD/coverage/index.html, failing below 100% of either; branches that the
compiler adds for exceptions are left out, and what the code marks as
unreachable (GCOVR_EXCL_*) says why at its line.

It also counts the exponent's scaling steps over every read of the run: a
literal whose value is 0 takes none, so 0E2147483647 costs nothing. With
that test gone the steps would number in the billions; the count must stay
under a million.

Usage: report.py GCOVR SOURCE_DIR BUILD_DIR
"""
import json
import os
import subprocess
import sys

FOLDERS = ("console/", "run/", "program/", "platform/")
SCALING = ("console/int_input.cpp", "Value = Step(Value, Base, 0);")
MOST_STEPS = 1_000_000


def main(gcovr, source, build):
    html = os.path.join(build, "coverage")
    os.makedirs(html, exist_ok=True)
    data = os.path.join(html, "coverage.json")
    command = [gcovr, "--root", source, "--object-directory", build,
               "--exclude-throw-branches", "--exclude-unreachable-branches",
               "--txt",
               "--html-details", os.path.join(html, "index.html"),
               "--json", data, "--print-summary",
               "--fail-under-line", "100", "--fail-under-branch", "100"]
    for folder in FOLDERS:
        command += ["--filter", folder]
    whole = subprocess.run(command, cwd=source).returncode == 0
    if not whole:
        print("FAIL: the program's code is not covered whole (see the table and "
              f"{os.path.join(html, 'index.html')})")

    with open(data) as f:
        files = json.load(f)["files"]
    for entry in files:
        for line in entry["lines"]:
            if line.get("gcovr/noncode"):
                continue
            missed = sum(1 for b in line["branches"] if b["count"] == 0)
            if line["count"] == 0 or missed:
                print(f"  not covered: {entry['file']}:{line['line_number']}"
                      + (f" ({missed} branches)" if missed else ""))
    steps = None
    for entry in files:
        if entry["file"] == SCALING[0]:
            with open(os.path.join(source, SCALING[0])) as text:
                number = next(n for n, line in enumerate(text, 1) if SCALING[1] in line)
            steps = next(l["count"] for l in entry["lines"] if l["line_number"] == number)
    if steps is None:
        print(f"FAIL: no count for the scaling step in {SCALING[0]}")
        return 1
    print(f"exponent scaling steps over the run: {steps} (at most {MOST_STEPS})")
    if steps > MOST_STEPS:
        print("FAIL: the exponent's scaling steps through a value of 0")
        whole = False
    return 0 if whole else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
