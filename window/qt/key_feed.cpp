/*
 * Filters a widget's key events ahead of the widget. key_of translates the keys the middle knows,
 * input_ accepts or declines each press, and taken_ remembers the accepted ones so that their
 * releases are swallowed too.
 */
#include "key_feed.h"

#include <QKeyEvent>
#include <QWidget>

#include <optional>

namespace forms::qt {
namespace {

std::optional<Key> key_of(const QKeyEvent& e)
{
    // Shift and the keypad bit do not count, so the keypad's Enter gives enter, while Ctrl+Tab
    // gives no key and stays with Qt.
    const Qt::KeyboardModifiers other = e.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (other)
        return std::nullopt;
    switch (e.key()) {
    case Qt::Key_Tab: return e.modifiers() & Qt::ShiftModifier ? Key::back_tab : Key::tab;
    case Qt::Key_Backtab: return Key::back_tab;
    case Qt::Key_Space: return Key::space;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::enter;
    case Qt::Key_Escape: return Key::escape;
    case Qt::Key_Up: return Key::up;
    case Qt::Key_Down: return Key::down;
    case Qt::Key_Left: return Key::left;
    case Qt::Key_Right: return Key::right;
    default: return std::nullopt;
    }
}

}  // namespace

KeyFeed::KeyFeed(Input& input, QWidget* widget) : QObject(widget), input_(input) { widget->installEventFilter(this); }

// Seen before the widget's own handling, Tab's included.
bool KeyFeed::eventFilter(QObject*, QEvent* e)
{
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const std::optional<Key> key = key_of(*k);
    if (!key)
        return false;
    // Auto-repeat sends releases while the key is still held; these leave it in taken_, so the
    // real release is still recognised.
    if (e->type() == QEvent::KeyRelease)
        return k->isAutoRepeat() ? taken_.count(k->key()) > 0 : taken_.erase(k->key()) > 0;
    if (!input_.key(*key, k->isAutoRepeat()))
        return false;
    taken_.insert(k->key());
    return true;
}

}  // namespace forms::qt
