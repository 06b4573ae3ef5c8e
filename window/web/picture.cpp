#include "picture.h"

#include "bmp.h"

#include <cstdio>

#include <sys/stat.h>

namespace forms::web {
namespace {

constexpr long long max_bytes = 64 << 20;

std::string read_into(const std::string& file, std::vector<unsigned char>& bytes)
{
    struct stat st;
    if (::stat(file.c_str(), &st) != 0)
        return "no such file";
    if (S_ISDIR(st.st_mode))
        return "it is a folder";
    if (!S_ISREG(st.st_mode))
        return "it is not a regular file";
    if (st.st_size > max_bytes)
        return "the file is larger than 64 MiB";
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f)
        return "the file cannot be read";
    bytes.resize(std::size_t(st.st_size));
    const bool whole = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    std::fclose(f);
    return whole ? "" : "the file cannot be read";
}

}  // namespace

std::shared_ptr<const Bitmap> read_bitmap(const std::string& file, std::string& error)
{
    std::vector<unsigned char> bytes;
    std::string why = read_into(file, bytes);
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    if (why.empty())
        why = decode_bmp(bytes, width, height, rgba);
    if (why.empty())
        return std::make_shared<const Bitmap>(file, width, height, std::move(rgba));
    error = why;
    return nullptr;
}

}  // namespace forms::web
