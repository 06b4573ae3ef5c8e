// What a Windows screen reader reads of the standard controls, read back
// through the Win32 API as it reads them: each control's class, style and
// text as the table gives its role and name, and its states as the
// controls stand (the focus, GetFocus(), is the focus suite's).  Under
// Wine no accessibility bus can be read.
#include "accessible.h"
#include "suite_fixture.h"
#include "win32_driver.h"
#include "window_fixture.h"

namespace conformance {
namespace {

using forms::access::Role;

std::wstring class_of(HWND h)
{
    wchar_t name[64] = {};
    GetClassNameW(h, name, 64);
    return name;
}

std::wstring wide(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

class Accessible : public Backend {
protected:
    HWND child(const forms::design::Control& c) { return static_cast<Win32Driver&>(*driver).child(c.name, c.index); }
    // Every control of the tree with a window of its own, as it stands.
    void read_back()
    {
        const auto& d = forms::design::form1();
        EXPECT_EQ(text_of(static_cast<Win32Driver&>(*driver).window()), wide(forms::access::frame_name(d)));
        for (const forms::design::Control* c : forms::access::reading_order(d)) {
            const forms::access::Node node(form, d, *c);
            // A label is drawn on the window: it has no window to read.
            if (node.role() == Role::static_text)
                continue;
            SCOPED_TRACE(forms::design::control_name(c->name, c->index));
            const HWND h = child(*c);
            const forms::access::States s = node.states();
            const LONG style = GetWindowLongW(h, GWL_STYLE);
            EXPECT_EQ(bool(IsWindowEnabled(h)), s.enabled);
            EXPECT_EQ(bool(style & WS_VISIBLE), s.shown);
            // The button control keeps the tab stop of a group on its
            // checked radio alone; the middle's tab order takes every option.
            if (node.role() != Role::radio_button)
                EXPECT_EQ(bool(style & WS_TABSTOP), s.focusable);
            switch (node.role()) {
            case Role::push_button:
                EXPECT_EQ(class_of(h), L"Button");
                EXPECT_EQ(style & BS_TYPEMASK, BS_PUSHBUTTON);
                EXPECT_EQ(text_of(h), wide(node.name()));
                break;
            case Role::radio_button:
                EXPECT_EQ(class_of(h), L"Button");
                EXPECT_EQ(style & BS_TYPEMASK, BS_RADIOBUTTON);
                // Its window text is the design's caption, which never shows.
                EXPECT_EQ(text_of(h), wide(c->text));
                EXPECT_EQ(SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED, s.checked);
                break;
            case Role::text:
                EXPECT_EQ(class_of(h), L"Edit");
                EXPECT_EQ(bool(style & ES_READONLY), s.read_only);
                break;
            case Role::image: EXPECT_EQ(text_of(h), wide(node.name())); break;
            default: ADD_FAILURE() << "a role with no window";
            }
        }
    }
};

TEST_F(Accessible, TheControlsReadAsTheTableGivesThemAndFollowTheirStates)
{
    read_back();
    // As a game runs: the options greyed, the chosen one marked, a cell hidden.
    form.get<forms::OptionButton>("master").set_value(true);
    for (const char* o : {"beginer", "advanced", "master"})
        form.get<forms::OptionButton>(o).set_enabled(false);
    form.get<forms::CommandButton>("Command1").set_enabled(false);
    form.get<forms::CommandButton>("go").set_caption("Stop!");
    form.get<forms::PictureBox>("Picture4").set_visible(false);
    read_back();
}

}  // namespace conformance
