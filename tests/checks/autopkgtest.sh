#!/usr/bin/env bash
# The package's own tests (debian/tests) run by autopkgtest on the package
# that package-deb.sh made for this machine (build/deb-ARCH/), installed in
# a tree of this machine's Debian release with nothing else but what apt
# and the tests need: mmdebstrap makes it from the mirror of this
# machine's apt sources, as a tarball, in a user namespace (its unshare
# mode, which needs newuidmap and subordinate ids for the user), and
# autopkgtest's unshare server unpacks it afresh for the run. No root.
# Leaves build/autopkgtest/: the tarball, autopkgtest's output folder, and
# test-results/autopkgtest.xml, a case for each test that autopkgtest's
# summary names (record.sh).
# Usage: autopkgtest.sh
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
source "$here/need.sh"
need autopkgtest autopkgtest
need mmdebstrap mmdebstrap
need newuidmap uidmap
user=$(id -un)
for file in /etc/subuid /etc/subgid; do
    grep -q "^$user:" "$file" 2>/dev/null ||
        { echo "FAIL: $user has no subordinate ids in $file, which the unshare server needs" \
            "(sudo bash tests/install.sh gives them)"; exit 1; }
done
source "$source_dir/tests/mirror.sh"
source "$here/record.sh"
arch=$(dpkg --print-architecture)
package=$source_dir/build/deb-$arch
deb=$(ls "$package"/pelmo14_*_"$arch".deb 2>/dev/null)
[ -f "$deb" ] || { echo "FAIL: no package in $package (package-deb.sh makes it)"; exit 1; }
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
work=$source_dir/build/autopkgtest
rm -rf "$work"
mkdir -p "$work"
mirror=$(mirror /etc/apt) || exit 1
echo "== mmdebstrap $release ($mirror)"
# The tree lists no packages (mmdebstrap empties apt's lists): what
# autopkgtest installs besides the package comes with it.
mmdebstrap --quiet --mode=unshare --variant=apt --format=tar --include=apt-utils,mawk \
    "$release" "$work/$release.tar" "$mirror" || { echo "FAIL: mmdebstrap could not make the tree"; exit 1; }
echo "== autopkgtest $(basename "$deb")"
status=0
autopkgtest --output-dir "$work/output" --summary-file "$work/summary" "$deb" "$(dirname "$deb")"/pelmo14-*/ \
    -- unshare --tarball "$work/$release.tar" || status=$?
cat "$work/summary" 2>/dev/null
tests=0
while read -r name result _; do
    [ -n "$name" ] || continue
    tests=$((tests + 1))
    [ "$result" = PASS ] && record_case "autopkgtest: $name" 0 || record_case "autopkgtest: $name $result" 1
done <"$work/summary"
[ "$tests" -gt 0 ] || record_case "autopkgtest: no test ran" 1
record_write "$work/test-results/autopkgtest.xml"
# 0: every test passed; 2: some were skipped; 8: none ran.
[ "$status" -eq 0 ]
