#!/usr/bin/env bash
# Unpacks a Debian package into a throwaway root (never into the machine)
# and runs the unpacked program through a complete dialogue, to a failure
# report with status 1, and through every example of the manual page that
# the package holds. A package for another machine runs through RUNNER (an
# emulator).
# Usage: run-unpacked.sh DEB [RUNNER]
set -euo pipefail
source "$(dirname "$0")/need.sh"
need dpkg-deb dpkg
runner=${2:-}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$1" "$root"
program=$root/usr/bin/pelmo14
unset PELMO14_MEMORY_LIMIT
here=$(dirname "$0")
bash "$here/dialogue.sh" $runner "$program"
status=0
err=$(printf '5\n' | $runner "$program" 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] && [[ "$err" =~ ^$'\n'"raised PELMO14.IO_EXCEPTIONS.END_ERROR : char_input.cpp:"[0-9]+$ ]] ||
    { echo "FAIL: no failure report (status $status): $err"; exit 1; }
gzip -dc "$root/usr/share/man/man1/pelmo14.1.gz" >"$root/pelmo14.1"
bash "$here/examples.sh" "$root/pelmo14.1" "$program" $runner
form=$(bash "$here/program-form.sh" "$program") || { echo "$form"; exit 1; }
case "$form" in
pie) form="position-independent (static-pie)" ;;
fixed) form="at fixed addresses (static)" ;;
esac
echo "the unpacked program, $form: a complete dialogue, a failure report with status 1, the manual's examples"
