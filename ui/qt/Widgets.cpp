#include "ui/qt/Widgets.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionFrame>
#include <algorithm>

#include "ui/qt/Fonts.h"

namespace ui {

Button::Button(QWidget* parent)
    : QAbstractButton(parent), face_(palette().color(QPalette::Button)) {
  setFocusPolicy(Qt::StrongFocus);
}

void Button::setFace(const QColor& face) {
  face_ = face;
  update();
}

void Button::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void Button::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);  // Space
}

void Button::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, face_);
  const bool down = isDown();
  // The classic raised bevel, sunk while pressed.
  const QColor light = down ? QColor(64, 64, 64) : QColor(255, 255, 255);
  const QColor dark = down ? QColor(255, 255, 255) : QColor(64, 64, 64);
  const QColor shade = face_.darker(150);
  p.setPen(light);
  p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
  p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
  p.setPen(dark);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  if (!down) {
    p.setPen(shade);
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() - QPoint(1, 1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() - QPoint(1, 1));
  }
  const QPoint shift = down ? QPoint(1, 1) : QPoint(0, 0);
  p.setClipRect(r.adjusted(1, 1, -1, -1));
  if (!picture_.isNull()) {
    const QPoint at = r.center() - QPoint(picture_.width() / 2, picture_.height() / 2);
    p.drawPixmap(at + shift, picture_);
  } else {
    p.setFont(font());
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(captionRoom().translated(shift), Qt::AlignCenter, text());
  }
  // Drawn whenever the button has the focus, not only after the first key press, so that the
  // learner sees from the start where Space and Enter go. Black dots show on every face colour.
  if (hasFocus()) {
    QPen dots(Qt::black, 0, Qt::CustomDashLine);
    dots.setDashPattern({1, 1});
    p.setPen(dots);
    p.setBrush(Qt::NoBrush);
    p.drawRect(focusMarkRect());
  }
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent), background_(Qt::white) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setPicture(const QPixmap& picture) {
  source_.clear();
  picture_ = picture;
  update();
}

void PictureBox::setPictureSource(const QString& resource) {
  source_ = resource;
  picture_ = QPixmap();
  update();
}

const QPixmap& PictureBox::picture() {
  if (!source_.isEmpty()) {
    picture_ = ui::picture(source_);
    source_.clear();
  }
  return picture_;
}

void PictureBox::setBackground(const QColor& color) {
  background_ = color;
  update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  {
    QPainter p(this);
    const QRect inside = contentsRect();
    p.fillRect(inside, background_);
    p.setClipRect(inside);
    if (!picture().isNull()) p.drawPixmap(inside.topLeft(), picture_);
  }
  QFrame::paintEvent(event);
}

Label::Label(QWidget* parent) : QLabel(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_NoMousePropagation);
}

void Label::mouseMoveEvent(QMouseEvent* event) {
  if (onMouseMove) onMouseMove();
  event->accept();
}

void Label::mousePressEvent(QMouseEvent* event) {
  if (onMouseDown) onMouseDown();
  event->accept();
}

void setCaption(Label* label, const QString& text, const QFont& font) {
  label->setText(text);
  const QSize room = label->contentsRect().size();
  label->setFont(fittingFont(font, [&](const QFontMetrics& m) { return textFits(m, text, room); }));
}

void setCaption(Button* button, const QString& text, const QFont& font) {
  button->setText(text);
  const QSize room = button->captionRoom().size();
  button->setFont(
      fittingFont(font, [&](const QFontMetrics& m) { return textFits(m, text, room); }));
}

FrameShape::FrameShape(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrameShape::setBorderColor(const QColor& color) {
  color_ = color;
  update();
}

void FrameShape::setBorderWidth(int width) {
  if (width == width_) return;
  width_ = width;
  update();
}

void FrameShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The border grows inwards, so the box keeps its outer size.
  for (int i = 0; i < width_; ++i) {
    p.setPen(color_);
    p.drawRect(rect().adjusted(i, i, -1 - i, -1 - i));
  }
}

QRect messageBoxPlace(QSize frame, const std::vector<QRect>& freeAreas, const QRect& screen) {
  QRect place({}, frame);
  if (freeAreas.empty()) return place;
  const auto holds = [&](const QRect& area) {
    const QRect seen = area & screen;
    return seen.width() >= frame.width() && seen.height() >= frame.height();
  };
  const auto found = std::find_if(freeAreas.begin(), freeAreas.end(), holds);
  place.moveCenter(found != freeAreas.end() ? (*found & screen).center()
                                            : freeAreas.front().center());
  if (screen.isEmpty()) return place;
  // Wholly on the screen, where the screen is large enough for it.
  place.moveLeft(
      std::max(screen.left(), std::min(place.left(), screen.right() + 1 - frame.width())));
  place.moveTop(
      std::max(screen.top(), std::min(place.top(), screen.bottom() + 1 - frame.height())));
  return place;
}

namespace {

// Takes its place once its size is known, which is when it is shown.
class PlacedMessageBox final : public QMessageBox {
 public:
  PlacedMessageBox(const QString& title, const QString& text, QWidget* parent, QWidget* over,
                   std::vector<QRect> freeAreas)
      : QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent),
        over_(over),
        freeAreas_(std::move(freeAreas)) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (over_ == nullptr || freeAreas_.empty()) return;
    std::vector<QRect> onScreen;
    for (const QRect& area : freeAreas_) {
      onScreen.emplace_back(over_->mapToGlobal(area.topLeft()), area.size());
    }
    // The box's own frame is not known before it is on the screen; its window's is the best guess.
    const QWidget* window = over_->window();
    const QSize margins = window->frameGeometry().size() - window->geometry().size();
    const QScreen* screen = window->screen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    // For a window, move() places its frame.
    move(messageBoxPlace(size() + margins, onScreen, available).topLeft());
  }

 private:
  QWidget* over_;
  std::vector<QRect> freeAreas_;
};

}  // namespace

namespace {

// The text rectangle of a line edit, as the edit itself lays it out.
QRect lineEditContents(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.contentsRect();
  option.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  if (edit.isReadOnly()) option.state |= QStyle::State_ReadOnly;
  option.features = QStyleOptionFrame::None;
  return edit.style()
      ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
      .marginsRemoved(edit.textMargins());
}

// A line edit keeps this much blank on either side of its text.
constexpr int kLineEditMargin = 2;

}  // namespace

int lineEditTextRoom(const QLineEdit& edit) {
  // One pixel more for the cursor at the end of the text.
  return lineEditContents(edit).width() - 2 * kLineEditMargin - 1;
}

void LineEditText::SetText(const std::string& text) {
  const QString shown = QString::fromStdString(text);
  const int width = lineEditTextRoom(*edit_);
  const int height = lineEditContents(*edit_).height();
  edit_->setFont(fittingFont(font_, [&](const QFontMetrics& m) {
    return m.horizontalAdvance(shown) <= width && m.height() <= height;
  }));
  edit_->setText(shown);
  // Shown from its start, as the learner reads it.
  edit_->setCursorPosition(0);
}

void QtMessageBox::Show(std::string_view prompt, std::string_view title) {
  PlacedMessageBox box(QString::fromUtf8(title.data(), qsizetype(title.size())),
                       QString::fromUtf8(prompt.data(), qsizetype(prompt.size())), parent_, over_,
                       freeAreas_);
  box.setWindowModality(Qt::ApplicationModal);
  // Escape and the close box dismiss it as OK does.
  box.setEscapeButton(QMessageBox::Ok);
  // Some desktop themes put a picture on the OK button; this box has none at all.
  if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setIcon(QIcon());
  box.exec();
}

}  // namespace ui
