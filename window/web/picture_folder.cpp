// Where the page's pictures are looked for, as the player names it: the
// page's part of the pictures' files, whose reading is POSIX's.  In the
// backend's folder for the page's address, which only the page knows.
#include "page.h"
#include "picture_file.h"

#include <filesystem>

namespace forms {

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
    return web::page::site() + (inside == "." ? "" : inside.generic_string() + "/");
}

}  // namespace forms
