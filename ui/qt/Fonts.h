#pragma once

#include <QFont>
#include <QString>

namespace ui {

// The layouts name "MS Sans Serif" and "Arial"; map them to installed fonts with Cyrillic glyphs.
void installFontSubstitutes();

// A layout font: family, size in points at 96 dots per inch (pixel-exact on any screen), weight.
QFont layoutFont(const QString& family, double points, bool bold = false);

}  // namespace ui
