// The page's side of the window (page.js), as the program calls it: the
// elements of #Form1, the box and the timer's wake-ups.  Controls
// are told apart by a number, their place in the making order.
#pragma once

#include "backend.h"
#include "design.h"

#include <cstdint>
#include <string>
#include <vector>

namespace forms::web::page {

// The kinds of element the page makes; a timer has none.
enum class Element { button, option, text, picture, label, image, line };

// How an element is made, shown and enabled, with no words: whole in one
// call, as the window opens with some forty of them.
struct Dress {
    std::string css;  // colours, font, border
    bool editable = false;      // a text box the player may type into
    bool focusable = false;     // it takes the focus
    design::Rect focus{0, 0, 0, 0};  // where it shows the focus, inside it; empty for nowhere
    std::vector<std::uint8_t> focus_rgba;  // the frame's pixels there, 4 bytes each, top row first
    const char* art = nullptr;  // an image of the design's art, by its name (art_name.h)
    int caption = -1;           // the label that names it, made before it
    // What an assistive tool reads (accessible.h): the ARIA role where the
    // element's own is not it, the name where no label gives it, and
    // whether the element is out of the tree or one of the option group.
    std::string role, label;
    int most = 0;  // a count the element tells (describe()), at most this
    bool unread = false, grouped = false;
};

// In front of every element made before it.
void make(int id, Element kind, const std::string& name, int left, int top, int width, int height, const Dress& made);
void text(int id, const std::string& text);
void shown(int id, bool on);
void enabled(int id, bool on);
void checked(int id, bool on);
// What an assistive tool reads beside the element's words.
void described(int id, const std::string& text);
bool focused(int id);
void focus(int id);
// A text box's whole text selected.
void select(int id);
// `rgba`: width x height pixels, top row first, 4 bytes each.
void picture(int id, const std::uint8_t* rgba, int width, int height);

// The window's frame around #Form1, with its title; `crosshair`: the
// pointer over the window's own surface; `name`: the window's for an
// assistive tool.
void frame(const std::string& caption, bool crosshair, const std::string& name);
// Opens the window.
void show();
// The order an assistive tool reads the elements in; an option stands
// for its group.
void read_in(const std::vector<int>& ids);

// Milliseconds on the page's steady clock.
double now();
// Calls web_wake(id) after `delay` ms, never before; a negative delay
// cancels it.
void wake(int id, double delay);

// A modal box; returns answer_ok, answer_yes or answer_no.  The program
// waits here, the page runs on, with input to the window blocked.
int box(const BoxRequest& box);
// The box's request made ready for the page, as Page.asked: what box()
// opens, and the suite's box too.
void ask(const BoxRequest& box);

}  // namespace forms::web::page
