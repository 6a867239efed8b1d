#!/usr/bin/env python3
"""The one judge of the checks' rows: runs a check and judges it by its
exit status first, then by what it printed, so that a check which prints
its complaint and then exits 0 fails its tests. Every row comes here but
expect_judge.py's, which judges this judge: the pelmo14_fault_test rows,
the shell tables' through row.sh and the Python tables' through rows.py.

    expect.py [FAULT...] WANTED... -- CHECK...

WANTED, one or more, all of one mode:
    --fails REGEX        the check refuses and a line matches REGEX
    --fails-line TEXT    the check refuses and prints the line TEXT, whole
    --passes REGEX       the check exits 0 and a line matches REGEX
    --passes-line TEXT   the check exits 0 and prints the line TEXT, whole
    --last               the last line wanted is the output's last line
    --only               the output is the lines wanted, in order, no more
    --status N           the check ends with status N, whatever the mode
                         says (with lines wanted or alone): so 77 is then
                         a status wanted, not a skip
A refusal is a status from 1 to 125 other than 77. A check that could not
run a command (126, 127), that died by a signal, whose shell reports a
child's death (128 and up), or that printed a Python traceback (a line
that starts it) gave no verdict: the test fails, whatever it printed.
Status 77 is a check's skip, with its reason in its own words, where it
lacks a tool (need.sh, which refuses in CI instead) or cannot run here:
the test is skipped (exit 77, the test's SKIP_RETURN_CODE), CI or not.
Output is standard output and error together.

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

SKIP = 77


WANTS = {"--fails": ("fails", "regex"), "--fails-line": ("fails", "line"),
         "--passes": ("passes", "regex"), "--passes-line": ("passes", "line")}


def parse(words):
    """(changes, mode, wanted, flags, command) from the words, or exits with
    usage; WANTED holds (kind, text) pairs, FLAGS the modifiers given."""
    changes, mode, wanted, flags = [], None, [], {}
    takes = {"--copy": 1, "--in-lines-with": 1, "--replace": 2, "--replace-first": 2,
             "--add-to-archive": 2, "--last": 0, "--only": 0, "--status": 1, **{w: 1 for w in WANTS}}
    while words and words[0] != "--":
        option, words = words[0], words[1:]
        if option not in takes or len(words) < takes[option]:
            sys.exit(f"expect.py: bad option {option!r}; see the header for usage")
        values, words = words[:takes[option]], words[takes[option]:]
        if option in WANTS:
            if mode not in (None, WANTS[option][0]):
                sys.exit("expect.py: --fails and --passes together")
            mode = WANTS[option][0]
            wanted.append((WANTS[option][1], values[0]))
        elif option in ("--last", "--only"):
            flags[option[2:]] = True
        elif option == "--status":
            if not values[0].isdigit():
                sys.exit(f"expect.py: --status takes a status, not {values[0]!r}")
            flags["status"] = int(values[0])
        else:
            changes.append((option, values))
    if (mode is None and "status" not in flags) or not words[1:]:
        sys.exit("expect.py: no --fails, --passes or --status, or no command after --")
    if "only" in flags and any(kind != "line" for kind, _ in wanted):
        sys.exit("expect.py: --only takes whole lines (--fails-line, --passes-line)")
    return changes, mode, wanted, flags, words[1:]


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


def shown(wanted):
    return ", ".join(f"a line matching {text!r}" if kind == "regex" else f"the line {text!r}"
                     for kind, text in wanted)


def holds(kind, text, line):
    return re.search(text, line) is not None if kind == "regex" else line == text


def missing(wanted, lines, flags):
    """What the output lacks of WANTED, as words, or None when it holds it."""
    if "only" in flags:
        return None if lines == [text for _, text in wanted] else f"exactly {shown(wanted)}"
    lacking = [(kind, text) for kind, text in wanted if not any(holds(kind, text, line) for line in lines)]
    if lacking:
        return shown(lacking)
    if "last" in flags and not (lines and holds(*wanted[-1], lines[-1])):
        return f"{shown(wanted[-1:])} last"
    return None


def verdict(mode, wanted, status, out, flags=()):
    """(exit status of the test, the line that says why) for a check that
    ended with STATUS after printing OUT; FLAGS as parse gives them, or
    their names alone."""
    flags = flags if isinstance(flags, dict) else dict.fromkeys(flags, True)
    if any(line.startswith("Traceback (most recent call last):") for line in out.splitlines()):
        return 1, "FAIL: the check printed a traceback: no verdict"
    lack = missing(wanted, out.splitlines(), flags)
    if "status" in flags:
        if status != flags["status"] or lack:
            return 1, f"FAIL: wanted status {flags['status']}{' and ' + (lack or shown(wanted)) if wanted else ''}" \
                      f", got status {status}"
        return 0, f"ok: the check ended with status {status}"
    if status == SKIP:
        return SKIP, "skipped: the check cannot run here (status 77), and says why"
    if status < 0 or status > 125:
        how = f"died by signal {-status}" if status < 0 else f"ended with status {status}"
        return 1, f"FAIL: the check {how}: no verdict"
    if mode == "fails":
        if status == 0:
            return 1, f"FAIL: the check exited 0 with its fault present (wanted {shown(wanted)})"
        if lack:
            return 1, f"FAIL: the check failed (status {status}) but did not print {lack}"
        return 0, f"ok: the check failed (status {status}) for its fault"
    if status != 0 or lack:
        return 1, f"FAIL: wanted status 0 and {lack or shown(wanted)}, got status {status}"
    return 0, "ok: the check passed"


def main():
    changes, mode, wanted, flags, command = parse(sys.argv[1:])
    with tempfile.TemporaryDirectory() as scratch:
        copy = make_copy(changes, scratch)
        if copy is not None:
            command = [word.replace("@COPY@", copy) for word in command]
        run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    out = run.stdout.decode("utf-8", "replace")
    print(out, end="" if out.endswith("\n") or not out else "\n")
    status, why = verdict(mode, wanted, run.returncode, out, flags)
    print(why)
    return status


if __name__ == "__main__":
    sys.exit(main())
