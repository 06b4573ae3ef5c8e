#include "picture.h"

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

namespace forms::web {

std::shared_ptr<const Bitmap> read_bitmap(const std::string& file, std::string& error)
{
    Raster raster;
    if (!load_bmp(file, raster, error))
        return nullptr;
    // 0x00RRGGBB to the bytes red, green, blue, opaque: the page's memory
    // is little-endian.
    for (std::uint32_t& p : raster.pixels)
        p = 0xFF000000 | (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);
    return std::make_shared<const Bitmap>(file, raster.width, raster.height, std::move(raster.pixels));
}

}  // namespace forms::web
