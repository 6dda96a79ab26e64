#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <atomic>
#include <thread>

namespace ui {

// An SVG picture of the resources, rendered once at its own pixel size and kept.
QPixmap picture(const QString& resource);

// Renders pictures ahead of need on a thread of its own, so that a page or slide shows at once
// the first time the learner opens it. Destroy it before the application object: it stops and
// waits for the picture it is working on.
class PictureWarmer {
 public:
  explicit PictureWarmer(QStringList resources);
  ~PictureWarmer();
  PictureWarmer(const PictureWarmer&) = delete;
  PictureWarmer& operator=(const PictureWarmer&) = delete;

  // Every SVG picture among the resources.
  static QStringList allPictures();

 private:
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

}  // namespace ui
