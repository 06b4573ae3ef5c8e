// The game's window in the benchmark's own process: Form1 on the Qt
// backend, opened in the folder of its pictures with the nine cells shown
// as during a game, and a way to wait until a repaint is on the screen.
#pragma once

#include "form1.h"
#include "qt/runtime.h"

#include <QObject>
#include <QWidget>

#include <set>
#include <vector>

struct xcb_connection_t;

namespace bench {

class GameWindow : public QObject {
public:
    // Needs the QApplication on an X display, and the pictures' folder as
    // the working directory.
    GameWindow();

    Form1& form() { return form_; }
    // The widget of cell n, 1 to 9.
    QWidget& cell(int n) const { return *cells_[n - 1]; }

    // Runs the events until each of `widgets` has been painted since the
    // call, then until the X server has drawn what was painted.
    void until_on_screen(const std::vector<QWidget*>& widgets);
    // One tick of the game, and the cells whose pixels it changed: those
    // that show its move once painted.  A cell given a picture of the
    // pixels it shows is not painted again.
    std::vector<QWidget*> tick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    forms::qt::Runtime rt_{forms::design::form1()};
    Form1 form_{rt_};
    QWidget& window_;
    std::vector<QWidget*> cells_;
    std::set<const QObject*> painted_;
    xcb_connection_t* x_;
};

}  // namespace bench
