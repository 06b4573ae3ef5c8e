#!/usr/bin/env python3
"""The last lines of `make test`: part by part, how many tests passed,
which failed, which were skipped and why, and the parts left out.

    test_summary.py BUILD SANITIZE_BUILD "SKIP"

Each tree's results are its tests.xml (ctest's JUnit report); a test's part
is read from its labels, which ctest lists."""
import json
import subprocess
import sys
import xml.etree.ElementTree as ET

# (row, the tree it is of, the label that makes a test one of it);
# a Linux test is one of no other row.
ROWS = [
    ("Linux", "linux", None),
    ("Linux under the sanitizers", "sanitize", None),
    ("Windows under Wine", "linux", "wine"),
    ("The page in Chromium", "linux", "web"),
    ("The page in Firefox ESR", "linux", "firefox"),
    ("The page in WebKitGTK", "linux", "webkit"),
    ("Install and package", "linux", "install"),
]
# The label that decides, when a test has several: an engine's over "web".
PRECEDENCE = ["firefox", "webkit", "wine", "web", "install"]
# The words of SKIP that leave a row out, by its label.
LEFT_OUT_BY = {"wine": {"wine"}, "web": {"web"}, "firefox": {"web", "firefox"}, "webkit": {"web", "webkit"}}


def labels(tree):
    out = subprocess.run(["ctest", "--test-dir", tree, "--show-only=json-v1"],
                         capture_output=True, text=True, check=True).stdout
    found = {}
    for test in json.loads(out)["tests"]:
        names = next((p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"), [])
        found[test["name"]] = next((l for l in PRECEDENCE if l in names), None)
    return found


def results(tree):
    try:
        suite = ET.parse(f"{tree}/tests.xml").getroot()
    except (OSError, ET.ParseError):
        return []
    rows = []
    for case in suite.iter("testcase"):
        skipped = case.find("skipped")
        why = skipped.get("message", "") if skipped is not None else ""
        out = case.findtext("system-out") or ""
        said = [l for l in out.splitlines() if "SKIPPED" in l]
        rows.append((case.get("name"), case.get("status"), said[-1].strip() if said else why))
    return rows


def main():
    trees = {"linux": sys.argv[1], "sanitize": sys.argv[2]}
    skip = sys.argv[3].split()
    tests = {tree: (labels(path), results(path)) for tree, path in trees.items()}
    print("\nmake test, part by part:")
    for row, tree, label in ROWS:
        part_labels, ran = tests[tree]
        mine = [r for r in ran if part_labels.get(r[0]) == label]
        if LEFT_OUT_BY.get(label, set()) & set(skip):
            print(f"  {row}: left out on purpose (SKIP=\"{' '.join(skip)}\")")
            continue
        passed = [n for n, s, _ in mine if s == "run"]
        failed = [n for n, s, _ in mine if s == "fail"]
        skipped = [(n, why) for n, s, why in mine if s not in ("run", "fail")]
        line = f"  {row}: {len(passed)} passed"
        if failed:
            line += f", {len(failed)} FAILED: {' '.join(failed)}"
        print(line)
        for name, why in skipped:
            print(f"    skipped {name}: {why or 'not run'}")
        if not mine:
            print("    (no test of this part ran)")


if __name__ == "__main__":
    main()
