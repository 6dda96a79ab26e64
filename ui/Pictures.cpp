#include "ui/Pictures.h"

#include <QDirIterator>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <mutex>

namespace ui {
namespace {

// Images, not pixmaps, are kept: they may be made off the interface thread and may outlive the
// application object.
std::mutex cacheMutex;
QHash<QString, QImage>& cache() {
  static QHash<QString, QImage> rendered;
  return rendered;
}

QImage render(const QString& resource) {
  QSvgRenderer renderer(resource);
  QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image;
}

QImage cachedImage(const QString& resource) {
  {
    const std::lock_guard lock(cacheMutex);
    auto found = cache().constFind(resource);
    if (found != cache().constEnd()) return *found;
  }
  // Rendered outside the lock; if two threads race, both images are the same picture.
  QImage image = render(resource);
  const std::lock_guard lock(cacheMutex);
  return *cache().insert(resource, image);
}

}  // namespace

QPixmap picture(const QString& resource) { return QPixmap::fromImage(cachedImage(resource)); }

PictureWarmer::PictureWarmer(QStringList resources)
    : worker_([this, resources = std::move(resources)] {
        for (const QString& resource : resources) {
          if (stop_) return;
          cachedImage(resource);
        }
      }) {}

PictureWarmer::~PictureWarmer() {
  stop_ = true;
  worker_.join();
}

QStringList PictureWarmer::allPictures() {
  QStringList pictures;
  QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.svg")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (!path.startsWith(QStringLiteral(":/qt-project.org"))) pictures << path;  // Qt's own
  }
  pictures.sort();
  return pictures;
}

}  // namespace ui
