/*
 * Pairs each design control with a watcher made for it, and takes the pairs apart again on
 * destruction.
 */
#include "binding.h"

#include <stdexcept>
#include <string>

namespace forms {

Binding::Binding(Form& form, const design::Design& design, const Maker& make) : form_alive_(form.alive())
{
    for (const design::Control* d : design::making_order(design)) {
        Control* c = form.find(d->name, d->index);
        if (!c || c->kind() != d->kind)
            throw std::logic_error(std::string("the form has no ") + d->name + " of the design's kind");
        std::unique_ptr<Watcher> peer = make(*c, *d);
        for (Property p : every_property)
            peer->changed(p);
        c->attach(peer.get());
        bound_.emplace_back(c, std::move(peer));
    }
}

Binding::~Binding()
{
    // The weak pointer expires with the form, and the control pointers in bound_ dangle from then
    // on, so detaching through them must be skipped.
    if (!form_alive_.expired())
        for (auto& [control, peer] : bound_)
            control->attach(nullptr);
    // The last made first, as a toolkit stacks them.
    while (!bound_.empty())
        bound_.pop_back();
}

}  // namespace forms
