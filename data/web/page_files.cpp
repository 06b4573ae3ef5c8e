// Writes the page's files that hold what the game's tables say, so that
// the page copies none of them: the style's colours from the classic
// scheme, the window's client size and the start-up picture's place from
// the design, ahead of the page's style; the page's title, caption,
// picture names and the built-in art's names and renditions into it; the
// game's name and summary as the desktop's files have them
// (data/app.cmake), in the page and in the app's manifest, whose colours
// are the title bar's and the desktop's.  Run by node as the site is
// built:
//   page_files FROM TO NAME SUMMARY PHRASE
// FROM/index.html, with FROM/page.css and FROM/layout.js in it, and
// manifest.webmanifest made into TO/; PHRASE is the summary as within a
// sentence.
#include "art_list.h"
#include "classic_scheme.h"
#include "design.h"

#include <emscripten.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

using namespace forms;

std::string read(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write(const std::string& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary);
    if (!(out << text) || !out.flush())
        throw std::runtime_error("cannot write " + file);
}

std::string escaped(const std::string& text)
{
    std::string s;
    for (char c : text)
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '"': s += "&quot;"; break;
        default: s += c;
        }
    return s;
}

std::string json_escaped(const std::string& text)
{
    std::string s;
    for (char c : text) {
        if (c == '"' || c == '\\')
            s += '\\';
        s += c;
    }
    return s;
}

std::string colour(design::Colour c)
{
    char rgb[8];
    std::snprintf(rgb, sizeof rgb, "#%06x", unsigned(classic::rgb(c)));
    return rgb;
}

// The page's policy names its own style and script by the digest of
// their text, as "sha256-" and the digest in base64: node's.
EM_JS(void, js_sha256, (const char* text, int size, char* digest, int room), {
    const sum = require('crypto').createHash('sha256').update(HEAPU8.subarray(text, text + size)).digest('base64');
    stringToUTF8('sha256-' + sum, digest, room);
});

std::string digest(const std::string& text)
{
    char s[64];
    js_sha256(text.data(), int(text.size()), s, sizeof s);
    return s;
}

// Every "@NAME@" of `page` in its place; throws where one is not there,
// so that the page cannot lose one unseen.
void put(std::string& page, const std::string& name, const std::string& value)
{
    const std::string mark = "@" + name + "@";
    if (page.find(mark) == std::string::npos)
        throw std::runtime_error("the page has no " + mark);
    for (auto at = page.find(mark); at != std::string::npos; at = page.find(mark, at + value.size()))
        page.replace(at, mark.size(), value);
}

std::string style(const design::Design& d)
{
    std::string s = ":root {\n";
    for (const classic::Named& n : classic::scheme())
        s += std::string("  --") + n.name + ": " + colour(n.colour) + ";\n";
    // In design pixels, which the page's style sizes.
    const auto put = [&s](const char* name, int twips) { s += std::string("  --") + name + ": " + std::to_string(design::pixels(twips)) + ";\n"; };
    put("client-width", d.frame.client_width);
    put("client-height", d.frame.client_height);
    // Where the start-up picture shows, which the page shows there as it loads.
    for (const design::Control& c : d.controls)
        if (c.picture == design::Art::startup) {
            put("startup-left", c.left);
            put("startup-top", c.top);
            put("startup-width", c.width);
            put("startup-height", c.height);
        }
    return s + "}\n";
}

// `text` as the whole of the page's element `tag`, and its digest as
// NAME_DIGEST, where the page's policy names it; put in after the page's
// words, so that their marks are not looked for inside it.
void inline_element(std::string& html, const std::string& name, const std::string& tag, const std::string& text)
{
    if (text.find("</" + tag) != std::string::npos)
        throw std::runtime_error(name + " would end its <" + tag + "> early");
    put(html, name + "_DIGEST", digest(text));
    put(html, name, text);
}

// `summary` as within a sentence; the page's style and its script that
// sizes the window are in it, so that its first frame waits on no other
// file.
std::string page(const design::Design& d, std::string html, const std::string& name, const std::string& summary,
                 const std::string& style, const std::string& layout)
{
    put(html, "NAME", escaped(name));
    put(html, "SUMMARY", escaped(summary));
    const std::string caption = d.frame.caption;
    const auto first = caption.find_first_not_of(' ');
    put(html, "TITLE", escaped(first == std::string::npos ? caption : caption.substr(first)));
    put(html, "CAPTION", escaped(caption));
    std::string pictures;
    for (const char* p : d.pictures)
        pictures += (pictures.empty() ? "" : " ") + escaped(p);
    put(html, "PICTURES", pictures);
    // The built-in art the page fetches, by its files' names.
    std::string art;
#define NAMED(name) art += (art.empty() ? "" : " ") + std::string(#name);
    ART_CARRIED(NAMED)
    ART_PAGE(NAMED)
#undef NAMED
    put(html, "ART", art);
    put(html, "RENDITIONS", std::to_string(art_list::renditions));
    put(html, "THEME", colour(classic::active_title));
    inline_element(html, "LAYOUT", "script", layout);
    inline_element(html, "STYLE", "style", style);
    return html;
}

std::string manifest(std::string json, const std::string& name, const std::string& summary)
{
    put(json, "NAME", json_escaped(name));
    put(json, "SUMMARY", json_escaped(summary));
    put(json, "THEME", colour(classic::active_title));
    put(json, "DESKTOP", colour(design::desktop));
    return json;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::cerr << "usage: page_files FROM TO NAME SUMMARY PHRASE\n";
        return 2;
    }
    const std::string from = argv[1], to = argv[2];
    try {
        const design::Design& d = design::form1();
        write(to + "/index.html", page(d, read(from + "/index.html"), argv[3], argv[5], style(d) + read(from + "/page.css"),
                                       read(from + "/layout.js")));
        write(to + "/manifest.webmanifest", manifest(read(from + "/manifest.webmanifest"), argv[3], argv[4]));
    } catch (const std::exception& e) {
        std::cerr << "page_files: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
