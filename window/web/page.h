// The page's side of the window (page.js), as the program calls it: the
// elements of #Form1, the box and the timer's wake-ups.  Controls
// are told apart by a number, their place in the making order.
#pragma once

#include "backend.h"

#include <cstdint>
#include <string>

namespace forms::web::page {

// The kinds of element the page makes; a timer has none.
enum class Element { button, option, text, picture, label, image, line };

// How an element is made, shown and enabled, with no words: whole in one
// call, as the window opens with some forty of them.
struct Made {
    std::string css;  // colours, font, border
    bool editable = false;      // a text box the player may type into
    bool focusable = false;     // it takes the focus
    bool space_clicks = false, enter_clicks = false;  // the key clicks it, focused
    const char* art = nullptr;  // an image of the art the program carries, by its name
    int caption = -1;           // the label that names it, made before it
};

// In front of every element made before it.
void make(int id, Element kind, const std::string& name, int left, int top, int width, int height, const Made& made);
void text(int id, const std::string& text);
void shown(int id, bool on);
void enabled(int id, bool on);
void checked(int id, bool on);
bool focused(int id);
void focus(int id);
// A text box's whole text selected.
void select(int id);
// `rgba`: width x height pixels, top row first, 4 bytes each.
void picture(int id, const std::uint8_t* rgba, int width, int height);

// The window's frame around #Form1, with its title; `crosshair`: the
// pointer over the window's own surface.
void frame(const std::string& caption, bool crosshair);
// Opens the window.
void show();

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
