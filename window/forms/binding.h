// Binding a form to its window, the same on every backend: each control
// of the design, in the making order, is found on the form, given the peer
// the window makes for it, told of every property so that it shows the
// control as it stands, and attached.
//
// The binding owns the peers and detaches every one when it goes, so that
// a form never keeps a peer its window has freed; a form that went first
// is left alone.
#pragma once

#include "design.h"
#include "forms.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace forms {

// Every property a control has, in the order a new peer is told of them.
inline constexpr Property every_property[] = {Property::caption, Property::enabled, Property::visible,
                                              Property::value,   Property::text,    Property::interval,
                                              Property::picture};

class Binding {
public:
    // The window's side of one control, made in the making order, so that
    // each may stack itself in front of those made before it.
    using Maker = std::function<std::unique_ptr<Watcher>(Control&, const design::Control&)>;

    // Throws std::logic_error when the form lacks a control of the design.
    Binding(Form& form, const design::Design& design, const Maker& make);
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;
    ~Binding();

private:
    std::weak_ptr<const void> form_alive_;
    std::vector<std::pair<Control*, std::unique_ptr<Watcher>>> bound_;
};

}  // namespace forms
