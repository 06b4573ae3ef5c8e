// The performance counter in milliseconds, which the Windows programs of
// the bench time by.
#pragma once

#include <windows.h>

namespace bench {

inline double now_ms()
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

}  // namespace bench
