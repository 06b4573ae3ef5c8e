// The mouse as the desktop delivers it, and what each kind of control
// makes of it: on a picture box, a label or an option button the second
// press of a double-click is a double-click, a command button takes both
// presses as clicks, a disabled control takes nothing.  One table, which
// every backend's window is held to.
#pragma once

enum class Gesture { click, double_click };

struct Delivery {
    const char* test;
    const char* control;
    Gesture gesture;
    bool enabled;
    int clicks, dblclicks;
};

inline const Delivery deliveries[] = {
    {"cell_click", "Picture5", Gesture::click, true, 1, 0},
    {"cell_double_click", "Picture5", Gesture::double_click, true, 1, 1},
    {"label_click", "Label3", Gesture::click, true, 1, 0},
    {"label_double_click", "Label4", Gesture::double_click, true, 1, 1},
    // Only its top part lies inside the window.
    {"corner_spot_double_click", "Label2", Gesture::double_click, true, 1, 1},
    {"button_click", "go", Gesture::click, true, 1, 0},
    {"button_double_click", "go", Gesture::double_click, true, 2, 0},
    {"option_double_click", "master", Gesture::double_click, true, 1, 1},
    {"disabled_button", "Command1", Gesture::click, false, 0, 0},
    {"disabled_cell", "Picture1", Gesture::double_click, false, 0, 0},
    {"disabled_label", "Label5", Gesture::click, false, 0, 0},
};
