// The conformance suite in the game's page: the tests the runner names in
// the page's address, their report on the console, the outcome to the
// runner.
#include <emscripten.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

EM_JS(char*, suite_filter, (), { return Suite.string(new URLSearchParams(location.search).get('filter') || '*'); });
EM_JS(void, suite_done, (int status), { Suite.done(status); });

int main()
{
    int argc = 1;
    char name[] = "suite";
    char* argv[] = {name, nullptr};
    testing::InitGoogleTest(&argc, argv);
    char* filter = suite_filter();
    GTEST_FLAG_SET(filter, filter);
    std::free(filter);
    GTEST_FLAG_SET(color, "no");
    // The suite's pictures are its own, in folders beside the site's.
    std::filesystem::current_path("/");
    suite_done(RUN_ALL_TESTS());
    return 0;
}
