#include "game_window.h"

#include "decoded.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace bench {

GameWindow::GameWindow() : window_(rt_.open(form_))
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        throw std::runtime_error("the benchmarks need an X display");
    x_ = x11->connection();
    if (!QTest::qWaitForWindowExposed(&window_))
        throw std::runtime_error("the game's window was never shown");
    for (QWidget* w : window_.findChildren<QWidget*>())
        w->installEventFilter(this);
    // As go! shows them.
    for (int n = 1; n <= 9; ++n) {
        form_.cell(n).set_visible(true);
        cells_.push_back(window_.findChild<QWidget*>(QStringLiteral("Picture%1").arg(n)));
    }
    until_on_screen(cells_);
}

void GameWindow::until_on_screen(const std::vector<QWidget*>& widgets)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    painted_.clear();
    while (!std::all_of(widgets.begin(), widgets.end(), [this](const QWidget* w) { return painted_.count(w); })) {
        if (Clock::now() > deadline)
            throw std::runtime_error("a widget was never repainted");
        QCoreApplication::processEvents();
    }
    // A round trip: the server has handled every request before it, the
    // drawing of the repaint among them.  Its reply is watched for rather
    // than slept on, so that the figure holds when the server answered,
    // not when the machine got round to waking this thread.
    const unsigned request = xcb_get_input_focus(x_).sequence;
    xcb_flush(x_);
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    while (!xcb_poll_for_reply(x_, request, &reply, &error))
        if (Clock::now() > deadline)
            throw std::runtime_error("the X server never answered");
    std::free(reply);
    std::free(error);
}

std::vector<QWidget*> GameWindow::tick()
{
    forms::Picture before[9];
    for (int n = 1; n <= 9; ++n)
        before[n - 1] = form_.cell(n).picture();
    form_.Timer1.tick();
    std::vector<QWidget*> changed;
    for (int n = 1; n <= 9; ++n)
        if (!forms::same_pixels(before[n - 1], form_.cell(n).picture()))
            changed.push_back(cells_[n - 1]);
    return changed;
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        painted_.insert(watched);
    return false;
}

}  // namespace bench
