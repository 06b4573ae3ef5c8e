#include "window.h"

#include "art.h"
#include "design.h"
#include "peers.h"
#include "text.h"
#include "ticker.h"

#include <windowsx.h>

#include <algorithm>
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

void Window::register_class()
{
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    if (GetClassInfoExW(GetModuleHandleW(nullptr), class_.c_str(), &c))
        return;
    const design::Window& w = design_.window;
    c.style = CS_DBLCLKS;  // the labels on the surface take double-clicks
    c.lpfnWndProc = form_proc;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hCursor = LoadCursorW(nullptr, w.pointer == design::Pointer::crosshair ? IDC_CROSS : IDC_ARROW);
    c.hIcon = art_icon(w.icon, GetSystemMetrics(SM_CXICON));
    c.hIconSm = art_icon(w.icon, GetSystemMetrics(SM_CXSMICON));
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    c.lpszClassName = class_.c_str();
    RegisterClassExW(&c);
}

Window::Window(Form& form, DesktopRuntime& rt, std::function<void()> closed)
    : rt_(rt),
      design_(rt.design()),
      class_(wide(design::class_name(design_, "Form"))),
      look_(std::make_unique<Look>(screen_dpi(), design_)),
      closed_(std::move(closed))
{
    register_class();
    const design::Window& w = design_.window;
    // A fixed frame: title bar with icon, system menu and close box.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (w.max_button)
        style |= WS_MAXIMIZEBOX;
    if (w.min_button)
        style |= WS_MINIMIZEBOX;
    // The design places the client area; the frame goes around it.
    RECT r = place(w.left, w.top, w.client_width, w.client_height);
    AdjustWindowRectEx(&r, style, FALSE, 0);
    hwnd_ = CreateWindowExW(0, class_.c_str(), wide(w.caption).c_str(), style, r.left, r.top, r.right - r.left,
                            r.bottom - r.top, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!hwnd_)
        rt_.error("The game's window cannot be made: the desktop refuses it.");
    binding_.emplace(form, design_, [&](Control& c, const design::Control& d) { return make_peer(c, d, *this, rt); });
    lay_out();
}

// The client area at the design's size, the frame's icons and every child
// window at its place and in its font, at the window's dpi: at the opening
// and again whenever the dpi changes.  The surface's controls find their
// places as they are painted.
void Window::lay_out()
{
    // The frame is the desktop's, of its own size at each dpi: the client
    // area is measured and the window made as much larger or smaller.
    const design::Window& w = design_.window;
    const RECT want = place(0, 0, w.client_width, w.client_height);
    RECT outer, client;
    GetWindowRect(hwnd_, &outer);
    GetClientRect(hwnd_, &client);
    SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left + want.right - client.right,
                 outer.bottom - outer.top + want.bottom - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The frame's icons drawn for the dpi: the desktop's sizes are those of
    // its own dpi.
    for (const auto& [which, metric] : {std::pair{ICON_SMALL, SM_CXSMICON}, std::pair{ICON_BIG, SM_CXICON}}) {
        HICON icon = art_icon(w.icon, GetSystemMetrics(metric) * look_->dpi() / screen_dpi());
        SendMessageW(hwnd_, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
    }
    for (const auto& [tab, h] : tab_order_)
        child_peer(h)->lay_out();
}

// The window moved onto a screen of another density: laid out again there,
// in the frame the desktop suggests for it.
void Window::rescale(int dpi, const RECT& suggested)
{
    // The fonts of the old dpi live on until every child has its new one.
    const std::unique_ptr<Look> old = std::exchange(look_, std::make_unique<Look>(dpi, design_));
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    lay_out();
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

Window::~Window()
{
    // The windows first: their procedures reach the peers until they go.
    DestroyWindow(hwnd_);
    binding_.reset();
}

namespace {
constexpr UINT_PTR modal_loop_timer = 1;
}  // namespace

std::unique_ptr<Ticker> Window::make_ticker(std::function<void()> tick)
{
    return std::make_unique<Ticker>(std::move(tick));
}

int Window::pixels(int twips) const { return design::pixels(twips, look_->dpi()); }

RECT Window::place(int left, int top, int width, int height) const
{
    const int x = pixels(left), y = pixels(top);
    return {x, y, x + pixels(width), y + pixels(height)};
}

HWND Window::make_child(ChildPeer& peer, const wchar_t* window_class, DWORD style, DWORD ex_style, int tab)
{
    HWND h = CreateWindowExW(ex_style, window_class, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, hwnd_, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    if (!h)
        rt_.error("A control of the game's window cannot be made: the desktop refuses it.");
    peer.hwnd_ = h;
    SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&peer));
    // The window's own tab order, not the stacking: Tab is seen first here.
    peer.class_proc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(child_proc)));
    tab_order_.insert(std::upper_bound(tab_order_.begin(), tab_order_.end(), std::make_pair(tab, h),
                                       [](const auto& a, const auto& b) { return a.first < b.first; }),
                      {tab, h});
    return h;
}

ChildPeer* Window::child_peer(HWND h) const
{
    if (!h || GetParent(h) != hwnd_)
        return nullptr;
    return reinterpret_cast<ChildPeer*>(GetWindowLongPtrW(h, GWLP_USERDATA));
}

SurfacePeer* Window::surface_at(POINT p) const
{
    for (auto it = surface_.rbegin(); it != surface_.rend(); ++it) {
        RECT r = (*it)->place();
        if ((*it)->shown() && PtInRect(&r, p))
            return *it;
    }
    return nullptr;
}

bool Window::can_focus(HWND h) const { return IsWindowVisible(h) && IsWindowEnabled(h); }

HWND Window::next_focus(HWND from, bool back) const
{
    const int n = int(tab_order_.size());
    int at = back ? 0 : -1;
    for (int i = 0; i < n; ++i)
        if (tab_order_[i].second == from)
            at = i;
    for (int step = 1; step <= n; ++step) {
        HWND h = tab_order_[((at + (back ? -step : step)) % n + n) % n].second;
        if (can_focus(h))
            return h;
    }
    return nullptr;
}

void Window::tab(HWND from, bool back)
{
    HWND to = next_focus(from, back);
    if (!to)
        return;
    SetFocus(to);
    // As the desktop's dialogs do: a text box tabbed into is all selected.
    wchar_t name[8];
    if (GetClassNameW(to, name, 8) && lstrcmpiW(name, L"Edit") == 0)
        SendMessageW(to, EM_SETSEL, 0, -1);
}

void Window::leaving(HWND child)
{
    if (GetFocus() != child)
        return;
    HWND to = next_focus(child, false);
    SetFocus(to && to != child ? to : hwnd_);
}

// The window got the focus (it was activated): on to the control that had
// it, or to the first in the tab order.
void Window::focus_in()
{
    HWND to = focus_ && can_focus(focus_) ? focus_ : next_focus(focus_, false);
    if (to)
        SetFocus(to);
}

// Presses and releases on the surface, to the click rule of the label
// there.  The window takes the double-clicks of all its labels, so the
// second press of one on another label than the first is a press there.
void Window::mouse(UINT message, POINT p)
{
    SurfacePeer* at = surface_at(p);
    Clicks* c = at ? at->clicks() : nullptr;
    if (message == WM_LBUTTONDBLCLK && at != last_down_)
        message = WM_LBUTTONDOWN;
    switch (message) {
    case WM_LBUTTONDOWN:
        last_down_ = at;
        pressed_ = c ? at : nullptr;
        if (pressed_) {
            c->press();
            SetCapture(hwnd_);
        }
        break;
    case WM_LBUTTONUP: {
        SurfacePeer* was = pressed_;
        pressed_ = nullptr;
        if (GetCapture() == hwnd_)
            ReleaseCapture();
        if (was)
            was->clicks()->release(was == at);
        break;
    }
    case WM_LBUTTONDBLCLK:
        pressed_ = nullptr;
        last_down_ = nullptr;
        if (c)
            c->second_press();
        break;
    }
}

LRESULT Window::handle(UINT message, WPARAM w, LPARAM l)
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
        for (SurfacePeer* s : surface_) {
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
        mouse(message, {GET_X_LPARAM(l), GET_Y_LPARAM(l)});
        return 0;
    case WM_CAPTURECHANGED:
        if (pressed_)
            pressed_->clicks()->lost();
        pressed_ = nullptr;
        return 0;
    // A drag of the window or its system menu runs a loop of the system's
    // own, which waits on no ticker: meanwhile a window timer looks for due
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
        if (LOWORD(w) == WA_INACTIVE && child_peer(GetFocus()))
            focus_ = GetFocus();
        break;
    case WM_SETFOCUS:
        focus_in();
        return 0;
    case WM_DPICHANGED:
        rescale(HIWORD(w), *reinterpret_cast<const RECT*>(l));
        return 0;
    case WM_CLOSE:
        closed_();
        return 0;
    }
    return DefWindowProcW(hwnd_, message, w, l);
}

LRESULT CALLBACK Window::form_proc(HWND h, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        self->hwnd_ = h;
        SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    return self ? self->handle(message, w, l) : DefWindowProcW(h, message, w, l);
}

LRESULT CALLBACK Window::child_proc(HWND h, UINT message, WPARAM w, LPARAM l)
{
    auto* peer = reinterpret_cast<ChildPeer*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(GetParent(h), GWLP_USERDATA));
    if (message == WM_KEYDOWN && w == VK_TAB) {
        self->tab(h, GetKeyState(VK_SHIFT) < 0);
        return 0;
    }
    if (message == WM_CHAR && w == L'\t')
        return 0;  // no beep for the Tab just handled
    return CallWindowProcW(peer->class_proc_, h, message, w, l);
}

}  // namespace forms::win32
