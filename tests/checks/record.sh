# A record of a check's cases in the JUnit form that CTest writes
# (count-results.py counts it with theirs), sourced by the checks of the
# full run that are not CTest tests.

record_cases=""

# record_case NAME STATUS: one case, passed when STATUS is 0, else failed.
record_case() {
    local name
    name=$(sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g; s/"/\&quot;/g' <<<"$1")
    if [ "$2" -eq 0 ]; then
        record_cases+="<testcase name=\"$name\" status=\"run\"/>"$'\n'
    else
        record_cases+="<testcase name=\"$name\" status=\"fail\"><failure message=\"status $2\"/></testcase>"$'\n'
    fi
}

# record_write FILE: the cases so far, in FILE.
record_write() {
    mkdir -p "$(dirname "$1")"
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<testsuite>\n%s</testsuite>\n' "$record_cases" >"$1"
}
