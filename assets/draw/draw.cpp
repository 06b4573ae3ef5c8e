// Draws the game's pictures into the folder given, as the files the game loads;
// the built-in art again at twice the size for dense screens (name@2x); and
// the globe for the desktop's menus, at the sizes menus ask for, into icons/;
// the Windows program file's icon; and the web page's icons into web/.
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
                    write(dir / "heart.ico", ico_file({heart_icon(32), heart_icon(16)})) &&
                    write(dir / "startup@2x.bmp", bmp_file(startup_picture(2))) &&
                    write(dir / "globe@2x.ico", ico_file({globe_icon(64), globe_icon(32)})) &&
                    write(dir / "heart@2x.ico", ico_file({heart_icon(64), heart_icon(32)})) &&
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
    return 0;
}
