#include "accessible.h"

#include <algorithm>

namespace forms::access {
namespace {

// The images a label stands beside, as "Lifes" beside the hearts.
std::vector<const design::Control*> images_named_by(const design::Design& d, const design::Control& label)
{
    std::vector<const design::Control*> found;
    for (const design::Control& c : d.controls)
        if (c.kind == Kind::image && design::caption_of(d, c) == &label)
            found.push_back(&c);
    return found;
}

// Whether a label only names a control that is in the tree itself.
bool names_another(const design::Design& d, const design::Control& label)
{
    for (const design::Control& c : d.controls)
        if (&c != &label && label_of(d, c) == &label && role(d, c) != Role::none)
            return true;
    return false;
}

// A cell's row and column in the grid of picture boxes, counted from 1 at
// the top left.
std::string place_in_grid(const design::Design& d, const design::Control& cell)
{
    std::vector<int> tops, lefts;
    for (const design::Control& c : d.controls)
        if (c.kind == Kind::picture_box) {
            tops.push_back(c.top);
            lefts.push_back(c.left);
        }
    auto rank = [](std::vector<int>& v, int at) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return int(std::find(v.begin(), v.end(), at) - v.begin()) + 1;
    };
    return "Row " + std::to_string(rank(tops, cell.top)) + ", column " + std::to_string(rank(lefts, cell.left));
}

const Control& control_of(const Form& form, const design::Control& c)
{
    return *form.find(c.name, c.index);
}

}  // namespace

Role role(const design::Design& d, const design::Control& c)
{
    switch (c.kind) {
    case Kind::command_button: return Role::push_button;
    case Kind::option_button: return Role::radio_button;
    // A box the design hides is never shown: a helper, not the player's.
    case Kind::text_box: return c.visible ? Role::text : Role::none;
    case Kind::picture_box: return Role::image;
    // An empty label shows nothing to read (the double-click spot).
    case Kind::label: return *c.text && !names_another(d, c) ? Role::static_text : Role::none;
    // The start-up picture is decoration; the hearts are told by their label.
    case Kind::image:
    case Kind::line:
    case Kind::timer: return Role::none;
    }
    return Role::none;
}

std::string frame_name(const design::Design& d) { return d.frame.caption; }

const design::Control* label_of(const design::Design& d, const design::Control& c)
{
    if (c.kind != Kind::option_button)
        return c.kind == Kind::label ? nullptr : design::caption_of(d, c);
    // Beside the mark, on its row: the option's own caption never shows.
    const design::Control* found = nullptr;
    for (const design::Control& l : d.controls)
        if (l.kind == Kind::label && l.top == c.top && l.left >= c.left && (!found || l.left < found->left))
            found = &l;
    return found;
}

std::vector<const design::Control*> reading_order(const design::Design& d)
{
    std::vector<const design::Control*> order;
    for (const design::Control& c : d.controls)
        if (role(d, c) != Role::none)
            order.push_back(&c);
    std::stable_sort(order.begin(), order.end(),
                     [](const design::Control* a, const design::Control* b) { return a->tab < b->tab; });
    return order;
}

Node::Node(const Form& form, const design::Design& d, const design::Control& c)
    : form_(form), d_(d), design_(c), role_(access::role(d, c))
{
}

std::string Node::name() const
{
    switch (role_) {
    case Role::push_button: return static_cast<const CommandButton&>(control_of(form_, design_)).caption();
    case Role::radio_button:
    case Role::text:
        if (const design::Control* l = label_of(d_, design_))
            return static_cast<const Label&>(control_of(form_, *l)).caption();
        return "";
    case Role::image: return place_in_grid(d_, design_);
    case Role::static_text: return static_cast<const Label&>(control_of(form_, design_)).caption();
    case Role::frame: return frame_name(d_);
    case Role::group:
    case Role::none: return "";
    }
    return "";
}

std::string Node::description() const
{
    if (role_ != Role::static_text)
        return "";
    const auto images = images_named_by(d_, design_);
    if (images.empty())
        return "";
    const auto shown = std::count_if(images.begin(), images.end(),
                                     [&](const design::Control* i) { return control_of(form_, *i).visible(); });
    return std::to_string(shown);
}

int Node::most() const { return role_ == Role::static_text ? int(images_named_by(d_, design_).size()) : 0; }

States Node::states() const
{
    const Control& c = control_of(form_, design_);
    States s;
    s.enabled = c.enabled();
    s.shown = c.visible();
    if (c.kind() == Kind::option_button)
        s.checked = static_cast<const OptionButton&>(c).value();
    s.read_only = design_.kind == Kind::text_box && design_.locked;
    s.focusable = design::takes_focus(design_.kind);
    return s;
}

}  // namespace forms::access
