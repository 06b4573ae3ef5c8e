#include "form_window.h"

#include "built_in_art.h"
#include "base_runtime.h"
#include "focus_frame.h"
#include "utf16.h"
#include "timer_clock.h"

#include <windowsx.h>

#include <algorithm>
#include <tuple>
#include <utility>

namespace forms::win32 {
namespace {

int screen_dpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

}  // namespace

void FormWindow::register_class()
{
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    if (GetClassInfoExW(GetModuleHandleW(nullptr), class_.c_str(), &c))
        return;
    const design::Frame& w = design_.frame;
    c.style = CS_DBLCLKS;  // the labels on the surface take double-clicks
    c.lpfnWndProc = form_proc;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hCursor = LoadCursorW(nullptr, w.pointer == design::Pointer::crosshair ? IDC_CROSS : IDC_ARROW);
    c.hIcon = art_icon(w.icon, Bar::task, screen_dpi(), GetSystemMetrics(SM_CXICON));
    c.hIconSm = art_icon(w.icon, Bar::title, screen_dpi(), GetSystemMetrics(SM_CXSMICON));
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    c.lpszClassName = class_.c_str();
    RegisterClassExW(&c);
}

FormWindow::FormWindow(const design::Design& design, forms::Window& window, BaseRuntime& rt)
    : window_(window),
      rt_(rt),
      design_(design),
      class_(wide(design::class_name(design_, "Form"))),
      look_(std::make_unique<Look>(screen_dpi(), design_))
{
    register_class();
    const design::Frame& w = design_.frame;
    // A fixed frame: title bar with icon, system menu and close box.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (w.max_button)
        style |= WS_MAXIMIZEBOX;
    if (w.min_button)
        style |= WS_MINIMIZEBOX;
    // The design places the client area; the frame goes around it.
    const int x = pixels(w.left), y = pixels(w.top);
    RECT r{x, y, x + pixels(w.client_width), y + pixels(w.client_height)};
    AdjustWindowRectEx(&r, style, FALSE, 0);
    hwnd_ = CreateWindowExW(0, class_.c_str(), wide(w.caption).c_str(), style, r.left, r.top, r.right - r.left,
                            r.bottom - r.top, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!hwnd_)
        rt_.error("The game's window cannot be made: the desktop refuses it.");
}

// The client area at the design's size, the frame's icons and every child
// window at its place and in its font, at the window's dpi: at the opening
// and again whenever the dpi changes.  The surface's controls find their
// places as they are painted.
void FormWindow::lay_out()
{
    // The frame is the desktop's, of its own size at each dpi: the client
    // area is measured and the window made as much larger or smaller.
    const design::Frame& w = design_.frame;
    const RECT want{0, 0, pixels(w.client_width), pixels(w.client_height)};
    RECT outer, client;
    GetWindowRect(hwnd_, &outer);
    GetClientRect(hwnd_, &client);
    SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left + want.right - client.right,
                 outer.bottom - outer.top + want.bottom - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The frame's icons drawn for the dpi: the desktop's sizes are those of
    // its own dpi.
    for (const auto& [which, bar, metric] :
         {std::tuple{ICON_SMALL, Bar::title, SM_CXSMICON}, std::tuple{ICON_BIG, Bar::task, SM_CXICON}}) {
        const int dpi = look_->dpi();
        HICON icon = art_icon(w.icon, bar, dpi, GetSystemMetrics(metric) * dpi / screen_dpi());
        SendMessageW(hwnd_, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
    }
    for (ChildPeer* child : children_)
        child->lay_out();
}

// The window moved onto a screen of another density: laid out again there,
// in the frame the desktop suggests for it.
void FormWindow::rescale(int dpi, const RECT& suggested)
{
    // The fonts of the old dpi live on until every child has its new one.
    const std::unique_ptr<Look> old = std::exchange(look_, std::make_unique<Look>(dpi, design_));
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    lay_out();
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The windows first: their procedures reach the peers, which the
// middle's window frees after.
FormWindow::~FormWindow() { DestroyWindow(hwnd_); }

namespace {
constexpr UINT_PTR modal_loop_timer = 1;
}  // namespace

int FormWindow::pixels(int twips) const { return design::pixels(twips, look_->dpi()); }

RECT FormWindow::place(const design::Control& d) const
{
    const design::Rect r = design::place(d, look_->dpi());
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

HWND FormWindow::make_child(ChildPeer& peer, const wchar_t* window_class, DWORD style, DWORD ex_style)
{
    HWND h = CreateWindowExW(ex_style, window_class, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, hwnd_, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    if (!h)
        rt_.error("A control of the game's window cannot be made: the desktop refuses it.");
    peer.hwnd_ = h;
    SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&peer));
    // The middle's tab order, not the stacking: Tab is seen first here.
    peer.class_proc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(child_proc)));
    children_.push_back(&peer);
    return h;
}

ChildPeer* FormWindow::child_peer(HWND h) const
{
    if (!h || GetParent(h) != hwnd_)
        return nullptr;
    return reinterpret_cast<ChildPeer*>(GetWindowLongPtrW(h, GWLP_USERDATA));
}

bool left_button(HWND h, UINT message, Input* under, Input*& pressed)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // Held first: a double-click that opens a box takes it away again.
        // The release goes to the control the press went to.
        if ((pressed = under)) {
            SetCapture(h);
            message == WM_LBUTTONDOWN ? under->press() : under->second_press();
        }
        return true;
    case WM_LBUTTONUP:
        // Let go before the click runs, which may open a box: that is no
        // loss of the press.
        if (Input* was = std::exchange(pressed, nullptr)) {
            if (GetCapture() == h)
                ReleaseCapture();
            was->release(was == under);
        }
        return true;
    case WM_CAPTURECHANGED:
        if (Input* was = std::exchange(pressed, nullptr))
            was->lost();
        return true;
    }
    return false;
}

LRESULT FormWindow::handle(UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case WM_COMMAND:
        if (ChildPeer* p = child_peer(reinterpret_cast<HWND>(l)))
            p->command(HIWORD(w));
        return 0;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        if (ChildPeer* p = child_peer(reinterpret_cast<HWND>(l)))
            if (HBRUSH b = p->colours(reinterpret_cast<HDC>(w)))
                return reinterpret_cast<LRESULT>(b);
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd_, &ps);
        for (DrawnControl* s : drawn_) {
            RECT r = s->place(), overlap;
            if (s->shown() && IntersectRect(&overlap, &r, &ps.rcPaint))
                s->paint(dc);
        }
        EndPaint(hwnd_, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_CAPTURECHANGED: {
        const forms::Window::Entry* e =
            window_.at(GET_X_LPARAM(l), GET_Y_LPARAM(l), look_->dpi(), forms::Window::Among::drawn);
        left_button(hwnd_, message, e ? e->input.get() : nullptr, pressed_);
        return 0;
    }
    // A drag of the window or its system menu runs a loop of the system's
    // own, which waits on no timer clock: meanwhile a window timer looks for due
    // ticks, so the game goes on, at the system clock's precision.
    case WM_ENTERSIZEMOVE:
    case WM_ENTERMENULOOP:
        SetTimer(hwnd_, modal_loop_timer, 10, nullptr);
        break;
    case WM_EXITSIZEMOVE:
    case WM_EXITMENULOOP:
        KillTimer(hwnd_, modal_loop_timer);
        break;
    case WM_TIMER:
        if (w == modal_loop_timer) {
            wait_for_input(0);
            return 0;
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(w) == WA_INACTIVE)
            window_.deactivated();
        break;
    case WM_SETFOCUS:
        window_.activated();
        return 0;
    case WM_DPICHANGED:
        rescale(HIWORD(w), *reinterpret_cast<const RECT*>(l));
        return 0;
    case WM_CLOSE:
        window_.closed();
    }
    return DefWindowProcW(hwnd_, message, w, l);
}

LRESULT CALLBACK FormWindow::form_proc(HWND h, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        self->hwnd_ = h;
        SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    return self ? self->handle(message, w, l) : DefWindowProcW(h, message, w, l);
}

namespace {

// The keys of the middle's table, by their virtual key.
std::optional<Key> key_of(WPARAM vk)
{
    switch (vk) {
    case VK_TAB: return GetKeyState(VK_SHIFT) < 0 ? Key::back_tab : Key::tab;
    case VK_SPACE: return Key::space;
    case VK_RETURN: return Key::enter;
    case VK_ESCAPE: return Key::escape;
    case VK_UP: return Key::up;
    case VK_DOWN: return Key::down;
    case VK_LEFT: return Key::left;
    case VK_RIGHT: return Key::right;
    default: return std::nullopt;
    }
}

// The character a key of the table types, which is taken with it.
WPARAM key_typing(WPARAM c)
{
    switch (c) {
    case L'\t': return VK_TAB;
    case L' ': return VK_SPACE;
    case L'\r': return VK_RETURN;
    case 0x1B: return VK_ESCAPE;
    default: return 0;
    }
}

}  // namespace

// Down, the key goes to the middle; taken, its character and its release
// are kept from the control too, so that a button clicks by no key of its
// own.
bool FormWindow::key_taken(ChildPeer& peer, UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case WM_KEYDOWN: {
        const std::optional<Key> key = GetKeyState(VK_CONTROL) < 0 ? std::nullopt : key_of(w);
        if (!key || !peer.input().key(*key, l & (1 << 30)))
            return false;
        peer.taken_.insert(w);
        return true;
    }
    case WM_CHAR: return peer.taken_.count(key_typing(w)) > 0;
    case WM_KEYUP: return peer.taken_.erase(w) > 0;
    default: return false;
    }
}

// One pixel of the design in two, along the frame's edges.
void FormWindow::paint_focus(const ChildPeer& peer) const
{
    if (!peer.focus_frame_ || GetFocus() != peer.hwnd_)
        return;
    const int dpi = look_->dpi();
    auto at = [dpi](int design_pixels) { return design_pixels * dpi / 96; };
    RECT all;
    GetClientRect(peer.hwnd_, &all);
    HDC dc = GetDC(peer.hwnd_);
    HBRUSH ink = look_->brush(colour(design::window_text));
    for (int y = 0; at(y) < all.bottom; ++y)
        for (int x = 0; at(x) < all.right; ++x)
            if (focus_dot(*peer.focus_frame_, x, y)) {
                const RECT dot{at(x), at(y), at(x + 1), at(y + 1)};
                FillRect(dc, &dot, ink);
            }
    ReleaseDC(peer.hwnd_, dc);
}

LRESULT CALLBACK FormWindow::child_proc(HWND h, UINT message, WPARAM w, LPARAM l)
{
    auto* peer = reinterpret_cast<ChildPeer*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(GetParent(h), GWLP_USERDATA));
    if (self->key_taken(*peer, message, w, l))
        return 0;
    // A control that shows the middle's frame is never told of its focus,
    // so that it draws no rectangle of its own.
    if (peer->focus_frame_ && (message == WM_SETFOCUS || message == WM_KILLFOCUS)) {
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    }
    const LRESULT result = CallWindowProcW(peer->class_proc_, h, message, w, l);
    switch (message) {
    // The control paints itself at these, some without a WM_PAINT: it is
    // painted again whole, and the frame over it.
    case BM_SETSTATE:
    case BM_SETCHECK:
    case WM_ENABLE:
    case WM_SETTEXT:
        if (peer->focus_frame_)
            InvalidateRect(h, nullptr, TRUE);
        break;
    case WM_PAINT:
        self->paint_focus(*peer);
        break;
    }
    return result;
}

}  // namespace forms::win32
