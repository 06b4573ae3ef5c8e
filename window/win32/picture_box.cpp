/*
 * Paints a picture box through its peer and turns left-button messages into input for it, leaving
 * the rest to the default procedure.
 */
#include "picture_box.h"

#include "form_window.h"

namespace forms::win32 {

LRESULT CALLBACK picture_box_proc(HWND h, UINT message, WPARAM w, LPARAM l)
{
    // The slot must hold a ChildPeer pointer exactly, since the cast crosses from that base to its
    // sibling; while it is still zero, the result is null.
    auto* view = dynamic_cast<PictureBoxView*>(reinterpret_cast<ChildPeer*>(GetWindowLongPtrW(h, GWLP_USERDATA)));
    if (!view)
        return DefWindowProcW(h, message, w, l);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        view->paint(dc);
        EndPaint(h, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;  // the painting fills it all
    }
    RECT r;
    GetClientRect(h, &r);
    // Signed, because a held mouse can leave the box: 0xFFFB is -5, not 65531.
    const POINT p{short(LOWORD(l)), short(HIWORD(l))};
    if (left_button(h, message, PtInRect(&r, p) ? &view->input() : nullptr, view->pressed_))
        return 0;
    return DefWindowProcW(h, message, w, l);
}

// The result points into `name`, so it lasts only as long as that string.
const wchar_t* picture_box_class(const std::wstring& name)
{
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    if (!GetClassInfoExW(GetModuleHandleW(nullptr), name.c_str(), &c)) {
        c.style = CS_DBLCLKS;
        c.lpfnWndProc = picture_box_proc;
        c.hInstance = GetModuleHandleW(nullptr);
        c.hCursor = LoadCursorW(nullptr, IDC_ARROW);  // the window's crosshair is its own
        c.lpszClassName = name.c_str();
        RegisterClassExW(&c);
    }
    return name.c_str();
}

}  // namespace forms::win32
