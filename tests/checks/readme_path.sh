#!/usr/bin/env bash
# A newcomer's path through the README, in the order it is written, in a
# scratch copy of the source with a scratch home: the command that builds
# and runs the program (given a complete dialogue on standard input), a
# check that its preset needs no test library, then every command of the
# Installing section, then the Debian package that those made, unpacked and
# run (never installed into the machine). Last, a warning planted in the
# program, as a newer compiler may find one: the release build takes it,
# and the default preset's build, as CI's do, refuses it.
# Usage: readme_path.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/need.sh"
need dpkg-deb dpkg # the package is unpacked with it
need dpkg-buildpackage dpkg-dev
need dh debhelper
source_dir=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home"

bash "$source_dir/tests/checks/source-copy.sh" "$source_dir" "$scratch/src"

source "$source_dir/tests/readme.sh"
dialogue=$source_dir/tests/checks/dialogue.sh
readme=$scratch/src/README.md
run_command=$(readme_run_command "$readme")
mapfile -t install_commands < <(readme_installing_commands "$readme")
[ -n "$run_command" ] && [ "${#install_commands[@]}" -gt 0 ] ||
    { echo "FAIL: no run command or no Installing commands in the README"; exit 1; }

cd "$scratch/src"
export HOME=$scratch/home
unset PELMO14_MEMORY_LIMIT
echo "== $run_command"
bash "$dialogue" bash -c "$run_command"
# The program's build asks for nothing the tests need.
cmake --preset release -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$scratch/log" 2>&1 ||
    { cat "$scratch/log"; echo "FAIL: the release preset needs GoogleTest or the benchmark library"; exit 1; }
# The package is built with every processor; a Debian user's build takes
# the same steps.
processors=$(nproc)
export DEB_BUILD_OPTIONS=parallel=$processors
for command in "${install_commands[@]}"; do
    # What a sudo line installs, the test command's install line has
    # installed already (tests/install.sh).
    [ "${command#sudo }" = "$command" ] || { echo "== (installed already) $command"; continue; }
    echo "== $command"
    bash -c "$command" >"$scratch/log" 2>&1 || { cat "$scratch/log"; echo "FAIL: $command"; exit 1; }
done

installed=$HOME/.local/bin/pelmo14
[ -x "$installed" ] || { echo "FAIL: nothing installed at ~/.local/bin/pelmo14"; exit 1; }
bash "$dialogue" "$installed"
mapfile -t debs < <(find .. -maxdepth 1 -name 'pelmo14_*.deb')
[ "${#debs[@]}" -eq 1 ] || { echo "FAIL: ${#debs[@]} packages made"; exit 1; }
echo "== ${debs[0]}"
bash tests/checks/run-unpacked.sh "${debs[0]}"

echo 'static int planted_warning;' >>run/main.cpp
echo "== a warning planted: cmake --build --preset release"
cmake --build --preset release >"$scratch/log" 2>&1 ||
    { cat "$scratch/log"; echo "FAIL: the release build stops on a warning"; exit 1; }
grep -q planted_warning "$scratch/log" || { cat "$scratch/log"; echo "FAIL: no warning shown"; exit 1; }
echo "== a warning planted: the default preset's build"
if cmake --preset default -B build/planted -DBUILD_TESTING=OFF >"$scratch/log" 2>&1 &&
    cmake --build build/planted --target pelmo14 >>"$scratch/log" 2>&1; then
    echo "FAIL: the default preset's build takes a warning"
    exit 1
fi
grep -q 'planted_warning.*-Werror' "$scratch/log" ||
    { cat "$scratch/log"; echo "FAIL: the default preset's build failed otherwise"; exit 1; }
echo "PASS"
