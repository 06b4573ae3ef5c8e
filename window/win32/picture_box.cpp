#include "picture_box.h"

#include "window.h"

namespace forms::win32 {

LRESULT CALLBACK picture_box_proc(HWND h, UINT message, WPARAM w, LPARAM l)
{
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
    case WM_LBUTTONDOWN:
        SetFocus(h);
        view->pressed_ = true;
        SetCapture(h);
        return 0;
    case WM_LBUTTONUP: {
        const bool was = view->pressed_;
        view->pressed_ = false;
        if (GetCapture() == h)
            ReleaseCapture();
        RECT r;
        GetClientRect(h, &r);
        POINT p{short(LOWORD(l)), short(HIWORD(l))};
        if (was && PtInRect(&r, p))
            view->clickable().click();
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        view->pressed_ = false;
        view->clickable().dblclick();
        return 0;
    case WM_CAPTURECHANGED:
        view->pressed_ = false;
        return 0;
    }
    return DefWindowProcW(h, message, w, l);
}

const wchar_t* picture_box_class()
{
    static const wchar_t name[] = L"MrWuzzet.Picture";
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    if (!GetClassInfoExW(GetModuleHandleW(nullptr), name, &c)) {
        c.style = CS_DBLCLKS;
        c.lpfnWndProc = picture_box_proc;
        c.hInstance = GetModuleHandleW(nullptr);
        c.hCursor = LoadCursorW(nullptr, IDC_ARROW);  // the window's crosshair is its own
        c.lpszClassName = name;
        RegisterClassExW(&c);
    }
    return name;
}

}  // namespace forms::win32
