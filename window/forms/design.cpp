/*
 * Holds one window's design as constant tables and answers questions about it: where a control
 * goes, in which order the controls are made, what colours and font sizes they take. The lookups
 * work each answer out afresh from the Design or Control passed in and cache nothing. Only apply()
 * writes, copying the starting values onto a form. It has to run before the Binding is built, as
 * BaseRuntime::open() does, because each new peer is told the properties as they stand at that
 * moment.
 */
#include "design.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace forms::design {
namespace {

constexpr Font comic_975{.face = "Comic Sans MS", .points = 9.75};
constexpr Font comic_825{.face = "Comic Sans MS", .points = 8.25};
constexpr Font comic_9{.face = "Comic Sans MS", .points = 9};
constexpr Font caption_bar{.face = "MS Sans Serif", .points = 9.75, .weight = 700, .charset = 177};

// Blue sits in the high byte here, the reverse of 0xRRGGBB.
constexpr Colour navy = 0x00800000;

constexpr Frame the_frame{
    .caption = "   Mr. Wuzzet",
    .client_width = 3810,
    .client_height = 4140,
    .left = 3720,
    .top = 2385,
    .max_button = false,
    .min_button = false,
    .pointer = Pointer::crosshair,
    .icon = Art::globe,
};

using K = Kind;

// In the order the design stores them.
const std::array<Control, 37> the_controls{{
    {.kind = K::command_button, .name = "Command3", .left = 1560, .top = 3720, .width = 855, .height = 375, .tab = 24, .text = "Reset", .font = comic_975},
    {.kind = K::command_button, .name = "Command2", .left = 2640, .top = 3720, .width = 855, .height = 375, .tab = 23, .text = "exit", .font = comic_825},
    {.kind = K::option_button, .name = "master", .left = 2520, .top = 1920, .width = 255, .height = 255, .tab = 19, .text = "master"},
    {.kind = K::option_button, .name = "advanced", .left = 2520, .top = 1560, .width = 255, .height = 255, .tab = 18, .text = "advanced"},
    {.kind = K::option_button, .name = "beginer", .left = 2520, .top = 1200, .width = 255, .height = 255, .tab = 17, .text = "beginer"},
    {.kind = K::command_button, .name = "Command1", .left = 480, .top = 3720, .width = 855, .height = 375, .tab = 16, .text = "Help", .font = comic_825},
    {.kind = K::text_box, .name = "Text1", .left = 0, .top = 960, .width = 375, .height = 375, .tab = 13, .text = "1", .visible = false},
    {.kind = K::timer, .name = "Timer1", .enabled = false, .interval = 1500},
    {.kind = K::text_box, .name = "txt_score", .left = 2400, .top = 2880, .width = 1335, .height = 285, .tab = 11, .text = "0", .locked = true},
    {.kind = K::text_box, .name = "txt_level", .left = 2400, .top = 2520, .width = 1335, .height = 285, .tab = 10, .text = "0", .locked = true},
    {.kind = K::command_button, .name = "go", .left = 2520, .top = 120, .width = 1215, .height = 855, .tab = 9, .text = "Go!", .font = comic_975},
    {.kind = K::picture_box, .name = "Picture9", .left = 1560, .top = 1440, .width = 615, .height = 615, .tab = 8},
    {.kind = K::picture_box, .name = "Picture8", .left = 960, .top = 1440, .width = 615, .height = 615, .tab = 7},
    {.kind = K::picture_box, .name = "Picture7", .left = 360, .top = 1440, .width = 615, .height = 615, .tab = 6},
    {.kind = K::picture_box, .name = "Picture6", .left = 1560, .top = 840, .width = 615, .height = 615, .tab = 5},
    {.kind = K::picture_box, .name = "Picture5", .left = 960, .top = 840, .width = 615, .height = 615, .tab = 4},
    {.kind = K::picture_box, .name = "Picture4", .left = 360, .top = 840, .width = 615, .height = 615, .tab = 3},
    {.kind = K::picture_box, .name = "Picture3", .left = 1560, .top = 240, .width = 615, .height = 615, .tab = 2},
    {.kind = K::picture_box, .name = "Picture2", .left = 960, .top = 240, .width = 615, .height = 615, .tab = 1},
    {.kind = K::picture_box, .name = "Picture1", .left = 360, .top = 240, .width = 615, .height = 615, .tab = 0},
    {.kind = K::label, .name = "Label2", .left = 0, .top = 3840, .width = 375, .height = 375, .tab = 25},
    {.kind = K::image, .name = "startup", .left = 360, .top = 240, .width = 1815, .height = 1815, .stretch = true, .picture = Art::startup},
    {.kind = K::line, .name = "Line6", .x1 = 240, .y1 = 2160, .x2 = 240, .y2 = 120},
    {.kind = K::line, .name = "Line5", .x1 = 240, .y1 = 120, .x2 = 2280, .y2 = 120},
    {.kind = K::line, .name = "Line4", .x1 = 2280, .y1 = 120, .x2 = 2280, .y2 = 2160},
    {.kind = K::line, .name = "Line3", .x1 = 240, .y1 = 2160, .x2 = 2280, .y2 = 2160},
    {.kind = K::line, .name = "Line2", .x1 = 240, .y1 = 3600, .x2 = 3720, .y2 = 3600},
    {.kind = K::label, .name = "Label5", .left = 2760, .top = 1920, .width = 975, .height = 255, .tab = 22, .text = " Master", .font = comic_9, .fore = navy, .back = scroll_bars},
    {.kind = K::label, .name = "Label4", .left = 2760, .top = 1560, .width = 975, .height = 255, .tab = 21, .text = " Advanced", .font = comic_9, .fore = navy, .back = scroll_bars},
    {.kind = K::label, .name = "Label3", .left = 2760, .top = 1200, .width = 975, .height = 255, .tab = 20, .text = " Beginer", .font = comic_9, .fore = navy, .back = scroll_bars},
    {.kind = K::label, .name = "Label1", .index = 2, .left = 240, .top = 2520, .width = 2055, .height = 255, .tab = 15, .text = "Level", .font = caption_bar, .fore = highlight_text, .back = desktop},
    {.kind = K::label, .name = "Label1", .index = 1, .left = 240, .top = 3240, .width = 2055, .height = 255, .tab = 14, .text = "Lifes", .font = caption_bar, .fore = highlight_text, .back = desktop},
    {.kind = K::image, .name = "psila3", .left = 3360, .top = 3240, .width = 360, .height = 240, .border = 1, .stretch = true, .picture = Art::heart},
    {.kind = K::image, .name = "psila2", .left = 2880, .top = 3240, .width = 375, .height = 255, .border = 1, .stretch = true, .picture = Art::heart},
    {.kind = K::image, .name = "psila1", .left = 2400, .top = 3240, .width = 375, .height = 255, .border = 1, .stretch = true, .picture = Art::heart},
    {.kind = K::label, .name = "Label1", .index = 0, .left = 240, .top = 2880, .width = 2055, .height = 255, .tab = 12, .text = "Score", .font = caption_bar, .fore = highlight_text, .back = desktop},
    {.kind = K::line, .name = "Line1", .x1 = 240, .y1 = 2400, .x2 = 3720, .y2 = 2400},
}};

// The Debian packages' faces, which fit the controls' captions as the
// design sizes them.
constexpr StandIn the_stand_ins[] = {
    {"Comic Sans MS", "Comic Neue"},
    {"MS Sans Serif", "Liberation Sans"},
};

constexpr const char* the_pictures[] = {"nowuzzet.bmp", "wuzzet.bmp", "win.bmp"};

// Stays below the tables it is built from, since objects in one source file are initialised in the
// order they are defined. The title here serves class names and message boxes, while the frame
// carries a caption of its own.
const Design the_design{
    .title = "MrWuzzet",
    .frame = the_frame,
    .controls = the_controls,
    .stand_ins = the_stand_ins,
    .pictures = the_pictures,
};

}  // namespace

// The object lasts for the whole run, so a caller such as BaseRuntime may keep the reference.
const Design& form1() { return the_design; }

const char* stand_in(const Design& d, const char* face)
{
    // Wrapping one side in a string_view compares the letters, not the addresses. The match is
    // exact, case included, and `face` must not be null.
    for (const StandIn& s : d.stand_ins)
        if (std::string_view(s.face) == face)
            return s.instead;
    // Null tells the caller that the design names no substitute: "Comic Sans MS" gives "Comic
    // Neue", but "Comic Neue" itself gives null.
    return nullptr;
}

std::string class_name(const Design& d, const char* role) { return std::string(d.title) + "." + role; }

// A point is 1/72 inch, so 9.75 points at 96 dpi make 13 pixels. Other densities need the
// rounding: 8.25 points at 120 dpi come to 13.75, hence 14.
int font_pixels(const Font& f, int dpi) { return int(std::lround(f.points * dpi / 72)); }

Rect place(const Control& c, int dpi)
{
    // Lines are stored by their two ends, in either direction: Line6 runs upwards from 2160 to
    // 120. Taking the lesser end and the absolute difference gives a proper rectangle both ways.
    if (c.kind == Kind::line) {
        const int x1 = pixels(c.x1, dpi), y1 = pixels(c.y1, dpi), x2 = pixels(c.x2, dpi), y2 = pixels(c.y2, dpi);
        // Both end pixels belong to the line, hence the added one. Without it a vertical line,
        // whose x1 equals x2, would have width 0 and vanish.
        return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1};
    }
    // Width and height are converted by themselves, not as the distance between converted edges,
    // so boxes of one design size keep one pixel size wherever they stand.
    return {pixels(c.left, dpi), pixels(c.top, dpi), pixels(c.width, dpi), pixels(c.height, dpi)};
}

std::string control_name(const std::string& name, int index)
{
    // A negative index means the control is in no array and keeps its bare name. Zero is a real
    // index: "Label1" with 0 becomes "Label1(0)".
    return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

Pointer pointer(Kind k) { return k == Kind::text_box ? Pointer::ibeam : Pointer::normal; }

// Puts the controls drawn on the surface first, so that the others, made later, stand in front of
// them. The pointers lead into the design's own controls and are good only as long as those are.
std::vector<const Control*> making_order(const Design& design)
{
    std::vector<const Control*> order;
    for (const Control& d : design.controls)
        order.push_back(&d);
    // Stability matters: controls that compare equal, such as two on the surface or two with the
    // same tab, keep their stored order and so their stacking.
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        if (on_surface(a->kind) != on_surface(b->kind))
            return on_surface(a->kind);
        // Reached when both are on the same side of the split. Off the surface the lower tab goes
        // first, so tab 9 precedes tab 16 even if stored after it; on the surface this is false
        // both ways, which counts as equal.
        return !on_surface(a->kind) && a->tab < b->tab;
    });
    return order;
}

const Control* caption_of(const Design& design, const Control& c)
{
    const Control* found = nullptr;
    // A label qualifies when its top is exactly the control's and its right edge does not pass the
    // control's left; the rightmost such label wins. For txt_score at top 2880, left 2400,
    // Label1(0) ends at 240 + 2055 = 2295 and is taken. Moving a label by one unit vertically
    // breaks the match.
    for (const Control& l : design.controls)
        if (l.kind == Kind::label && l.top == c.top && l.left + l.width <= c.left && (!found || l.left > found->left))
            found = &l;
    // Null for a control whose label stands to its right: the option master starts at 2520, its
    // neighbour Label5 at 2760.
    return found;
}

Colour fore(const Control& c)
{
    // The test is whether a colour was given, not its value, so an explicit black (0) is kept.
    if (c.fore)
        return *c.fore;
    return c.kind == Kind::text_box || c.kind == Kind::line ? window_text : button_text;
}

Colour back(const Control& c)
{
    if (c.back)
        return *c.back;
    // Without a colour of its own a text box gets the window's background, and any other kind
    // blends in with button face.
    return c.kind == Kind::text_box ? window_background : button_face;
}

void apply(Form& form, const Design& design)
{
    const auto& all = form.controls();
    // The loop below looks up design controls only and would not notice an extra one on the form;
    // comparing the counts first catches it.
    if (all.size() != design.controls.size())
        throw std::logic_error("the form has " + std::to_string(all.size()) + " controls, the design " +
                               std::to_string(design.controls.size()));
    for (const Control& d : design.controls) {
        forms::Control* c = form.find(d.name, d.index);
        // The kind must be checked before the switch, because its static_casts check nothing
        // themselves. A throw here leaves the controls earlier in the list with the values already
        // set.
        if (!c || c->kind() != d.kind)
            throw std::logic_error(std::string("the form has no ") + d.name + " of the design's kind");
        c->set_visible(d.visible);
        c->set_enabled(d.enabled);
        switch (d.kind) {
        case Kind::command_button: static_cast<CommandButton*>(c)->set_caption(d.text); break;
        case Kind::option_button: static_cast<OptionButton*>(c)->set_caption(d.text); break;
        case Kind::label: static_cast<Label*>(c)->set_caption(d.text); break;
        case Kind::text_box: {
            // A design value is no change: it runs no change procedure.
            auto* box = static_cast<TextBox*>(c);
            // Taken out rather than copied, so that set_text() finds no handler to call. It is put
            // back straight after, and a box without a handler ends up without one again.
            Handler hook = std::exchange(box->on_change, nullptr);
            box->set_text(d.text);
            box->on_change = std::move(hook);
            break;
        }
        case Kind::timer: static_cast<Timer*>(c)->set_interval(d.interval); break;
        // Beyond being visible and enabled, these kinds get nothing from the design here: place()
        // reads their position from the design itself.
        case Kind::picture_box:
        case Kind::image:
        case Kind::line: break;
        }
    }
}

}  // namespace forms::design
