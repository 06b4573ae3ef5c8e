// A body that watches the program end runs it in a child process of its
// own.  Where the platform starts none (a web page), the driver's tree
// supplies the same: the test run again, to its end, where the end can be
// watched (a page of its own), one end to a body.
#pragma once

#include <gtest/gtest.h>

#if !GTEST_HAS_DEATH_TEST
#include <string>

namespace testing {

// The status a watched end must have, as GoogleTest's own death tests
// name it where they exist.
struct ExitedWithCode {
    explicit ExitedWithCode(int s) : status(s) {}
    int status;
};

}  // namespace testing

namespace conformance {

// True in the run that goes on to the end.
bool watching_end();
// Runs the current test again up to its end, which must come with
// `predicate`'s status, its standard error matching `regex`.
void expect_end(const testing::ExitedWithCode& predicate, const std::string& regex);

}  // namespace conformance

#define EXPECT_EXIT(statement, predicate, regex) \
    if (::conformance::watching_end()) {         \
        statement;                               \
    } else                                       \
        ::conformance::expect_end(predicate, regex)
#endif
