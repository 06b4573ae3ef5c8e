#include "look.h"

#include "classic_scheme.h"
#include "classic_style.h"

#include <QApplication>
#include <QPalette>

namespace forms::qt {
namespace {

QPalette classic_palette()
{
    QPalette p;
    auto set = [&p](QPalette::ColorRole role, design::Colour c) { p.setColor(role, colour(c)); };
    set(QPalette::Window, design::button_face);
    set(QPalette::WindowText, design::button_text);
    set(QPalette::Base, design::window_background);
    set(QPalette::AlternateBase, design::button_face);
    set(QPalette::Text, design::window_text);
    set(QPalette::Button, design::button_face);
    set(QPalette::ButtonText, design::button_text);
    // The bevels: white above and left, grey and black below and right.
    set(QPalette::Light, classic::button_highlight);
    set(QPalette::Midlight, design::button_face);
    set(QPalette::Mid, classic::button_shadow);
    set(QPalette::Dark, classic::button_shadow);
    set(QPalette::Shadow, classic::dark_shadow);
    set(QPalette::Highlight, classic::highlight);
    set(QPalette::HighlightedText, design::highlight_text);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, colour(classic::gray_text));
    return p;
}

}  // namespace

QColor colour(design::Colour c)
{
    const std::uint32_t rgb = classic::rgb(c);
    return {int(rgb >> 16), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
}

QFont font(const design::Font& f)
{
    QFont q(QString::fromLatin1(f.face));
    q.setPixelSize(design::font_pixels(f));
    q.setWeight(QFont::Weight(f.weight));
    // The design's character set (177, Hebrew, for the caption bars) has no
    // counterpart here: a Qt font carries all the scripts of its face.
    return q;
}

void install_look(const design::Design& d)
{
    // The design's faces are not on a Debian desktop; their stand-ins are.
    for (const design::StandIn& s : d.stand_ins)
        QFont::insertSubstitution(QString::fromUtf8(s.face), QString::fromUtf8(s.instead));
    // The style first: setting a style puts back the style's own palette.
    QApplication::setStyle(new ClassicStyle);
    QApplication::setPalette(classic_palette());
    QApplication::setFont(font(design::Font{}));
}

}  // namespace forms::qt
