// The fuzzing corpus replayed through the picture reading: the fuzz
// target's checks on each file's bytes, and the program's own load of the
// file, a cell's corner of it, which must agree with them.
#include "bmp.h"
#include "picture_loads.h"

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
    constexpr forms::CornerLimit cell{41, 41};
    int disagree = 0;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        forms::Raster raster, loaded;
        const bool decoded = forms::decode_bmp(bytes, raster).empty();
        std::string error;
        const bool read = forms::load_bmp(file.string(), loaded, error, cell);
        if (read != decoded || (read && (loaded.width != std::min(raster.width, cell.width) ||
                                         loaded.height != std::min(raster.height, cell.height)))) {
            std::fprintf(stderr, "%s: the loader and the decoder disagree: %s\n", file.c_str(), error.c_str());
            ++disagree;
        }
    }
    std::printf("%zu files replayed, %d disagreements\n", files.size(), disagree);
    return files.empty() || disagree ? 1 : 0;
}
