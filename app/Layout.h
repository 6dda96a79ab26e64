#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

#include "ui/qt/Widgets.h"

// Builders for the controls of the two working windows, with the looks the layouts share.
namespace layout {

inline const QColor kOrange(255, 128, 0);
inline const QColor kBackFace(128, 128, 255);

// The toolkit's default face colour, behind picture buttons and some label pictures.
QColor defaultFace();

ui::Button* captionButton(QWidget* parent, QRect place, const QString& caption);
ui::Button* pictureButton(QWidget* parent, QRect place, const QString& picture,
                          QColor face = defaultFace());
ui::PictureBox* pictureBox(QWidget* parent, QRect place, const QString& picture, QColor background);
// Headings and captions: "MS Sans Serif" bold on orange, in the default text colour.
ui::Label* heading(QWidget* parent, QRect place, const QString& text, double points,
                   Qt::Alignment alignment);

// Sorts controls by their tab index.
std::vector<QWidget*> tabSequence(std::vector<std::pair<int, QWidget*>> controls);

}  // namespace layout
