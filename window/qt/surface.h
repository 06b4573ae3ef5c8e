// The window's own surface: the fixed-frame top-level window, on which the
// design's lines are drawn beneath every control.
#pragma once

#include "forms.h"

#include <QColor>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

namespace forms::qt {

class Surface : public QWidget {
public:
    // `closed` runs when the player closes the window.
    explicit Surface(std::function<void()> closed);

    // Draws `line` over `pixels` while it is visible.
    void add_line(const Line& line, QRect pixels, QColor colour);

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* e) override;

private:
    struct Stroke {
        const Line* line;
        QRect pixels;
        QColor colour;
    };
    std::vector<Stroke> strokes_;
    std::function<void()> closed_;
};

}  // namespace forms::qt
