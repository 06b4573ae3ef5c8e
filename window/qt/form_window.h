// The window's own surface: the fixed-frame top-level window, on which the
// design's lines are drawn beneath every control; the Tab key goes to the
// middle's tab order.
#pragma once

#include "design.h"
#include "window.h"

#include <QColor>
#include <QRect>
#include <QWidget>

#include <vector>

namespace forms::qt {

class FormWindow : public QWidget, public Framed {
public:
    // As the design frames it, hidden; `window` takes its Tab key and its
    // close box.
    FormWindow(const design::Frame& frame, Window& window);

    // A line over `pixels`, drawn while shown; its number for show_line().
    int add_line(QRect pixels, QColor colour);
    void show_line(int line, bool shown);

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Stroke {
        QRect pixels;
        QColor colour;
        bool shown;
    };
    std::vector<Stroke> strokes_;
    Window& window_;
};

}  // namespace forms::qt
