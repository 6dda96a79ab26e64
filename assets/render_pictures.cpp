// Build step: renders the detailed pictures (pages and slides) from their SVG sources into PNG
// files at their own pixel size, so that the program shows them at once instead of spending up
// to seconds on each the first time it is opened.
//   render_pictures IN.svg OUT.png [IN.svg OUT.png ...]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: render_pictures IN.svg OUT.png [IN.svg OUT.png ...]\n");
    return 2;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[i]));
    if (!renderer.isValid()) {
      std::fprintf(stderr, "render_pictures: %s is not a valid SVG\n", argv[i]);
      return 1;
    }
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[i + 1]))) {
      std::fprintf(stderr, "render_pictures: cannot write %s\n", argv[i + 1]);
      return 1;
    }
  }
  return 0;
}
