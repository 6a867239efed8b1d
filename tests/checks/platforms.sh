#!/usr/bin/env bash
# The platforms live in CMakePresets.json and cmake/: what the README says
# about them must follow. Checks that
#   - the README has its test command and its install line;
#   - every toolchain file in cmake/ is some configure preset's, and that
#     preset has a workflow of its own name that configures, builds and
#     tests it, and for Windows packages it (a Linux platform's Debian
#     package is dpkg-buildpackage's: debian/);
#   - the install line's list of packages (tests/packages.txt) holds what
#     each toolchain file's platform needs (tests/toolchain.sh), but for
#     the platforms whose tools come from Debian 13 (the Debian 13 tree
#     gets theirs);
#   - the compiler's package that tests/toolchain.sh names for each
#     toolchain file is the one that its configure names where the
#     compiler is missing (two sayings of one name, each held to the
#     other);
#   - every platform preset that the README or CONTRIBUTING.md names in
#     backquotes (linux-..., windows...) exists, and so does every file or
#     folder of the source that they name so (a path under one of its
#     top folders but build/, with no placeholder: NAME, TRIPLET, ARCH,
#     LINE, <...>).
#   - each Linux toolchain file's triplet is Debian's for its architecture
#     (dpkg-architecture), and its emulator qemu's for that processor:
#     qemu-CPU-static (qemu-user-static), or qemu-CPU (Debian 13's
#     qemu-user) for the platforms whose tools come from Debian 13.
# Usage: platforms.sh SOURCE_DIR [README [PRESETS [PACKAGES [TOOLCHAIN [READER]]]]]
#   (another copy of any to check in place of the source folder's own, or
#   empty for its own; a TOOLCHAIN stands for the file of its name in
#   cmake/, a READER for tests/toolchain.sh)
set -euo pipefail
source_dir=$(cd "$1" && pwd)
readme=${2:-$source_dir/README.md}
presets_file=${3:-$source_dir/CMakePresets.json}
packages_file=${4:-$source_dir/tests/packages.txt}
toolchain_copy=${5:-}
reader=${6:-tests/toolchain.sh}
cd "$source_dir"
source tests/readme.sh
source "$reader"
source tests/checks/need.sh
need dpkg-architecture dpkg-dev
problems=0
problem() { echo "FAIL: $*"; problems=$((problems + 1)); }
presets() { python3 tests/presets.py --file "$presets_file" "$@"; }
# Whether the lines in $2 hold one whose first word is $1 (no pipe: a
# reader that stops early would kill the writer under pipefail).
has_name() { [[ $'\n'"$2"$'\n' == *$'\n'"$1"[$' \n']* ]]; }

[ -n "$(readme_test_command "$readme")" ] || problem "no test command in $readme"
[ -n "$(readme_install_line "$readme")" ] || problem "no install line in $readme"
install=$(grep -v '^#' "$packages_file" | tr -s ' \n' ' ')
workflows=$(presets workflows)
configures=$(presets toolchains)

newer=$(presets debian13)
# configured TOOLCHAIN: the package that a configure with the toolchain
# file names when it finds no compiler (none is looked for anywhere).
project=$(mktemp -d)
trap 'rm -rf "$project"' EXIT
printf '%s\n' 'cmake_minimum_required(VERSION 3.25)' 'project(platform CXX)' >"$project/CMakeLists.txt"
configured() {
    cmake -S "$project" -B "$project/build" --toolchain "$source_dir/$1" -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=FALSE \
        -DCMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH=FALSE 2>&1 | tr -s ' \n' ' ' |
        sed -n 's/.*(Debian package \([^)]*\)).*/\1/p' || true
    rm -rf "$project/build"
}
for toolchain in cmake/linux-*.cmake cmake/mingw-w64-*.cmake; do
    file=$toolchain
    [ "$(basename "$toolchain")" != "$(basename "$toolchain_copy")" ] || file=$toolchain_copy
    wanted=$(toolchain_packages "$file")
    # Nothing for those that the others include (linux-cross.cmake,
    # mingw-w64.cmake).
    [ -n "$wanted" ] || continue
    triplet=$(toolchain_setting PELMO14_TRIPLET "$file")
    if [ -n "$triplet" ]; then
        arch=$(toolchain_setting PELMO14_DEB_ARCH "$file")
        [ "$(dpkg-architecture -f -a "$arch" -qDEB_HOST_GNU_TYPE 2>/dev/null)" = "$triplet" ] ||
            problem "$toolchain: $triplet is not Debian's triplet for $arch"
        cpu=${triplet%%-*}
        case "$cpu" in
        i?86) cpu=i386 ;;
        powerpc*) cpu=ppc${cpu#powerpc} ;;
        esac
        qemu=qemu-$cpu-static
        ! grep -qE " $toolchain\$" <<<"$newer" || qemu=qemu-$cpu
        emulator=$(toolchain_setting CMAKE_CROSSCOMPILING_EMULATOR "$file")
        [ "$emulator" = "$qemu" ] || problem "$toolchain: the emulator $emulator, not $qemu"
    fi
    named=$(configured "$toolchain")
    [ "$named" = "${wanted%%$'\n'*}" ] ||
        problem "$toolchain: configure names the package ${named:-none} for its compiler, tests/toolchain.sh ${wanted%%$'\n'*}"
    if ! grep -qE " $toolchain\$" <<<"$newer"; then
        for package in $wanted; do
            [[ " $install " == *" $package "* ]] ||
                problem "the install line's packages lack $package, which $toolchain needs"
        done
    fi
    preset=$(awk -v t="$toolchain" '$2 == t {print $1}' <<<"$configures")
    if [ -z "$preset" ]; then
        problem "no configure preset builds with $toolchain"
        continue
    fi
    steps="configure build test package"
    [ -z "$(toolchain_setting PELMO14_DEB_ARCH "$file")" ] || steps="configure build test"
    for name in $preset; do
        grep -qx "$name $steps" <<<"$workflows" ||
            problem "workflow $name does not ${steps// /, } $name, and no more"
    done
done

# Every file and folder of the source that the README or CONTRIBUTING.md
# names exists.
tops=$(find "$source_dir" -mindepth 1 -maxdepth 1 ! -name build ! -name .git -printf '%f|')
for path in $(grep -ohE '`[^` ]+`' "$readme" CONTRIBUTING.md | tr -d '`' | grep -E "^(${tops%|})/" |
    grep -vE '(NAME|TRIPLET|ARCH|LINE)|<' | sort -u); do
    [ -e "$source_dir/$path" ] || problem "a document names $path, which the source lacks"
done

# Every platform preset that the README or CONTRIBUTING.md names exists.
for name in $(grep -ohE '`(linux|windows)(-[a-z0-9]+)*`' "$readme" CONTRIBUTING.md | tr -d '`' | sort -u); do
    has_name "$name" "$configures" ||
        problem "a document names the preset $name, which CMakePresets.json lacks"
done

if [ "$problems" -ne 0 ]; then
    echo "FAIL: $problems problems"
    exit 1
fi
echo "PASS: every toolchain file has its workflow, its compiler's package named alike by configure and" \
    "tests/toolchain.sh, and what it needs of Debian 12 in the install line's packages"
