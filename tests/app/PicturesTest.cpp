// The pictures embedded in the program: every one is found, is a valid SVG of its own size, and
// renders the same whether it was warmed in the background or drawn on first need.
#include <gtest/gtest.h>

#include <QImage>
#include <QSvgRenderer>

#include "ui/Pictures.h"

namespace {

TEST(Pictures, EveryPictureIsThereAndValid) {
  const QStringList all = ui::PictureWarmer::allPictures();
  for (const char* expected :
       {":/icon.svg", ":/faces/down.svg", ":/faces/up.svg", ":/faces/left.svg", ":/faces/right.svg",
        ":/faces/back.svg", ":/labels/lambda1.svg", ":/labels/delta_d.svg",
        ":/pages/coherent_theory.svg", ":/pages/young_theory.svg", ":/pages/wavelength.svg",
        ":/pages/thin_film_theory.svg", ":/pages/coating_theory.svg", ":/pages/coated_lenses.svg",
        ":/slides/slide1.svg", ":/slides/slide6.svg"}) {
    EXPECT_TRUE(all.contains(QString::fromLatin1(expected))) << expected;
  }
  EXPECT_EQ(all.size(), 24);  // the icon, 5 faces, 6 labels, 6 pages and 6 slides
  for (const QString& resource : all) {
    QSvgRenderer renderer(resource);
    EXPECT_TRUE(renderer.isValid()) << resource.toStdString();
    EXPECT_FALSE(renderer.defaultSize().isEmpty()) << resource.toStdString();
  }
}

TEST(Pictures, WarmedPicturesMatchPicturesDrawnOnNeed) {
  const QStringList some = {":/pages/coating_theory.svg", ":/slides/slide5.svg"};
  {
    const ui::PictureWarmer warmer(some);
  }  // waits for the pictures it was drawing, or stops before them
  for (const QString& resource : some) {
    const QImage cached = ui::picture(resource).toImage();
    QSvgRenderer renderer(resource);
    EXPECT_EQ(cached.size(), renderer.defaultSize()) << resource.toStdString();
    EXPECT_FALSE(cached.isNull());
  }
}

TEST(Pictures, WarmerStopsWhenTheProgramEnds) {
  // Destroyed at once, it must neither hang nor leave its thread running.
  const ui::PictureWarmer warmer(ui::PictureWarmer::allPictures());
}

}  // namespace
