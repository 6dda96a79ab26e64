#include "ui/qt/Fonts.h"

#include <QStringList>
#include <cmath>

namespace ui {

void installFontSubstitutes() {
  const QStringList sans = {"Liberation Sans", "DejaVu Sans"};
  QFont::insertSubstitutions("MS Sans Serif", sans);
  QFont::insertSubstitutions("Arial", sans);
}

QFont layoutFont(const QString& family, double points, bool bold) {
  QFont font(family);
  // Sizes are fixed in pixels, as the layouts were drawn at 96 dots per inch.
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setBold(bold);
  return font;
}

}  // namespace ui
