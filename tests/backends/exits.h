// A body that watches the program end runs it in a child process of its
// own.  Where the platform starts none (a web page), such a body is
// skipped, saying why.
#pragma once

#include <gtest/gtest.h>

#if !GTEST_HAS_DEATH_TEST
#define EXPECT_EXIT(statement, predicate, matcher)                                                                  \
    static_cast<void>(matcher);                                                                                    \
    GTEST_SKIP() << "no child process to watch the end in: the page's end is played in the web scenarios"
#endif
