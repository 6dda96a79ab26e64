#include "ui/qt/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <algorithm>

namespace ui {
namespace {

QIcon programIcon() {
  QIcon icon;
  QSvgRenderer renderer(QStringLiteral(":/icon.svg"));
  for (int size : {16, 32, 48}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace

QString Form::caption() {
  return QStringLiteral("учебное пособие") + QString(55, QLatin1Char(' ')) +
         QStringLiteral("авторский коллектив");
}

Form::Form(QSize clientSize, Rgb background) {
  setWindowTitle(caption());
  setWindowIcon(programIcon());
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(background.red, background.green, background.blue));
  setPalette(pal);
  setAutoFillBackground(true);
  resize(clientSize);
}

QPoint Form::firstPlace(QSize size, QRect area) {
  const QPoint centred = area.center() - QPoint(size.width() / 2, size.height() / 2);
  // A window that fits can still come out a pixel over the edge when centred.
  const auto inside = [](int at, int start, int room, int length) {
    return std::clamp(at, start, std::max(start, start + room - length));
  };
  return {inside(centred.x(), area.left(), area.width(), size.width()),
          inside(centred.y(), area.top(), area.height(), size.height())};
}

void Form::setTabSequence(std::vector<QWidget*> sequence) {
  tabSequence_ = std::move(sequence);
  for (std::size_t i = 1; i < tabSequence_.size(); ++i) {
    QWidget::setTabOrder(tabSequence_[i - 1], tabSequence_[i]);
  }
}

void Form::Show() {
  const bool first = !shownBefore_;
  if (first) {
    shownBefore_ = true;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
      move(firstPlace(size(), screen->availableGeometry()));
    }
  }
  show();
  raise();
  activateWindow();
  if (first) {
    for (QWidget* w : tabSequence_) {
      if (w->isVisibleTo(this) && w->focusPolicy() != Qt::NoFocus) {
        w->setFocus(Qt::OtherFocusReason);
        break;
      }
    }
  }
}

void Form::closeEvent(QCloseEvent* event) {
  event->accept();
  if (onClose) onClose();
}

}  // namespace ui
