// Draws the game's pictures into the folder given, as the files the game loads;
// the start-up picture as the bench's bare page shows it and the globe as
// the page's icon; the globe for the desktop's menus, at the sizes menus
// ask for, into icons/; the Windows program file's icon; the web page's
// icons into web/; and the built-in art, the start-up picture, the heart
// and the title bar's globe, compressed at each scale a screen may need,
// from 1 to 4 times the size, into art/ (name@Nx.png).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "bmp_file.h"
#include "ico_file.h"
#include "png_file.h"
#include "pictures.h"
#include "program_icon.h"
#include "web_icons.h"

namespace {

// A phone's screen shows a picture pixel as up to eight of its own; a
// scale beyond four is drawn from the fourth, a pixel of it at most two
// (window/art/art.h's renditions).
constexpr int art_scales = 4;

bool write(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::cerr << "draw_art: cannot write " << path << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: draw_art <folder>\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const bool ok = write(dir / "startup.bmp", bmp_file(startup_picture())) &&
                    write(dir / "nowuzzet.bmp", bmp_file(empty_cell())) &&
                    write(dir / "wuzzet.bmp", bmp_file(wuzzet_cell())) &&
                    write(dir / "win.bmp", bmp_file(win_cell())) &&
                    write(dir / "globe.ico", ico_file({globe_icon(32), globe_icon(16)})) &&
                    write(dir / "mrwuzzet.ico", program_icon_file());
    if (!ok) {
        return 1;
    }
    std::filesystem::create_directories(dir / "icons");
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        if (!write(dir / "icons" / ("globe-" + std::to_string(size) + ".png"), png_file(globe_icon(size)))) {
            return 1;
        }
    }
    std::filesystem::create_directories(dir / "web");
    for (const auto& [name, icon] : web_icons()) {
        if (!write(dir / "web" / name, png_file(icon))) {
            return 1;
        }
    }
    std::filesystem::create_directories(dir / "art");
    for (int scale = 1; scale <= art_scales; ++scale) {
        const std::string suffix = "@" + std::to_string(scale) + "x.png";
        if (!write(dir / "art" / ("startup" + suffix), png_file(startup_picture(scale))) ||
            !write(dir / "art" / ("heart" + suffix), png_file(heart_icon(32 * scale))) ||
            !write(dir / "art" / ("globe" + suffix), png_file(globe_icon(16 * scale)))) {
            return 1;
        }
    }
    return 0;
}
