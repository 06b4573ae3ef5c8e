#!/usr/bin/env python3
"""The cross build's unit tests, one ctest test each in the Linux tree:
reads the cross build's list (ctest --show-only=json-v1) and writes the
lines of a ctest file that run each under Wine through run.sh, named
wine.NAME, as the cross build names it.  The window's change of dpi runs
again on a desktop of 192 dpi, as wine.192dpi.NAME.

    unit_tests.py RUN_SH < LIST.json > unit_tests.cmake"""
import json
import sys

# The window's change of dpi, which runs on a desktop of 192 dpi too.
DPI_CHANGE = "win32.Win32Dpi."


def arg(text):
    return f"[==[{text}]==]"


def main():
    run_sh = sys.argv[1]
    for test in json.load(sys.stdin)["tests"]:
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        # The cross build's runner and its prefix go: run.sh gives its own.
        program = test["command"][2:]
        dpis = ["96", "192"] if test["name"].startswith(DPI_CHANGE) else ["96"]
        for dpi in dpis:
            name = "wine." + ("" if dpi == "96" else f"{dpi}dpi.") + test["name"]
            command = [run_sh, "test", dpi, props["WORKING_DIRECTORY"], *program]
            print(f"add_test({arg(name)} {' '.join(arg(a) for a in command)})")
            extra = [("LABELS", "wine"), ("TIMEOUT", "300"), ("FIXTURES_REQUIRED", "wine_tree")]
            for key in ("SKIP_REGULAR_EXPRESSION", "ENVIRONMENT"):
                if key in props:
                    extra.append((key, ";".join(props[key])))
            print(f"set_tests_properties({arg(name)} PROPERTIES "
                  + " ".join(f"{k} {arg(v)}" for k, v in extra) + ")")


if __name__ == "__main__":
    main()
