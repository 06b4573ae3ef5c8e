// Pictures are read from the working directory anew on every load; a file
// that is no picture here is a run-time error that names file and folder.
#include "bmp_maker.h"
#include "window_fixture.h"

#include "win32/bitmap.h"

namespace {

const forms::win32::Bitmap& bitmap_of(const forms::Picture& p) { return dynamic_cast<const forms::win32::Bitmap&>(*p); }

std::string current_folder()
{
    char here[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, here);
    return here;
}

// `text` for a death test's regular expression: every punctuation mark
// escaped, which the simple expressions of GoogleTest on Windows allow.
std::string literally(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (std::ispunct(static_cast<unsigned char>(c)))
            out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

// A folder of its own for each test, made the working directory.  Its name
// is the test's, so that a death test's child, which runs the test again,
// looks in the folder that its parent names.
class PictureFolder : public testing::Test {
protected:
    void SetUp() override
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("pictures-") + test->test_suite_name() + "-" + test->name();
        for (char& c : name)
            if (c == '/')
                c = '-';
        folder = was + "\\" + name;
        // A death test's child finds it made, and the working directory of
        // its parent, which it cannot remove.
        remove_all(folder);
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
        ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
    }
    void TearDown() override
    {
        SetCurrentDirectoryA(was.c_str());
        remove_all(folder);
    }
    static void remove_all(const std::string& dir)
    {
        WIN32_FIND_DATAA f;
        HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &f);
        if (h != INVALID_HANDLE_VALUE) {
            do {
                const std::string name = f.cFileName;
                if (name == "." || name == "..")
                    continue;
                const std::string path = dir + "\\" + name;
                if (f.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    remove_all(path);
                else
                    DeleteFileA(path.c_str());
            } while (FindNextFileA(h, &f));
            FindClose(h);
        }
        RemoveDirectoryA(dir.c_str());
    }

    forms::win32::Runtime rt{forms::design::form1()};
    const std::string was = current_folder();
    std::string folder;
};

TEST_F(PictureFolder, EveryLoadReadsTheFileAnew)
{
    write_file("wuzzet.bmp", plain_bmp(41, 41, RGB(255, 0, 0)));
    const forms::Picture first = rt.load_picture("wuzzet.bmp");
    write_file("wuzzet.bmp", plain_bmp(20, 10, RGB(0, 0, 255)));
    const forms::Picture second = rt.load_picture("wuzzet.bmp");

    EXPECT_EQ(first->file, "wuzzet.bmp");
    EXPECT_EQ(second->file, "wuzzet.bmp");
    EXPECT_EQ(bitmap_of(first).width, 41);
    EXPECT_EQ(bitmap_of(first).pixels.back(), 0xFF0000u);
    EXPECT_EQ(bitmap_of(second).width, 20);
    EXPECT_EQ(bitmap_of(second).height, 10);
    EXPECT_EQ(bitmap_of(second).pixels.front(), 0x0000FFu);
}

TEST_F(PictureFolder, NameIsLookedUpInTheWorkingDirectory)
{
    write_file("win.bmp", plain_bmp(8, 8, RGB(255, 0, 0)));
    ASSERT_TRUE(CreateDirectoryA("games", nullptr));
    write_file("games\\win.bmp", plain_bmp(8, 8, RGB(0, 255, 0)));
    ASSERT_TRUE(SetCurrentDirectoryA("games"));

    EXPECT_EQ(bitmap_of(rt.load_picture("win.bmp")).pixels.front(), 0x00FF00u);
}

struct Failure {
    const char* test;
    std::function<void()> make;  // puts the bad file into the working directory
    const char* file;
    const char* why;
};

class FailureTest : public PictureFolder, public testing::WithParamInterface<Failure> {};

TEST_P(FailureTest, IsARunTimeErrorNamingFileAndFolder)
{
    const Failure& f = GetParam();
    f.make();
    const std::string file = f.file;
    const auto slash = file.rfind('\\');
    const std::string where = current_folder() + (slash == std::string::npos ? "" : "\\" + file.substr(0, slash));
    const std::string message =
        "Cannot load the picture \"" + file + "\" from the folder " + where + ": " + f.why + ".";
    // On standard error, then in the box, then the end.
    EXPECT_EXIT(
        {
            on_next_box([](HWND box) {
                std::wstring text;
                for (HWND h = GetWindow(box, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
                    if (text.empty())
                        text = text_of(h) == L"OK" ? L"" : text_of(h);
                std::fprintf(stderr, "box \"%ls\"%s: %ls\n", text_of(box).c_str(), has_icon(box) ? ", icon" : "",
                             text.c_str());
                key(VK_RETURN);
            });
            rt.load_picture(f.file);
        },
        testing::ExitedWithCode(1), literally(message) + "\n.*box \"MrWuzzet\", icon: " + literally(message));
}

INSTANTIATE_TEST_SUITE_P(
    Files, FailureTest,
    testing::Values(
        Failure{"missing", [] {}, "nowuzzet.bmp", "no such file"},
        Failure{"in_a_missing_folder", [] {}, "gone\\nowuzzet.bmp", "no such file"},
        Failure{"png_renamed",
                [] { write_file("wuzzet.bmp", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}); },
                "wuzzet.bmp", "it is not a BMP picture"},
        Failure{"text_file", [] { write_file("win.bmp", Bytes{'n', 'o', '\n'}); }, "win.bmp", "it is not a BMP picture"},
        Failure{"folder", [] { ASSERT_TRUE(CreateDirectoryA("win.bmp", nullptr)); }, "win.bmp", "it is a folder"},
        Failure{"over_64_MiB",
                [] {
                    HANDLE h = CreateFileA("win.bmp", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
                    LARGE_INTEGER size;
                    size.QuadPart = (std::int64_t(64) << 20) + 1;  // sparse: costs no disk
                    SetFilePointerEx(h, size, nullptr, FILE_BEGIN);
                    SetEndOfFile(h);
                    CloseHandle(h);
                },
                "win.bmp", "the file is larger than 64 MiB"},
        Failure{"over_16_million_pixels",
                [] {
                    Bytes b = plain_bmp(1, 1, RGB(255, 255, 255));
                    put32(b, 18, 5000);
                    put32(b, 22, 5000);
                    write_file("win.bmp", b);
                },
                "win.bmp", "the picture is too large"},
        Failure{"cut_short",
                [] {
                    Bytes b = plain_bmp(41, 41, RGB(255, 255, 255));
                    b.resize(b.size() / 2);
                    write_file("wuzzet.bmp", b);
                },
                "wuzzet.bmp", "it is not a readable BMP picture"}),
    [](const testing::TestParamInfo<Failure>& i) { return std::string(i.param.test); });
