#include "look.h"

#include "classic_style.h"

#include <QApplication>
#include <QPalette>

#include <cmath>
#include <stdexcept>
#include <string>

namespace forms::qt {
namespace {

// System colours the design and the bevels use, beyond those design.h names.
constexpr design::Colour highlight = 0x8000000D, button_shadow = 0x80000010, gray_text = 0x80000011,
                         button_highlight = 0x80000014, dark_shadow = 0x80000015;

// The classic desktop scheme, by system colour index.
QColor system_colour(int index)
{
    switch (index) {
    case 0: return {192, 192, 192};   // Scroll Bars
    case 1: return {0, 128, 128};     // Desktop
    case 5: return {255, 255, 255};   // Window Background
    case 8: return {0, 0, 0};         // Window Text
    case 13: return {0, 0, 128};      // Highlight
    case 14: return {255, 255, 255};  // Highlight Text
    case 15: return {192, 192, 192};  // Button Face
    case 16: return {128, 128, 128};  // Button Shadow
    case 17: return {128, 128, 128};  // Gray Text
    case 18: return {0, 0, 0};        // Button Text
    case 20: return {255, 255, 255};  // Button Highlight
    case 21: return {0, 0, 0};        // 3D Dark Shadow
    }
    throw std::logic_error("the classic scheme here has no system colour " + std::to_string(index));
}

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
    set(QPalette::Light, button_highlight);
    set(QPalette::Midlight, design::button_face);
    set(QPalette::Mid, button_shadow);
    set(QPalette::Dark, button_shadow);
    set(QPalette::Shadow, dark_shadow);
    set(QPalette::Highlight, highlight);
    set(QPalette::HighlightedText, design::highlight_text);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, colour(gray_text));
    return p;
}

}  // namespace

QColor colour(design::Colour c)
{
    if (design::is_system(c))
        return system_colour(int(c & 0xFF));
    return {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
}

QFont font(const design::Font& f)
{
    QFont q(QString::fromLatin1(f.face));
    q.setPixelSize(int(std::lround(f.points * 96 / 72)));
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
