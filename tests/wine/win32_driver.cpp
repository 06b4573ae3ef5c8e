#include "win32_driver.h"

#include "decoded.h"
#include "win32/bitmap.h"
#include "win32/look.h"
#include "utf16.h"
#include "window_fixture.h"

#include <algorithm>

namespace conformance {
namespace {

using forms::utf8;

void send_key(WORD vk, DWORD flags)
{
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = WORD(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = flags;
    SendInput(1, &in, sizeof in);
}

void press_key(Key k)
{
    switch (k) {
    case Key::enter: return ::key(VK_RETURN);
    case Key::keypad_enter:
        send_key(VK_RETURN, KEYEVENTF_EXTENDEDKEY);
        return send_key(VK_RETURN, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP);
    case Key::escape: return ::key(VK_ESCAPE);
    case Key::space: return ::key(VK_SPACE);
    case Key::tab: return ::key(VK_TAB);
    case Key::shift_tab: return key_with_shift(VK_TAB);
    case Key::backspace: return ::key(VK_BACK);
    case Key::del: return ::key(VK_DELETE);
    case Key::nine: return ::key('9');
    case Key::five: return ::key('5');
    case Key::y: return ::key('Y');
    case Key::n: return ::key('N');
    case Key::up: return ::key(VK_UP);
    case Key::down: return ::key(VK_DOWN);
    case Key::left: return ::key(VK_LEFT);
    case Key::right: return ::key(VK_RIGHT);
    }
}

// The prompt: the box's static text that is no icon.
std::string prompt_of(HWND box)
{
    for (HWND h = GetWindow(box, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        wchar_t cls[16];
        if (GetClassNameW(h, cls, 16) && lstrcmpiW(cls, L"Static") == 0 && !text_of(h).empty())
            return utf8(text_of(h));
    }
    return {};
}

Pointer pointer_of(HWND h)
{
    const auto cursor = reinterpret_cast<HCURSOR>(GetClassLongPtrW(h, GCLP_HCURSOR));
    if (cursor == LoadCursorW(nullptr, IDC_CROSS))
        return Pointer::crosshair;
    if (cursor == LoadCursorW(nullptr, IDC_ARROW))
        return Pointer::arrow;
    if (cursor == LoadCursorW(nullptr, IDC_IBEAM))
        return Pointer::ibeam;
    return Pointer::other;
}

BOOL CALLBACK any_shown(HWND h, LPARAM shown)
{
    *reinterpret_cast<bool*>(shown) |= IsWindowVisible(h) != FALSE;
    return TRUE;
}

}  // namespace

std::unique_ptr<Driver> make_driver() { return std::make_unique<Win32Driver>(); }

void Win32Driver::open(forms::Form& form)
{
    window_ = rt_.open(form);
    SetForegroundWindow(window_);
    ASSERT_TRUE(::pump_until([this] { return GetForegroundWindow() == window_ && IsWindowVisible(window_); }, 5000));
    ::pump(100);
}

bool Win32Driver::pump_until(const std::function<bool()>& done, int ms) { return ::pump_until(done, ms); }

void Win32Driver::click(Point p) { click_at(window_, {p.x, p.y}); }

void Win32Driver::double_click(Point p) { double_click_at(window_, {p.x, p.y}); }

void Win32Driver::press(Point p)
{
    move_to(window_, {p.x, p.y});
    left_down();
    ::pump(50);
}

void Win32Driver::release(Point p)
{
    move_to(window_, {p.x, p.y});
    left_up();
    ::pump(150);
}

void Win32Driver::key(Key k)
{
    press_key(k);
    ::pump(50);
}

// Pressed three times with no release between, as a held key repeats.
void Win32Driver::hold(Key k)
{
    const WORD vk = k == Key::enter ? VK_RETURN : VK_SPACE;
    for (int i = 0; i < 3; ++i)
        send_key(vk, 0);
    send_key(vk, KEYEVENTF_KEYUP);
    ::pump(50);
}

void Win32Driver::on_next_box(std::function<Key(const Box&)> act)
{
    ::on_next_box([this, act](HWND box) {
        Box seen{utf8(text_of(box)), prompt_of(box), {}, has_icon(box), GetWindow(box, GW_OWNER) == window_,
                 !IsWindowEnabled(window_)};
        for (const std::wstring& b : buttons_of(box)) {
            std::string caption = utf8(b);
            caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
            seen.buttons.push_back(caption);
        }
        press_key(act(seen));
    });
}

HWND Win32Driver::child(const std::string& name, int index) const
{
    for (const auto& d : forms::design::form1().controls)
        if (d.name == name && d.index == index) {
            auto px = [dpi = screen_dpi()](int t) { return forms::design::pixels(t, dpi); };
            const RECT want = box(px(d.left), px(d.top), px(d.width), px(d.height));
            for (HWND h = GetWindow(window_, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
                RECT r;
                GetWindowRect(h, &r);
                MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&r), 2);
                if (EqualRect(&r, &want))
                    return h;
            }
        }
    throw std::logic_error("no child window where the design puts " + name);
}

// A child window's words in its font, inside its bevel; a label's, drawn
// on the window, in the font the window makes of the design's.
Words Win32Driver::words(const std::string& name, int index)
{
    const forms::design::Control* d = nullptr;
    for (const auto& c : forms::design::form1().controls)
        if (c.name == name && c.index == index)
            d = &c;
    if (!d)
        throw std::logic_error("no " + name + " in the design");
    forms::win32::Look look(screen_dpi(), forms::design::form1());
    std::wstring text;
    HFONT font;
    RECT room;
    if (forms::design::on_surface(d->kind)) {
        text = forms::wide(d->text);
        font = look.font(d->font);
        const forms::design::Rect r = forms::design::place(*d, screen_dpi());
        room = {0, 0, r.width, r.height};
    } else {
        HWND h = child(name, index);
        text.resize(GetWindowTextLengthW(h) + 1);
        text.resize(GetWindowTextW(h, text.data(), int(text.size())));
        font = reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0));
        GetClientRect(h, &room);
        room.right -= 6;
    }
    HDC dc = GetDC(window_);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(window_, dc);
    return {int(size.cx), int(size.cy), int(room.right), int(room.bottom)};
}

Shown Win32Driver::shown(const std::string& name, int index)
{
    HWND h = child(name, index);
    Shown s;
    s.visible = IsWindowVisible(h) != FALSE;
    s.enabled = IsWindowEnabled(h) != FALSE;
    s.text = utf8(text_of(h));
    wchar_t cls[16];
    GetClassNameW(h, cls, 16);
    if (lstrcmpiW(cls, L"Button") == 0) {
        s.checked = SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED;
    } else if (lstrcmpiW(cls, L"Edit") == 0) {
        DWORD from = 0, to = 0;
        SendMessageW(h, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        s.selected = int(to - from);
    }
    return s;
}

Pointer Win32Driver::pointer(const std::string& name, int index) { return pointer_of(child(name, index)); }

void Win32Driver::focus_on(const std::string& name) { SetFocus(child(name)); }

std::string Win32Driver::control_at(Point p)
{
    HWND h = ChildWindowFromPointEx(window_, {p.x, p.y}, CWP_SKIPINVISIBLE);
    return h == window_ ? "the surface" : name_of(window_, h);
}

std::string Win32Driver::focus() { return name_of(window_, GetFocus()); }

Frame Win32Driver::frame()
{
    const LONG style = GetWindowLongW(window_, GWL_STYLE);
    RECT client;
    GetClientRect(window_, &client);
    POINT corner{0, 0};
    ClientToScreen(window_, &corner);
    Frame f{utf8(text_of(window_)),
            (style & WS_CAPTION) == WS_CAPTION && !(style & WS_THICKFRAME),
            (style & WS_SYSMENU) != 0,
            (style & WS_MAXIMIZEBOX) != 0,
            (style & WS_MINIMIZEBOX) != 0,
            {corner.x, corner.y, int(client.right), int(client.bottom)},
            {}};
    for (int which : {GCLP_HICONSM, GCLP_HICON}) {
        auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(window_, which));
        ICONINFO info{};
        if (!icon || !GetIconInfo(icon, &info))
            continue;
        BITMAP colours{};
        GetObjectW(info.hbmColor, sizeof colours, &colours);
        f.icon_sizes.push_back(colours.bmWidth);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    return f;
}

Pointer Win32Driver::window_pointer() { return pointer_of(window_); }

bool Win32Driver::any_window_shown()
{
    bool shown = false;
    EnumThreadWindows(GetCurrentThreadId(), any_shown, reinterpret_cast<LPARAM>(&shown));
    return shown;
}

Shot Win32Driver::shoot()
{
    const ::Shot screen(window_);
    Shot s{screen.width(), screen.height(), 1, {}};
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            const COLORREF c = screen.at(x, y);
            s.pixels.push_back({GetRValue(c), GetGValue(c), GetBValue(c)});
        }
    return s;
}

// Painted on grey, as a picture box paints it, and read back.
Painted Win32Driver::painted(const forms::LoadedPicture& picture)
{
    const forms::Raster& dib = dynamic_cast<const forms::Decoded&>(picture).raster;
    const BITMAPINFO info = forms::win32::bitmap_info(dib.width, dib.height);
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP target = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ was = SelectObject(dc, target);
    const std::size_t n = std::size_t(dib.width) * dib.height;
    auto* p = static_cast<std::uint32_t*>(bits);
    std::fill(p, p + n, 0x808080);
    // At the design's own dpi, in a box of the picture's size: all of it,
    // one pixel to one.
    const RECT whole{0, 0, dib.width, dib.height};
    forms::win32::draw(dc, dib, whole, 96);
    GdiFlush();
    // The screen has no alpha: what it shows is opaque.
    Painted out{dib.width, dib.height, {}};
    for (std::size_t i = 0; i < n; ++i)
        out.pixels.push_back(0xFF000000 | (p[i] & 0xFFFFFF));
    SelectObject(dc, was);
    DeleteObject(target);
    DeleteDC(dc);
    return out;
}

Rgb Win32Driver::system_colour(int index)
{
    const COLORREF c = GetSysColor(index);
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

void Win32Driver::close() { SendMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0); }

}  // namespace conformance
