#include "design_form.h"

namespace {

std::unique_ptr<forms::Control> make(forms::Form& f, const forms::design::Control& d)
{
    using forms::Kind;
    switch (d.kind) {
    case Kind::command_button: return std::make_unique<forms::CommandButton>(f, d.name, d.index);
    case Kind::option_button: return std::make_unique<forms::OptionButton>(f, d.name, d.index);
    case Kind::text_box: return std::make_unique<forms::TextBox>(f, d.name, d.index);
    case Kind::picture_box: return std::make_unique<forms::PictureBox>(f, d.name, d.index);
    case Kind::label: return std::make_unique<forms::Label>(f, d.name, d.index);
    case Kind::image: return std::make_unique<forms::ImageBox>(f, d.name, d.index);
    case Kind::line: return std::make_unique<forms::Line>(f, d.name, d.index);
    case Kind::timer: return std::make_unique<forms::Timer>(f, d.name, d.index);
    }
    return nullptr;
}

}  // namespace

DesignForm::DesignForm()
{
    for (const auto& d : forms::design::form1().controls)
        owned_.push_back(make(*this, d));
}
