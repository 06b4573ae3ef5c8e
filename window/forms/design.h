// The window's design: the window's settings and its 37 controls, in
// twips (1440 to the inch, 15 to a pixel at 96 dpi), as the backends build
// them.  No toolkit here: the data serves every backend and the tests.  A
// backend is handed the design with the form and knows no game of its own.
#pragma once

#include "forms.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace forms::design {

// A colour with the top bit clear is RGB, red in the lowest byte; with the
// top bit set its lowest byte indexes the desktop's system colours.
using Colour = std::uint32_t;
constexpr Colour scroll_bars = 0x80000000, desktop = 0x80000001, window_background = 0x80000005,
                 window_text = 0x80000008, highlight_text = 0x8000000E, button_face = 0x8000000F,
                 button_text = 0x80000012;
constexpr bool is_system(Colour c) { return (c & 0x80000000u) != 0; }

struct Font {
    const char* face = "MS Sans Serif";
    double points = 8.25;
    int weight = 400;
    int charset = 0;
};

// Built into the program, not read at run time.
enum class Art { none, globe, startup, heart };

enum class Pointer { normal, crosshair, ibeam };

// The window's frame and client area.
struct Frame {
    const char* caption;
    int client_width, client_height;  // twips
    int left, top;                    // the client area's corner on the screen, twips
    bool max_button, min_button;      // the frame is fixed: never resized
    Pointer pointer;
    Art icon;
};

struct Control {
    Kind kind;
    const char* name;
    int index = -1;                           // member of a control array
    int left = 0, top = 0, width = 0, height = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;        // a line's two ends
    int tab = -1;                             // place in the tab order; -1 for none
    const char* text = "";                    // caption, or a text box's text
    Font font = {};
    std::optional<Colour> fore = {}, back = {};  // unset: the kind's default
    bool visible = true, enabled = true;
    bool locked = false;    // a text box the player cannot type into
    int border = 0;         // 1: a fixed single border
    bool stretch = false;   // an image scaled to fill its box
    Art picture = Art::none;
    int interval = 0;       // a timer's, in milliseconds
};

// A face the design asks for that a desktop may lack, and the free face
// of the same build that stands in for it.
struct StandIn {
    const char* face;
    const char* instead;
};

// Everything a game's window is built from.
struct Design {
    const char* title;  // the application's: every message box's, and its window classes'
    Frame frame;
    std::span<const Control> controls;  // in the order the design stores them
    std::span<const StandIn> stand_ins;
    // The files the game shows in its picture boxes, from its working
    // folder: what a site serves beside the program.
    std::span<const char* const> pictures;
};

// Mr. Wuzzet's one window.
const Design& form1();

// The face to ask a desktop for where it lacks `face`, or null for none.
const char* stand_in(const Design& d, const char* face);

// The name of a window class of the application, such as "MrWuzzet.Form".
std::string class_name(const Design& d, const char* role);

// The kind's default colours, where the design sets none.
Colour fore(const Control& c);
Colour back(const Control& c);

// Labels, images and lines belong to the window's own surface, beneath
// every picture box, text box and button (a timer has no place at all).
constexpr bool on_surface(Kind k) { return k == Kind::label || k == Kind::image || k == Kind::line || k == Kind::timer; }

// The order a backend makes the controls in, each stacked in front of
// those made before it: the surface's own first, then the others by their
// place in the tab order.  That puts the right and the lower of two
// overlapping cells in front on their one-pixel seam, so that every cell
// shows its picture's top-left corner and the picture is cut at the right
// and the bottom, as a picture larger than its cell is.
std::vector<const Control*> making_order(const Design& d);

// The label that names a control for a reader of the screen: the nearest
// on its row that ends left of it, as a caption stands before its box;
// null for none.
const Control* caption_of(const Design& d, const Control& c);

// Twips to pixels at `dpi` dots per inch.
constexpr int pixels(int twips, int dpi = 96) { return twips * dpi / 1440; }

// A font's height in pixels at `dpi`, the nearest: 8.25 pt is 11 pixels
// at 96 dpi.
int font_pixels(const Font& f, int dpi = 96);

// A rectangle in pixels.
struct Rect {
    int x, y, width, height;
};

// Where a control lies on the client area at `dpi`.  The design's lines
// lie level or upright: each is a rectangle one pixel across with both
// ends inside.
Rect place(const Control& c, int dpi = 96);

// The name a toolkit knows a control by: "Label1(2)" for a member of a
// control array, the name alone for a lone control.
std::string control_name(const std::string& name, int index);

// The pointer over a control: the plain one, an I-beam over a text box;
// the window's own is the frame's.
Pointer pointer(Kind k);

// Whether a control of the kind may hold the keyboard focus.
constexpr bool takes_focus(Kind k)
{
    return k == Kind::command_button || k == Kind::option_button || k == Kind::text_box || k == Kind::picture_box;
}

// Gives every control of `form` its design value, as the run time does
// before it raises the load event.  Throws std::logic_error when the form
// and the design do not hold the same controls, so that neither can drift.
void apply(Form& form, const Design& d);

}  // namespace forms::design
