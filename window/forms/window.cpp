/*
 * Binds a form's controls to the backend's peers and decides where the keyboard focus goes.
 * build() fills the entries and the tab order on which the other methods work. Keys and presses
 * come in through key() and pressed() and end in focus() or in an Input's clicked(). Which control
 * has the focus is asked of the peers each time; only the one to return to is stored.
 */
#include "window.h"

#include "base_runtime.h"
#include "peers.h"

#include <algorithm>

namespace forms {

Window::Window(BaseRuntime& rt, Backend& backend) : rt_(rt), backend_(backend) {}

Window::~Window() = default;

void Window::build(Form& form)
{
    const design::Design& d = static_cast<const BaseRuntime&>(rt_).design();
    framed_ = backend_.frame(d, *this);
    binding_.emplace(form, d, [this, &d](Control& c, const design::Control& design) {
        // Each entry is allocated on its own, so the references and the tab order's pointers to it
        // hold while the vector grows.
        auto& e = *entries_.emplace_back(new Entry{c, design, nullptr, nullptr, nullptr, access::Node(c.form(), d, design)});
        // Made before the watcher, as a peer may keep a reference to the input; the null backend's
        // Element does.
        e.input = input_of(e, *this);
        if (design::takes_focus(design.kind))
            tab_order_.push_back(&e);
        return watcher_of(e, *this, backend_, rt_);
    });
    // Stable, so controls with equal tab numbers stay in the making order.
    std::stable_sort(tab_order_.begin(), tab_order_.end(),
                     [](const Entry* a, const Entry* b) { return a->design.tab < b->design.tab; });
}

bool Window::can_focus(const Entry& e) const { return e.control.visible() && e.control.enabled(); }

Window::Entry* Window::focused() const
{
    for (Entry* e : tab_order_)
        if (e->peer && e->peer->has_focus())
            return e;
    return nullptr;
}

// From the control `from`, or from before the first for none.
Window::Entry* Window::next_focus(const Entry* from, bool back) const
{
    // With no start, `at` is -1 forward and 0 backward, so of 4 controls the first step lands on 0
    // or on 3. The last step comes round to `from` itself, which is returned if it alone can take
    // the focus.
    const int n = int(tab_order_.size());
    const auto it = std::find(tab_order_.begin(), tab_order_.end(), from);
    const int at = it == tab_order_.end() ? (back ? 0 : -1) : int(it - tab_order_.begin());
    for (int step = 1; step <= n; ++step) {
        Entry* e = tab_order_[((at + (back ? -step : step)) % n + n) % n];
        if (can_focus(*e))
            return e;
    }
    return nullptr;
}

void Window::focus(Entry& e)
{
    if (!e.peer->has_focus())
        e.peer->take_focus();
}

void Window::tab(bool back)
{
    Entry* to = next_focus(focused(), back);
    if (!to)
        return;
    focus(*to);
    if (to->control.kind() == Kind::text_box)
        static_cast<TextPeer*>(to->peer)->select_all();
}

void Window::activated()
{
    // A kept control that is now hidden or disabled still marks the place: the search goes on from
    // it.
    Entry* to = kept_focus_ && can_focus(*kept_focus_) ? kept_focus_ : next_focus(kept_focus_, false);
    if (to)
        focus(*to);
}

void Window::deactivated()
{
    // With no control focused, the one kept earlier stands, so a second call does not lose it.
    if (Entry* e = focused())
        kept_focus_ = e;
}

void Window::closed() { rt_.end(); }

Window::Entry* Window::at(int x, int y, int dpi, Among among) const
{
    for (bool windowed : {true, false}) {
        if (among == (windowed ? Among::drawn : Among::windowed))
            continue;
        // Backwards, as controls made later lie in front. The right and bottom edges are outside,
        // and a disabled control is still found.
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            const Entry& e = **it;
            const design::Rect r = design::place(e.design, dpi);
            if (e.control.visible() && e.design.kind != Kind::timer && design::on_surface(e.design.kind) != windowed &&
                x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height)
                return it->get();
        }
    }
    return nullptr;
}

void Window::leaving(Entry& e)
{
    if (!e.peer || !e.peer->has_focus())
        return;
    // The control can still take the focus at this point, so the search may come back to it; then
    // nothing moves.
    if (Entry* to = next_focus(&e, false); to && to != &e)
        focus(*to);
}

bool Window::key(Key key)
{
    if (key != Key::tab && key != Key::back_tab)
        return false;
    tab(key == Key::back_tab);
    return true;
}

bool Window::key(Entry& e, Key key, bool repeat)
{
    const KeyDoes does = key_does(e.control.kind(), key);
    switch (does) {
    // False leaves the key to the toolkit; the other cases take it, even where it does nothing.
    case KeyDoes::edits: return false;
    case KeyDoes::nothing: break;
    case KeyDoes::tab:
    case KeyDoes::tab_back: tab(key == Key::back_tab); break;
    case KeyDoes::click:
        // A key held down clicks once.
        if (!repeat)
            e.input->clicked();
        break;
    case KeyDoes::option_before:
    case KeyDoes::option_after:
        if (Entry* to = next_option(e, does == KeyDoes::option_before)) {
            focus(*to);
            to->input->clicked();
        }
        break;
    }
    return true;
}

// In the tab order, as the group's options stand in it; one that cannot
// take the focus is passed over.
Window::Entry* Window::next_option(const Entry& e, bool back) const
{
    // The option of `e` is listed even if it cannot take the focus, or there would be no place to
    // step from.
    std::vector<Entry*> group;
    for (Entry* o : tab_order_)
        if (o->control.kind() == Kind::option_button && (o == &e || can_focus(*o)))
            group.push_back(o);
    const auto at = std::find(group.begin(), group.end(), &e);
    if (at == group.end() || group.size() < 2)
        return nullptr;
    const std::size_t n = group.size(), i = std::size_t(at - group.begin());
    // Adding n - 1 steps back without going below zero unsigned: of 3 options, 0 goes to 2.
    return group[(i + (back ? n - 1 : 1)) % n];
}

void Window::described()
{
    for (const auto& e : entries_) {
        if (e->control.kind() != Kind::label || !e->peer)
            continue;
        std::string now = e->access.description();
        if (now != e->described)
            static_cast<LabelPeer*>(e->peer)->describe(e->described = std::move(now));
    }
}

void Window::pressed(Entry& e)
{
    // Noted even where the focus is not taken, since presses_anew() compares the next press with
    // it.
    last_pressed_ = &e;
    after_double_ = false;
    if (e.peer && design::takes_focus(e.design.kind) && can_focus(e))
        focus(e);
}

}  // namespace forms
