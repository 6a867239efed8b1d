#!/usr/bin/env python3
"""The one reader of CMakePresets.json (tests/presets.py), fed presets whose
every listing is known. Then the project's own presets: every workflow
that packages must have its package listed, so that the rebuild check
leaves no platform out (a check of its own, outside the rows, since it
reads the real presets).

Usage: presets_reader.py SOURCE_DIR
"""
import json
import os
import subprocess
import sys
import tempfile

# rows.py is imported from the source tree, which no test may write into:
# no compiled copy of it is left there.
sys.dont_write_bytecode = True
from rows import row, rows_verdict  # noqa: E402

source = os.path.abspath(sys.argv[1])
reader = os.path.join(source, "tests", "presets.py")
PRESETS = {
    "version": 6,
    "configurePresets": [
        {"name": "here", "binaryDir": "${sourceDir}/build/here"},
        {"name": "there", "toolchainFile": "${sourceDir}/cmake/there.cmake"},
        {"name": "newer", "toolchainFile": "${sourceDir}/cmake/newer.cmake",
         "vendor": {"pelmo14": {"debian": 13, "workflow": "tests/newer.sh"}}},
        {"name": "other", "vendor": {"someone": {"debian": 13}}},
    ],
    "testPresets": [
        {"name": "base", "hidden": True, "output": {"outputJUnitFile": "results/ctest.xml"}},
        {"name": "here", "inherits": "base", "configurePreset": "here"},
        {"name": "there", "inherits": ["base"], "configurePreset": "there", "output": {"verbosity": "verbose"}},
    ],
    "workflowPresets": [
        {"name": "there", "steps": [{"type": "configure", "name": "there"}, {"type": "test", "name": "there"},
                                    {"type": "package", "name": "there"}]},
        {"name": "here", "steps": [{"type": "configure", "name": "here"}, {"type": "test", "name": "here"}]},
        {"name": "built", "steps": [{"type": "configure", "name": "here"}]},
        {"name": "newest", "steps": [{"type": "configure", "name": "newer"}]},
    ],
    "packagePresets": [
        {"name": "there", "configurePreset": "there", "generators": ["ZIP"]},
        {"name": "also-here", "configurePreset": "here", "generators": ["TGZ"]},
        {"name": "source", "configurePreset": "here", "configFile": "CPackSourceConfig.cmake"},
    ],
}
CASES = [
    # the words after presets.py, the status wanted, the lines wanted
    (["packages"], 0, ["there there", "also-here here", "source here"]),
    (["toolchains"], 0, ["here -", "there cmake/there.cmake", "newer cmake/newer.cmake", "other -"]),
    (["debian13"], 0, ["newer cmake/newer.cmake"]),
    (["workflows"], 0, ["there configure test package", "here configure test", "built configure",
                        "newest configure"]),
    (["builds"], 0, ["there there", "here here", "built here", "newest newer tests/newer.sh"]),
    (["records", "here", "built", "there"], 0, ["build/here/results/ctest.xml", "build/there/results/ctest.xml"]),
    (["records", "nowhere"], 1, ["presets.py: no workflow preset nowhere"]),
]

problems = 0
with tempfile.TemporaryDirectory() as scratch:
    path = os.path.join(scratch, "CMakePresets.json")
    with open(path, "w") as f:
        json.dump(PRESETS, f)
    for words, status, lines in CASES:
        problems += row(" ".join(words), [sys.executable, reader, "--file", path, *words],
                        "passes" if status == 0 else "fails", lines, ("only",))


def listed(what):
    run = subprocess.run([sys.executable, reader, what], cwd=source, capture_output=True, text=True, check=True)
    return run.stdout.splitlines()


packaged = {line.split()[0] for line in listed("packages")}
for line in listed("workflows"):
    name, *steps = line.split()
    if "package" in steps and name not in packaged:
        print(f"FAIL: workflow {name} packages, but the package presets listed leave it out")
        problems += 1
sys.exit(rows_verdict(problems))
