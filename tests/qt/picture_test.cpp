// Pictures are read from the working directory anew on every load; a file
// that is no picture here is a run-time error that names file and folder.
#include "fixture.h"

#include "qt/picture.h"

#include <QDir>
#include <QFile>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The picture a load gave, as the backend decoded it.
const QImage& image_of(const forms::Picture& p) { return dynamic_cast<const forms::qt::Bitmap&>(*p).image; }

// `text` for a death test's extended regular expression.
std::string literally(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (std::string(".[]{}()\\*+?^$|").find(c) != std::string::npos)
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
        folder = QDir(was).absoluteFilePath(
            QStringLiteral("pictures-%1-%2").arg(test->test_suite_name(), test->name()).replace('/', '-'));
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QDir::setCurrent(folder));
    }
    void TearDown() override
    {
        QDir::setCurrent(was);
        QDir(folder).removeRecursively();
    }

    forms::qt::Runtime rt{forms::design::form1()};
    const QString was = QDir::currentPath();
    QString folder;
};

TEST_F(PictureFolder, EveryLoadReadsTheFileAnew)
{
    write_bmp("wuzzet.bmp", {41, 41}, Qt::red);
    const forms::Picture first = rt.load_picture("wuzzet.bmp");
    write_bmp("wuzzet.bmp", {20, 10}, Qt::blue);
    const forms::Picture second = rt.load_picture("wuzzet.bmp");

    EXPECT_EQ(first->file, "wuzzet.bmp");
    EXPECT_EQ(second->file, "wuzzet.bmp");
    EXPECT_EQ(image_of(first).size(), QSize(41, 41));
    EXPECT_EQ(image_of(first).pixelColor(40, 40), QColor(Qt::red));
    EXPECT_EQ(image_of(second).size(), QSize(20, 10));
    EXPECT_EQ(image_of(second).pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(PictureFolder, NameIsLookedUpInTheWorkingDirectory)
{
    write_bmp("win.bmp", {8, 8}, Qt::red);
    ASSERT_TRUE(QDir().mkdir("games"));
    write_bmp("games/win.bmp", {8, 8}, Qt::green);
    ASSERT_TRUE(QDir::setCurrent("games"));

    EXPECT_EQ(image_of(rt.load_picture("win.bmp")).pixelColor(0, 0), QColor(Qt::green));
}

// A death test's child: the error's box is closed as the player would,
// after writing down what it showed.
void close_the_error_box()
{
    on_next_box([](QMessageBox& box) {
        std::fprintf(stderr, "box \"%s\", %s: %s\n", qPrintable(box.windowTitle()),
                     box.icon() == QMessageBox::Critical ? "critical" : "no critical icon", qPrintable(box.text()));
        press(box, Qt::Key_Return);
    });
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
    const std::string message = std::string("Cannot load the picture \"") + f.file + "\" from the folder " +
                                QDir::currentPath().toStdString() + ": " + f.why + ".";
    // On standard error, then in the box, then the end.
    EXPECT_EXIT(
        {
            close_the_error_box();
            rt.load_picture(f.file);
        },
        testing::ExitedWithCode(1), literally(message) + "\n.*box \"MrWuzzet\", critical: " + literally(message));
}

// A BMP header that claims a picture of `width` x `height`, and no pixels.
void write_bmp_header(const char* file, int width, int height)
{
    QImage small(1, 1, QImage::Format_RGB32);
    small.fill(Qt::white);
    small.save(file, "BMP");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    auto put = [&](int at, qint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    put(18, width);
    put(22, height);
    f.seek(0);
    f.write(bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FailureTest,
    testing::Values(
        Failure{"missing", [] {}, "nowuzzet.bmp", "no such file"},
        Failure{"png_renamed",
                [] {
                    QImage png(41, 41, QImage::Format_RGB32);
                    png.fill(Qt::red);
                    ASSERT_TRUE(png.save("wuzzet.bmp", "PNG"));
                },
                "wuzzet.bmp", "it is not a BMP picture"},
        Failure{"text_file",
                [] {
                    QFile f("win.bmp");
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                    f.write("no picture\n");
                },
                "win.bmp", "it is not a BMP picture"},
        Failure{"folder", [] { ASSERT_TRUE(QDir().mkdir("win.bmp")); }, "win.bmp", "it is a folder"},
        Failure{"fifo", [] { ASSERT_EQ(::mkfifo("wuzzet.bmp", 0600), 0); }, "wuzzet.bmp",
                "it is not a regular file"},
        Failure{"over_64_MiB",
                [] {
                    QFile f("win.bmp");
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                    ASSERT_TRUE(f.resize(qint64(64 << 20) + 1));  // sparse: costs no disk
                },
                "win.bmp", "the file is larger than 64 MiB"},
        Failure{"over_16_million_pixels", [] { write_bmp_header("win.bmp", 5000, 5000); }, "win.bmp",
                "the picture is too large"}),
    [](const testing::TestParamInfo<Failure>& i) { return std::string(i.param.test); });

// Opening a FIFO waits for a writer, opening a device may move it: such a
// file is looked at, never opened.
TEST_F(PictureFolder, FifoIsRefusedUnopened)
{
    ASSERT_EQ(::mkfifo("wuzzet.bmp", 0600), 0);
    EXPECT_EXIT(
        {
            const int opens = ::inotify_init1(IN_NONBLOCK);
            ::inotify_add_watch(opens, "wuzzet.bmp", IN_OPEN);
            on_next_box([opens](QMessageBox& box) {
                char event[4096];
                std::fputs(::read(opens, event, sizeof event) > 0 ? "opened\n" : "never opened\n", stderr);
                press(box, Qt::Key_Return);
            });
            rt.load_picture("wuzzet.bmp");
        },
        testing::ExitedWithCode(1), "never opened");
}
