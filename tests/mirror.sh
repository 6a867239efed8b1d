# The mirror that trees made with mmdebstrap take their packages from,
# sourced by the scripts that make one.

# mirror ETC_APT: the first mirror that the apt sources in ETC_APT name,
# in deb822 files or else in the one-line list, whichever the machine
# has; a folder with neither ends the script.
mirror() {
    local found
    found=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' "$1"/sources.list.d/*.sources 2>/dev/null || true)
    [ -n "$found" ] ||
        found=$(sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\).*/\2/p' "$1/sources.list" 2>/dev/null || true)
    [ -n "$found" ] || { echo "FAIL: no mirror in the apt sources of $1" >&2; exit 1; }
    echo "${found%%$'\n'*}"
}
