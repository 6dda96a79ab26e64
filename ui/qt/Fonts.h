#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <functional>

namespace ui {

// Installed fonts with Cyrillic glyphs, drawn for the families the layouts name.
QStringList defaultFontSubstitutes();

// The layouts name "MS Sans Serif" and "Arial"; the first installed family of the list is drawn
// for both. Fonts made afterwards use the new list.
void installFontSubstitutes(const QStringList& families = defaultFontSubstitutes());

// A layout font: family, size in points at 96 dots per inch (pixel-exact on any screen), weight.
QFont layoutFont(const QString& family, double points, bool bold = false);

// The font itself where the test passes with the family actually drawn, else the largest smaller
// pixel size that passes. A substitute can be wider than the font the layout was drawn with.
QFont fittingFont(const QFont& font, const std::function<bool(const QFontMetrics&)>& fits);

// Whether one line of text fits a room in these metrics, ink and advance alike.
bool textFits(const QFontMetrics& metrics, const QString& text, QSize room);

}  // namespace ui
