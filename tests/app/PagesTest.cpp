// The six pages over the canvases, set in one hand: one face for text and formulas alike (the
// variables in its italic), one spelling (е, as the window captions write it), and the face
// installed where the pages are rendered.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>

namespace {

const QString TextFace = QStringLiteral("Liberation Serif");

const char* const Pages[] = {"coherent_theory",  "young_theory",   "wavelength",
                             "thin_film_theory", "coating_theory", "coated_lenses"};

QString source(const char* page) {
  QFile file(QDir(QStringLiteral(INTERFERENCE_ASSETS_DIR "/pages"))
                 .filePath(QString::fromLatin1(page) + QStringLiteral(".svg")));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

TEST(Pages, TheirFaceIsInstalledWithItsItalicAndBold) {
  ASSERT_TRUE(QFontDatabase::hasFamily(TextFace))
      << TextFace.toStdString()
      << " is not installed (scripts/setup.sh installs fonts-liberation2)";
  EXPECT_EQ(QFontInfo(QFont(TextFace)).family(), TextFace);
  const QStringList styles = QFontDatabase::styles(TextFace);
  for (const char* style : {"Regular", "Italic", "Bold", "Bold Italic"}) {
    EXPECT_TRUE(styles.contains(QString::fromLatin1(style))) << style;
  }
}

TEST(Pages, AllTextInOneFaceAndOneSpelling) {
  const QRegularExpression family(QStringLiteral("font-family\\s*[=:]\\s*\"?([^\";]*)"));
  for (const char* page : Pages) {
    const QString svg = source(page);
    ASSERT_FALSE(svg.isEmpty()) << page << ": source not found";
    int texts = 0;
    QStringList others;
    for (auto it = family.globalMatch(svg); it.hasNext();) {
      const QString face = it.next().captured(1).trimmed();
      ++texts;
      if (face != TextFace && !others.contains(face)) others << face;
    }
    EXPECT_GT(texts, 0) << page;
    EXPECT_TRUE(others.isEmpty()) << page << " also uses " << others.join(", ").toStdString();
    EXPECT_FALSE(svg.contains(QChar(u'ё')) || svg.contains(QChar(u'Ё'))) << page << " writes ё";
  }
}

}  // namespace
