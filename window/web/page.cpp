/*
 * Hands each call on to the page's Page object. Text crosses as a pointer to UTF-8, which
 * UTF8ToString copies into a script string during the call, so the caller's string need not
 * outlive it. Truth values cross as integers, and !! makes them booleans again.
 */
#include "page.h"

#include <emscripten.h>

// The bridges into page.js.
EM_JS(void, js_make,
      (int id, int kind, const char* name, int left, int top, int width, int height, int tab, const char* css,
       const char* text, int flags, const char* art, int caption),
      {
          Page.make(id, kind, UTF8ToString(name), left, top, width, height, tab, UTF8ToString(css),
                    UTF8ToString(text), flags, art ? UTF8ToString(art) : "", caption);
      });
EM_JS(void, js_text, (int id, const char* text), { Page.text(id, UTF8ToString(text)); });
EM_JS(void, js_shown, (int id, int on), { Page.shown(id, !!on); });
EM_JS(void, js_enabled, (int id, int on), { Page.enabled(id, !!on); });
EM_JS(void, js_checked, (int id, int on), { Page.checked(id, !!on); });
// The pixels cross as an address in the program's memory, not as a copy; the address is null, with
// a size of 0 by 0, when a box has lost its picture.
EM_JS(void, js_picture, (int id, const std::uint8_t* rgba, int width, int height), {
    Page.picture(id, rgba, width, height);
});
EM_JS(void, js_frame, (const char* caption, int crosshair), { Page.frame(UTF8ToString(caption), !!crosshair); });
EM_JS(void, js_show, (), { Page.show(); });
EM_JS(double, js_now, (), { return Page.now(); });
EM_JS(void, js_wake, (int id, double delay), { Page.wake(id, delay); });

namespace forms::web::page {

// The four truth values are packed into bits 0 to 3: an enabled, shown text box the player may
// type into gives 1 + 2 + 8 = 11.
void make(int id, Element kind, const std::string& name, int left, int top, int width, int height, int tab,
          const Made& made)
{
    // The flags as page.js reads them.
    const int flags = made.enabled | made.shown << 1 | made.checked << 2 | made.editable << 3;
    // The art name may be null, which the bridge turns into an empty string.
    js_make(id, int(kind), name.c_str(), left, top, width, height, tab, made.css.c_str(), made.text.c_str(), flags,
            made.art, made.caption);
}
void text(int id, const std::string& text) { js_text(id, text.c_str()); }
void shown(int id, bool on) { js_shown(id, on); }
void enabled(int id, bool on) { js_enabled(id, on); }
void checked(int id, bool on) { js_checked(id, on); }
void picture(int id, const std::uint8_t* rgba, int width, int height) { js_picture(id, rgba, width, height); }
void frame(const std::string& caption, bool crosshair) { js_frame(caption.c_str(), crosshair); }
void show() { js_show(); }
double now() { return js_now(); }
void wake(int id, double delay) { js_wake(id, delay); }

}  // namespace forms::web::page
