// Every file of the fuzzing corpus comes out alike on every backend: what
// each shows, or why it refuses it, is written down once beside the corpus,
// and each backend, whatever its system and its word size, must match it.
#include "bmp_maker.h"
#include "picture_folder.h"

#include "picture_loads.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace conformance {

namespace {

// The pixels in a few digits: FNV-1a.
std::uint32_t digest(const std::vector<std::uint32_t>& pixels)
{
    std::uint32_t h = 2166136261u;
    for (std::uint32_t p : pixels)
        for (int i = 0; i < 4; ++i)
            h = (h ^ (p >> (8 * i) & 0xFF)) * 16777619u;
    return h;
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

    std::ostringstream shown_here;
    for (const std::string& name : names) {
        std::ifstream file(corpus / "corpus" / name, std::ios::binary);
        write_file("wuzzet.bmp", Bytes{std::istreambuf_iterator<char>(file), {}});
        forms::Raster raster;
        std::string error;
        shown_here << name << ' ';
        if (!forms::load_bmp("wuzzet.bmp", raster, error)) {
            shown_here << "refused: " << error.substr(error.rfind(": ") + 2) << '\n';
            continue;
        }
        const Painted s = driver->painted(*rt.load_picture("wuzzet.bmp"));
        char line[32];
        std::snprintf(line, sizeof line, "%dx%d %08x", s.width, s.height, unsigned(digest(s.pixels)));
        shown_here << line << '\n';
    }
    std::ifstream in(corpus / "corpus.shown");
    std::ostringstream listed;
    listed << in.rdbuf();
    EXPECT_EQ(shown_here.str(), listed.str());
}

}  // namespace conformance
