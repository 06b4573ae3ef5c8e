/*
 * Carries the program's calls over to the page's script. The functions in the namespace hand their
 * arguments to the JavaScript bridges above them: strings go as pointers that the bridge reads
 * into script strings, truths as 0 or 1. Elements are addressed by number, so make() has to come
 * before the calls that look one up in Page.elements. A box takes several calls: ask() fills
 * Page.asked, first the texts, then one button at a time.
 */
#include "page.h"

#include <emscripten.h>

// The bridges into page.js.
EM_JS(void, js_make,
      (int id, int kind, const char* name, int left, int top, int width, int height, const char* css, int flags,
       const char* art, int caption, int focus_x, int focus_y, int focus_width, int focus_height,
       const std::uint8_t* focus_rgba, const char* role, const char* label, int most),
      {
          Page.make(id, kind, UTF8ToString(name), left, top, width, height, UTF8ToString(css), flags,
                    art ? UTF8ToString(art) : "", caption, [ focus_x, focus_y, focus_width, focus_height, focus_rgba ],
                    UTF8ToString(role), UTF8ToString(label), most);
      });
EM_JS(void, js_text, (int id, const char* text), { Page.text(id, UTF8ToString(text)); });
EM_JS(void, js_shown, (int id, int on), { Page.shown(id, !!on); });
EM_JS(void, js_enabled, (int id, int on), { Page.enabled(id, !!on); });
EM_JS(void, js_checked, (int id, int on), { Page.checked(id, !!on); });
EM_JS(void, js_described, (int id, const char* text), { Page.described(id, UTF8ToString(text)); });
EM_JS(int, js_focused, (int id), { return document.activeElement === Page.elements[id]; });
EM_JS(void, js_focus, (int id), { Page.elements[id].focus(); });
EM_JS(void, js_select, (int id), { Page.elements[id].select(); });
EM_JS(void, js_picture, (int id, const std::uint8_t* rgba, int width, int height), {
    Page.picture(id, rgba, width, height);
});
EM_JS(void, js_frame, (const char* caption, int crosshair, const char* name), {
    Page.frame(UTF8ToString(caption), !!crosshair, UTF8ToString(name));
});
EM_JS(void, js_show, (), { Page.show(); });
// A pointer counts bytes while HEAP32 counts 4-byte integers, hence the shift: address 4096 is
// index 1024. Array.from copies the numbers, so the page's list does not change when the program's
// memory is reused.
EM_JS(void, js_read_in, (const int* ids, int n), { Page.readIn(Array.from(HEAP32.subarray(ids >> 2, (ids >> 2) + n))); });
// Replaces an earlier request whole, with no buttons yet, so it must run before the first
// js_ask_button.
EM_JS(void, js_ask, (const char* title, const char* prompt, int fault, int enter, int escape), {
    Page.asked = { title: UTF8ToString(title), prompt: UTF8ToString(prompt), fault: !!fault, enter: enter, escape: escape, buttons: [] };
});
// A key of 0 becomes an empty string; 89 becomes "Y".
EM_JS(void, js_ask_button, (const char* caption, int key, int answer), {
    Page.asked.buttons.push({ caption: UTF8ToString(caption), key: key ? String.fromCharCode(key) : "", answer: answer });
});
EM_JS(double, js_now, (), { return Page.now(); });
EM_JS(void, js_wake, (int id, double delay), { Page.wake(id, delay); });

namespace forms::web::page {

// Four truths are packed into one number, bits 0 to 3: editable and focusable give 1 + 2 = 3,
// unread adds 4 and grouped 8.
void make(int id, Element kind, const std::string& name, int left, int top, int width, int height, const Dress& made)
{
    // The flags as page.js reads them.
    const int flags = made.editable | made.focusable << 1 | made.unread << 2 | made.grouped << 3;
    // A null art crosses as null and becomes an empty string there. The focus pixels go as a bare
    // address, good only while `made` lives unchanged.
    js_make(id, int(kind), name.c_str(), left, top, width, height, made.css.c_str(), flags, made.art, made.caption,
            made.focus.x, made.focus.y, made.focus.width, made.focus.height, made.focus_rgba.data(),
            made.role.c_str(), made.label.c_str(), made.most);
}
void text(int id, const std::string& text) { js_text(id, text.c_str()); }
void shown(int id, bool on) { js_shown(id, on); }
void enabled(int id, bool on) { js_enabled(id, on); }
void checked(int id, bool on) { js_checked(id, on); }
void described(int id, const std::string& text) { js_described(id, text.c_str()); }
bool focused(int id) { return js_focused(id); }
void focus(int id) { js_focus(id); }
void select(int id) { js_select(id); }
void picture(int id, const std::uint8_t* rgba, int width, int height) { js_picture(id, rgba, width, height); }
void frame(const std::string& caption, bool crosshair, const std::string& name)
{
    js_frame(caption.c_str(), crosshair, name.c_str());
}
void show() { js_show(); }
void read_in(const std::vector<int>& ids) { js_read_in(ids.data(), int(ids.size())); }
void ask(const BoxRequest& box)
{
    js_ask(box.title.c_str(), box.prompt.c_str(), box.fault, box.enter, box.escape);
    for (const BoxButton& b : box_buttons(box.buttons))
        js_ask_button(b.caption, b.key, b.answer);
}
double now() { return js_now(); }
void wake(int id, double delay) { js_wake(id, delay); }

}  // namespace forms::web::page
