/*
 * Answers a screen reader's questions about the window from two tables keyed by widget. tell and
 * tell_frame fill them and drop an interface Qt made too early; interface_for, once installed,
 * then makes a Frame for a window and a Control or Unread for most controls. These ask the design
 * or the node at each call and keep no copy of a name or state, so after a change told_again need
 * only send an event. An action runs the other way, queued to the control's Input.
 */
#include "accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <map>
#include <vector>

namespace forms::qt {
namespace {

using access::Role;

// Borrowed pointers: the node and the input must outlast the entry, which goes when the widget is
// destroyed.
struct Told {
    QWidget* widget;
    const access::Node* node;
    Input* input;
};

// The widgets told, for the interfaces Qt asks for as it reads them.
std::map<const QObject*, Told>& told()
{
    static std::map<const QObject*, Told> all;
    return all;
}
// The windows told, each with the design it shows; interface_for looks here before it looks in
// told().
std::map<const QObject*, const design::Design*>& frames()
{
    static std::map<const QObject*, const design::Design*> all;
    return all;
}

QString qstr(const std::string& s) { return QString::fromStdString(s); }

QAccessible::Role qt_role(Role r)
{
    switch (r) {
    case Role::frame: return QAccessible::Window;
    case Role::group: return QAccessible::Grouping;
    case Role::push_button: return QAccessible::PushButton;
    case Role::radio_button: return QAccessible::RadioButton;
    case Role::text: return QAccessible::EditableText;
    case Role::static_text: return QAccessible::StaticText;
    case Role::image: return QAccessible::Graphic;
    case Role::none: return QAccessible::NoRole;
    }
    return QAccessible::NoRole;
}

// Matches the control by its address, so `c` must be the very object the node refers to, not a
// copy. Null for a control not told yet or whose widget is gone; the callers leave such a control
// out of the tree.
QWidget* widget_of(const design::Control& c)
{
    for (const auto& [object, t] : told())
        if (&t.node->design() == &c)
            return t.widget;
    return nullptr;
}

// Qt may have made a widget's interface as the widget was made, before it
// was told: it is made again, from the table.
void forget_interface(QObject& o)
{
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&o))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

class Group;

// The window: a frame named by its title, whose children are the controls
// in the tree in reading order, the option buttons in their group.
class Frame : public QAccessibleWidget {
public:
    Frame(QWidget* w, const design::Design& d);
    ~Frame() override;
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? qstr(access::frame_name(design_)) : QAccessibleWidget::text(t);
    }
    // The list is built anew for each question, so a widget told or destroyed between two calls
    // cannot leave a stale child behind.
    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int i) const override
    {
        const auto all = children();
        return i >= 0 && i < int(all.size()) ? all[i] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override
    {
        const auto all = children();
        for (int i = 0; i < int(all.size()); ++i)
            if (all[i] == c)
                return i;
        return -1;
    }
    // The option buttons in reading order, for their group.
    std::vector<QAccessibleInterface*> options() const
    {
        std::vector<QAccessibleInterface*> found;
        for (const design::Control* c : access::reading_order(design_))
            if (access::role(design_, *c) == Role::radio_button)
                if (QWidget* w = widget_of(*c))
                    found.push_back(QAccessible::queryAccessibleInterface(w));
        return found;
    }
    QAccessibleInterface* group() const;

private:
    std::vector<QAccessibleInterface*> children() const;

    const design::Design& design_;
    // An id, not a pointer, since Qt's cache owns the registered Group.
    QAccessible::Id group_;
};

// The group has no widget or QObject behind it, so the factory cannot make it: the Frame registers
// it and hands it out. It keeps only the window, and asks that window's Frame for the buttons each
// time.
class Group : public QAccessibleInterface {
public:
    explicit Group(QWidget* frame) : frame_(frame) {}
    bool isValid() const override { return frame_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return frame_ ? frame_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(frame_.data()); }
    int childCount() const override { return int(options().size()); }
    QAccessibleInterface* child(int i) const override
    {
        const auto all = options();
        return i >= 0 && i < int(all.size()) ? all[i] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override
    {
        const auto all = options();
        for (int i = 0; i < int(all.size()); ++i)
            if (all[i] == c)
                return i;
        return -1;
    }
    // With no widget to ask, the point is tried against each button; between two buttons there is
    // no child, though rect() covers the gap.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (QAccessibleInterface* c : options())
            if (c->rect().contains(x, y))
                return c;
        return nullptr;
    }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    // The smallest rectangle round the buttons: two of 20 by 10, at y 0 and y 15 and the same x,
    // give 20 by 25. The empty one it starts from adds nothing.
    QRect rect() const override
    {
        QRect all;
        for (QAccessibleInterface* c : options())
            all |= c->rect();
        return all;
    }
    QAccessible::Role role() const override { return qt_role(Role::group); }
    QAccessible::State state() const override { return {}; }

private:
    std::vector<QAccessibleInterface*> options() const
    {
        // The cast rests on interface_for making a Frame for a window in frames(). Once the window
        // is destroyed the pointer is null, and so is the interface: no options.
        auto* frame = static_cast<Frame*>(QAccessible::queryAccessibleInterface(frame_.data()));
        return frame ? frame->options() : std::vector<QAccessibleInterface*>{};
    }
    QPointer<QWidget> frame_;
};

// Group's constructor must only store the window. Asking for its interface here would make a
// second Frame, as Qt does not know this one until the factory returns.
Frame::Frame(QWidget* w, const design::Design& d)
    : QAccessibleWidget(w, qt_role(Role::frame)), design_(d),
      group_(QAccessible::registerAccessibleInterface(new Group(w)))
{
}

Frame::~Frame() { QAccessible::deleteAccessibleInterface(group_); }

QAccessibleInterface* Frame::group() const { return QAccessible::accessibleInterface(group_); }

// The group takes the place of the first option button, and the later ones add nothing: a text,
// two option buttons and a push button give text, group, push button. indexOfChild compares
// pointers, which works because Qt hands back the same cached interface while it lives.
std::vector<QAccessibleInterface*> Frame::children() const
{
    std::vector<QAccessibleInterface*> all;
    bool grouped = false;
    for (const design::Control* c : access::reading_order(design_)) {
        if (access::role(design_, *c) == Role::radio_button) {
            if (!grouped)
                all.push_back(group());
            grouped = true;
        } else if (QWidget* w = widget_of(*c)) {
            all.push_back(QAccessible::queryAccessibleInterface(w));
        }
    }
    return all;
}

// A control in the tree: its role, name and states from the table, and
// its one action the control's click, as the player's.
class Control : public QAccessibleWidget {
public:
    Control(QWidget* w, const Told& t) : QAccessibleWidget(w, qt_role(t.node->role())), told_(t) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return qstr(told_.node->name());
        if (t == QAccessible::Description)
            return qstr(told_.node->description());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        // Qt's own state is the base; the flags below are overwritten, so that the node has the
        // last word on them.
        QAccessible::State s = QAccessibleWidget::state();
        const access::States now = told_.node->states();
        s.disabled = !now.enabled;
        s.invisible = !now.shown;
        s.focusable = now.focusable;
        if (told_.node->role() == Role::radio_button) {
            s.checkable = true;
            s.checked = now.checked;
        }
        return s;
    }
    QAccessibleInterface* parent() const override
    {
        // The way up must match the way down: Frame lists the group, not the option buttons, so a
        // button names the group as its parent. Where the parent is no Frame, Qt's answer stands.
        if (told_.node->role() == Role::radio_button)
            if (auto* frame = dynamic_cast<Frame*>(QAccessibleWidget::parent()))
                return frame->group();
        return QAccessibleWidget::parent();
    }
    QStringList actionNames() const override
    {
        switch (told_.node->role()) {
        case Role::push_button: return {pressAction()};
        case Role::radio_button: return {pressAction(), toggleAction()};
        case Role::image: return {QStringLiteral("click")};
        default: return {};
        }
    }
    // After the tool's call has returned: a click may open a box, which
    // waits for the player.
    void doAction(const QString& action) override
    {
        if (!actionNames().contains(action) || !told_.node->states().shown)
            return;
        // The widget is the call's context, so Qt drops the click if the widget is destroyed
        // before it runs. The input is captured rather than `this`, since the interface may be
        // deleted meanwhile.
        QMetaObject::invokeMethod(widget(), [input = told_.input] { input->clicked(); }, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    Told told_;
};

// Out of the tree: no role, no text, so that no change of its text
// reaches a tool.
class Unread : public QAccessibleWidget {
public:
    explicit Unread(QWidget* w) : QAccessibleWidget(w, QAccessible::NoRole) {}
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = true;
        return s;
    }
    QStringList actionNames() const override { return {}; }
};

// Qt calls this for an object whose interface it does not hold yet, and owns what is returned.
// Null leaves the object to Qt's other factories, as for widgets never told.
QAccessibleInterface* interface_for(const QString&, QObject* object)
{
    if (auto f = frames().find(object); f != frames().end())
        return new Frame(static_cast<QWidget*>(object), *f->second);
    const auto t = told().find(object);
    if (t == told().end())
        return nullptr;
    switch (t->second.node->role()) {
    // Qt's own line edit, which tells the text, its selection and that it
    // is read-only; named by the table as it is told.
    case Role::text: return nullptr;
    case Role::none: return new Unread(t->second.widget);
    default: return new Control(t->second.widget, t->second);
    }
}

}  // namespace

void install_accessibility()
{
    // A static is initialised once, so further calls do not install the factory again.
    static const bool installed = (QAccessible::installFactory(interface_for), true);
    (void)installed;
}

void tell(QWidget& widget, const Making& m)
{
    told()[&widget] = {&widget, &m.access, &m.input};
    // By this signal only the QObject part is left, so the address serves as a key and nothing
    // more. Without the erase, a new widget at the same address would be taken for the old one.
    QObject::connect(&widget, &QObject::destroyed, [object = &widget] { told().erase(object); });
    // Qt's line edit does not ask the node, so its name is copied here, once.
    if (m.access.role() == Role::text)
        widget.setAccessibleName(qstr(m.access.name()));
    // Last, because the query inside may call interface_for at once, which must find the entry.
    forget_interface(widget);
}

void told_again(QWidget& widget, QAccessible::Event change)
{
    QAccessibleEvent event(&widget, change);
    QAccessible::updateAccessibility(&event);
}

// The design is kept by address and must outlast the window. The table is filled before the old
// interface is dropped, as in tell.
void tell_frame(QWidget& window, const design::Design& d)
{
    frames()[&window] = &d;
    QObject::connect(&window, &QObject::destroyed, [object = &window] { frames().erase(object); });
    forget_interface(window);
}

}  // namespace forms::qt
