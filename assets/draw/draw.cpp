// Draws the game's pictures into the folder given, as the files the game loads;
// the start-up picture as the bench's bare page shows it and the globe as
// the page's icon; the globe for the desktop's menus, at the sizes menus
// ask for, into icons/; the Windows program file's icon; the web page's
// icons into web/; and the built-in art that window/art/art.cmake names,
// the start-up picture, the heart, the title bar's globe and the page's
// option marks, compressed at each scale a screen may need, from 1 to its
// renditions times the size, into art/ (name@Nx.png).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "bmp_file.h"
#include "art_list.h"
#include "ico_file.h"
#include "option_mark.h"
#include "png_file.h"
#include "pictures.h"
#include "program_icon.h"
#include "web_icons.h"

namespace {

// The built-in art at `scale` times its design's size, each by its name.
namespace art {

Canvas startup(int scale) { return startup_picture(scale); }
Canvas heart(int scale) { return heart_icon(32 * scale); }
Canvas globe(int scale) { return globe_icon(16 * scale); }
Canvas option(int scale) { return option_mark(scale, false, true); }
Canvas option_checked(int scale) { return option_mark(scale, true, true); }
Canvas option_disabled(int scale) { return option_mark(scale, false, false); }
Canvas option_disabled_checked(int scale) { return option_mark(scale, true, false); }

struct Drawn {
    const char* name;
    Canvas (*draw)(int scale);
};
#define DRAWN(name) Drawn{#name, name},
constexpr Drawn drawn[] = {ART_CARRIED(DRAWN) ART_PAGE(DRAWN)};
#undef DRAWN

}  // namespace art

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
    for (const auto& [name, draw] : art::drawn) {
        for (int scale = 1; scale <= art_list::renditions; ++scale) {
            if (!write(dir / "art" / (std::string(name) + "@" + std::to_string(scale) + "x.png"), png_file(draw(scale)))) {
                return 1;
            }
        }
    }
    return 0;
}
