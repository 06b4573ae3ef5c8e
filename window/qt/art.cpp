#include "art.h"

#include <QImageReader>
#include <QString>

namespace forms::qt {
namespace {

QString resource(design::Art a)
{
    switch (a) {
    case design::Art::globe: return ":/art/globe.ico";
    case design::Art::startup: return ":/art/startup.bmp";
    case design::Art::heart: return ":/art/heart.ico";
    case design::Art::none: break;
    }
    return {};
}

}  // namespace

QImage art(design::Art a)
{
    QImageReader reader(resource(a));
    QImage largest;
    do {
        QImage image = reader.read();
        if (image.width() * image.height() > largest.width() * largest.height())
            largest = image;
    } while (reader.jumpToNextImage());
    return largest;
}

QIcon icon(design::Art a) { return QIcon(resource(a)); }

}  // namespace forms::qt
