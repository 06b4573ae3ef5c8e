// A picture costs what its cell shows, whatever its file holds: of a huge
// file only the corner's rows are read, and its checks are still made on
// the whole of it.
#include "bmp.h"
#include "limit_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr forms::CornerLimit cell{41, 41};

// The uncompressed limit picture, made byte by byte as it is read, perhaps
// cut short; the bytes read are counted.
class LazyFile : public forms::PictureBytes {
public:
    explicit LazyFile(std::uint64_t size = limits::file_bytes) : size_(size) {}
    std::uint64_t size() const override { return size_; }
    std::string read(std::uint64_t at, std::span<unsigned char> into) override
    {
        EXPECT_LE(at + into.size(), size_);
        for (std::size_t i = 0; i < into.size(); ++i)
            into[i] = limits::byte_at(at + i);
        read_ += into.size();
        return {};
    }
    std::uint64_t bytes_read() const { return read_; }

private:
    std::uint64_t size_, read_ = 0;
};

// Whether `r` is the 41 x 41 corner whose pixel (x, y) is colour(x, y).
testing::AssertionResult is_corner(const forms::Raster& r, std::uint32_t (*colour)(int, int))
{
    if (r.width != 41 || r.height != 41)
        return testing::AssertionFailure() << r.width << " x " << r.height;
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x)
            if (r.pixels[std::size_t(y) * 41 + x] != (0xFF000000 | colour(x, y)))
                return testing::AssertionFailure() << "pixel " << x << ", " << y;
    return testing::AssertionSuccess();
}

}  // namespace

TEST(CornerLimit, OfAHugeFileOnlyItsRowsAreRead)
{
    LazyFile file;
    forms::Raster r;
    ASSERT_EQ(forms::decode_bmp(file, r, cell), "");
    EXPECT_TRUE(is_corner(r, limits::colour));
    // The headers, and the corner's part of its 41 rows: less than one
    // whole row of the picture.
    EXPECT_LT(file.bytes_read(), limits::row_bytes);
}

TEST(CornerLimit, AHugeFileCutShortIsRefusedUnread)
{
    LazyFile file(limits::file_bytes - 1);
    forms::Raster r;
    EXPECT_EQ(forms::decode_bmp(file, r, cell), "the file is cut short");
    EXPECT_LT(file.bytes_read(), limits::row_bytes);
}

TEST(CornerLimit, OfAHugeRunLengthPictureOnlyItsPixelsAreKept)
{
    const Bytes file = limits::run_length();
    ASSERT_LT(file.size(), 1024u);
    forms::Raster r;
    ASSERT_EQ(forms::decode_bmp(file, r, cell), "");
    EXPECT_TRUE(is_corner(r, limits::run_colour));
}
