#include "page.h"

#include <emscripten.h>

// The bridges into page.js.
EM_JS(void, js_make,
      (int id, int kind, const char* name, int left, int top, int width, int height, const char* css, int flags,
       const char* art, int caption),
      {
          Page.make(id, kind, UTF8ToString(name), left, top, width, height, UTF8ToString(css), flags,
                    art ? UTF8ToString(art) : "", caption);
      });
EM_JS(void, js_text, (int id, const char* text), { Page.text(id, UTF8ToString(text)); });
EM_JS(void, js_shown, (int id, int on), { Page.shown(id, !!on); });
EM_JS(void, js_enabled, (int id, int on), { Page.enabled(id, !!on); });
EM_JS(void, js_checked, (int id, int on), { Page.checked(id, !!on); });
EM_JS(int, js_focused, (int id), { return document.activeElement === Page.elements[id]; });
EM_JS(void, js_focus, (int id), { Page.elements[id].focus(); });
EM_JS(void, js_select, (int id), { Page.elements[id].select(); });
EM_JS(void, js_picture, (int id, const std::uint8_t* rgba, int width, int height), {
    Page.picture(id, rgba, width, height);
});
EM_JS(void, js_frame, (const char* caption, int crosshair), { Page.frame(UTF8ToString(caption), !!crosshair); });
EM_JS(void, js_show, (), { Page.show(); });
EM_JS(void, js_ask, (const char* title, const char* prompt, int fault, int enter, int escape), {
    Page.asked = { title: UTF8ToString(title), prompt: UTF8ToString(prompt), fault: !!fault, enter: enter, escape: escape, buttons: [] };
});
EM_JS(void, js_ask_button, (const char* caption, int key, int answer), {
    Page.asked.buttons.push({ caption: UTF8ToString(caption), key: key ? String.fromCharCode(key) : '', answer: answer });
});
EM_JS(double, js_now, (), { return Page.now(); });
EM_JS(void, js_wake, (int id, double delay), { Page.wake(id, delay); });

namespace forms::web::page {

void make(int id, Element kind, const std::string& name, int left, int top, int width, int height, const Made& made)
{
    // The flags as page.js reads them.
    const int flags = made.editable | made.focusable << 1 | made.space_clicks << 2 | made.enter_clicks << 3;
    js_make(id, int(kind), name.c_str(), left, top, width, height, made.css.c_str(), flags, made.art, made.caption);
}
void text(int id, const std::string& text) { js_text(id, text.c_str()); }
void shown(int id, bool on) { js_shown(id, on); }
void enabled(int id, bool on) { js_enabled(id, on); }
void checked(int id, bool on) { js_checked(id, on); }
bool focused(int id) { return js_focused(id); }
void focus(int id) { js_focus(id); }
void select(int id) { js_select(id); }
void picture(int id, const std::uint8_t* rgba, int width, int height) { js_picture(id, rgba, width, height); }
void frame(const std::string& caption, bool crosshair) { js_frame(caption.c_str(), crosshair); }
void show() { js_show(); }
void ask(const BoxRequest& box)
{
    js_ask(box.title.c_str(), box.prompt.c_str(), box.fault, box.enter, box.escape);
    for (const BoxButton& b : box_buttons(box.buttons))
        js_ask_button(b.caption, b.key, b.answer);
}
double now() { return js_now(); }
void wake(int id, double delay) { js_wake(id, delay); }

}  // namespace forms::web::page
