#!/usr/bin/env bash
# The quick test preset runs every test of the default build but those
# labelled long, and some test holds that label: so neither an inverted
# filter nor a label that nothing holds any longer leaves quick running
# what it should not, or everything, unseen. Lists the build's tests with
# the default preset and with quick, read from PRESETS (a copy, for a
# fault) in a scratch folder whose build/default is BUILD_DIR.
# Usage: quick.sh BUILD_DIR PRESETS
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$2" "$scratch/CMakePresets.json"
mkdir -p "$scratch/build"
ln -s "$build" "$scratch/build/default"
cd "$scratch"
# (Each listing writes its record here, not where the presets say.)
ctest --preset default --show-only=json-v1 --output-junit "$scratch/all.xml" >all.json
ctest --preset quick --show-only=json-v1 --output-junit "$scratch/quick.xml" >quick.json
python3 - all.json quick.json <<'PYTHON'
import json
import sys


def tests(path):
    with open(path) as f:
        return {t["name"]: next((p["value"] for p in t.get("properties", []) if p["name"] == "LABELS"), [])
                for t in json.load(f)["tests"]}


every, quick = tests(sys.argv[1]), tests(sys.argv[2])
long = {name for name, labels in every.items() if "long" in labels}
problems = [f"FAIL: quick runs {name}, labelled long" for name in sorted(long & quick.keys())]
problems += [f"FAIL: quick leaves out {name}, not labelled long" for name in sorted(every.keys() - long - quick.keys())]
if not long:
    problems.append("FAIL: no test is labelled long")
print("\n".join(problems) if problems else
      f"PASS: quick runs {len(quick)} tests, every one but the {len(long)} labelled long")
sys.exit(1 if problems else 0)
PYTHON
