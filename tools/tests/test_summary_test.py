#!/usr/bin/env python3
"""The summary of `make test` tells each test of a Windows suite by its own
name: passed, failed (a parameter's failure too), skipped with the reason,
the test a crash ended in, and a suite that never ran."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from test_summary import suite_results  # noqa: E402

RUN = "[ RUN      ] "


def ran(*lines):
    return "\n".join(["Note: Google Test filter = Forms/PictureTable.*", *lines,
                      "[----------] Global test environment tear-down"])


class SuiteResults(unittest.TestCase):
    CASES = [
        ("each test by its name", "run", ran(
            RUN + "Forms/PictureTable.Loads/core_1",
            "[       OK ] Forms/PictureTable.Loads/core_1 (14 ms)",
            RUN + "Forms/PictureTable.Loads/core_2",
            "[       OK ] Forms/PictureTable.Loads/core_2 (0 ms)"),
         [("wine.win32.Forms/PictureTable.Loads/core_1", "run", ""),
          ("wine.win32.Forms/PictureTable.Loads/core_2", "run", "")]),
        ("a failure with its parameter, not its listing at the end", "fail", ran(
            RUN + "Forms/PictureTable.Loads/core_1",
            "x.cpp:10: Failure",
            "[  FAILED  ] Forms/PictureTable.Loads/core_1, where GetParam() = 4 (3 ms)",
            "[  FAILED  ] 1 test, listed below:",
            "[  FAILED  ] Forms/PictureTable.Loads/core_1, where GetParam() = 4"),
         [("wine.win32.Forms/PictureTable.Loads/core_1", "fail", "x.cpp:10: Failure")]),
        ("a skip with its reason", "run", ran(
            RUN + "Forms/PictureTable.Comma",
            "forms_test.cpp:49: Skipped",
            "no locale with a decimal comma",
            "[  SKIPPED ] Forms/PictureTable.Comma (0 ms)"),
         [("wine.win32.Forms/PictureTable.Comma", "notrun", "no locale with a decimal comma")]),
        ("a crash, in the test it ended", "fail", ran(
            RUN + "Forms/PictureTable.Loads/core_1",
            "[       OK ] Forms/PictureTable.Loads/core_1 (1 ms)",
            RUN + "Forms/PictureTable.Loads/core_2",
            "wine: Unhandled page fault"),
         [("wine.win32.Forms/PictureTable.Loads/core_1", "run", ""),
          ("wine.win32.Forms/PictureTable.Loads/core_2", "fail", "")]),
        ("a failure before any test, as the suite", "fail", "Xvfb did not start",
         [("wine.win32.Forms/PictureTable", "fail", "")]),
        ("a suite that never ran, as itself", "notrun", "",
         [("wine.win32.Forms/PictureTable", "notrun", "its fixture failed")]),
    ]

    def test_tells_each_test(self):
        for what, status, out, rows in self.CASES:
            with self.subTest(what):
                self.assertEqual(suite_results("wine.win32.Forms/PictureTable", status, out,
                                               "its fixture failed" if status == "notrun" else ""), rows)


if __name__ == "__main__":
    unittest.main()
