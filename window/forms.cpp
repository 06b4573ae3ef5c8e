#include "forms.h"

#include <charconv>

namespace forms {

Control::Control(Form& owner, std::string name, int index)
    : form_(owner), name_(std::move(name)), index_(index)
{
    owner.controls_.push_back(this);
}

Control* Form::find(const std::string& name, int index) const
{
    for (Control* c : controls_)
        if (c->name() == name && c->index() == index)
            return c;
    return nullptr;
}

void OptionButton::set_value(bool on)
{
    set(value_, on, Property::value);
    if (!on)
        return;
    // The group is every option button of the form.
    for (Control* c : form().controls())
        if (c != this && c->kind() == Kind::option_button) {
            auto* other = static_cast<OptionButton*>(c);
            if (other->value_)
                other->set(other->value_, false, Property::value);
        }
}

void TextBox::set_text(const std::string& s)
{
    if (s == text_)
        return;
    set(text_, s, Property::text);
    if (on_change)
        on_change();
}

double Runtime::number(const std::string& text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && *first == ' ')
        ++first;
    while (last > first && last[-1] == ' ')
        --last;
    double value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    if (first == last || ec != std::errc() || end != last)
        error("\"" + text + "\" is not a number");
    return value;
}

// Fixed notation, the shortest that reads back as the same number: every
// whole number, however large, as its digits.
std::string Runtime::text(double value)
{
    char buf[400];  // room for the longest double in fixed notation
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, end);
}

}  // namespace forms
