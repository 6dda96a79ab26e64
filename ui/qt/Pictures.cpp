#include "ui/qt/Pictures.h"

#include <QDirIterator>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace ui {

QPixmap picture(const QString& resource) {
  // Images, not pixmaps, are kept: they may outlive the application object.
  static QHash<QString, QImage> kept;
  auto found = kept.constFind(resource);
  if (found == kept.constEnd()) {
    QImage image;
    if (resource.endsWith(QLatin1String(".svg"))) {
      QSvgRenderer renderer(resource);
      image = QImage(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      renderer.render(&painter);
    } else {
      image.load(resource);
    }
    found = kept.insert(resource, image);
  }
  return QPixmap::fromImage(*found);
}

QStringList allPictures() {
  QStringList pictures;
  QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.svg"), QStringLiteral("*.png")},
                  QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (!path.startsWith(QStringLiteral(":/qt-project.org"))) pictures << path;  // Qt's own
  }
  pictures.sort();
  return pictures;
}

}  // namespace ui
