/*
 * Builds the widget for each kind of control and the peer that keeps the two in step. make_peer
 * leaves the choice of kind to peer_by_kind; a peer_for overload then makes the peer, whose
 * constructor creates the widget as a child of the Surface and dresses it. After that, changed()
 * carries properties from control to widget, enabled and visible in WidgetPeer and the rest
 * through mirror(), while the button's and text box's signals carry the player's input back. A
 * line has no widget: the Surface paints it.
 */
#include "peers.h"

#include "art.h"
#include "caption_label.h"
#include "clicks.h"
#include "look.h"
#include "option_widget.h"
#include "peer_kinds.h"
#include "picture.h"
#include "picture_view.h"
#include "precise_timer.h"
#include "stretch_image.h"

#include <QLineEdit>
#include <QPushButton>

namespace forms::qt {
namespace {

using design::pixels;

QString qstr(const std::string& s) { return QString::fromStdString(s); }

QString object_name(const Control& c)
{
    // A negative index leaves the plain name; a control named Box with index 3 becomes Box(3).
    return c.index() < 0 ? qstr(c.name()) : QStringLiteral("%1(%2)").arg(qstr(c.name())).arg(c.index());
}

// Where the design puts the widget, in its font and colours.  The text
// colour is left alone when disabled, so that a disabled button greys out.
template <class W>
W* dressed(W* w, const Control& c, const design::Control& d, QPalette::ColorRole back, QPalette::ColorRole fore)
{
    w->setObjectName(object_name(c));
    w->setGeometry(pixels(d.left), pixels(d.top), pixels(d.width), pixels(d.height));
    w->setFont(font(d.font));
    QPalette p = w->palette();
    // Without a group, the background is set for the disabled state too, unlike the text colour
    // below.
    p.setColor(back, colour(design::back(d)));
    for (auto group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, fore, colour(design::fore(d)));
    w->setPalette(p);
    return w;
}

// Enabled and Visible, which every control with a widget has; the kinds
// mirror the rest.
template <class C, class W>
class WidgetPeer : public Peer {
public:
    // Neither is owned: the widget belongs to its parent Surface, and the control must outlive the
    // peer.
    WidgetPeer(const C& c, W* w) : control_(c), widget_(w) {}
    void changed(Property p) override
    {
        if (p == Property::enabled)
            widget_->setEnabled(control_.enabled());
        else if (p == Property::visible)
            widget_->setVisible(control_.visible());
        else
            mirror(p);
    }

protected:
    // Stays empty for a kind with nothing more to show, such as ImagePeer.
    virtual void mirror(Property) {}
    const C& control_;
    W* widget_;
};

class CommandButtonPeer : public WidgetPeer<CommandButton, QPushButton> {
public:
    CommandButtonPeer(CommandButton& c, const design::Control& d, Surface& s)
        : WidgetPeer(c, dressed(new QPushButton(&s), c, d, QPalette::Button, QPalette::ButtonText)), clicks_(c)
    {
        widget_->setCursor(Qt::ArrowCursor);
        // A double-click reaches the button as two presses: two clicks.
        QObject::connect(widget_, &QPushButton::clicked, [this] { clicks_.clicked(); });
    }

protected:
    void mirror(Property p) override
    {
        if (p == Property::caption)
            widget_->setText(qstr(control_.caption()));
    }

private:
    Clicks clicks_;
};

std::unique_ptr<Peer> peer_for(CommandButton& c, const design::Control& d, Surface& s)
{
    return std::make_unique<CommandButtonPeer>(c, d, s);
}

class OptionButtonPeer : public WidgetPeer<OptionButton, OptionWidget> {
public:
    // No click is connected here, because OptionWidget reports its own clicks to the control.
    OptionButtonPeer(OptionButton& c, const design::Control& d, Surface& s)
        : WidgetPeer(c, dressed(new OptionWidget(c, &s), c, d, QPalette::Window, QPalette::WindowText))
    {
    }

protected:
    // The caption is set, but the 17-pixel box clips it away: only the
    // mark has room, as the design has it.
    void mirror(Property p) override
    {
        // Since the widget never toggles itself, this setChecked is what moves the mark, once the
        // control's value has changed.
        if (p == Property::caption)
            widget_->setText(qstr(control_.caption()));
        else if (p == Property::value)
            widget_->setChecked(control_.value());
    }
};

std::unique_ptr<Peer> peer_for(OptionButton& c, const design::Control& d, Surface& s)
{
    return std::make_unique<OptionButtonPeer>(c, d, s);
}

class TextBoxPeer : public WidgetPeer<TextBox, QLineEdit> {
public:
    TextBoxPeer(TextBox& c, const design::Control& d, Surface& s)
        : WidgetPeer(c, dressed(new QLineEdit(&s), c, d, QPalette::Base, QPalette::Text))
    {
        // Locked: the player may focus and select, never type.
        widget_->setReadOnly(d.locked);
        widget_->setCursor(Qt::IBeamCursor);
        // textEdited comes only from the player's edits, not from setText, so mirroring a text
        // does not send it back to the control.
        QObject::connect(widget_, &QLineEdit::textEdited, [&c](const QString& t) { c.set_text(t.toStdString()); });
    }

protected:
    void mirror(Property p) override
    {
        const QString text = qstr(control_.text());
        // Text the player typed comes back here already shown. Setting it again would throw the
        // cursor to the end, so equal text is left alone.
        if (p == Property::text && widget_->text() != text)
            widget_->setText(text);
    }
};

std::unique_ptr<Peer> peer_for(TextBox& c, const design::Control& d, Surface& s)
{
    return std::make_unique<TextBoxPeer>(c, d, s);
}

class PictureBoxPeer : public WidgetPeer<PictureBox, PictureView> {
public:
    PictureBoxPeer(PictureBox& c, const design::Control& d, Surface& s)
        : WidgetPeer(c, dressed(new PictureView(c, &s), c, d, QPalette::Window, QPalette::WindowText))
    {
        // A plain child widget lets its parent show through; this fills it with the design's back
        // colour.
        widget_->setAutoFillBackground(true);
        // Takes the focus by Tab as well as by click.
        widget_->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void mirror(Property p) override
    {
        if (p != Property::picture)
            return;
        // No picture, or one that is not a PictureImage, casts to null, and the view then draws
        // none.
        widget_->show_picture(std::dynamic_pointer_cast<const PictureImage>(control_.picture()));
    }
};

std::unique_ptr<Peer> peer_for(PictureBox& c, const design::Control& d, Surface& s)
{
    return std::make_unique<PictureBoxPeer>(c, d, s);
}

class LabelPeer : public WidgetPeer<Label, CaptionLabel> {
public:
    LabelPeer(Label& c, const design::Control& d, Surface& s)
        : WidgetPeer(c, dressed(new CaptionLabel(c, &s), c, d, QPalette::Window, QPalette::WindowText))
    {
        widget_->setAutoFillBackground(true);
    }

protected:
    void mirror(Property p) override
    {
        if (p == Property::caption)
            widget_->set_caption(qstr(control_.caption()));
    }
};

std::unique_ptr<Peer> peer_for(Label& c, const design::Control& d, Surface& s)
{
    return std::make_unique<LabelPeer>(c, d, s);
}

StretchImage* stretch_image(const Control& c, const design::Control& d, Surface& s)
{
    std::optional<QColor> border;
    if (d.border == 1)
        border = colour(design::window_text);
    // The picture's identifier is copied into the lambda, which runs at each paint, long after
    // this function has returned.
    auto* w = new StretchImage([a = d.picture](qreal scale) { return art(a, scale); }, border, &s);
    w->setObjectName(object_name(c));
    w->setGeometry(pixels(d.left), pixels(d.top), pixels(d.width), pixels(d.height));
    return w;
}

class ImagePeer : public WidgetPeer<ImageBox, StretchImage> {
public:
    ImagePeer(ImageBox& c, const design::Control& d, Surface& s) : WidgetPeer(c, stretch_image(c, d, s)) {}
};

std::unique_ptr<Peer> peer_for(ImageBox& c, const design::Control& d, Surface& s)
{
    return std::make_unique<ImagePeer>(c, d, s);
}

class LinePeer : public Peer {
public:
    LinePeer(Line& c, const design::Control& d, Surface& s) : surface_(s)
    {
        // A QRect made from two points includes both, so a line from (10, 5) to (10, 25) is 1 wide
        // and 21 high. normalized() allows for ends given in reverse order.
        s.add_line(c, QRect(QPoint(pixels(d.x1), pixels(d.y1)), QPoint(pixels(d.x2), pixels(d.y2))).normalized(),
                   colour(design::fore(d)));
    }
    void changed(Property p) override
    {
        // The Surface asks the line whether it is visible as it paints, so a repaint is enough.
        if (p == Property::visible)
            surface_.update();
    }

private:
    Surface& surface_;
};

std::unique_ptr<Peer> peer_for(Line& c, const design::Control& d, Surface& s)
{
    return std::make_unique<LinePeer>(c, d, s);
}

}  // namespace

std::unique_ptr<Peer> make_peer(Control& control, const design::Control& d, Surface& surface, DesktopRuntime& rt)
{
    // Overload resolution picks peer_for by the control's concrete type, so a new kind with a
    // widget needs its own overload above.
    auto shown = [&](auto& c, const design::Control& d) { return peer_for(c, d, surface); };
    return peer_by_kind(control, d, rt, shown,
                        [](std::function<void()> woken) { return std::make_unique<PreciseTimer>(std::move(woken)); });
}

}  // namespace forms::qt
