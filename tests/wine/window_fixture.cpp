/*
 * Gives the tests a message loop with a time limit, simulated mouse and keyboard input, a way into
 * modal message boxes, and a copy of the window's pixels. Input is only queued when sent;
 * `click_at` and `double_click_at` run the loop afterwards, while after the key and single button
 * functions the caller must do so. A message box blocks its caller in a loop of its own, so a
 * thread timer, which that loop also serves, finds the box and runs the stored action.
 */
#include "window_fixture.h"

#include "design.h"
#include "win32/timer_clock.h"

#include <chrono>

bool pump_until(const std::function<bool()>& done, int ms)
{
    // A steady clock keeps the limit right if the system time is changed. The condition is asked
    // before the time, so one that already holds returns true without handling a message, even
    // with `ms` at 0.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        forms::win32::wait_for_input(5);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // Turns key presses into character messages; without it, typed keys would put no text
            // into a text box.
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return true;
}

void pump(int ms)
{
    // The condition never holds, so this lasts the full time.
    pump_until([] { return false; }, ms);
}

namespace {

bool has_window(forms::Kind k)
{
    using forms::Kind;
    // The other kinds have no child window. Leaving them out keeps `name_of` from giving a window
    // the name of a control that is merely drawn at the same place.
    return k == Kind::command_button || k == Kind::option_button || k == Kind::text_box || k == Kind::picture_box;
}

}  // namespace

int screen_dpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

std::string name_of(HWND window, HWND h)
{
    if (!h)
        return "nothing";
    RECT r;
    GetWindowRect(h, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    const int dpi = screen_dpi();
    for (const auto& d : forms::design::form1().controls) {
        auto px = [dpi](int t) { return forms::design::pixels(t, dpi); };
        const RECT at = box(px(d.left), px(d.top), px(d.width), px(d.height));
        // The parent is checked as well, since a window elsewhere could have the same rectangle.
        // The name comes without its index, so members of a control array share one answer.
        if (has_window(d.kind) && GetParent(h) == window && EqualRect(&r, &at))
            return d.name;
    }
    return "another window";
}

namespace {

// Room for one action: setting another before a box has come replaces the first.
std::function<void(HWND)> box_act;

BOOL CALLBACK find_box(HWND h, LPARAM found)
{
    wchar_t cls[16];
    if (IsWindowVisible(h) && GetClassNameW(h, cls, 16) && lstrcmpW(cls, L"#32770") == 0) {
        *reinterpret_cast<HWND*>(found) = h;
        // FALSE ends the enumeration at the first visible dialog; with none, the caller's handle
        // stays null.
        return FALSE;
    }
    return TRUE;
}

void CALLBACK look_for_box(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), find_box, reinterpret_cast<LPARAM>(&box));
    // No box yet: the timer keeps running and looks again at its next tick.
    if (!box)
        return;
    // The timer stops and the action leaves the shared slot before it runs. The action may itself
    // handle messages or set the next box's action, and neither must run it twice or overwrite it.
    KillTimer(nullptr, id);
    auto act = std::move(box_act);
    act(box);
}

}  // namespace

void on_next_box(std::function<void(HWND box)> act)
{
    box_act = std::move(act);
    // With no window given the system picks the timer's id itself, and hands it to the callback,
    // which stops the timer by it.
    SetTimer(nullptr, 0, 10, look_for_box);
}

namespace {

void send_key(WORD vk, bool up)
{
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = WORD(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof in);
}

// Carries no position: the button acts wherever the cursor is, so `move_to` comes first.
void send_mouse(DWORD flags)
{
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    SendInput(1, &in, sizeof in);
}

}  // namespace

void key(WORD vk)
{
    send_key(vk, false);
    send_key(vk, true);
}

void key_with_shift(WORD vk)
{
    send_key(VK_SHIFT, false);
    key(vk);
    // Without this release Shift would stay down for the keys that follow.
    send_key(VK_SHIFT, true);
}

void move_to(HWND window, POINT p)
{
    ClientToScreen(window, &p);
    SetCursorPos(p.x, p.y);
}

void left_down() { send_mouse(MOUSEEVENTF_LEFTDOWN); }
void left_up() { send_mouse(MOUSEEVENTF_LEFTUP); }

void click_at(HWND window, POINT p)
{
    move_to(window, p);
    left_down();
    left_up();
    pump(150);
}

void double_click_at(HWND window, POINT p)
{
    move_to(window, p);
    // The loop does not run between the two clicks, so they follow closely enough to count as a
    // double click.
    for (int i = 0; i < 2; ++i) {
        left_down();
        left_up();
    }
    pump(150);
}

std::wstring text_of(HWND h)
{
    std::wstring t(GetWindowTextLengthW(h) + 1, L'\0');
    t.resize(GetWindowTextW(h, t.data(), int(t.size())));
    return t;
}

std::vector<std::wstring> buttons_of(HWND box)
{
    std::vector<std::wstring> out;
    for (HWND h = GetWindow(box, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        wchar_t cls[16];
        if (IsWindowVisible(h) && GetClassNameW(h, cls, 16) && lstrcmpiW(cls, L"Button") == 0)
            out.push_back(text_of(h));
    }
    return out;
}

bool has_icon(HWND box)
{
    // The type bits mean other things in other classes: SS_ICON is 3, and so is a button's
    // BS_AUTOCHECKBOX. Hence the class is checked too.
    for (HWND h = GetWindow(box, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (IsWindowVisible(h) && (GetWindowLongW(h, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            wchar_t cls[16];
            // A box may hold an icon's place with no icon in it.
            if (GetClassNameW(h, cls, 16) && lstrcmpiW(cls, L"Static") == 0 && SendMessageW(h, STM_GETICON, 0, 0))
                return true;
        }
    return false;
}

Shot::Shot(HWND window)
{
    // What was asked to be drawn is drawn, and reaches the screen.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    pump(150);
    RECT client;
    GetClientRect(window, &client);
    width_ = client.right;
    height_ = client.bottom;
    POINT origin{0, 0};
    ClientToScreen(window, &origin);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    // A negative height puts the top row first in memory, which `at` relies on. At 32 bits a pixel
    // the rows have no padding, so the whole can be copied in one run.
    info.bmiHeader.biHeight = -height_;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP section = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, section);
    // Copies from the screen, not from the window, so another window lying over this one would be
    // in the picture.
    BitBlt(memory, 0, 0, width_, height_, screen, origin.x, origin.y, SRCCOPY);
    GdiFlush();
    const auto* p = static_cast<const std::uint32_t*>(bits);
    pixels_.assign(p, p + std::size_t(width_) * height_);
    SelectObject(memory, old);
    DeleteObject(section);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

COLORREF Shot::at(int x, int y) const
{
    // Rows lie end to end, so `x` must be below the width. Memory holds red in the high byte and
    // COLORREF in the low one: 0x00FF0000 becomes 0x000000FF, both pure red.
    const std::uint32_t p = pixels_.at(std::size_t(y) * width_ + x);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

int Shot::count(RECT r, const std::function<bool(COLORREF)>& is) const
{
    int n = 0;
    // Right and bottom edges are left out, so a box of width 41 from x 104 covers 104 to 144; an
    // empty rectangle counts 0.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += is(at(x, y));
    return n;
}
