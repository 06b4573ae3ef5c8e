// The program's end watched on the page: the runner (suite.js) runs the
// test again in a page of its own, up to the end, and reports its status
// and its standard error.
#include "exits.h"

#include <emscripten.h>

#include <cstdlib>

EM_JS(int, suite_watching, (), { return new URLSearchParams(location.search).has('end') ? 1 : 0; });
// Into `status`: 1 and the status where the page ended, 0 where it ran on.
EM_ASYNC_JS(char*, suite_run_to_end, (const char* test, int* status), {
    var end = await window.suiteInput({ op: 'end', test: UTF8ToString(test) });
    HEAP32[status >> 2] = end.ended ? 1 : 0;
    HEAP32[(status >> 2) + 1] = end.status;
    return Suite.string(end.errors);
});

namespace conformance {

bool watching_end()
{
    static const bool watching = suite_watching();
    return watching;
}

void expect_end(const testing::ExitedWithCode& predicate, const std::string& regex)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    int end[2] = {};
    char* written = suite_run_to_end(name.c_str(), end);
    const std::string errors(written);
    std::free(written);
    ASSERT_TRUE(end[0]) << "the program ran on; its standard error:\n" << errors;
    EXPECT_EQ(end[1], predicate.status);
    EXPECT_TRUE(testing::internal::RE::PartialMatch(errors, testing::internal::RE(regex)))
        << "standard error:\n" << errors << "\ndoes not match:\n" << regex;
}

}  // namespace conformance
