#!/usr/bin/env bash
# The Debian 13 tree (tests/debian13.sh): made, kept and locked as its
# package list asks, and the commands run in it. Fed in a scratch copy of
# what the script reads, on a user's PATH, with a stand-in mmdebstrap that
# makes a tree of bash and env alone (this machine's) and keeps the words
# it was given. With --run, the rows of a command run in the tree, alone:
# they need a user namespace, which a chrooted process cannot make.
# Usage: debian13-tree-faults.sh SOURCE_DIR [--run]
set -uo pipefail
source_dir=$(cd "$1" && pwd)
source "$(dirname "$0")/row.sh"
copy=$scratch/pelmo14
mkdir -p "$copy/tests/checks" "$scratch/bin"
cp -r "$source_dir/README.md" "$source_dir/CMakePresets.json" "$source_dir/cmake" "$copy/"
cp "$source_dir/tests/"{debian13.sh,readme.sh,toolchain.sh,presets.py} "$copy/tests/"
cp "$source_dir/tests/checks/need.sh" "$copy/tests/checks/"
# mmdebstrap ... SUITE TARBALL MIRROR: a tarball of a tree that holds bash
# and env with the libraries they load, the folders that a run mounts, and
# the words it was given (mmdebstrap-words, one a line).
cat >"$scratch/bin/mmdebstrap" <<'STAND_IN'
#!/bin/bash
tree=$(mktemp -d)
mkdir -p "$tree/usr/bin" "$tree/proc" "$tree/dev" "$tree/tmp"
printf '%s\n' "$@" >"$tree/mmdebstrap-words"
for program in /usr/bin/bash /usr/bin/env; do
    for file in "$program" $(ldd "$program" | grep -o '/[^ ]*'); do
        mkdir -p "$tree$(dirname "$file")"
        cp -L "$file" "$tree$file"
    done
done
tar -cf "${@: -2:1}" -C "$tree" .
rm -rf "$tree"
STAND_IN
chmod +x "$scratch/bin/mmdebstrap"
# newuidmap, which the script asks for, serves the real mmdebstrap alone.
printf '#!/bin/sh\nexit 1\n' >"$scratch/bin/newuidmap"
chmod +x "$scratch/bin/newuidmap"
# The script with the stand-ins first on the PATH, which lacks the sbin
# folders, as a user's login PATH does on Debian.
path=$(tr : '\n' <<<"$PATH" | grep -vxE '(/usr)?(/local)?/sbin' | paste -sd:)
check=(env PATH="$scratch/bin:$path" bash "$copy/tests/debian13.sh")
# tree NAME WANTED...: the tree made or kept.
tree() {
    local name=$1
    shift
    row "$name" --status 0 "$@" -- "${check[@]}" --tree
}

if [ "${2:-}" = --run ]; then
    # A run is in a user namespace, which the kernel refuses to a chrooted
    # process (as in the Debian 13 tree, where the source archive's tests
    # run): there these rows cannot run.
    source "$(dirname "$0")/namespace.sh"
    need_namespace
    "${check[@]}" --tree >/dev/null ||
        { echo "FAIL: the stand-in tree was not made"; exit 1; }
    # run VARIABLE: a command in the tree prints VARIABLE, set here to
    # "given".
    run() {
        row "$1 given to a command in the tree" --passes-line "$1=given" --only \
            -- env "$1=given" "${check[@]}" --run "$scratch" bash -c "echo $1=\${$1:-unset}"
    }
    run CI
    run SOURCE_DATE_EPOCH
    run PELMO14_WOW64
    # The lock is the making's alone: a command that runs in the tree does
    # not hold it.
    # (The tree has bash alone: the command waits on a pipe of its own.)
    mkfifo "$scratch/pipe"
    "${check[@]}" --run "$scratch" bash -c "read -t 5 <>$scratch/pipe" &
    sleep 0.5
    row "a tree kept while a command runs in it" --status 0 --only -- timeout 2 "${check[@]}" --tree
    wait
    rows_verdict
    exit
fi

tree "no tree yet" --passes "^made in [0-9]+ s$"
# A package named for another architecture (wine's 32-bit half) brings
# that architecture to the tree, which Debian 13 makes in a namespace.
row "the tree asked of mmdebstrap" --passes-line "--mode=unshare" \
    --passes-line "--architectures=$(dpkg --print-architecture),i386" --passes "^--include=(.*,)?libwine:i386(,|$)" \
    --passes-line trixie -- cat "$copy/build/debian13/root/mmdebstrap-words"
tree "a tree of the same list" --only
echo "trixie amd64 another-package" >"$copy/build/debian13/packages"
tree "a tree of another list" --passes "^made in [0-9]+ s$"
flock "$copy/build/debian13.lock" sleep 5 &
sleep 0.5
row "a tree whose lock another run holds" --status 124 --only -- timeout 2 "${check[@]}" --tree
wait
rows_verdict
