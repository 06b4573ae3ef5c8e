// The window of the null backend: its frame as the design has it, its
// controls in the making order, the focus, and its pixels painted into
// memory on demand.  What a toolkit does of a window, done plainly, for
// the tests.
#pragma once

#include "backend.h"
#include "canvas.h"
#include "design.h"
#include "window.h"

#include <string>
#include <vector>

namespace forms::null {

// A control's side of the surface.
class Element {
public:
    Element(const Making& m) : design(m.design), name(m.name), input(m.input) {}
    virtual ~Element() = default;
    virtual void paint(Canvas& canvas) const = 0;
    Rect place() const { return design::place(design); }

    const design::Control& design;
    const std::string name;
    Input& input;
    bool visible = true, enabled = true;
    // What it shows of the control's words and state.
    std::string words;
    bool checked = false;
    int selected = 0;  // characters of a text box's selection
};

class FormWindow : public Framed {
public:
    FormWindow(const design::Design& d, Window& window) : design_(d), window_(window) {}
    const design::Frame& settings() const { return design_.frame; }
    void add(Element& e) { elements_.push_back(&e); }

    // In front at `p`, shown, of the windowed elements alone or of all.
    Element* at(int x, int y, bool windowed_only) const;
    Element* named(const std::string& name) const;
    const std::vector<Element*>& elements() const { return elements_; }

    Canvas paint(int scale) const;
    // The close box.
    [[noreturn]] void close() { window_.closed(); }

    Element* focus = nullptr;
    bool shown = false;

private:
    const design::Design& design_;
    Window& window_;
    std::vector<Element*> elements_;  // in the making order: later ones in front
};

}  // namespace forms::null
