#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace ui {

// A picture of the resources at its own pixel size: a PNG as it is, an SVG rendered once. Each
// is kept after its first use.
QPixmap picture(const QString& resource);

// Every picture among the program's resources.
QStringList allPictures();

}  // namespace ui
