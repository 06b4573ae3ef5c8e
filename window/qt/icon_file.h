// The images of the built-in icon files, read here rather than by Qt's
// icon plugin, which a start-up would otherwise load, with the other image
// plugins, for them alone.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace forms::qt {

// The images of an icon file of 16-colour pictures with their masks, as
// the drawing program writes them, in the file's order; none where the
// bytes are not such a file.
QList<QImage> icon_images(const QByteArray& file);

}  // namespace forms::qt
