#!/usr/bin/env bash
# The test command (tests/run-all.sh) in a scratch copy of a small project
# (ci_project/), given a workflow that passes and a step that fails: the
# step is named among those that failed and counted in the last line, and
# the command fails.
# Usage: run_all_counts.sh SOURCE_DIR
set -uo pipefail
source_dir=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$source_dir/tests/checks/ci_project" "$scratch/project"
mkdir -p "$scratch/project/tests/checks"
cp "$source_dir"/tests/{run-all.sh,presets.py} "$scratch/project/tests/"
cp "$source_dir/tests/checks/count-results.py" "$scratch/project/tests/checks/"
cd "$scratch/project" || exit 1
bash tests/run-all.sh "cmake --workflow --preset passing" "exit 3"
