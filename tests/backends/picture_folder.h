// A folder of its own for each picture test, made the working directory.
// Its name is the test's, so that a death test's child, which runs the test
// again, looks in the folder that its parent names.
#pragma once

#include "driver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace conformance {

class PictureFolder : public testing::Test {
protected:
    void SetUp() override
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("pictures-") + test->test_suite_name() + "-" + test->name();
        for (char& c : name)
            if (c == '/')
                c = '-';
        folder = was / name;
        // A death test's child finds it made, and the working directory of
        // its parent, which it cannot remove on every system.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    void TearDown() override
    {
        std::filesystem::current_path(was);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Once the next message box is open, writes on standard error what it
    // shows, as `box "TITLE", icon: TEXT` (", no icon" for none), and
    // answers it as the player would.
    void describe_and_close_next_box()
    {
        driver->on_next_box([](const Box& box) {
            std::fprintf(stderr, "box \"%s\", %s: %s\n", box.title.c_str(), box.icon ? "icon" : "no icon",
                         box.text.c_str());
            return Key::enter;
        });
    }

    std::unique_ptr<Driver> driver = make_driver();
    forms::BaseRuntime& rt = driver->runtime();
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::path folder;
};

}  // namespace conformance
