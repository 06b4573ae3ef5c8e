// The performance counter in milliseconds: what the timer's clock tells,
// and what the bench times the Windows program by.
#pragma once

#include <windows.h>

namespace forms::win32 {

inline double counter_ms()
{
    static const double per_ms = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return double(f.QuadPart) / 1000;
    }();
    LARGE_INTEGER c;
    QueryPerformanceCounter(&c);
    return double(c.QuadPart) / per_ms;
}

}  // namespace forms::win32
