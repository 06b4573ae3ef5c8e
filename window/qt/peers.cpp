// The peers: each builds its control's widget as the design places and
// dresses it, feeds the player's input to the middle and shows what the
// middle tells it at once.
#include "runtime.h"

#include "accessible.h"
#include "art.h"
#include "caption_label.h"
#include "key_feed.h"
#include "look.h"
#include "option_widget.h"
#include "make_peer.h"
#include "picture_view.h"
#include "stretch_image.h"

#include <QLineEdit>
#include <QPushButton>

namespace forms::qt {
QString qstr(const std::string& s) { return QString::fromStdString(s); }

// Where the design puts the widget, under the control's name, in its font
// and colours, its keys fed to the middle where it takes the focus.  The
// text colour is left alone when disabled, so that a disabled button greys
// out.
template <class W>
W* dressed(W* w, const Making& m, QPalette::ColorRole back, QPalette::ColorRole fore)
{
    tell(*w, m);
    const design::Rect r = design::place(m.design);
    w->setObjectName(qstr(m.name));
    w->setGeometry(r.x, r.y, r.width, r.height);
    w->setFont(font(m.design.font));
    QPalette p = w->palette();
    p.setColor(back, colour(design::back(m.design)));
    for (auto group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, fore, colour(design::fore(m.design)));
    w->setPalette(p);
    w->setCursor(design::pointer(m.design.kind) == design::Pointer::ibeam ? Qt::IBeamCursor : Qt::ArrowCursor);
    if (design::takes_focus(m.design.kind))
        new KeyFeed(m.input, w);
    return w;
}

// What every control with a widget has.
template <class P, class W>
class WidgetPeer : public P {
public:
    explicit WidgetPeer(W* w) : widget_(w) {}
    void show(bool on) override { widget_->setVisible(on); }
    void enable(bool on) override { widget_->setEnabled(on); }
    bool has_focus() const override { return widget_->hasFocus(); }
    // The window active too, as a box that closed may leave it on some
    // desktops: the keys come to the control.
    void take_focus() override
    {
        widget_->activateWindow();
        widget_->setFocus(Qt::OtherFocusReason);
    }

protected:
    W* widget_;
};

template <>
class Peer<Kind::command_button> : public WidgetPeer<forms::ButtonPeer, QPushButton> {
public:
    Peer(const Making& m, FormWindow& s)
        : WidgetPeer(dressed(new QPushButton(&s), m, QPalette::Button, QPalette::ButtonText))
    {
        // A double-click reaches the button as two presses: two clicks.
        QObject::connect(widget_, &QPushButton::clicked, [&input = m.input] { input.clicked(); });
    }
    void caption(const std::string& text) override { widget_->setText(qstr(text)); }
};

// The caption is set, but the 17-pixel box clips it away: only the mark
// has room, as the design has it.
template <>
class Peer<Kind::option_button> : public WidgetPeer<forms::OptionPeer, OptionWidget> {
public:
    Peer(const Making& m, FormWindow& s)
        : WidgetPeer(dressed(new OptionWidget(m.input, &s), m, QPalette::Window, QPalette::WindowText))
    {
    }
    void caption(const std::string& text) override { widget_->setText(qstr(text)); }
    void check(bool on) override { widget_->setChecked(on); }
};

template <>
class Peer<Kind::text_box> : public WidgetPeer<forms::TextPeer, QLineEdit> {
public:
    Peer(const Making& m, FormWindow& s) : WidgetPeer(dressed(new QLineEdit(&s), m, QPalette::Base, QPalette::Text))
    {
        // Locked: the player may focus and select, never type.
        widget_->setReadOnly(m.design.locked);
        widget_->setCursor(Qt::IBeamCursor);  // which making it read-only took away
        QObject::connect(widget_, &QLineEdit::textEdited, [&input = m.input](const QString& t) {
            input.typed(t.toStdString());
        });
    }
    void text(const std::string& t) override { widget_->setText(qstr(t)); }
    void select_all() override { widget_->selectAll(); }
};

template <>
class Peer<Kind::picture_box> : public WidgetPeer<forms::PictureBoxPeer, PictureView> {
public:
    Peer(const Making& m, FormWindow& s)
        : WidgetPeer(dressed(new PictureView(m.input, &s), m, QPalette::Window, QPalette::WindowText))
    {
        widget_->setAutoFillBackground(true);
        widget_->setFocusPolicy(Qt::StrongFocus);
    }
    void picture(const Raster* raster) override { widget_->show_picture(raster); }
};

template <>
class Peer<Kind::label> : public WidgetPeer<forms::LabelPeer, CaptionLabel> {
public:
    Peer(const Making& m, FormWindow& s)
        : WidgetPeer(dressed(new CaptionLabel(m.input, &s), m, QPalette::Window, QPalette::WindowText))
    {
        widget_->setAutoFillBackground(true);
    }
    void caption(const std::string& text) override { widget_->set_caption(qstr(text)); }
    void describe(const std::string&) override { told_again(*widget_, QAccessible::DescriptionChanged); }
};

StretchImage* stretch_image(const Making& m, FormWindow& s)
{
    std::optional<QColor> border;
    if (m.design.border == 1)
        border = colour(design::window_text);
    auto* w = new StretchImage(
        [a = m.design.picture](qreal scale) {
            const Raster& r = art::picture(a, scale);
            return QImage(reinterpret_cast<const uchar*>(r.pixels.data()), r.width, r.height, QImage::Format_ARGB32);
        },
        border, &s);
    tell(*w, m);
    const design::Rect r = design::place(m.design);
    w->setObjectName(qstr(m.name));
    w->setGeometry(r.x, r.y, r.width, r.height);
    return w;
}

template <>
class Peer<Kind::image> : public WidgetPeer<forms::ImagePeer, StretchImage> {
public:
    Peer(const Making& m, FormWindow& s) : WidgetPeer(stretch_image(m, s)) {}
};

// Drawn by the surface itself, beneath every widget.
template <>
class Peer<Kind::line> : public forms::LinePeer {
public:
    Peer(const Making& m, FormWindow& s) : form_window_(s)
    {
        const design::Rect r = design::place(m.design);
        line_ = s.add_line(QRect(r.x, r.y, r.width, r.height), colour(design::fore(m.design)));
    }
    void show(bool on) override { form_window_.show_line(line_, on); }
    void enable(bool) override {}
    bool has_focus() const override { return false; }
    void take_focus() override {}

private:
    FormWindow& form_window_;
    int line_;
};

std::unique_ptr<ControlPeer> Runtime::peer(const Making& m) { return make_peer<Peer>(m, *form_window_); }

}  // namespace forms::qt
