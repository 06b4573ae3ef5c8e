// A label: its caption at the top left in its own colours, opaque, no
// border, never sized to its caption.
#pragma once

#include "click_area.h"

#include <QString>

namespace forms::qt {

class CaptionLabel : public ClickArea {
public:
    using ClickArea::ClickArea;
    void set_caption(const QString& caption);
    const QString& caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
};

}  // namespace forms::qt
