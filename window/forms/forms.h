// The forms layer: everything the game asks of its window toolkit.
//
// The game owns its controls as plain objects of the kinds below; their
// properties are the truth and a get always returns the last set.  The
// layer's middle (base_runtime.h, window.h) builds the window from the
// design table (design.h), attaches a Watcher to each control that hands its
// properties to the backend (backend.h), and makes the player's input into
// the controls' events; with the backend it supplies the run-time
// services: message boxes, picture loading, chance, program end and the
// run-time error.  This header includes no toolkit and is the only one of
// the layer that the game includes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

using Handler = std::function<void()>;

enum class Kind { command_button, option_button, text_box, picture_box, label, image, line, timer };
enum class Property { caption, enabled, visible, value, text, interval, picture };

// The window's side of one control: told of every property set, at once.
class Watcher {
public:
    virtual ~Watcher() = default;
    virtual void changed(Property) = 0;
};

// A loaded picture, as the run time's load_picture() gives it (decoded.h).
// The file name is kept so that the pictures a cell has shown can be told
// apart.
class LoadedPicture {
public:
    explicit LoadedPicture(std::string file) : file(std::move(file)) {}
    virtual ~LoadedPicture() = default;
    const std::string file;
};
using Picture = std::shared_ptr<const LoadedPicture>;

class Form;

class Control {
public:
    // Registers the control with its form; `index` tells the members of a
    // control array apart and is -1 for a lone control.
    Control(Form& owner, std::string name, int index = -1);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    virtual Kind kind() const = 0;
    Form& form() const { return form_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }

    bool enabled() const { return enabled_; }
    void set_enabled(bool on) { set(enabled_, on, Property::enabled); }
    bool visible() const { return visible_; }
    void set_visible(bool on) { set(visible_, on, Property::visible); }

    // For the window: the peer that shows this control (null for none).
    void attach(Watcher* peer) { peer_ = peer; }

protected:
    template <class T>
    void set(T& field, const T& value, Property p)
    {
        field = value;
        if (peer_)
            peer_->changed(p);
    }

private:
    Form& form_;
    std::string name_;
    int index_;
    bool enabled_ = true;
    bool visible_ = true;
    Watcher* peer_ = nullptr;
};

// Controls the player can click.  The window calls click() and dblclick()
// as the player's presses make them (clicks.h): on picture boxes, labels
// and option buttons the second press of a double-click is a double-click
// and no click; a command button takes it as a second click.
class Clickable : public Control {
public:
    using Control::Control;
    Handler on_click;
    Handler on_dblclick;
    void click() { if (on_click) on_click(); }
    void dblclick() { if (on_dblclick) on_dblclick(); }
};

class CommandButton : public Clickable {
public:
    using Clickable::Clickable;
    Kind kind() const override { return Kind::command_button; }
    const std::string& caption() const { return caption_; }
    void set_caption(const std::string& s) { set(caption_, s, Property::caption); }

private:
    std::string caption_;
};

// All option buttons of a form are one group: a button set true clears the
// others, so at most one is true.
class OptionButton : public Clickable {
public:
    using Clickable::Clickable;
    Kind kind() const override { return Kind::option_button; }
    const std::string& caption() const { return caption_; }
    void set_caption(const std::string& s) { set(caption_, s, Property::caption); }
    bool value() const { return value_; }
    void set_value(bool on);

private:
    std::string caption_;
    bool value_ = false;
};

class TextBox : public Control {
public:
    using Control::Control;
    Kind kind() const override { return Kind::text_box; }
    Handler on_change;
    const std::string& text() const { return text_; }
    // A different text runs on_change, nested, before this returns; the
    // same text runs nothing.
    void set_text(const std::string& s);

private:
    std::string text_;
};

// Shows its picture at the picture's own size from the top-left corner,
// clipped at the box's edges.
class PictureBox : public Clickable {
public:
    using Clickable::Clickable;
    Kind kind() const override { return Kind::picture_box; }
    const Picture& picture() const { return picture_; }
    void set_picture(Picture p) { set(picture_, p, Property::picture); }

private:
    Picture picture_;
};

class Label : public Clickable {
public:
    using Clickable::Clickable;
    Kind kind() const override { return Kind::label; }
    const std::string& caption() const { return caption_; }
    void set_caption(const std::string& s) { set(caption_, s, Property::caption); }

private:
    std::string caption_;
};

// Stretches the picture that the design gives it; the game never changes it.
class ImageBox : public Control {
public:
    using Control::Control;
    Kind kind() const override { return Kind::image; }
};

class Line : public Control {
public:
    using Control::Control;
    Kind kind() const override { return Kind::line; }
};

// While enabled, the run time calls tick() every interval() milliseconds
// (timer_rule.h); a new interval applies from then on.
class Timer : public Control {
public:
    using Control::Control;
    Kind kind() const override { return Kind::timer; }
    Handler on_timer;
    int interval() const { return interval_; }
    void set_interval(int ms) { set(interval_, ms, Property::interval); }
    void tick() { if (on_timer) on_timer(); }

private:
    int interval_ = 0;
};

class Form {
public:
    Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    Handler on_load;
    const std::vector<Control*>& controls() const { return controls_; }
    Control* find(const std::string& name, int index = -1) const;

    // For the window: expires when the form goes, so that a window that
    // outlives its form leaves the form's controls alone.
    std::weak_ptr<const void> alive() const { return alive_; }

private:
    friend class Control;
    std::vector<Control*> controls_;
    std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

enum class Buttons { ok = 0, yes_no = 4 };
constexpr int answer_ok = 1;
constexpr int answer_yes = 6;
constexpr int answer_no = 7;

class Runtime {
public:
    virtual ~Runtime() = default;

    // Builds the window from the design, raises the form's load, shows the
    // window and runs the event loop; returns the program's exit status.
    virtual int run(Form& form) = 0;

    // A modal box titled with the application's title: answer_ok, or
    // answer_yes / answer_no.
    virtual int msgbox(const std::string& prompt, Buttons buttons = Buttons::ok) = 0;

    // Reads `file` anew from the working directory.  A file that is missing
    // or no picture is a run-time error: this does not return.
    virtual Picture load_picture(const std::string& file) = 0;

    // Reseeds the generator from the time of day; rnd() draws 0 <= r < 1.
    virtual void randomize() = 0;
    virtual float rnd() = 0;

    // Ends the program at once, exit status 0: no further event runs.
    [[noreturn]] virtual void end() = 0;

    // Reports a fault to the player and ends the program with a non-zero
    // status.
    [[noreturn]] virtual void error(const std::string& message) = 0;

    // Decimal text to a number; a text that is not a number is an error().
    double number(const std::string& text);
    // A number as plain decimal digits: "1000000", never "1e+06".
    static std::string text(double value);
};

}  // namespace forms
