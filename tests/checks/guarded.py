#!/usr/bin/env python3
"""Every test of a build runs before checkout_untouched, the cleanup of
the fixture "checkout", which looks for files that the tests wrote into
the source tree: each test but that one must require the fixture, or it
may run after the look. Reads CTest's listing of the build's tests.

Usage: guarded.py LISTING   (ctest --show-only=json-v1 > LISTING)
"""
import json
import sys

CLEANUP = "checkout_untouched"


def fixtures(test, kind):
    return next((p["value"] for p in test.get("properties", []) if p["name"] == kind), [])


def main():
    with open(sys.argv[1]) as f:
        tests = json.load(f)["tests"]
    names = [t["name"] for t in tests]
    if CLEANUP not in names:
        print(f"FAIL: no {CLEANUP} test")
        return 1
    cleanup = next(t for t in tests if t["name"] == CLEANUP)
    if "checkout" not in fixtures(cleanup, "FIXTURES_CLEANUP"):
        print(f"FAIL: {CLEANUP} is not the cleanup of the fixture checkout")
        return 1
    unguarded = [t["name"] for t in tests if t["name"] != CLEANUP and "checkout" not in fixtures(t, "FIXTURES_REQUIRED")]
    for name in unguarded:
        print(f"FAIL: {name} does not require the fixture checkout")
    if unguarded:
        return 1
    print(f"PASS: the {len(tests) - 1} other tests run before {CLEANUP}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
