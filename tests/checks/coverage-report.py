#!/usr/bin/env python3
"""The coverage build's report, after its tests: line and branch coverage of
the program's own code by gcovr, as a table here and as HTML in
BUILD/coverage/index.html; branches that the compiler adds for exceptions
are left out, and what the code marks as unreachable (GCOVR_EXCL_*) says
why at its line.

Every line and every branch that gcovr counts must have run: gcovr's own
thresholds (--fail-under-line, --fail-under-branch) say so, and its table
shows what did not. What gcovr cannot tell is this script's, read from
gcovr's JSON data: every source that the build compiles into the program
(named by the build, not found in the data), and every header of the
program's folders that holds code, must be in the data.

It also counts the exponent's scaling steps over every read of the run: a
literal whose value is 0 takes none, so 0E2147483647 costs nothing. With
that test gone the steps would number in the billions; the count must stay
under MOST_STEPS.

Usage: coverage-report.py GCOVR SOURCE_DIR BUILD_DIR SOURCE...
       coverage-report.py --judge DATA SOURCE_DIR SOURCE...   (the verdict on gcovr's JSON alone)
SOURCE: each source of the program, relative to SOURCE_DIR.
"""
import json
import os
import subprocess
import sys

FOLDERS = ("console/", "run/", "program/", "platform/")
SCALING = ("console/int_input.cpp", "Value = Step(Value, Base, 0);")
MOST_STEPS = 1_000_000


# gcovr's status where a threshold is not met: 2 for lines, 4 for
# branches, 6 for both.
BELOW_THRESHOLD = (2, 4, 6)


def scaling_steps(files, source):
    """How often the scaling step ran, or None with the reason printed."""
    path, text = SCALING
    try:
        with open(os.path.join(source, path)) as f:
            number = next(n for n, line in enumerate(f, 1) if text in line)
    except (OSError, StopIteration):
        print(f"FAIL: no line '{text}' in {path}")
        return None
    for entry in files:
        if entry["file"] != path:
            continue
        for line in entry["lines"]:
            if line["line_number"] == number:
                return line["count"]
    print(f"FAIL: no count for {path}:{number}, the scaling step")
    return None


def headers_with_code(source):
    """The headers of the program's folders that hold a function body (a
    brace alone on its line, as clang-format writes one): a header's inline
    code that no test reached leaves no data at all, so each must have
    counts, as each source must."""
    found = []
    for folder in FOLDERS:
        path = os.path.join(source, folder)
        for name in sorted(os.listdir(path)) if os.path.isdir(path) else []:
            if name.endswith(".hpp"):
                with open(os.path.join(path, name)) as f:
                    if any(line.strip() == "{" for line in f):
                        found.append(folder + name)
    return found


def judge(data, source, *expected):
    """0 when the data hold every expected source and show few scaling
    steps, else 1, with what is wrong printed."""
    with open(data) as f:
        files = json.load(f)["files"]
    whole = True
    if not files:
        print("FAIL: no source file in the coverage data")
        whole = False
    if not expected:
        print("FAIL: no source named for the verdict")
        whole = False
    counted = {entry["file"] for entry in files}
    for path in [*expected, *headers_with_code(source)]:
        if path not in counted:
            print(f"FAIL: no coverage data for {path}: built without counters, or never run")
            whole = False
    steps = scaling_steps(files, source)
    if steps is None:
        whole = False
    else:
        print(f"exponent scaling steps over the run: {steps} (at most {MOST_STEPS})")
        if steps > MOST_STEPS:
            print("FAIL: the exponent's scaling steps through a value of 0")
            whole = False
    return 0 if whole else 1


def main(gcovr, source, build, *expected):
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
    status = subprocess.run(command, cwd=source).returncode
    if status not in (0, *BELOW_THRESHOLD):
        print(f"FAIL: gcovr (status {status})")
        return 1
    print(f"HTML report: {os.path.join(html, 'index.html')}")
    if status:
        print("FAIL: the program's code is not covered whole: a counted line or branch never ran "
              "(the table above shows where)")
    return max(judge(data, source, *expected), 1 if status else 0)


if __name__ == "__main__":
    if sys.argv[1:2] == ["--judge"]:
        sys.exit(judge(*sys.argv[2:]))
    sys.exit(main(*sys.argv[1:]))
