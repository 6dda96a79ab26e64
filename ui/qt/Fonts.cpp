#include "ui/qt/Fonts.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {
// Below this a caption is no longer legible; it is cut rather than shrunk further.
constexpr int kSmallestPixelSize = 6;
}  // namespace

QStringList defaultFontSubstitutes() { return {"Liberation Sans", "DejaVu Sans"}; }

void installFontSubstitutes(const QStringList& families) {
  for (const QString& layoutFamily : {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")}) {
    QFont::removeSubstitutions(layoutFamily);
    QFont::insertSubstitutions(layoutFamily, families);
  }
}

QFont layoutFont(const QString& family, double points, bool bold) {
  QFont font(family);
  // Sizes are fixed in pixels, as the layouts were drawn at 96 dots per inch.
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setBold(bold);
  return font;
}

QFont fittingFont(const QFont& font, const std::function<bool(const QFontMetrics&)>& fits) {
  QFont sized = font;
  for (int pixels = font.pixelSize(); pixels > kSmallestPixelSize; --pixels) {
    sized.setPixelSize(pixels);
    if (fits(QFontMetrics(sized))) return sized;
  }
  sized.setPixelSize(std::min(font.pixelSize(), kSmallestPixelSize));
  return sized;
}

bool textFits(const QFontMetrics& metrics, const QString& text, QSize room) {
  const QRect ink = metrics.boundingRect(text);
  const int advance = metrics.horizontalAdvance(text);
  const int extent = std::max(ink.right() + 1, advance) - std::min(ink.left(), 0);
  return extent <= room.width() && metrics.height() <= room.height();
}

}  // namespace ui
