/*
 * Decodes an icon file by hand into ARGB images. icon_images checks the file header, then walks
 * the 16-byte directory entries and passes each one's offset and size to image, which checks them
 * against the file before it reads any pixels. A null image from there means the entry was
 * refused.
 */
#include "icon_file.h"

namespace forms::qt {
namespace {

quint32 u16(const QByteArray& b, qsizetype at) { return quint8(b[at]) | quint8(b[at + 1]) << 8; }
quint32 u32(const QByteArray& b, qsizetype at) { return u16(b, at) | u16(b, at + 2) << 16; }

// One image: its header, 16 palette colours, 4-bit pixels, then the mask,
// rows bottom up, each padded to 32 bits.
QImage image(const QByteArray& b, qsizetype at, qsizetype bytes)
{
    // The size tests come first, since u32 and u16 index the bytes unchecked.
    if (at < 0 || bytes < 40 + 64 || at + bytes > b.size() || u32(b, at) != 40 || u16(b, at + 14) != 4)
        return {};
    // The stored height counts the colour rows and the mask rows together, so 64 means a picture
    // 32 high.
    const qsizetype w = qint32(u32(b, at + 4)), h = qint32(u32(b, at + 8)) / 2;
    // Bits rounded up to whole 32-bit words: a width of 17 gives 12 bytes of colour and 4 of mask.
    const qsizetype colour_row = (w * 4 + 31) / 32 * 4, mask_row = (w + 31) / 32 * 4;
    const qsizetype colours = at + 40 + 64, mask = colours + colour_row * h;
    // An icon is at most 256 pixels square.
    if (w <= 0 || h <= 0 || w > 256 || h > 256 || mask + mask_row * h > at + bytes)
        return {};
    QImage out(int(w), int(h), QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const qsizetype row = h - 1 - y;
        for (int x = 0; x < w; ++x) {
            if (quint8(b[mask + row * mask_row + x / 8]) & (0x80 >> (x % 8))) {
                out.setPixel(x, y, 0);
                continue;
            }
            const quint8 pair = quint8(b[colours + row * colour_row + x / 2]);
            const qsizetype quad = at + 40 + 4 * (x % 2 ? pair & 0x0f : pair >> 4);
            out.setPixel(x, y, qRgb(quint8(b[quad + 2]), quint8(b[quad + 1]), quint8(b[quad])));
        }
    }
    return out;
}

}  // namespace

QList<QImage> icon_images(const QByteArray& file)
{
    QList<QImage> images;
    if (file.size() < 6 || u16(file, 0) != 0 || u16(file, 2) != 1)
        return images;
    const int count = int(u16(file, 4));
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= file.size(); ++i) {
        const qsizetype entry = 6 + 16 * i;
        QImage one = image(file, qsizetype(u32(file, entry + 12)), qsizetype(u32(file, entry + 8)));
        // One refused image empties the whole result.
        if (one.isNull())
            return {};
        images << one;
    }
    return images;
}

}  // namespace forms::qt
