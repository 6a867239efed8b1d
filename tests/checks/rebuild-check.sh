#!/usr/bin/env bash
# Builds every artefact twice and compares them byte for byte: for each
# package preset of CMakePresets.json (the Windows zips and the source
# archive), the program of the build it packages and everything its
# package folder holds (packages, SHA256SUMS, which sha256sum -c must
# accept in both copies); and the Debian packages of this machine and of
# one other (arm64), made by tests/checks/package-deb.sh.
# Each copy is a clone of the committed HEAD in a folder of its own; the
# second is made at least a minute after the first, so that no time but
# the one every package is stamped with, the date of the changelog's top
# entry (debian/changelog: SOURCE_DATE_EPOCH, as dpkg-buildpackage sets
# it), can pass unseen (PELMO14_APART_SECONDS
# sets another wait, for the check's own rows), under umask 077 and
# another time zone; both are of the commit that HEAD named when the check
# started, and built-apart.sh shows that each of the second copy's build
# folders was configured and built there, after the first copy was done.
# Programs and packages only, no tests. Every artefact is compared, and
# where two differ compare-builds.sh shows where. The platforms whose tools
# come from Debian 13 are built in its tree (tests/debian13.sh --run), in
# both copies.
# With --reuse-builds the first copy is this checkout, whose tracked files
# must be HEAD's, with no other file beside them but build/ (the source
# archive would hold it): its build folders as the workflows left them
# (the test command runs this after them, so only what no workflow builds
# is built here, and every package but the Debian ones, which the test
# command's steps made, is made again). That they match a clone built
# without tests shows too that the tests change nothing in what is
# shipped.
# Last, reprotest builds this machine's Debian package twice more, from a
# clone, with each variation it makes as an ordinary user: all but another
# user and group, which need sudo, and another file order, which needs
# disorderfs (FUSE).
# Stops at the first configure, build or package step that fails, with
# that step's log.
# Usage: rebuild-check.sh [--reuse-builds]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
reuse=0
case "${1:-}" in
--reuse-builds) reuse=1 ;;
"") ;;
*) echo "usage: rebuild-check.sh [--reuse-builds]" >&2; exit 2 ;;
esac
# The second copy is made under the first one's build folder, which has
# room for every platform's build where a tmpfs /tmp may not.
mkdir -p "$source_dir/build"
work=$(mktemp -d "$source_dir/build/rebuild-check.XXXXXX")
trap 'rm -rf "$work"' EXIT
commit=$(git -C "$source_dir" rev-parse HEAD)
if [ "$reuse" -eq 1 ] && ! git -C "$source_dir" diff --quiet HEAD; then
    echo "FAIL: --reuse-builds needs a checkout whose tracked files are HEAD's; these differ:"
    git -C "$source_dir" diff --stat HEAD
    exit 1
fi
# The source archive holds every file of the folder but build/.
others=$(git -C "$source_dir" ls-files --others --directory | grep -vx 'build/' || true)
if [ "$reuse" -eq 1 ] && [ -n "$others" ]; then
    echo "FAIL: --reuse-builds needs a checkout with no file beside the tracked ones but build/; it has:"
    echo "$others"
    exit 1
fi
mapfile -t packages < <(python3 "$source_dir/tests/presets.py" --file "$source_dir/CMakePresets.json" packages)
[ "${#packages[@]}" -gt 0 ] || { echo "FAIL: no package preset in CMakePresets.json"; exit 1; }
# The Debian packages compared: this machine's, and one cross-built.
deb_arches=("$(dpkg --print-architecture)" arm64)
# The configure presets that the packages come from, each once.
mapfile -t configures < <(printf '%s\n' "${packages[@]}" | cut -d' ' -f2 | awk '!seen[$0]++')

# Runs one step of a build in the current folder with its output in a log;
# a step that fails ends the check (from a subshell, the subshell) with that
# log. Each step is checked here, since set -e is off where a caller tests
# the result.
step() {
    if ! "$@" >"$work/step.log" 2>&1; then
        echo "FAIL: in $PWD: $*"
        cat "$work/step.log"
        exit 1
    fi
}

# The configure presets whose tools come from Debian 13: built in the
# Debian 13 tree, in both copies.
newer=" $(python3 "$source_dir/tests/presets.py" --file "$source_dir/CMakePresets.json" debian13 | cut -d' ' -f1 | tr '\n' ' ') "
# where CONFIGURE COMMAND...: COMMAND, in the Debian 13 tree for its
# platforms.
where() {
    local configure=$1
    shift
    if [[ "$newer" == *" $configure "* ]]; then
        bash "$source_dir/tests/debian13.sh" --run "$PWD" "$@"
    else
        "$@"
    fi
}

# Builds every configure preset that a package comes from and makes every
# package in the current folder; with $1 set, without the tests (a folder
# that a workflow configured keeps them). Each package folder is made
# anew, so that it holds this run's packages alone, and its SHA256SUMS
# must check.
build_packages() {
    local configure package
    for configure in "${configures[@]}"; do
        step where "$configure" cmake --preset "$configure" ${1:+-DBUILD_TESTING=OFF}
        step where "$configure" cmake --build "build/$configure"
        rm -rf "build/$configure/package"
    done
    for package in "${packages[@]}"; do
        step where "${package#* }" cpack --preset "${package%% *}"
    done
    for configure in "${configures[@]}"; do
        (cd "build/$configure/package" && step sha256sum -c SHA256SUMS)
    done
    [ -n "${1:-}" ] || return 0
    local arch
    for arch in "${deb_arches[@]}"; do
        step env DEB_BUILD_OPTIONS=nocheck bash tests/checks/package-deb.sh "$arch"
    done
}

# Clones HEAD into $1 and builds everything there.
build_copy() {
    step git clone -q "$source_dir" "$1"
    cd "$1" || exit 1
    step git checkout -q "$commit"
    build_packages no-tests
}

# The artefacts of the copy in $1, one path a line, relative to it: each
# build's program and the files of its package folder.
artefacts() {
    local configure
    for configure in "${configures[@]}"; do
        (cd "$1" && find "build/$configure" -maxdepth 1 -type f \( -name pelmo14 -o -name pelmo14.exe \) &&
            find "build/$configure/package" -maxdepth 1 -type f) | sort
    done
    local arch
    for arch in "${deb_arches[@]}"; do
        (cd "$1" && find "build/deb-$arch" -maxdepth 1 -name "pelmo14_*_$arch.deb")
    done
}

started=$(date +%s)
if [ "$reuse" -eq 1 ]; then
    first_copy=$source_dir
    echo "== first copy: this checkout's builds, $first_copy"
    (cd "$first_copy" && build_packages) || exit 1
else
    first_copy=$work/first/pelmo14
    echo "== first copy: $first_copy"
    (build_copy "$first_copy") || exit 1
fi
wait_for=$((started + ${PELMO14_APART_SECONDS:-61} - $(date +%s)))
[ "$wait_for" -le 0 ] || sleep "$wait_for"
echo "== second copy, $(($(date +%s) - started)) s later, umask 077, TZ=Pacific/Kiritimati: $work/second copy/src"
touch "$work/second-started"
(
    umask 077
    export TZ=Pacific/Kiritimati
    build_copy "$work/second copy/src"
) || exit 1

second_copy="$work/second copy/src"
bash "$source_dir/tests/checks/built-apart.sh" "$work/second-started" "$second_copy" "${configures[@]}" || exit 1
mapfile -t listed < <(artefacts "$first_copy")
second_listed=$(artefacts "$second_copy")
if [ "$second_listed" != "$(printf '%s\n' "${listed[@]}")" ]; then
    echo "DIFFERENT: the two builds made different files"
    diff <(printf '%s\n' "${listed[@]}") <(echo "$second_listed") || true
    exit 1
fi
bash "$source_dir/tests/checks/compare-builds.sh" "$first_copy" "$second_copy" "${listed[@]}" || exit 1

source "$source_dir/tests/checks/need.sh"
need reprotest reprotest
need faketime faketime
echo "== reprotest, in a clone: $work/reprotest"
step git clone -q "$source_dir" "$work/reprotest"
(cd "$work/reprotest" && git checkout -q "$commit" &&
    DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" reprotest --min-cpus="$(nproc)" \
        --vary=-user_group,-fileordering . -- null) || { echo "FAIL: reprotest"; exit 1; }
