/*
 * Finds the null window's elements by point or name and paints the visible ones into a fresh
 * canvas.
 */
#include "form_window.h"

namespace forms::null {

Element* FormWindow::at(int x, int y, bool windowed_only) const
{
    // 96 dpi makes device and design pixels the same. The entry found is matched to its element by
    // the Input both refer to.
    const Window::Entry* e = window_.at(x, y, 96, windowed_only ? Window::Among::windowed : Window::Among::all);
    for (Element* element : elements_)
        if (e && &element->input == e->input.get())
            return element;
    return nullptr;
}

Element* FormWindow::named(const std::string& name) const
{
    for (Element* e : elements_)
        if (e->name == name)
            return e;
    return nullptr;
}

Canvas FormWindow::paint(int scale) const
{
    const design::Frame& f = design_.frame;
    Canvas canvas(design::pixels(f.client_width), design::pixels(f.client_height), scale, design::button_face);
    // In the making order, so later elements cover earlier ones.
    for (const Element* e : elements_)
        if (e->visible)
            e->paint(canvas);
    return canvas;
}

}  // namespace forms::null
