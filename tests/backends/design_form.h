// A form that holds the design's controls and nothing of the game, so that
// a test binds only the events it watches.
#pragma once

#include "design.h"
#include "forms.h"

#include <memory>
#include <string>
#include <vector>

class DesignForm : public forms::Form {
public:
    DesignForm();

    // The control of that name, of the kind the test expects.
    template <class C>
    C& get(const std::string& name, int index = -1) const
    {
        return dynamic_cast<C&>(*find(name, index));
    }

private:
    std::vector<std::unique_ptr<forms::Control>> owned_;
};
