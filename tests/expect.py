#!/usr/bin/env python3
"""Runs a check and judges it by its exit status first, then by what it
printed, so that a check which prints its complaint and then exits 0 fails
its tests. Every pelmo14_fault_test row runs through here.

    expect.py [FAULT...] --fails REGEX -- CHECK...
    expect.py --passes REGEX -- COMMAND...

--fails: passes when CHECK refuses, exiting with a status from 1 to 125
other than 77, and a line of its output (standard output and error
together) matches REGEX. A check that could not run a command (126, 127),
that died by a signal, or whose shell reports a child's death (128 and
up) gave no verdict: the test fails, whatever it printed.
--passes: passes when COMMAND exits 0 and a line of its output matches.
Status 77 is a check's way of saying that a tool it needs is missing (in
its own words, which no fault's REGEX matches): the test is then skipped
(exit 77, the test's SKIP_RETURN_CODE), and fails where CI is set, since CI
installs every tool.

The FAULT is a copy of one file with changes, made in a scratch folder
under the file's own name; "@COPY@" in CHECK's words names the copy:
    --copy FILE              copy FILE
    --in-lines-with TEXT     the replacements below change only the lines
                             that hold TEXT
    --replace OLD NEW        replace each OLD with NEW (literal text)
    --replace-first OLD NEW  replace the first OLD only
    --add-to-archive AR OBJ  add the object OBJ to the copy, an archive,
                             with the archiver AR
A replacement that finds no OLD is an error of the test, never a copy
that holds no fault.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

MISSING_TOOL = 77


def parse(words):
    """(changes, mode, regex, command) from the words, or exits with usage."""
    changes, mode, regex = [], None, None
    takes = {"--copy": 1, "--in-lines-with": 1, "--replace": 2, "--replace-first": 2,
             "--add-to-archive": 2, "--fails": 1, "--passes": 1}
    while words and words[0] != "--":
        option, words = words[0], words[1:]
        if option not in takes or len(words) < takes[option]:
            sys.exit(f"expect.py: bad option {option!r}; see the header for usage")
        values, words = words[:takes[option]], words[takes[option]:]
        if option in ("--fails", "--passes"):
            mode, regex = option[2:], values[0]
        else:
            changes.append((option, values))
    if mode is None or not words[1:]:
        sys.exit("expect.py: no --fails or --passes, or no command after --")
    return changes, mode, regex, words[1:]


def make_copy(changes, scratch):
    """Makes the faulty copy; returns its path, or None when there is none."""
    copy, lines_with = None, None
    for option, values in changes:
        if option == "--copy":
            copy = os.path.join(scratch, os.path.basename(values[0]))
            shutil.copyfile(values[0], copy)
        elif copy is None:
            sys.exit(f"expect.py: {option} before --copy")
        elif option == "--in-lines-with":
            lines_with = values[0]
        elif option == "--add-to-archive":
            subprocess.run([values[0], "r", copy, values[1]], check=True)
        else:
            replace(copy, values[0], values[1], option == "--replace-first", lines_with)
    return copy


def replace(path, old, new, first_only, lines_with):
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().splitlines(keepends=True)
    made = 0
    for i, line in enumerate(lines):
        if old not in line or (lines_with is not None and lines_with not in line):
            continue
        if first_only and made:
            break
        lines[i] = line.replace(old, new, 1 if first_only else -1)
        made += 1
    if not made:
        where = f" in a line that holds {lines_with!r}" if lines_with is not None else ""
        sys.exit(f"expect.py: the fault was not made: no {old!r}{where} in {path}")
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write("".join(lines))


def main():
    changes, mode, regex, command = parse(sys.argv[1:])
    with tempfile.TemporaryDirectory() as scratch:
        copy = make_copy(changes, scratch)
        if copy is not None:
            command = [word.replace("@COPY@", copy) for word in command]
        run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    out = run.stdout.decode("utf-8", "replace")
    print(out, end="" if out.endswith("\n") or not out else "\n")
    status = run.returncode
    if status == MISSING_TOOL:
        print("skipped: the check says a tool it needs is missing")
        return 1 if os.environ.get("CI") else MISSING_TOOL
    matched = any(re.search(regex, line) for line in out.splitlines())
    if status < 0 or status > 125:
        how = f"died by signal {-status}" if status < 0 else f"ended with status {status}"
        print(f"FAIL: the check {how}: no verdict")
        return 1
    if mode == "fails":
        if status == 0:
            print(f"FAIL: the check exited 0 with its fault present (wanted a line matching {regex!r})")
            return 1
        if not matched:
            print(f"FAIL: the check failed (status {status}) but printed no line matching {regex!r}")
            return 1
        print(f"ok: the check failed (status {status}) for its fault")
        return 0
    if status != 0 or not matched:
        print(f"FAIL: wanted status 0 and a line matching {regex!r}, got status {status}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
