// Every file of the fuzzing corpus comes out alike on every backend: what
// each shows, pixel by pixel, or why it refuses it, is written down once
// beside the corpus, and each backend, whatever its system and its word
// size, must match it.  A file that comes out otherwise is named, with the
// first pixel that differs.
#include "bmp_maker.h"
#include "picture_folder.h"

#include "picture_loads.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace conformance {

namespace {

// A file as the listing has it: why it is refused, or else the picture.
struct Listed {
    std::string refused;
    Painted shown;
};

// "NAME refused: WHY", or "NAME WxH" and then its rows, top first, each
// pixel as 0xAARRGGBB in hexadecimal.
std::map<std::string, Listed> read_listing(std::istream& in)
{
    std::map<std::string, Listed> listing;
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t space = line.find(' ');
        Listed& file = listing[line.substr(0, space)];
        const std::string rest = line.substr(space + 1);
        if (rest.starts_with("refused: ")) {
            file.refused = rest.substr(9);
            continue;
        }
        char x;
        std::istringstream(rest) >> file.shown.width >> x >> file.shown.height;
        for (int row = 0; row < file.shown.height && std::getline(in, line); ++row) {
            std::istringstream pixels(line);
            std::uint32_t p;
            while (pixels >> std::hex >> p)
                file.shown.pixels.push_back(p);
        }
    }
    return listing;
}

std::string hex(std::uint32_t pixel)
{
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", unsigned(pixel));
    return digits;
}

std::string outcome(const Listed& file)
{
    return file.refused.empty() ? "shown" : "refused: " + file.refused;
}

// How `here` differs from `listed`: the first thing that differs, or "".
std::string difference(const Listed& here, const Listed& listed)
{
    if (here.refused != listed.refused)
        return outcome(here) + ", listed " + outcome(listed);
    const Painted &a = here.shown, &b = listed.shown;
    if (a.width != b.width || a.height != b.height)
        return std::to_string(a.width) + " x " + std::to_string(a.height) + ", listed " + std::to_string(b.width) +
               " x " + std::to_string(b.height);
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        if (i >= b.pixels.size() || a.pixels[i] != b.pixels[i])
            return "the pixel at " + std::to_string(i % std::size_t(a.width)) + ", " +
                   std::to_string(i / std::size_t(a.width)) + " from the top left is " + hex(a.pixels[i]) +
                   ", listed " + (i < b.pixels.size() ? hex(b.pixels[i]) : "nothing");
    return {};
}

}  // namespace

TEST_F(PictureFolder, CorpusComesOutAsListed)
{
    const fs::path corpus = CORPUS_DIR;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(corpus / "corpus"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    ASSERT_FALSE(names.empty());
    std::ifstream in(corpus / "corpus.shown");
    std::map<std::string, Listed> listing = read_listing(in);

    for (const std::string& name : names) {
        std::ifstream file(corpus / "corpus" / name, std::ios::binary);
        write_file("wuzzet.bmp", Bytes{std::istreambuf_iterator<char>(file), {}});
        Listed here;
        forms::Raster raster;
        std::string error;
        if (forms::load_bmp("wuzzet.bmp", raster, error))
            here.shown = driver->painted(*rt.load_picture("wuzzet.bmp"));
        else
            here.refused = error.substr(error.rfind(": ") + 2);
        const auto listed = listing.find(name);
        if (listed == listing.end()) {
            ADD_FAILURE() << name << " is not in corpus.shown";
            continue;
        }
        if (const std::string d = difference(here, listed->second); !d.empty())
            ADD_FAILURE() << name << ": " << d;
        listing.erase(listed);
    }
    for (const auto& [name, _] : listing)
        ADD_FAILURE() << name << " is in corpus.shown, not in the corpus";
}

}  // namespace conformance
