// The design's colours and fonts on the window API: system colours from the
// desktop's own scheme, fonts by face, size, weight and character set.
#pragma once

#include "design.h"

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

namespace forms::win32 {

// The design's system colour indexes are the window API's own (COLOR_*).
COLORREF colour(design::Colour c);

// The face a font of the design is asked for by: its own where the
// desktop has it drawn from outlines, else `stand_in` where it has that.
std::wstring face_for(const char* design_face, const char* stand_in);

// The fonts and brushes of one window, made once each and freed with it.
class Look {
public:
    // The design's stand-ins serve for faces the desktop lacks.
    Look(int dpi, const design::Design& design) : dpi_(dpi), design_(design) {}
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;
    ~Look();

    int dpi() const { return dpi_; }
    HFONT font(const design::Font& f);
    HBRUSH brush(COLORREF c);

private:
    int dpi_;
    const design::Design& design_;
    std::map<std::tuple<std::string, double, int, int>, HFONT> fonts_;
    std::map<COLORREF, HBRUSH> brushes_;
};

}  // namespace forms::win32
