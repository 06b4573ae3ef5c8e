/*
 * Drives one open window with synthetic Qt input and turns what its widgets show into the suite's
 * plain structs. open() has to run first: it sets window_, which mouse input, widget lookup,
 * frame() and shoot() dereference without a check. Mouse events go to the native window at a
 * point, so Qt itself picks the widget hit; keys go straight to the widget with the focus. Reads
 * by control name pass through widget(), which rebuilds the object name from name and index.
 */
#include "qt_driver.h"

#include "fixture.h"
#include "qt/caption_label.h"
#include "qt/look.h"
#include "decoded.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace conformance {
namespace {

Qt::Key qt_key(Key k)
{
    switch (k) {
    case Key::enter: return Qt::Key_Return;
    case Key::keypad_enter: return Qt::Key_Enter;
    case Key::escape: return Qt::Key_Escape;
    case Key::space: return Qt::Key_Space;
    case Key::tab: return Qt::Key_Tab;
    case Key::shift_tab: return Qt::Key_Backtab;
    case Key::backspace: return Qt::Key_Backspace;
    case Key::del: return Qt::Key_Delete;
    case Key::nine: return Qt::Key_9;
    case Key::five: return Qt::Key_5;
    case Key::y: return Qt::Key_Y;
    case Key::n: return Qt::Key_N;
    case Key::up: return Qt::Key_Up;
    case Key::down: return Qt::Key_Down;
    case Key::left: return Qt::Key_Left;
    case Key::right: return Qt::Key_Right;
    }
    return Qt::Key_unknown;
}

void key_to(QWidget* w, Key k)
{
    // Qt reports Shift+Tab as Key_Backtab with Shift still held, and tells the keypad's Enter by a
    // modifier as well as by its key code.
    const Qt::KeyboardModifiers with = k == Key::shift_tab      ? Qt::ShiftModifier
                                       : k == Key::keypad_enter ? Qt::KeypadModifier
                                                                : Qt::NoModifier;
    QTest::keyClick(w, qt_key(k), with);
}

Pointer pointer_of(const QWidget& w)
{
    switch (w.cursor().shape()) {
    case Qt::CrossCursor: return Pointer::crosshair;
    case Qt::ArrowCursor: return Pointer::arrow;
    case Qt::IBeamCursor: return Pointer::ibeam;
    default: return Pointer::other;
    }
}

// A negative index means a control outside any array: ("go", -1) gives "go", ("Label1", 2) gives
// "Label1(2)".
std::string object_name(const std::string& name, int index)
{
    return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

}  // namespace

std::unique_ptr<Driver> make_driver() { return std::make_unique<QtDriver>(); }

void QtDriver::open(forms::Form& form)
{
    window_ = &rt_.open(form);
    window_->activateWindow();
    // Key input depends on a focus widget, which Qt reports only while a window is active. A
    // failed assertion leaves open() alone, with window_ already set.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
}

// Qt's event loop runs while this waits, so timers and repaints go on; false means the time ran
// out first.
bool QtDriver::pump_until(const std::function<bool()>& done, int ms) { return QTest::qWaitFor(done, ms); }

void QtDriver::click(Point p)
{
    // Aimed at the window handle, not at a widget, so that stacking decides who takes the click.
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, {p.x, p.y});
    QApplication::processEvents();
}

void QtDriver::double_click(Point p)
{
    QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, {}, {p.x, p.y});
    QApplication::processEvents();
}

void QtDriver::press(Point p)
{
    // The button stays down until release(), so a test can look at the state in between.
    QTest::mousePress(window_->windowHandle(), Qt::LeftButton, {}, {p.x, p.y});
    QApplication::processEvents();
}

void QtDriver::release(Point p)
{
    QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, {}, {p.x, p.y});
    QApplication::processEvents();
}

void QtDriver::key(Key k)
{
    // The focus is asked of the whole application, so a key can also reach another window, such as
    // an open box.
    QWidget* to = QApplication::focusWidget();
    key_to(to ? to : window_, k);
}

// As the desktop reports a held key: presses that repeat, one release.
void QtDriver::hold(Key k)
{
    QWidget* to = QApplication::focusWidget();
    if (!to)
        to = window_;
    // Space alone carries its character; any other key goes out with empty text.
    const QString text = k == Key::space ? QStringLiteral(" ") : QString();
    // Three presses: the first a fresh one, the next two marked as auto-repeat, which widgets can
    // tell apart.
    for (bool repeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, qt_key(k), Qt::NoModifier, text, repeat);
        QApplication::sendEvent(to, &press);
    }
    // Not marked as a repeat, so a button takes it as the true end of the hold.
    QKeyEvent release(QEvent::KeyRelease, qt_key(k), Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
    QApplication::processEvents();
}

// The handler keeps its own copy of act, since the box comes up after this call has returned; it
// also holds this, so the driver must outlive it.
void QtDriver::on_next_box(std::function<Key(const Box&)> act)
{
    ::on_next_box([this, act](QMessageBox& box) {
        Box seen{box.windowTitle().toStdString(), box.text().toStdString(), {}, box.icon() != QMessageBox::NoIcon,
                 box.parentWidget() == window_, box.isModal()};
        // Captions are listed in this fixed order, whatever the box's layout: one with No and Yes
        // gives {"Yes", "No"}.
        for (auto [button, caption] : {std::pair{QMessageBox::Ok, "OK"}, std::pair{QMessageBox::Yes, "Yes"},
                                       std::pair{QMessageBox::No, "No"}})
            if (box.standardButtons() & button)
                seen.buttons.push_back(caption);
        const Key answer = act(seen);
        key_to(box.focusWidget() ? box.focusWidget() : &box, answer);
    });
}

QWidget& QtDriver::widget(const std::string& name, int index) const
{
    auto* w = window_->findChild<QWidget*>(QString::fromStdString(object_name(name, index)));
    // Throwing here lets callers use the reference without a null check.
    if (!w)
        throw std::logic_error("no widget for " + name);
    return *w;
}

Shown QtDriver::shown(const std::string& name, int index)
{
    const QWidget& w = widget(name, index);
    Shown s;
    // False also where the widget itself is shown but a parent is hidden; isEnabled() follows the
    // parents likewise.
    s.visible = w.isVisible();
    s.enabled = w.isEnabled();
    if (auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        s.text = b->text().toStdString();
        s.checked = b->isChecked();
    } else if (auto* e = qobject_cast<const QLineEdit*>(&w)) {
        s.text = e->text().toStdString();
        s.selected = int(e->selectedText().size());
    }
    return s;
}

Pointer QtDriver::pointer(const std::string& name, int index) { return pointer_of(widget(name, index)); }

void QtDriver::focus_on(const std::string& name) { widget(name).setFocus(); }

std::string QtDriver::control_at(Point p)
{
    // childAt() gives the topmost visible child, or null over bare window. Controls whose kind the
    // design puts on the surface have widgets here too, so their names are mapped back to "the
    // surface".
    const QWidget* w = window_->childAt(p.x, p.y);
    if (!w)
        return "the surface";
    const std::string name = w->objectName().toStdString();
    for (const auto& c : forms::design::form1().controls)
        if (object_name(c.name, c.index) == name && forms::design::on_surface(c.kind))
            return "the surface";
    return name;
}

std::string QtDriver::focus()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "nothing";
}

Frame QtDriver::frame()
{
    const Qt::WindowFlags f = window_->windowFlags();
    const QRect g = window_->geometry();
    // The second field, a fixed size, needs equal minimum and maximum sizes as well as a title and
    // a close button. The rectangle leaves out the window's frame.
    Frame out{window_->windowTitle().toStdString(),
              window_->minimumSize() == window_->maximumSize() && f.testFlag(Qt::WindowTitleHint) &&
                  f.testFlag(Qt::WindowCloseButtonHint),
              f.testFlag(Qt::WindowSystemMenuHint),
              f.testFlag(Qt::WindowMaximizeButtonHint),
              f.testFlag(Qt::WindowMinimizeButtonHint),
              {g.x(), g.y(), g.width(), g.height()},
              {}};
    for (QSize s : window_->windowIcon().availableSizes())
        out.icon_sizes.push_back(s.width());
    std::sort(out.icon_sizes.begin(), out.icon_sizes.end());
    return out;
}

Pointer QtDriver::window_pointer() { return pointer_of(*window_); }

bool QtDriver::any_window_shown()
{
    // Qt lists hidden top-level widgets too, hence the test of each.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

Shot QtDriver::shoot()
{
    QApplication::processEvents();
    // Device pixels, stored row by row: a 254 by 276 window at ratio 2 gives 508 by 552, with (x,
    // y) at y * 508 + x.
    const QImage image = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Shot s{image.width(), image.height(), int(window_->devicePixelRatio()), {}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            s.pixels.push_back({qRed(p), qGreen(p), qBlue(p)});
        }
    return s;
}

Painted QtDriver::painted(const forms::LoadedPicture& picture)
{
    // A picture of another class throws std::bad_cast. The image below borrows the raster's pixels
    // without copying, so the picture must live through the loop.
    const forms::Raster& r = dynamic_cast<const forms::Decoded&>(picture).raster;
    // As the cell draws it: its pixels as a 32-bit image.
    const QImage image(reinterpret_cast<const uchar*>(r.pixels.data()), r.width, r.height, QImage::Format_RGB32);
    Painted p{image.width(), image.height(), {}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            p.pixels.push_back(image.pixel(x, y));
    return p;
}

// A button's words stand inside its bevel, as its style says.
Words QtDriver::words(const std::string& name, int index)
{
    QWidget* w = &widget(name, index);
    // Read as a property so that one line serves labels, buttons and text boxes; a widget without
    // it gives an empty string.
    QString text = w->property("text").toString();
    if (auto* label = dynamic_cast<forms::qt::CaptionLabel*>(w))
        text = label->caption();
    QRect room = w->rect();
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(b);
        // The style needs the button's own size and state, which initFrom() fills in; other
        // widgets keep their whole rectangle.
        room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    }
    const QFontMetrics m(w->font());
    return {m.horizontalAdvance(text), m.height(), room.width(), room.height()};
}

Rgb QtDriver::system_colour(int index)
{
    // The top bit is set on the index: 15 goes in as 0x8000000F.
    const QColor c = forms::qt::colour(0x80000000u | unsigned(index));
    return {c.red(), c.green(), c.blue()};
}

void QtDriver::close() { window_->close(); }

}  // namespace conformance
