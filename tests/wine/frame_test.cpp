// The window's frame, pointers and keyboard focus, as the design has them.
#include "window_fixture.h"

#include "design.h"

TEST_F(Win32Window, FrameIsFixedWithTitleIconAndCloseBoxOnly)
{
    EXPECT_EQ(text_of(window), L"   Mr. Wuzzet");
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_THICKFRAME) << "not resizable";
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_MINIMIZEBOX);

    // The client area's corner and size, at 96 dpi, wherever the frame goes.
    RECT client;
    GetClientRect(window, &client);
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    EXPECT_EQ(client.right, 254);
    EXPECT_EQ(client.bottom, 276);
    EXPECT_EQ(corner.x, 248);
    EXPECT_EQ(corner.y, 159);

    for (auto [which, size] : {std::pair{GCLP_HICON, 32}, std::pair{GCLP_HICONSM, 16}}) {
        auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, which));
        ICONINFO info{};
        ASSERT_TRUE(icon && GetIconInfo(icon, &info)) << size;
        BITMAP colours{};
        GetObjectW(info.hbmColor, sizeof colours, &colours);
        EXPECT_EQ(colours.bmWidth, size);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

TEST_F(Win32Window, CrosshairOverTheWindowOnlyControlsKeepTheirPointers)
{
    auto cursor_of = [](HWND h) { return reinterpret_cast<HCURSOR>(GetClassLongPtrW(h, GCLP_HCURSOR)); };
    EXPECT_EQ(cursor_of(window), LoadCursorW(nullptr, IDC_CROSS));
    for (const auto& d : forms::design::form1().controls) {
        using forms::Kind;
        if (d.kind == Kind::line || d.kind == Kind::timer || d.kind == Kind::label || d.kind == Kind::image)
            continue;  // drawn on the window's surface
        const auto want = LoadCursorW(nullptr, d.kind == Kind::text_box ? IDC_IBEAM : IDC_ARROW);
        EXPECT_EQ(cursor_of(child(d.name, d.index)), want) << d.name;
    }
}

class Win32Focus : public Win32Window {
protected:
    std::string focus() const { return name_of(window, GetFocus()); }
    std::vector<std::string> tabbing(int times, bool back = false)
    {
        std::vector<std::string> seen;
        for (int i = 0; i < times; ++i) {
            const std::string before = focus();
            back ? key_with_shift(VK_TAB) : key(VK_TAB);
            pump_until([&] { return focus() != before; }, 1000);
            seen.push_back(focus());
        }
        return seen;
    }
};

TEST(Win32FocusAtStart, IsOnGoWithTheCellsHiddenAndFollowsTheTabOrder)
{
    forms::win32::Runtime rt{forms::design::form1()};
    DesignForm form;
    // As the game's load leaves them.
    form.on_load = [&] {
        for (int n = 1; n <= 9; ++n)
            form.get<forms::PictureBox>("Picture" + std::to_string(n)).set_visible(false);
    };
    HWND window = rt.open(form);
    ASSERT_TRUE(pump_until([&] { return GetForegroundWindow() == window; }, 5000));
    pump(100);
    std::vector<std::string> order;
    for (int i = 0; i < 10; ++i) {
        HWND before = GetFocus();
        order.push_back(name_of(window, before));
        key(VK_TAB);
        pump_until([&] { return GetFocus() != before; }, 1000);
    }
    // Text1 is hidden; labels and images never take the focus.
    EXPECT_EQ(order, (std::vector<std::string>{"go", "txt_level", "txt_score", "Command1", "beginer", "advanced",
                                               "master", "Command2", "Command3", "go"}));
}

TEST_F(Win32Focus, CellsTakeTheFocusInTheirTabOrderAndShiftTabGoesBack)
{
    SetFocus(child("Command3"));
    EXPECT_EQ(tabbing(10), (std::vector<std::string>{"Picture1", "Picture2", "Picture3", "Picture4", "Picture5",
                                                     "Picture6", "Picture7", "Picture8", "Picture9", "go"}));
    EXPECT_EQ(tabbing(3, true), (std::vector<std::string>{"Picture9", "Picture8", "Picture7"}));
}

TEST_F(Win32Focus, TabbedIntoATextBoxSelectsItAll)
{
    SetFocus(child("go"));
    tabbing(1);
    ASSERT_EQ(focus(), "txt_level");
    DWORD from = 0, to = 0;
    SendMessageW(child("txt_level"), EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    EXPECT_EQ(from, 0u);
    EXPECT_EQ(to, 1u) << "the whole of \"0\"";
}

TEST_F(Win32Focus, MovesOnWhenItsControlIsDisabledOrHidden)
{
    SetFocus(child("Command1"));
    form.get<forms::CommandButton>("Command1").set_enabled(false);
    EXPECT_EQ(focus(), "beginer");
    form.get<forms::OptionButton>("beginer").set_visible(false);
    EXPECT_EQ(focus(), "advanced");
}

TEST_F(Win32Focus, ComesBackToItsControlAfterAMessageBox)
{
    SetFocus(child("Command2"));
    on_next_box([](HWND) { key(VK_RETURN); });
    rt.msgbox("level 2");
    pump_until([&] { return focus() == "Command2"; }, 2000);
    EXPECT_EQ(focus(), "Command2");
}
