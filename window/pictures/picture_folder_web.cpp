// Where the page's pictures are looked for, as the player names it: the
// page's own part of the pictures' files, whose reading is POSIX's; the
// page's address is asked of the browser.
#include "picture_file.h"

#include <emscripten.h>

#include <cstdlib>
#include <filesystem>

EM_JS(char*, js_site, (), {
    var folder = document.baseURI.replace(/[?#].*$/, "").replace(/[^/]*$/, "");
    var bytes = lengthBytesUTF8(folder) + 1, at = _malloc(bytes);
    stringToUTF8(folder, at, bytes);
    return at;
});

namespace forms {
namespace {

// The folder of the site the page came from, as the player knows it.
std::string site()
{
    char* folder = js_site();
    std::string s(folder);
    std::free(folder);
    return s;
}

}  // namespace

// The page's working folder, /site (page.js), holds what the site's folder
// held as it started: the player knows it, and any folder in it, by the
// site's address.  Any other folder of the page goes by its own path.
std::string picture_folder(const std::string& file)
{
    namespace fs = std::filesystem;
    std::error_code failed;
    const fs::path folder = (fs::current_path(failed) / file).parent_path().lexically_normal();
    const fs::path inside = folder.lexically_relative("/site");
    if (inside.empty() || *inside.begin() == "..")
        return folder.string();
    return site() + (inside == "." ? "" : inside.generic_string() + "/");
}

}  // namespace forms
