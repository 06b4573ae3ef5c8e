#include "art.h"

#include "icon_file.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace forms::qt {
namespace {

QString resource(design::Art a, bool dense)
{
    const char* suffix = dense ? "@2x" : "";
    switch (a) {
    case design::Art::globe: return QString(":/art/globe%1.ico").arg(suffix);
    case design::Art::startup: return QString(":/art/startup%1.bmp").arg(suffix);
    case design::Art::heart: return QString(":/art/heart%1.ico").arg(suffix);
    case design::Art::none: break;
    }
    return {};
}

QByteArray bytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The start-up picture, or the largest image of an icon file.  Read by
// format, not told by content: telling loads every image plugin Qt has.
QImage picture(const QString& name)
{
    if (!name.endsWith(".ico")) {
        QImageReader reader(name, "bmp");
        reader.setAutoDetectImageFormat(false);
        return reader.read();
    }
    QImage largest;
    for (const QImage& image : icon_images(bytes(name)))
        if (image.width() * image.height() > largest.width() * largest.height())
            largest = image;
    return largest;
}

}  // namespace

// Each read once, when first shown: the images paint on every repaint,
// and a plain screen never reads the dense screens' files.
QImage art(design::Art a, qreal scale)
{
    static QHash<QString, QImage> read;
    const QString name = resource(a, scale > 1);
    auto it = read.find(name);
    if (it == read.end())
        it = read.insert(name, picture(name));
    return *it;
}

QIcon icon(design::Art a, qreal scale)
{
    QIcon icon;
    for (const bool dense : {false, true})
        if (!dense || scale > 1)
            for (const QImage& image : icon_images(bytes(resource(a, dense))))
                icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

}  // namespace forms::qt
