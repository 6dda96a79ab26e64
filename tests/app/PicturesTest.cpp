// The pictures embedded in the program: every one is there, at the pixel size its source gives.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSvgRenderer>

#include "ui/qt/Pictures.h"

namespace {

TEST(Pictures, EveryPictureIsThereAtItsOwnSize) {
  const QStringList all = ui::allPictures();
  // The icon, 5 faces and 6 labels as SVG; 6 pages and 6 slides rendered to PNG at build time.
  EXPECT_EQ(all.filter(".svg").size(), 12);
  EXPECT_EQ(all.filter(".png").size(), 12);
  const QString sources = QStringLiteral(INTERFERENCE_ASSETS_DIR);
  for (const QString& resource : all) {
    const QPixmap shown = ui::picture(resource);
    EXPECT_FALSE(shown.isNull()) << resource.toStdString();
    // A rendered page has exactly the size of the SVG it was drawn from.
    QString source = resource.mid(2);
    source.replace(QLatin1String(".png"), QLatin1String(".svg"));
    QSvgRenderer renderer(QDir(sources).filePath(source));
    ASSERT_TRUE(renderer.isValid()) << source.toStdString();
    EXPECT_EQ(shown.size(), renderer.defaultSize()) << resource.toStdString();
  }
}

TEST(Pictures, RenderedPagesAreNotBlank) {
  for (const char* page : {":/pages/wavelength.png", ":/slides/slide2.png"}) {
    const QImage image = ui::picture(QString::fromLatin1(page)).toImage();
    int coloured = 0;
    for (int y = 0; y < image.height(); y += 7)
      for (int x = 0; x < image.width(); x += 7) coloured += image.pixel(x, y) != 0xffffffffu;
    EXPECT_GT(coloured, 200) << page;
  }
}

}  // namespace
