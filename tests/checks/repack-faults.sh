#!/usr/bin/env bash
# The packages' repacking (packaging/repack.cmake, sort-zip.py), fed what
# a filesystem and a packer do to cpack: a small project packed as a
# tar.gz and a zip, twice, its files installed in one
# order and then the other, on a tmpfs (which lists a folder in the order
# its files were made), by a packer who is not root.
# Usage: repack-faults.sh SOURCE_DIR
set -uo pipefail
source_dir=$(cd "$1" && pwd)
source "$(dirname "$0")/need.sh"
source "$(dirname "$0")/row.sh"
project=$scratch/project
mkdir -p "$project"
printf 'a' >"$project/a.txt"
head -c 1500 /dev/zero | tr '\0' b >"$project/b.txt"
head -c 3000 /dev/zero | tr '\0' c >"$project/c.txt"
ln -s c.txt "$project/d.txt"
cat >"$project/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(repack NONE)
foreach(name IN LISTS ORDER)
  install(FILES ${name}.txt DESTINATION share/repack)
endforeach()
install(FILES d.txt DESTINATION share/repack)
set(CPACK_PACKAGE_NAME repack)
set(CPACK_PACKAGE_VERSION 1.0)
set(CPACK_GENERATOR TGZ ZIP)
set(CPACK_PACKAGE_FILE_NAME repack)
set(CPACK_POST_BUILD_SCRIPTS ${REPACK})
set(CPACK_PELMO14_PYTHON python3)
include(CPack)
PROJECT
: >"$scratch/no-repacking.cmake"

# The packing is on a tmpfs, mounted in a user namespace of its own: tmpfs
# lists a folder in the order its files were made, where ext4 lists them
# by a hash of their names, the same in every order.
source "$(dirname "$0")/namespace.sh"
need_namespace
# pack NAME ORDER REPACK: the project's packages, made on the tmpfs, copied
# to $scratch/NAME.
pack='unshare --map-user=1000 --map-group=1000 bash -c '\''cmake -S "$1" -B "$2/build" -DORDER="$4" -DREPACK="$5" >/dev/null &&
    (cd "$2/build" && SOURCE_DATE_EPOCH=1700000000 cpack >/dev/null)'\'' pack "$@" &&
    mkdir -p "$3" && cp "$2"/build/repack.* "$3/" && rm -rf "$2/build"'
pack() {
    unshare --map-root-user --mount bash -c 'tmpfs=$(mktemp -d) && mount -t tmpfs none "$tmpfs" &&
        bash -c "$0" pack "$1" "$tmpfs" "$2" "$3" "$4"' "$pack" "$project" "$scratch/$1" "$2" "$3"
}
repack=$source_dir/packaging/repack.cmake
pack first "a;b;c" "$repack" && pack second "c;b;a" "$repack" &&
    pack plain-first "a;b;c" "$scratch/no-repacking.cmake" && pack plain-second "c;b;a" "$scratch/no-repacking.cmake" ||
    { echo "FAIL: the small project could not be packed"; exit 1; }

# compare NAME same|different FIRST SECOND: the files FIRST and SECOND
# under $scratch are as said.
compare() {
    row "$1" --passes-line "$2" --only -- \
        sh -c 'cmp -s "$1" "$2" && echo same || echo different' compare "$scratch/$3" "$scratch/$4"
}
compare "a tar.gz of either order" same first/repack.tar.gz second/repack.tar.gz
compare "a zip of either order" same first/repack.zip second/repack.zip
compare "without the repacking, a tar.gz of either order differs" different \
    plain-first/repack.tar.gz plain-second/repack.tar.gz
compare "without the repacking, a zip of either order differs" different \
    plain-first/repack.zip plain-second/repack.zip
row "the tar.gz members are root's" --passes-line "root/root" --only -- \
    sh -c 'tar -tvzf "$1" | awk "{ print \$2 }" | sort -u' owners "$scratch/first/repack.tar.gz"
row "the tar.gz members sorted by name" --passes-line "repack/share/repack/a.txt" --only -- \
    sh -c 'tar -tzf "$1" | grep -v "/$" | head -n 1' members "$scratch/second/repack.tar.gz"
rows_verdict
