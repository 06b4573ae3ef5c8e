// The window class of the picture boxes: painted by their peer, and the
// mouse fed to the middle, which gives a pressed box the focus.
#pragma once

#include "backend.h"

#include <windows.h>

#include <string>

namespace forms::win32 {

// What the window of a picture box asks of its peer.
class PictureBoxView {
public:
    virtual ~PictureBoxView() = default;
    virtual void paint(HDC dc) = 0;
    virtual Input& input() = 0;

private:
    friend LRESULT CALLBACK picture_box_proc(HWND, UINT, WPARAM, LPARAM);
    Input* pressed_ = nullptr;  // the box holds the mouse since a press
};

// The class `name`, registered on first use; the window's GWLP_USERDATA is
// its ChildPeer, which is a PictureBoxView.
const wchar_t* picture_box_class(const std::wstring& name);

}  // namespace forms::win32
