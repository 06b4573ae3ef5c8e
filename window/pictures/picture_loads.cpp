/*
 * Opens a picture's file, decodes it and hands the raster to make_; a step that fails leaves its
 * reason in `why`, which load puts into the player's sentence.
 */
#include "picture_loads.h"

#include "picture_file.h"

#include <memory>

namespace forms {

Picture PictureLoads::load(const std::string& file, std::string& error)
{
    std::string why;
    Picture picture;
    if (const auto opened = open_picture_file(file, why))
        picture = read_anew(file, *opened, why);
    if (!picture)
        error = cannot_load(file, why);
    return picture;
}

Picture PictureLoads::read_anew(const std::string& file, PictureBytes& opened, std::string& why)
{
    Raster raster;
    // A file over this size is decoded straight from the open file and is not remembered.
    if (opened.size() > whole_file_bytes) {
        if (why = decode_bmp(opened, raster, corner_); !why.empty())
            return nullptr;
        return make_(file, std::move(raster));
    }
    std::vector<unsigned char> bytes(opened.size());
    if (why = opened.read(0, bytes); !why.empty())
        return nullptr;
    // Empty on a name's first load. A failed decode returns before it is assigned, so the last
    // good picture stays.
    Last& last = last_[file];
    if (last.picture && last.bytes == bytes)
        return last.picture;
    if (why = decode_bmp(bytes, raster, corner_); !why.empty())
        return nullptr;
    last = {std::move(bytes), make_(file, std::move(raster))};
    return last.picture;
}

bool load_bmp(const std::string& file, Raster& raster, std::string& error, CornerLimit corner)
{
    // The raster leaves through the reference; the picture made here only marks success.
    PictureLoads once(corner, [&raster](std::string name, Raster decoded) {
        raster = std::move(decoded);
        return std::make_shared<const LoadedPicture>(std::move(name));
    });
    return once.load(file, error) != nullptr;
}

}  // namespace forms
