// Qt's built-in "Windows" style, with the two bevels of the classic look,
// raised buttons and sunken text boxes, drawn in logical pixels: Qt draws
// them in device pixels, so at twice the scale they came out half as thick
// with a gap inside.  The focus frame is the middle's (focus_frame.h).
#pragma once

#include <QProxyStyle>

namespace forms::qt {

class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle();
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* option, QPainter* p,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement ce, const QStyleOption* option, QPainter* p,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace forms::qt
