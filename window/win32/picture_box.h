// The window class of the picture boxes: painted by their peer, and the
// mouse turned into the control's clicks the way the desktop reports them
// to picture boxes: a click when the left button is released over the box
// it went down on, and on the second press of a double-click a
// double-click and no click.  A press takes the focus.
#pragma once

#include "forms.h"

#include <windows.h>

namespace forms::win32 {

// What the window of a picture box asks of its peer.
class PictureBoxView {
public:
    virtual ~PictureBoxView() = default;
    virtual void paint(HDC dc) = 0;
    virtual Clickable& clickable() = 0;

private:
    friend LRESULT CALLBACK picture_box_proc(HWND, UINT, WPARAM, LPARAM);
    bool pressed_ = false;  // the left button went down here
};

// Registered on first use; the window's GWLP_USERDATA is its ChildPeer,
// which is a PictureBoxView.
const wchar_t* picture_box_class();

}  // namespace forms::win32
