"""What the checks' table tests share: one row's verdict on a command that
was run, printed as "ok: NAME" or as a FAIL line with what the command
printed."""
import subprocess


def row(name, command, wanted, holds, **run_options):
    """Runs COMMAND; 0 when it ends with status WANTED and HOLDS(lines of
    its output, standard error included) is true, else 1, with why."""
    run = subprocess.run(command, capture_output=True, text=True, **run_options)
    out = run.stdout + run.stderr
    if run.returncode != wanted or not holds(out.splitlines()) or "Traceback" in out:
        print(f"FAIL: {name}: wanted status {wanted}, got {run.returncode}:")
        print("    " + out.replace("\n", "\n    "))
        return 1
    print(f"ok: {name}")
    return 0
