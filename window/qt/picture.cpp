#include "picture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace forms::qt {
namespace {

// Far beyond any cell picture, and small enough that a bad file cannot
// take the memory or the time of the game.
constexpr qint64 max_bytes = 64 << 20;
constexpr qint64 max_pixels = 16'000'000;

// Why the file that `st` tells of is no picture here, or nothing.
std::string refusal(const struct stat& st)
{
    if (S_ISDIR(st.st_mode))
        return "it is a folder";
    if (!S_ISREG(st.st_mode))
        return "it is not a regular file";
    if (st.st_size > max_bytes)
        return "the file is larger than 64 MiB";
    return {};
}

// The reader fills a picture whose rows end early with black, so an
// uncompressed picture must hold every row its header promises.
std::string truncation(const QByteArray& bytes, QSize size)
{
    auto field = [&](int at, int width) {
        quint32 v = 0;
        for (int i = width - 1; i >= 0; --i)
            v = v << 8 | quint8(bytes[at + i]);
        return v;
    };
    if (bytes.size() < 54)
        return "the file is cut short";
    // The oldest header, 12 bytes long, has 16-bit sizes and no compression.
    const bool core = field(14, 4) == 12;
    const quint32 offset = field(10, 4), bits = core ? field(24, 2) : field(28, 2);
    const quint32 compression = core ? 0 : field(30, 4);
    const bool uncompressed = compression == 0 || compression == 3;
    const qint64 row = (qint64(size.width()) * bits + 31) / 32 * 4;
    if (uncompressed && offset + row * size.height() > bytes.size())
        return "the file is cut short";
    return {};
}

std::string read_into(QImage& image, const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // Looked at before it is opened: opening a FIFO or a device could hang
    // the game or disturb the device.
    struct stat st;
    if (::stat(native.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return "no such file";
        return errno == ELOOP ? "its links lead round in a loop" : "the file cannot be read";
    }
    if (std::string why = refusal(st); !why.empty())
        return why;
    // The file may have been swapped since: look again at what was opened.
    int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return "the file cannot be read";
    QFile file;
    if (::fstat(fd, &st) != 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return "the file cannot be read";
    }
    if (std::string why = refusal(st); !why.empty())
        return why;

    const QByteArray bytes = file.readAll();
    if (bytes.size() != st.st_size)
        return "the file cannot be read";
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);

    // A BMP and nothing else: a picture of another format renamed .bmp is
    // no picture here.
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    // The pixel limit below is the real bound; this only keeps the reader's
    // own, lower one from refusing a picture within it.
    reader.setAllocationLimit(int(max_pixels * 4 >> 20) + 1);
    if (!reader.canRead())
        return "it is not a BMP picture";
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > max_pixels)
        return "the picture is too large";
    if (std::string why = truncation(bytes, size); !why.empty())
        return why;
    if (!reader.read(&image))
        return "it is not a readable BMP picture";
    return {};
}

}  // namespace

std::shared_ptr<const Bitmap> read_bitmap(const std::string& file, std::string& error)
{
    const QFileInfo info(QDir::current(), QString::fromStdString(file));
    QImage image;
    std::string why = read_into(image, info.filePath());
    if (why.empty())
        return std::make_shared<const Bitmap>(file, std::move(image));
    error = "Cannot load the picture \"" + file + "\" from the folder " +
            QDir::toNativeSeparators(info.absolutePath()).toStdString() + ": " + why + ".";
    return nullptr;
}

}  // namespace forms::qt
