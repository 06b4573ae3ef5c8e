#include "art.h"

#include <QHash>
#include <QImageReader>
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

QImage largest(const QString& file)
{
    QImageReader reader(file);
    QImage largest;
    do {
        QImage image = reader.read();
        if (image.width() * image.height() > largest.width() * largest.height())
            largest = image;
    } while (reader.jumpToNextImage());
    return largest;
}

}  // namespace

// Each read once, when first shown: the images paint on every repaint,
// and a plain screen never reads the dense screens' files.
QImage art(design::Art a, qreal scale)
{
    static QHash<QString, QImage> read;
    const QString file = resource(a, scale > 1);
    auto it = read.find(file);
    if (it == read.end())
        it = read.insert(file, largest(file));
    return *it;
}

QIcon icon(design::Art a)
{
    QIcon icon(resource(a, false));
    icon.addFile(resource(a, true));
    return icon;
}

}  // namespace forms::qt
