// Pictures are read from the working directory anew on every load; a file
// that is no picture here is a run-time error that names file and folder.
#include "bmp_maker.h"
#include "exits.h"
#include "limit_pictures.h"
#include "picture_folder.h"

#include "picture_loads.h"

#include <cctype>
#include <functional>
#include <string_view>

#ifdef __linux__
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace conformance {

namespace {

constexpr std::uint32_t opaque = 0xFF000000;

// `text` for a death test's regular expression.
std::string literally(const std::string& text)
{
    std::string out;
    for (char c : text) {
#if GTEST_USES_SIMPLE_RE
        const bool special = std::ispunct(static_cast<unsigned char>(c));
#else
        const bool special = std::string_view(".[]{}()\\*+?^$|").find(c) != std::string_view::npos;
#endif
        if (special)
            out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

// Each rewrite shows from the next load, even one that keeps the size and
// header and changes only the top row, and a return to the first bytes.
TEST_F(PictureFolder, EveryLoadReadsTheFileAnew)
{
    struct Rewrite {
        Bytes bytes;
        int width, height;
        std::uint32_t top_left, bottom_right;
    };
    const Rewrite rewrites[] = {{plain_bmp(41, 41, 0xFF0000), 41, 41, 0xFF0000, 0xFF0000},
                                {make_bmp({}, 41, 41, 0x0000FF, 0xFF0000), 41, 41, 0x0000FF, 0xFF0000},
                                {plain_bmp(20, 10, 0x0000FF), 20, 10, 0x0000FF, 0x0000FF},
                                {plain_bmp(41, 41, 0xFF0000), 41, 41, 0xFF0000, 0xFF0000}};
    for (const Rewrite& r : rewrites) {
        write_file("wuzzet.bmp", r.bytes);
        const forms::Picture loaded = rt.load_picture("wuzzet.bmp");
        EXPECT_EQ(loaded->file, "wuzzet.bmp");
        const Painted shown = driver->painted(*loaded);
        EXPECT_EQ(shown.width, r.width);
        EXPECT_EQ(shown.height, r.height);
        EXPECT_EQ(shown.pixels.front(), opaque | r.top_left) << "rewrite " << &r - rewrites;
        EXPECT_EQ(shown.pixels.back(), opaque | r.bottom_right) << "rewrite " << &r - rewrites;
    }
}

TEST_F(PictureFolder, NameIsLookedUpInTheWorkingDirectory)
{
    write_file("win.bmp", plain_bmp(8, 8, 0xFF0000));
    fs::create_directory("games");
    write_file((fs::path("games") / "win.bmp").string(), plain_bmp(8, 8, 0x00FF00));
    fs::current_path("games");

    EXPECT_EQ(driver->painted(*rt.load_picture("win.bmp")).pixels.front(), opaque | 0x00FF00);
}

// A cell shows its picture's top-left corner; of a picture at the limits,
// that is all that is decoded and kept.
TEST_F(PictureFolder, APictureAtTheLimitsShowsItsCorner)
{
    write_file("nowuzzet.bmp", limits::uncompressed());
    write_file("wuzzet.bmp", limits::run_length());
    const Painted rows = driver->painted(*rt.load_picture("nowuzzet.bmp"));
    const Painted runs = driver->painted(*rt.load_picture("wuzzet.bmp"));
    ASSERT_EQ(rows.width, 41);
    ASSERT_EQ(rows.height, 41);
    ASSERT_EQ(runs.width, 41);
    ASSERT_EQ(runs.height, 41);
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x) {
            ASSERT_EQ(rows.pixels[std::size_t(y) * 41 + x], opaque | limits::colour(x, y)) << x << ", " << y;
            ASSERT_EQ(runs.pixels[std::size_t(y) * 41 + x], opaque | limits::run_colour(x, y)) << x << ", " << y;
        }
}

struct Failure {
    const char* test;
    std::function<void()> make;  // puts the bad file into the working directory
    const char* folder;          // the file's own, inside the working directory
    const char* why;
};

class FailureTest : public PictureFolder, public testing::WithParamInterface<Failure> {};

TEST_P(FailureTest, IsARunTimeErrorNamingFileAndFolder)
{
    const Failure& f = GetParam();
    f.make();
    const fs::path where = *f.folder ? fs::current_path() / f.folder : fs::current_path();
    const std::string file = (*f.folder ? fs::path(f.folder) / "wuzzet.bmp" : fs::path("wuzzet.bmp")).string();
    const std::string message =
        "Cannot load the picture \"" + file + "\" from the folder " + where.string() + ": " + f.why + ".";
    // On standard error, then in the box, then the end.
    EXPECT_EXIT(
        {
            describe_and_close_next_box();
            rt.load_picture(file);
        },
        testing::ExitedWithCode(1), literally(message) + "\n.*box \"MrWuzzet\", icon: " + literally(message));
}

namespace {

void write_bad(Bytes bytes) { write_file("wuzzet.bmp", bytes); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Files, FailureTest,
    testing::Values(
        Failure{"missing", [] {}, "", "no such file"},
        Failure{"in_a_missing_folder", [] {}, "gone", "no such file"},
        Failure{"png_renamed", [] { write_bad({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}); }, "",
                "it is not a BMP picture"},
        Failure{"text_file", [] { write_bad({'n', 'o', '\n'}); }, "", "it is not a BMP picture"},
        Failure{"folder", [] { fs::create_directory("wuzzet.bmp"); }, "", "it is a folder"},
        Failure{"over_64_MiB",
                [] {
                    write_bad({});
                    fs::resize_file("wuzzet.bmp", (std::uintmax_t(64) << 20) + 1);  // sparse: costs no disk
                },
                "", "the file is larger than 64 MiB"},
        Failure{"over_16_million_pixels",
                [] {
                    Bytes b = plain_bmp(1, 1, 0xFFFFFF);
                    put32(b, 18, 5000);
                    put32(b, 22, 5000);
                    write_bad(b);
                },
                "", "the picture is too large"},
        Failure{"cut_short",
                [] {
                    Bytes b = plain_bmp(41, 41, 0xFFFFFF);
                    b.resize(b.size() / 2);
                    write_bad(b);
                },
                "", "the file is cut short"}
#ifdef __linux__
        ,
        Failure{"fifo", [] { ASSERT_EQ(::mkfifo("wuzzet.bmp", 0600), 0); }, "", "it is not a regular file"},
        Failure{"link_loop", [] { fs::create_symlink("wuzzet.bmp", "wuzzet.bmp"); }, "", "its links lead round in a loop"}
#endif
        ),
    [](const testing::TestParamInfo<Failure>& i) { return std::string(i.param.test); });

// The picture of its last good load is not what the file holds now.
TEST_F(PictureFolder, AFileGoneBadAfterAGoodLoadIsAnError)
{
    Bytes good = plain_bmp(41, 41, 0xFFFFFF);
    write_file("wuzzet.bmp", good);
    rt.load_picture("wuzzet.bmp");
    good.resize(good.size() / 2);
    write_file("wuzzet.bmp", good);
    EXPECT_EXIT(
        {
            describe_and_close_next_box();
            rt.load_picture("wuzzet.bmp");
        },
        testing::ExitedWithCode(1), literally("\"wuzzet.bmp\"") + ".*" + literally("the file is cut short."));
}

#ifdef __linux__
// Opening a FIFO waits for a writer, opening a device may move it: such a
// file is looked at, never opened.
TEST_F(PictureFolder, FifoIsRefusedUnopened)
{
    ASSERT_EQ(::mkfifo("wuzzet.bmp", 0600), 0);
    const int opens = ::inotify_init1(IN_NONBLOCK);
    ASSERT_GE(::inotify_add_watch(opens, "wuzzet.bmp", IN_OPEN), 0);
    forms::Raster raster;
    std::string error;
    EXPECT_FALSE(forms::load_bmp("wuzzet.bmp", raster, error));
    char event[4096];
    EXPECT_LE(::read(opens, event, sizeof event), 0) << "opened";
    ::close(opens);
}
#endif

}  // namespace conformance
