#!/usr/bin/env bash
# Shows that each named build folder of COPY was built there and after
# MARKER, so that two copies compared byte for byte were built apart: its
# CMakeCache.txt was written for COPY's own build folder (a folder copied
# from another copy names the one it was made in), and its program is newer
# than MARKER (a folder left from before, or copied with its times, is not).
# Usage: built-apart.sh MARKER COPY CONFIGURE...
set -euo pipefail
marker=$1
copy=$(cd "$2" && pwd)
shift 2
problems=0
for configure in "$@"; do
    folder=$copy/build/$configure
    made_in=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$folder/CMakeCache.txt" 2>/dev/null || true)
    program=$(find "$folder" -maxdepth 1 -type f \( -name pelmo14 -o -name pelmo14.exe \))
    if [ "$made_in" != "$folder" ]; then
        echo "FAIL: $folder was configured in '$made_in', not there"
        problems=$((problems + 1))
    elif [ -z "$program" ] || [ ! "$program" -nt "$marker" ]; then
        echo "FAIL: $folder holds no program built after $marker"
        problems=$((problems + 1))
    fi
done
[ "$problems" -eq 0 ] || exit 1
echo "built apart: $# build folders of $copy configured there and built after $(basename "$marker")"
