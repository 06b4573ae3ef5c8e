#include "classic_style.h"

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

}  // namespace forms::qt
