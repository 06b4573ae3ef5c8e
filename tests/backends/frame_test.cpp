// The window's frame and pointers, as the design has them.
#include "suite_fixture.h"

namespace conformance {

TEST_F(Backend, FrameIsFixedWithTitleIconAndCloseBoxOnly)
{
    const Frame f = driver->frame();
    EXPECT_EQ(f.title, "   Mr. Wuzzet");
    EXPECT_TRUE(f.fixed_size);
    EXPECT_TRUE(f.system_menu);
    EXPECT_FALSE(f.max_box);
    EXPECT_FALSE(f.min_box);
    // The client area's corner and size, at 96 dpi, wherever the frame goes.
    if (f.placed) {
        EXPECT_EQ(f.client.x, 248);
        EXPECT_EQ(f.client.y, 159);
    }
    EXPECT_EQ(f.client.width, 254);
    EXPECT_EQ(f.client.height, 276);
    // The design's two sizes; a dense desktop's frame has the twice-the-size
    // icon too, and a plain one never reads it.  A page's 16-pixel icon
    // takes the file's 32 on a dense screen.
    if (driver->shoot().scale == 1 || !f.placed)
        EXPECT_EQ(f.icon_sizes, (std::vector<int>{16, 32}));
    else
        EXPECT_EQ(f.icon_sizes.back(), 64);
}

TEST_F(Backend, CrosshairOverTheWindowOnlyControlsKeepTheirPointers)
{
    EXPECT_EQ(driver->window_pointer(), Pointer::crosshair);
    using forms::Kind;
    for (const auto& d : forms::design::form1().controls) {
        if (d.kind == Kind::line || d.kind == Kind::timer || forms::design::on_surface(d.kind))
            continue;  // drawn on the window's surface on some desktops
        const Pointer want = d.kind == Kind::text_box ? Pointer::ibeam : Pointer::arrow;
        EXPECT_EQ(driver->pointer(d.name, d.index), want) << d.name;
    }
}

}  // namespace conformance
