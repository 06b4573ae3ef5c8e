// The fixture of the conformance suite: the design's game-less form in a
// window on the backend under test, and where the design puts things.
#pragma once

#include "design_form.h"
#include "driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace conformance {

// The window made but not yet opened: for what comes before and at the
// opening.
class Unopened : public testing::Test {
protected:
    // Declared first so that the window goes before its form.
    DesignForm form;
    std::unique_ptr<Driver> driver = make_driver();
    forms::BaseRuntime& rt = driver->runtime();

    // Where the design puts a control, and the middle of the part of it
    // that lies inside the client area.
    static Rect place(const std::string& name, int index = -1);
    static Point middle_of(const std::string& name, int index = -1);

    // Runs the events for `ms`.
    void pump(int ms)
    {
        driver->pump_until([] { return false; }, ms);
    }
};

class Backend : public Unopened {
protected:
    void SetUp() override { driver->open(form); }
};

// Counting over a shot by the pixels of the design, whatever the scale.
int count(const Shot& s, Rect r, const std::function<bool(Rgb)>& is);
inline int count(const Shot& s, Rect r, Rgb c)
{
    return count(s, r, [c](Rgb p) { return p == c; });
}
inline int area(const Shot& s, Rect r) { return r.width * r.height * s.scale * s.scale; }
inline bool all(const Shot& s, Rect r, Rgb c) { return count(s, r, c) == area(s, r); }

// A BMP file of one colour in the working directory, for a cell.
void write_bmp(const std::string& file, int width, int height, Rgb colour);

}  // namespace conformance
