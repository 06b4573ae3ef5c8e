// Every word the window shows, whole, in the font its desktop gives it:
// the buttons' captions, the caption bars and labels, and the score at
// its largest.  The option buttons' own captions are clipped away by the
// design.
#include "suite_fixture.h"

namespace conformance {

TEST_F(Backend, CaptionsShowWholeInTheirFonts)
{
    form.get<forms::TextBox>("txt_score").set_text("400000");
    form.get<forms::TextBox>("txt_level").set_text("4");
    using forms::Kind;
    for (const auto& d : forms::design::form1().controls) {
        const bool words = d.kind == Kind::command_button || d.kind == Kind::text_box ||
                           (d.kind == Kind::label && *d.text);
        if (!words || !d.visible)
            continue;
        SCOPED_TRACE(forms::design::control_name(d.name, d.index));
        const Words w = driver->words(d.name, d.index);
        EXPECT_GT(w.width, 0);
        EXPECT_LE(w.width, w.room_width);
        EXPECT_LE(w.height, w.room_height);
    }
}

}  // namespace conformance
