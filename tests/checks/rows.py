"""The Python tables' way to the one judge (expect.py): one row, a command
run and judged as a check is, printed as "ok: NAME" or as a FAIL line with
what the command printed; and the table's end, its verdict over the rows.
A Python table makes its scratch folder with tempfile.TemporaryDirectory,
where a shell table has row.sh's."""
import subprocess

from expect import verdict


def row(name, command, mode, lines, flags=(), **run_options):
    """Runs COMMAND; 0 when the judge finds that it ends as MODE ("fails"
    or "passes") says with each of LINES printed whole (FLAGS: "only", no
    other line, in that order; "last", the last of them last), else 1."""
    run = subprocess.run(command, capture_output=True, text=True, **run_options)
    out = run.stdout + run.stderr
    status, why = verdict(mode, [("line", line) for line in lines], run.returncode, out, flags)
    if status != 0:
        print(f"FAIL: {name}: {why}")
        print("    " + out.replace("\n", "\n    "))
        return 1
    print(f"ok: {name}")
    return 0


def rows_verdict(problems):
    """A table's end: PASS and 0 when no row failed, else FAIL with the
    count and 1. A table exits with it: sys.exit(rows_verdict(problems))."""
    print("PASS" if problems == 0 else f"FAIL: {problems}")
    return 1 if problems else 0
