#!/usr/bin/env python3
"""The harness of the checks' rows, tested once, as a table of its own
that nothing else tests: the one judge (expect.py) fed checks that end
each way its header names, the tables' ways to it (rows.py, row.sh), and
pelmo14_fault_test (fault_test.cmake) fed a small project of rows. The
judge cannot judge itself, so this table compares its rows here: each
names what the check does, how the judge must end, and a line its output
must hold.

Usage: harness.py SOURCE_DIR
"""
import os
import subprocess
import sys
import tempfile

# rows.py is imported from the source tree, which no test may write into:
# no compiled copy of it is left there.
sys.dont_write_bytecode = True
from rows import rows_verdict  # noqa: E402


def row(name, command, wanted, expected, **run_options):
    """The status wanted, and a line that starts with EXPECTED (after its
    indent)."""
    run = subprocess.run(command, capture_output=True, text=True, **run_options)
    out = run.stdout + run.stderr
    if run.returncode != wanted or not any(line.lstrip().startswith(expected) for line in out.splitlines()):
        print(f"FAIL: {name}: wanted status {wanted}, got {run.returncode}:")
        print("    " + out.replace("\n", "\n    "))
        return 1
    print(f"ok: {name}")
    return 0


source = os.path.abspath(sys.argv[1])
checks = os.path.join(source, "tests", "checks")
runner = os.path.join(checks, "expect.py")


def check(script):
    """A check that runs the shell SCRIPT, with the copy as $1."""
    return ["--", "sh", "-c", script, "check", "@COPY@"]


CASES = [
    # name, the runner's words, CI set, wanted status, a line the output must hold
    ("fails for its fault", ["--fails", "^FAIL: bad"] + check("echo 'FAIL: bad'; exit 1"), False, 0,
     "ok: the check failed (status 1) for its fault"),
    ("says FAIL and exits 0", ["--fails", "^FAIL: bad"] + check("echo 'FAIL: bad'; exit 0"), False, 1,
     "FAIL: the check exited 0 with its fault present (wanted a line matching '^FAIL: bad')"),
    ("fails for another reason", ["--fails", "^FAIL: bad"] + check("echo 'FAIL: other'; exit 1"), False, 1,
     "FAIL: the check failed (status 1) but did not print a line matching '^FAIL: bad'"),
    ("says FAIL but could not run a command", ["--fails", "^FAIL: bad"]
     + check("echo 'FAIL: bad'; no-such-command-here"), False, 1,
     "FAIL: the check ended with status 127: no verdict"),
    ("says FAIL and dies by a signal", ["--fails", "^FAIL: bad"] + check("echo 'FAIL: bad'; kill -KILL $$"),
     False, 1, "FAIL: the check died by signal 9: no verdict"),
    ("passes, then dies by a signal", ["--passes", "^shown$"] + check("echo shown; kill -TERM $$"),
     False, 1, "FAIL: the check died by signal 15: no verdict"),
    ("skips", ["--fails", "^FAIL: bad"] + check("echo 'cannot run here'; exit 77"), False, 77,
     "skipped: the check cannot run here (status 77), and says why"),
    ("skips in CI", ["--fails", "^FAIL: bad"] + check("echo 'cannot run here'; exit 77"), True, 77,
     "skipped: the check cannot run here (status 77), and says why"),
    # The copy holds "ab" and "ac", one to a line; the check prints it.
    ("the first replaced", ["--copy", "@FILE@", "--replace-first", "a", "X", "--fails", "^FAIL: Xb"]
     + check("echo \"FAIL: $(cat \"$1\")\"; exit 1"), False, 0, "ac"),
    ("replaced in the lines named", ["--copy", "@FILE@", "--in-lines-with", "c", "--replace", "a", "Y",
                                     "--fails", "^Yc"] + check("echo \"FAIL: $(cat \"$1\")\"; exit 1"),
     False, 0, "FAIL: ab"),
    # The check would fail for its fault: only a runner that stops at the
    # fault it could not make fails the row.
    ("a fault the copy would not hold", ["--copy", "@FILE@", "--replace", "z", "X", "--fails", "^FAIL: bad"]
     + check("echo 'FAIL: bad'; exit 1"), False, 1, "expect.py: the fault was not made: no 'z' in"),
    ("passes as wanted", ["--passes", "^shown$"] + check("echo shown"), False, 0, "shown"),
    ("passes with the line but exits 1", ["--passes", "^shown$"] + check("echo shown; exit 1"), False, 1,
     "FAIL: wanted status 0 and a line matching '^shown$', got status 1"),
    ("a fault in lines that the copy lacks", ["--copy", "@FILE@", "--in-lines-with", "zz", "--replace", "a", "X",
                                              "--fails", "^FAIL: bad"] + check("echo 'FAIL: bad'; exit 1"),
     False, 1, "expect.py: the fault was not made: no 'a' in a line that holds 'zz' in"),
    ("passes without the line", ["--passes", "^shown$"] + check("echo other"), False, 1,
     "FAIL: wanted status 0 and a line matching '^shown$', got status 0"),
    ("a whole line wanted, a longer one printed", ["--fails-line", "FAIL: bad"] + check("echo 'FAIL: bad one'; exit 1"),
     False, 1, "FAIL: the check failed (status 1) but did not print the line 'FAIL: bad'"),
    ("the lines wanted and one more", ["--passes-line", "a", "--only"] + check("echo a; echo b"), False, 1,
     "FAIL: wanted status 0 and exactly the line 'a', got status 0"),
    ("the lines wanted, in another order", ["--passes-line", "a", "--passes-line", "b", "--only"]
     + check("echo b; echo a"), False, 1, "FAIL: wanted status 0 and exactly the line 'a', the line 'b'"),
    ("the line wanted last, another after it", ["--fails-line", "a", "--last"] + check("echo a; echo b; exit 2"),
     False, 1, "FAIL: the check failed (status 2) but did not print the line 'a' last"),
    ("the line wanted last, last", ["--fails-line", "a", "--last"] + check("echo b; echo a; exit 2"), False, 0,
     "ok: the check failed (status 2) for its fault"),
    ("the first of two lines wanted last", ["--fails-line", "a", "--fails-line", "b", "--last"]
     + check("echo b; echo a; exit 2"), False, 1,
     "FAIL: the check failed (status 2) but did not print the line 'b' last"),
    # The edges of a refusal: 125 is one, 126 (a command that could not
    # run) and 128 are not.
    ("says FAIL and exits 125", ["--fails", "^FAIL: bad"] + check("echo 'FAIL: bad'; exit 125"), False, 0,
     "ok: the check failed (status 125) for its fault"),
    ("says FAIL and exits 126", ["--fails", "^FAIL: bad"] + check("echo 'FAIL: bad'; exit 126"), False, 1,
     "FAIL: the check ended with status 126: no verdict"),
    ("says FAIL and exits 128", ["--fails", "^FAIL: bad"] + check("echo 'FAIL: bad'; exit 128"), False, 1,
     "FAIL: the check ended with status 128: no verdict"),
    ("a passing check skips", ["--passes", "^shown$"] + check("echo shown; exit 77"), False, 77,
     "skipped: the check cannot run here (status 77), and says why"),
    # A status wanted is the verdict, 77 and 0 too, with the lines wanted.
    ("ends with the status wanted", ["--status", "77", "--passes-line", "a"] + check("echo a; exit 77"), True, 0,
     "ok: the check ended with status 77"),
    ("ends with another status", ["--status", "77", "--passes-line", "a"] + check("echo a; exit 1"), False, 1,
     "FAIL: wanted status 77 and the line 'a', got status 1"),
    ("ends with 0 for a status wanted", ["--status", "3"] + check("exit 0"), False, 1,
     "FAIL: wanted status 3, got status 0"),
    ("the status wanted, not the line", ["--status", "3", "--fails-line", "a"] + check("echo b; exit 3"),
     False, 1, "FAIL: wanted status 3 and the line 'a', got status 3"),
    ("the status wanted, then a signal", ["--status", "0"] + check("kill -KILL $$"), False, 1,
     "FAIL: wanted status 0, got status -9"),
    ("a refusal with a traceback", ["--fails", "^FAIL: bad"]
     + check("echo 'FAIL: bad'; echo 'Traceback (most recent call last):'; exit 1"), False, 1,
     "FAIL: the check printed a traceback: no verdict"),
    ("--fails and --passes together", ["--fails", "^a", "--passes", "^b"] + check("echo a; exit 1"), False, 1,
     "expect.py: --fails and --passes together"),
    ("--only with a pattern", ["--fails", "^a", "--only"] + check("echo a; exit 1"), False, 1,
     "expect.py: --only takes whole lines"),
]

problems = 0
with tempfile.TemporaryDirectory() as scratch:
    original = os.path.join(scratch, "original.txt")
    with open(original, "w") as f:
        f.write("ab\nac\n")
    for name, words, ci, wanted, expected in CASES:
        env = {k: v for k, v in os.environ.items() if k != "CI"}
        if ci:
            env["CI"] = "true"
        words = [original if w == "@FILE@" else w for w in words]
        problems += row(f"{name}, with '{expected}'", [sys.executable, runner, *words], wanted,
                        expected, env=env)

# The tables' ways to the judge, rows.py and row.sh, each fed a command
# that refuses with the line wanted, one that prints it and exits 0, one
# that refuses with another line and one that prints it and dies: only the
# first is a row that holds.
TABLE_CASES = [
    # what the command does, whether the row holds
    ("echo 'FAIL: bad'; exit 1", True),
    ("echo 'FAIL: bad'; exit 0", False),
    ("echo 'FAIL: other'; exit 1", False),
    ("echo 'FAIL: bad'; kill -KILL $$", False),
]
WAYS = {
    "rows.py": lambda script: [sys.executable, "-B", "-c", "import sys; sys.path.insert(0, sys.argv[1]); "
                               "from rows import row, rows_verdict; "
                               "sys.exit(rows_verdict(row('r', ['sh', '-c', sys.argv[2]], 'fails', ['FAIL: bad'])))",
                               checks, script],
    "row.sh": lambda script: ["bash", "-c", 'source "$1/row.sh"; row r --fails-line "FAIL: bad" -- sh -c "$2"; '
                              "rows_verdict", "table", checks, script],
}
for way, command in WAYS.items():
    for script, holds in TABLE_CASES:
        problems += row(f"{way}: {script}", command(script), 0 if holds else 1, "ok: r" if holds else "FAIL: r")

# row.sh's scratch folder is gone when its table ends.
problems += row("row.sh: the scratch folder removed", ["bash", "-c", 'left=$(bash -c \'source "$0/row.sh"; '
                'echo "$scratch"\' "$1") && if [ -e "$left" ]; then echo "left: $left"; else echo removed; fi',
                "table", checks], 0, "removed")

# rows.py alone: the flags reach the judge (--only: the line wanted and no
# other, and a traceback fails a row whatever the status and lines).
FLAGGED = [
    # the command, the flags, whether the row holds
    ("echo 'FAIL: bad'; exit 1", "('only',)", True),
    ("echo 'FAIL: bad'; echo more; exit 1", "('only',)", False),
    ("echo 'FAIL: bad'; echo 'Traceback (most recent call last):'; exit 1", "()", False),
]
for script, flags, holds in FLAGGED:
    command = [sys.executable, "-B", "-c", "import sys; sys.path.insert(0, sys.argv[1]); "
               "from rows import row, rows_verdict; "
               f"sys.exit(rows_verdict(row('r', ['sh', '-c', sys.argv[2]], 'fails', ['FAIL: bad'], {flags})))",
               checks, script]
    problems += row(f"rows.py {flags}: {script}", command, 0 if holds else 1, "ok: r" if holds else "FAIL: r")

# pelmo14_fault_test's rows, in a small project (fault_test_project/): a
# missing tool skipped, and failed in CI; a test that cannot run here
# skipped in CI too; a row that wants FAILS and PASSES together refused at
# configure time.
with tempfile.TemporaryDirectory() as scratch:
    project = os.path.join(checks, "fault_test_project")
    rows = os.path.join(scratch, "rows")
    configured = subprocess.run(["cmake", "-S", project, "-B", rows], capture_output=True, text=True)
    if configured.returncode != 0:
        print("FAIL: the rows' project did not configure:\n" + configured.stdout + configured.stderr)
        problems += 1
    else:
        without_ci = {k: v for k, v in os.environ.items() if k != "CI"}
        in_ci = {**without_ci, "CI": "true"}
        ctest = ["ctest", "--test-dir", rows]
        for name, env, wanted, expected in [
                ("a missing tool, skipped", without_ci, 0, "100% tests passed"),
                ("a missing tool, in CI", in_ci, 8, "The following tests FAILED:"),
                ("cannot run here, in CI", in_ci, 8, "The following tests did not run:")]:
            problems += row(name, ctest, wanted, expected, env=env)
        listed = subprocess.run(ctest, capture_output=True, text=True, env=in_ci).stdout
        for test, shown in [("tool_missing", "Failed"), ("cannot_run", "Skipped")]:
            line = next((line for line in listed.splitlines() if f" {test} " in line), "")
            if shown not in line:
                print(f"FAIL: {test} in CI: wanted {shown}, got {line!r}")
                problems += 1
            else:
                print(f"ok: {test} in CI: {shown}")
    problems += row("FAILS and PASSES together", ["cmake", "-S", project, "-B", os.path.join(scratch, "both"),
                                                  "-DBOTH=ON"], 1,
                    "pelmo14_fault_test(both): CHECK and one of FAILS or PASSES")
sys.exit(rows_verdict(problems))
