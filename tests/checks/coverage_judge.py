#!/usr/bin/env python3
"""The coverage report (tests/checks/coverage-report.py): its verdict on
gcovr's data (--judge), and the whole report with a stand-in for gcovr,
whose own rows hold it to gcovr's thresholds.

Usage: coverage_judge.py SOURCE_DIR
"""
import json
import os
import sys
import tempfile

# rows.py is imported from the source tree, which no test may write into:
# no compiled copy of it is left there.
sys.dont_write_bytecode = True
from rows import row, rows_verdict  # noqa: E402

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
    ("whole", data([line(7, 1, (1, 4))]), "copied", 0, "exponent scaling steps over the run: 5 (at most 1000000)"),
    ("too many scaling steps", data([], steps=2_000_001), "copied", 1,
     "FAIL: the exponent's scaling steps through a value of 0"),
    ("no count for the scaling step", data([], scaling_line=None), "copied", 1,
     f"FAIL: no count for {path}:{scaling}, the scaling step"),
    ("no scaling line in the source", data([]), None, 1, f"FAIL: no line '{text}' in {path}"),
    ("no file at all", {"files": []}, "copied", 1, "FAIL: no source file in the coverage data"),
    ("a source of the build with no data", data([]), "copied", 1,
     "FAIL: no coverage data for run/run_frame.cpp: built without counters, or never run"),
    ("no source named", data([]), "copied", 1, "FAIL: no source named for the verdict"),
    ("a header that holds code, with no data", data([]), "header-with-code", 1,
     "FAIL: no coverage data for run/frame.hpp: built without counters, or never run"),
    ("a header of declarations alone, with no data", data([]), "header-of-declarations", 0,
     "exponent scaling steps over the run: 5 (at most 1000000)"),
]
# The sources each case names: those of the data, and in one case one more.
SOURCES = {"a source of the build with no data": [path, "run/heap.cpp", "run/run_frame.cpp"],
            "no source named": []}

problems = 0
with tempfile.TemporaryDirectory() as scratch:
    # Source folders: one whose int_input.cpp is empty, one with a copy of
    # the real one, and copies with a header beside it, each of its kind.
    folders = {}
    for name, header in [(None, None), ("copied", None), ("header-with-code", "void f();\nvoid f()\n{\n}\n"),
                         ("header-of-declarations", "struct S {\n    int i;\n};\nvoid f();\n")]:
        folder = folders[name] = os.path.join(scratch, name or "empty")
        os.makedirs(os.path.join(folder, "console"))
        os.makedirs(os.path.join(folder, "run"))
        with open(os.path.join(source, path)) as f, open(os.path.join(folder, path), "w") as copy:
            copy.write(f.read() if name else "")
        if header:
            with open(os.path.join(folder, "run", "frame.hpp"), "w") as f:
                f.write(header)
    for name, record, folder, wanted, expected in CASES:
        record_path = os.path.join(scratch, "coverage.json")
        with open(record_path, "w") as f:
            json.dump(record, f)
        sources = SOURCES.get(name, [path, "run/heap.cpp"])
        problems += row(f"{name}, with '{expected}'",
                        [sys.executable, report, "--judge", record_path, folders[folder], *sources],
                        "passes" if wanted == 0 else "fails", [expected])

    # A stand-in for gcovr: writes whole data where --json names, of the files
    # that a --filter takes (a source in each of the program's folders), and
    # none unless its --root is the sources and its --object-directory the
    # build (gcovr finds no counts elsewhere); exits as gcovr does where a
    # threshold that it is given is not met (STAND_IN_MISSES: line or branch),
    # or with STAND_IN_STATUS. The program's code throws, and not every branch
    # for it is taken: a run without --exclude-throw-branches misses a branch.
    gcovr = os.path.join(scratch, "gcovr")
    build = os.path.join(scratch, "build")
    with open(gcovr, "w") as f:
        f.write(f"""#!{sys.executable}
import json, os, re, sys
words = sys.argv[1:]
filters = [words[i + 1] for i, word in enumerate(words[:-1]) if word == "--filter"]
where = {{words[i]: words[i + 1] for i in range(len(words) - 1) if words[i] in ("--root", "--object-directory")}}
if where != {{"--root": {folders["copied"]!r}, "--object-directory": {build!r}}}:
    filters = []
with open({os.path.join(scratch, "whole.json")!r}) as f:
    whole = json.load(f)
whole["files"] = [entry for entry in whole["files"] if any(re.match(f, entry["file"]) for f in filters)]
with open(words[words.index("--json") + 1], "w") as f:
    json.dump(whole, f)
misses = os.environ.get("STAND_IN_MISSES", "")
if "--exclude-throw-branches" not in words:
    misses = "branch"
status = int(os.environ.get("STAND_IN_STATUS", "0"))
for i, word in enumerate(words[:-1]):
    if word == "--fail-under-" + misses and words[i + 1] == "100":
        status |= 2 if misses == "line" else 4
sys.exit(status)
""")
    os.chmod(gcovr, 0o755)
    others = ["program/cell_list.cpp", "platform/platform.cpp"]
    whole = data([line(7, 1, (1, 4))])
    whole["files"] += [{"file": other, "lines": [line(1, 1)]} for other in others]
    with open(os.path.join(scratch, "whole.json"), "w") as f:
        json.dump(whole, f)
    not_whole = ("FAIL: the program's code is not covered whole: a counted line or branch never ran "
                 "(the table above shows where)")
    STAND_IN = [
        # name, the stand-in's environment, wanted status, a line the output must hold
        ("gcovr: whole", {}, 0, "exponent scaling steps over the run: 5 (at most 1000000)"),
        ("gcovr: a line never run", {"STAND_IN_MISSES": "line"}, 1, not_whole),
        ("gcovr: a branch never taken", {"STAND_IN_MISSES": "branch"}, 1, not_whole),
        ("gcovr fails otherwise", {"STAND_IN_STATUS": "1"}, 1, "FAIL: gcovr (status 1)"),
    ]
    # The stand-in itself: a miss fails only the threshold of 100, so that
    # the report's own threshold is held to 100.
    for threshold, wanted in [("100", 2), ("99", 0)]:
        problems += row(f"the stand-in: a line never run, under {threshold}",
                        [gcovr, "--json", os.path.join(scratch, "out.json"), "--exclude-throw-branches",
                         "--fail-under-line", threshold],
                        "passes", [], {"status": wanted}, env={**os.environ, "STAND_IN_MISSES": "line"})
    for name, env, wanted, expected in STAND_IN:
        problems += row(f"{name}, with '{expected}'",
                        [sys.executable, report, gcovr, folders["copied"], build, path, "run/heap.cpp", *others],
                        "passes" if wanted == 0 else "fails", [expected], env={**os.environ, **env})
sys.exit(rows_verdict(problems))
