#!/usr/bin/env bash
# readelf with its output changed, for the hardening check's rows: the
# lines that match PELMO14_DROP (an extended regular expression) left out,
# and the line PELMO14_ADD printed after the rest: a program without a
# property the check wants, or with one it refuses. PELMO14_REAL_READELF
# names the readelf it runs (readelf by default).
set -o pipefail
"${PELMO14_REAL_READELF:-readelf}" "$@" | grep -Ev "${PELMO14_DROP:-^\$^}"
status=$?
[ -z "${PELMO14_ADD:-}" ] || echo "$PELMO14_ADD"
# grep ends with 1 where it left every line out: not readelf's failure.
[ "$status" -le 1 ] || exit "$status"
