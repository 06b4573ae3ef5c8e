// The fuzzing corpus replayed through the picture loaders: the fuzz
// target's checks on each file's bytes, and the Linux program's own load
// of the file, which must agree with them.
#include "bmp.h"
#include "qt/picture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    int disagree = 0;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        forms::Raster raster;
        const bool decoded = forms::decode_bmp(bytes, raster).empty();
        std::string error;
        const auto loaded = forms::qt::read_bitmap(file.string(), error);
        if (bool(loaded) != decoded ||
            (loaded && loaded->image.size() != QSize(raster.width, raster.height))) {
            std::fprintf(stderr, "%s: the loader and the decoder disagree: %s\n", file.c_str(), error.c_str());
            ++disagree;
        }
    }
    std::printf("%zu files replayed, %d disagreements\n", files.size(), disagree);
    return files.empty() || disagree ? 1 : 0;
}
