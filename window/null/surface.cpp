/*
 * Finds elements by point or by name and paints the visible ones, all over one list that runs from
 * back to front.
 */
#include "surface.h"

namespace forms::null {

Element* Surface::at(int x, int y, bool windowed_only) const
{
    // Windowed elements win over the others wherever they stand in the list; the second pass comes
    // only if none holds the point.
    for (bool windowed : {true, false}) {
        if (!windowed && windowed_only)
            break;
        // Backwards, as paint() draws later elements over earlier ones.
        for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
            const Rect r = (*it)->place();
            if ((*it)->visible && (*it)->windowed() == windowed && x >= r.x && y >= r.y && x < r.x + r.width &&
                y < r.y + r.height)
                return *it;
        }
    }
    return nullptr;
}

Element* Surface::named(const std::string& name) const
{
    for (Element* e : elements_)
        if (e->name == name)
            return e;
    return nullptr;
}

Canvas Surface::paint(int scale) const
{
    const design::Frame& f = design_->frame;
    Canvas canvas(design::pixels(f.client_width), design::pixels(f.client_height), scale, design::button_face);
    for (const Element* e : elements_)
        if (e->visible)
            e->paint(canvas);
    return canvas;
}

}  // namespace forms::null
