// The Qt backend's tests need a QApplication; listing them, as the build
// does, needs no display.
#include "qt/x_drawing.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Qt starts threads of its own: a death test must start its child anew.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // As the game draws.
    forms::qt::draw_over_the_connection();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
