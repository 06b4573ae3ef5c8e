// The keys of the window and of its boxes, one table for every backend:
// a backend feeds the keys its toolkit reports (Input::key) and does what
// the middle makes of them, keeping no key rule of its own.
#pragma once

#include "forms.h"

#include <vector>

namespace forms {

// The keys the window and its boxes answer; a backend passes on to its
// toolkit every other key.  The page's script numbers them in this order.
enum class Key { tab, back_tab, space, enter, escape, up, down, left, right };

// What a key does on a control of a kind that has the focus.
enum class KeyDoes {
    edits,           // the toolkit's own: a text box's keys, which select and move in it
    nothing,         // taken, and nothing happens
    tab,             // on to the next control of the tab order
    tab_back,        // back to the one before
    click,           // the control is clicked, once however long the key is held
    option_before,   // the option before in the group is focused and chosen, as a click chooses it
    option_after,    // the one after; the group wraps round and is never left
};
KeyDoes key_does(Kind kind, Key key);

// A message box's buttons in their order, each with the letter that
// answers it too ('\0' for none), for a toolkit that has no box of its
// own ...
struct BoxButton {
    const char* caption;
    char key;
    int answer;
};
std::vector<BoxButton> box_buttons(Buttons buttons);

struct BoxRequest;
// ... and the answer of a key in a box whose focused button answers
// `focused`, or 0 for a key that answers nothing.
int box_answer(const BoxRequest& box, Key key, int focused);
// The answer of a letter typed, or 0.
int box_answer(const BoxRequest& box, char letter);

}  // namespace forms
