#!/usr/bin/env python3
"""The cross build's unit tests in the Linux tree, a ctest test for each
test suite: reads the cross build's list (ctest --show-only=json-v1), one
test each, and writes the lines of a ctest file that run each suite under
Wine through run.sh, named wine.PREFIX.SUITE, as the cross build names its
tests (PREFIX.SUITE.NAME).  A suite runs in one Wine start, which costs
far more than its tests; the summary of `make test` still tells each of
its tests by its own name (the label suite).  The window's change of dpi
runs again on a desktop of 192 dpi, as wine.192dpi.PREFIX.SUITE.

    unit_tests.py RUN_SH < LIST.json > unit_tests.cmake"""
import json
import sys

# The window's change of dpi, which runs on a desktop of 192 dpi too.
DPI_CHANGE = "win32.Win32Dpi."
FILTER = "--gtest_filter="


def arg(text):
    return f"[==[{text}]==]"


def suites(tests):
    """The listed tests' suites, in the order listed, one for each
    program, ctest prefix and gtest suite: (name, command, its folder,
    its environment) each."""
    found = {}
    for test in tests:
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        # The cross build's runner and its prefix go: run.sh gives its own.
        program = test["command"][2:]
        case = next(a[len(FILTER):] for a in program if a.startswith(FILTER))
        suite = case.split(".", 1)[0]
        prefix = test["name"][:test["name"].index(suite + ".")]
        args = tuple(FILTER + suite + ".*" if a.startswith(FILTER) else a for a in program)
        found.setdefault((prefix + suite, args, props["WORKING_DIRECTORY"],
                          tuple(props.get("ENVIRONMENT", []))), None)
    return list(found)


def main():
    run_sh = sys.argv[1]
    tests = json.load(sys.stdin)["tests"]
    listed = suites(tests)
    print(f"{len(tests)} Windows unit tests, in {len(listed)} suites", file=sys.stderr)
    for name, program, folder, environment in listed:
        dpis = ["96", "192"] if (name + ".").startswith(DPI_CHANGE) else ["96"]
        for dpi in dpis:
            full = "wine." + ("" if dpi == "96" else f"{dpi}dpi.") + name
            command = [run_sh, "test", dpi, folder, *program]
            print(f"add_test({arg(full)} {' '.join(arg(a) for a in command)})")
            extra = [("LABELS", "wine;suite"), ("TIMEOUT", "600"), ("FIXTURES_REQUIRED", "wine_tree")]
            if environment:
                extra.append(("ENVIRONMENT", ";".join(environment)))
            print(f"set_tests_properties({arg(full)} PROPERTIES "
                  + " ".join(f"{k} {arg(v)}" for k, v in extra) + ")")


if __name__ == "__main__":
    main()
