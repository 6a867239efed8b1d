#!/usr/bin/env python3
"""Counts the test cases that the runners' own records say ran: CTest's
JUnit file (--output-junit) and GoogleTest's XML report (--gtest_output=xml).

Prints a line per record with its counts, the name of every skipped case
and of every failed one with why, then the sum alone on the last line:
    N passed, N failed, N skipped
A record that is missing, empty, does not parse (a record cut off), holds
no case, or (with --since FILE) is older than FILE, so that a record left
by an earlier run never counts, is one failed case, under the record's
name; so is each --failed NAME (a step that failed, whatever its records
hold). Exits 1 when any case failed, or (with --require NAME) when no
record holds a case of that name that passed.

A case counts as CTest counts it: one that was not run because its program
is missing or a fixture it needs failed is a failure; only a skip that the
test asked for (SKIP_RETURN_CODE, SKIP_REGULAR_EXPRESSION) or a disabled
test is skipped. What a case printed is never read as an outcome.

Usage: count-results.py [--since FILE] [--require NAME]... [--failed NAME]... RECORD...
"""
import os
import sys
import xml.etree.ElementTree as ET

# The messages of CTest's <skipped> for a skip that the test itself asked for.
CTEST_OWN_SKIPS = ("SKIP_RETURN_CODE=", "SKIP_REGULAR_EXPRESSION_MATCHED")


def outcome(case):
    """('passed' | 'failed' | 'skipped', why) for one <testcase>."""
    status = case.get("status")
    skipped = case.find("skipped")
    message = skipped.get("message", "") if skipped is not None else ""
    if case.find("failure") is not None or case.find("error") is not None or status == "fail":
        return "failed", "failed"
    if "result" in case.attrib:  # GoogleTest
        result = case.get("result")
        if result in ("skipped", "suppressed") or status == "notrun":
            return "skipped", message or result
        if status == "run" and result == "completed":
            return "passed", ""
        return "failed", f"unknown result {result!r}, status {status!r}"
    if status == "run" and skipped is None:
        return "passed", ""
    if status == "disabled":
        return "skipped", "disabled"
    if status == "notrun" and message.startswith(CTEST_OWN_SKIPS):
        return "skipped", message
    if status == "notrun":
        return "failed", f"not run: {message}"
    return "failed", f"unknown status {status!r}"


def count(record, since, passed):
    """The counts of one record, or None with the reason printed; adds the
    name of each case that passed to the set PASSED."""
    if not os.path.isfile(record) or os.path.getsize(record) == 0:
        print(f"missing test record: {record}")
        return None
    if since is not None and os.path.getmtime(record) < since:
        print(f"stale test record, older than this run: {record}")
        return None
    try:
        cases = list(ET.parse(record).getroot().iter("testcase"))
    except ET.ParseError as error:
        print(f"test record does not parse: {record}: {error}")
        return None
    if not cases:
        print(f"no test case in {record}")
        return None
    tally = {"passed": 0, "failed": 0, "skipped": 0}
    lines = []
    for case in cases:
        kind, why = outcome(case)
        tally[kind] += 1
        if kind == "passed":
            passed.add(case.get("name"))
        else:
            lines.append(f"  {kind}: {case.get('name')} ({why})")
    print(f"{record}: {tally['passed']} passed, {tally['failed']} failed, "
          f"{tally['skipped']} skipped")
    for line in lines:
        print(line)
    return tally


def main(argv):
    since, required, failed = None, [], []
    while argv[:1] in (["--since"], ["--require"], ["--failed"]) and len(argv) >= 2:
        if argv[0] == "--since":
            since = os.path.getmtime(argv[1])
        elif argv[0] == "--require":
            required.append(argv[1])
        else:
            failed.append(argv[1])
        argv = argv[2:]
    if not argv and not failed:
        print("count-results.py: no record named", file=sys.stderr)
        return 2
    total = {"passed": 0, "failed": len(failed), "skipped": 0}
    whole = True
    passed = set()
    for name in failed:
        print(f"failed: {name}")
    for record in argv:
        tally = count(record, since, passed)
        if tally is None:
            total["failed"] += 1
            continue
        for kind in total:
            total[kind] += tally[kind]
    for name in required:
        if name not in passed:
            print(f"no passed case named {name}, which must run")
            whole = False
    print(f"{total['passed']} passed, {total['failed']} failed, {total['skipped']} skipped")
    return 0 if whole and total["failed"] == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
