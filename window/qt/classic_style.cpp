#include "classic_style.h"

#include "focus_frame.h"
#include "look.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace forms::qt {
namespace {

// Two rings of one logical pixel: the outer one's upper-left and lower-right
// colours, then the inner one's.
struct Bevel {
    QColor outer_upper, outer_lower, inner_upper, inner_lower;
};

void draw(QPainter* p, const QRect& r, const Bevel& b)
{
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    p->fillRect(x, y, w - 1, 1, b.outer_upper);
    p->fillRect(x, y, 1, h - 1, b.outer_upper);
    p->fillRect(x, y + h - 1, w, 1, b.outer_lower);
    p->fillRect(x + w - 1, y, 1, h, b.outer_lower);
    p->fillRect(x + 1, y + 1, w - 3, 1, b.inner_upper);
    p->fillRect(x + 1, y + 1, 1, h - 3, b.inner_upper);
    p->fillRect(x + 1, y + h - 2, w - 2, 1, b.inner_lower);
    p->fillRect(x + w - 2, y + 1, 1, h - 2, b.inner_lower);
}

}  // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create("Windows")) {}

void ClassicStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* option, QPainter* p,
                                 const QWidget* widget) const
{
    const QPalette& pal = option->palette;
    switch (pe) {
    case PE_PanelButtonCommand: {
        // White and black raised; black and white pushed in.
        const bool in = option->state & (State_Sunken | State_On);
        p->fillRect(option->rect, pal.button());
        if (in)
            draw(p, option->rect, {pal.shadow().color(), pal.light().color(), pal.dark().color(), pal.button().color()});
        else
            draw(p, option->rect, {pal.light().color(), pal.shadow().color(), pal.button().color(), pal.dark().color()});
        return;
    }
    case PE_FrameLineEdit:
        draw(p, option->rect, {pal.dark().color(), pal.light().color(), pal.shadow().color(), pal.midlight().color()});
        return;
    default:
        QProxyStyle::drawPrimitive(pe, option, p, widget);
    }
}

// A focused button or option as the middle draws its focus: Qt's own
// focus rectangle left out.
void ClassicStyle::drawControl(ControlElement ce, const QStyleOption* option, QPainter* p, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button || (ce != CE_PushButton && ce != CE_RadioButton) || !(option->state & State_HasFocus))
        return QProxyStyle::drawControl(ce, option, p, widget);
    QStyleOptionButton unfocused = *button;
    unfocused.state &= ~State_HasFocus;
    QProxyStyle::drawControl(ce, &unfocused, p, widget);
    const QRect& r = option->rect;
    const auto frame = focus_frame(ce == CE_PushButton ? Kind::command_button : Kind::option_button, r.width(), r.height());
    const QColor ink = colour(design::window_text);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            if (focus_dot(*frame, x, y))
                p->fillRect(r.x() + x, r.y() + y, 1, 1, ink);
}

}  // namespace forms::qt
