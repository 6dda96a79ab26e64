#include "app/Layout.h"

#include <QApplication>
#include <algorithm>

#include "ui/qt/Fonts.h"

namespace layout {

QColor defaultFace() { return QApplication::palette().color(QPalette::Button); }

ui::Button* captionButton(QWidget* parent, QRect place, const QString& caption) {
  auto* button = new ui::Button(parent);
  button->setGeometry(place);
  ui::setCaption(button, caption, ui::layoutFont("MS Sans Serif", 8.25, true));
  button->setFace(kOrange);
  return button;
}

ui::Button* pictureButton(QWidget* parent, QRect place, const QString& picture, QColor face) {
  auto* button = new ui::Button(parent);
  button->setGeometry(place);
  button->setPicture(ui::picture(picture));
  button->setFace(face);
  return button;
}

ui::PictureBox* pictureBox(QWidget* parent, QRect place, const QString& picture,
                           QColor background) {
  auto* box = new ui::PictureBox(parent);
  box->setGeometry(place);
  if (!picture.isEmpty()) box->setPictureSource(picture);
  box->setBackground(background);
  return box;
}

ui::Label* heading(QWidget* parent, QRect place, const QString& text, double points,
                   Qt::Alignment alignment) {
  auto* label = new ui::Label(parent);
  label->setGeometry(place);
  ui::setCaption(label, text, ui::layoutFont("MS Sans Serif", points, true));
  label->setAlignment(alignment | Qt::AlignTop);
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, kOrange);
  label->setPalette(pal);
  label->setAutoFillBackground(true);
  // A heading is only a picture of text: movement over it is movement over the window.
  label->setAttribute(Qt::WA_NoMousePropagation, false);
  label->setMouseTracking(false);
  return label;
}

std::vector<QWidget*> tabSequence(std::vector<std::pair<int, QWidget*>> controls) {
  std::sort(controls.begin(), controls.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<QWidget*> sequence;
  for (const auto& [index, widget] : controls) sequence.push_back(widget);
  return sequence;
}

}  // namespace layout
