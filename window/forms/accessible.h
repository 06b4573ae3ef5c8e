// What an assistive tool (a screen reader) reads of the window, the same
// on every backend: each control's role, name and states, made from the
// design and read live from the controls.  A backend hands this table to
// its toolkit's accessibility; every action the tool may call on a
// control is the control's click, through Input::clicked(), as the
// player's own.
#pragma once

#include "design.h"
#include "forms.h"

#include <string>
#include <vector>

namespace forms::access {

enum class Role {
    none,          // out of the tree: decoration, a hidden helper, a label that names another control
    frame,         // the window
    group,         // the option group, around its option buttons
    push_button,   // a command button, named by its caption
    radio_button,  // an option button, named by the label the player reads beside it
    text,          // a text box, read-only where the design locks it, named by its label
    static_text,   // a label that names nothing else
    image,         // a cell: named by its place in the grid, clicked by the mouse alone
};

// The role the design gives a control, whatever it shows now.
Role role(const design::Design& d, const design::Control& c);

// Whether an assistive tool may click the control: its one action.
constexpr bool clickable(Role r) { return r == Role::push_button || r == Role::radio_button || r == Role::image; }

// The window's name: its title, as the title bar shows it.
std::string frame_name(const design::Design& d);

// The label that names a control in the tree: the label on its row before
// a box, the label beside an option's mark; null for none.
const design::Control* label_of(const design::Design& d, const design::Control& c);

// The design's controls in the tree, in reading order: the tab order,
// the order the keyboard player meets them in.  The option buttons are
// the group's, at the place of the first of them.
std::vector<const design::Control*> reading_order(const design::Design& d);

// What the tree shows of a control now.
struct States {
    bool enabled = true;
    bool shown = true;      // hidden: out of the tree until shown again
    bool checked = false;   // an option's Value
    bool read_only = false; // a locked text box
    bool focusable = false; // it takes the keyboard focus when shown and enabled
};

// One control of the form as an assistive tool reads it, live.
class Node {
public:
    Node(const Form& form, const design::Design& d, const design::Control& c);
    const design::Control& design() const { return design_; }
    Role role() const { return role_; }
    // Its name now: a command button's caption, the caption of its label,
    // a cell's place ("Row 1, column 1").
    std::string name() const;
    // What a label tells beside its name: the lives left, the hearts
    // shown beside "Lifes"; "" for none.
    std::string description() const;
    // The most that description counts: the hearts beside "Lifes", all
    // shown; 0 for a control that tells no count.
    int most() const;
    States states() const;

private:
    const Form& form_;
    const design::Design& d_;
    const design::Control& design_;
    Role role_;
};

}  // namespace forms::access
