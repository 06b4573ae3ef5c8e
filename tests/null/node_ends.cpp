// The program's end watched under node, which starts no child of its own
// for a death test: the test is run again in a node of its own, up to its
// end, and its status and standard error are read.
#include "exits.h"

#include <emscripten.h>

#include <cstdlib>

EM_JS(int, null_watching, (), { return process.env.NULL_WATCH_END ? 1 : 0; });
// Into `status`: the status the run ended with, or -1 where it was killed.
EM_JS(char*, null_run_to_end, (const char* test, int* status), {
    var run = require('child_process').spawnSync(process.argv[0], process.execArgv.concat([process.argv[1], '--gtest_filter=' + UTF8ToString(test)]),
        { env: Object.assign({}, process.env, { NULL_WATCH_END: '1' }), encoding: 'utf8' });
    HEAP32[status >> 2] = run.status === null ? -1 : run.status;
    var errors = run.stderr || "", bytes = lengthBytesUTF8(errors) + 1, at = _malloc(bytes);
    stringToUTF8(errors, at, bytes);
    return at;
});

namespace conformance {

bool watching_end()
{
    static const bool watching = null_watching();
    return watching;
}

void expect_end(const testing::ExitedWithCode& predicate, const std::string& regex)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    int status = 0;
    char* written = null_run_to_end(name.c_str(), &status);
    const std::string errors(written);
    std::free(written);
    EXPECT_EQ(status, predicate.status) << "standard error:\n" << errors;
    EXPECT_TRUE(testing::internal::RE::PartialMatch(errors, testing::internal::RE(regex)))
        << "standard error:\n" << errors << "\ndoes not match:\n" << regex;
}

}  // namespace conformance
