#!/usr/bin/env python3
"""The last lines of `make test`: part by part, how many tests passed,
which failed, which were skipped and why, and the parts left out.

    test_summary.py BUILD SANITIZE_BUILD "SKIP"

Each tree's results are its tests.xml (ctest's JUnit report); a test's part
is read from its labels, which ctest lists.  A test labelled suite runs a
whole gtest suite (the Windows unit tests): it tells each of the suite's
tests, read from its output, under its own name."""
import json
import re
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


# gtest's line for a test's start and for its end, with the test's name.
STARTED = re.compile(r"^\[ RUN      \] (\S+)")
ENDED = re.compile(r"^\[ +(OK|FAILED|SKIPPED) +\] ([^ ,]+)(, where .*)? \(\d+ ms\)$")
STATUS = {"OK": "run", "FAILED": "fail", "SKIPPED": "notrun"}


def labels(tree):
    """Each test's part, and whether it runs a suite: {name: (part, suite)}."""
    out = subprocess.run(["ctest", "--test-dir", tree, "--show-only=json-v1"],
                         capture_output=True, text=True, check=True).stdout
    found = {}
    for test in json.loads(out)["tests"]:
        names = next((p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"), [])
        found[test["name"]] = (next((l for l in PRECEDENCE if l in names), None), "suite" in names)
    return found


def suite_results(name, status, out, why_not):
    """The rows of a suite's tests, each named as the suite's own test
    would be: the suite's name, its gtest suite replaced by the test.
    A suite that failed with no test failed, a crash, fails in the test
    it was in, or as itself where it was in none; one that never ran is
    told as itself."""
    rows, running, why = [], None, []
    for line in out.splitlines():
        started, ended = STARTED.match(line), ENDED.match(line)
        if started:
            running, why = started.group(1), []
        elif ended:
            rows.append((ended.group(2), STATUS[ended.group(1)], " ".join(why)))
            running = None
        elif running and line.strip() and not line.endswith(": Skipped"):
            why.append(line.strip())
    if status == "fail" and not any(s == "fail" for _, s, _ in rows):
        rows.append((running, "fail", ""))
    elif not rows:
        rows.append((None, status, why_not))
    suite = name.split(".")[-1]
    return [(name[:-len(suite)] + test if test else name, s, w) for test, s, w in rows]


def results(tree, part_labels):
    try:
        suite = ET.parse(f"{tree}/tests.xml").getroot()
    except (OSError, ET.ParseError):
        return []
    rows = []
    for case in suite.iter("testcase"):
        name, status = case.get("name"), case.get("status")
        part, whole_suite = part_labels.get(name, (None, False))
        skipped = case.find("skipped")
        why = skipped.get("message", "") if skipped is not None else ""
        out = case.findtext("system-out") or ""
        if whole_suite:
            rows += [(test, s, w, part) for test, s, w in suite_results(name, status, out, why)]
            continue
        said = [l for l in out.splitlines() if "SKIPPED" in l]
        rows.append((name, status, said[-1].strip() if said else why, part))
    return rows


def main():
    trees = {"linux": sys.argv[1], "sanitize": sys.argv[2]}
    skip = sys.argv[3].split()
    tests = {tree: results(path, labels(path)) for tree, path in trees.items()}
    print("\nmake test, part by part:")
    for row, tree, label in ROWS:
        mine = [r[:3] for r in tests[tree] if r[3] == label]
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
