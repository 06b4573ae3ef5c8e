// The game's window in the page: the form bound to one element and peer
// for every control, and the player's input handed to the shared rules.
#pragma once

#include "binding.h"
#include "clicks.h"
#include "desktop_runtime.h"
#include "forms.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace forms::web {

class PageClock;

class Window {
public:
    Window(Form& form, DesktopRuntime& rt);
    ~Window();

    // The player's input, as the page reports it, by element number;
    // `second`: the second press of a double-click.
    void press(int id, bool second);
    void release(int id, bool over);
    // Space or Enter on the focused button.
    void key(int id);
    void typed(int id, const std::string& text);
    // A clock's wake-up, by its number.
    void wake(int id);

private:
    struct Element {
        Control* control;
        std::unique_ptr<Clicks> clicks;  // for a control the player clicks
    };
    std::vector<Element> elements_;
    std::vector<PageClock*> clocks_;
    std::optional<Binding> binding_;  // last: it goes first, the peers with it
};

}  // namespace forms::web
