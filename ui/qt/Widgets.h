#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRect>
#include <functional>
#include <vector>

#include "ui/core/Controls.h"
#include "ui/qt/Pictures.h"

namespace ui {

// Layout positions are in twips, 15 to a pixel at 96 dots per inch.
constexpr int twips(int value) { return value / 15; }
inline QRect twipsRect(int left, int top, int width, int height) {
  return {twips(left), twips(top), twips(width), twips(height)};
}

// A graphical command button: face colour of its own, a caption or a picture centred on the face
// (unscaled, cut off at the edges). Clicks come from the mouse and, with the focus, from Space or
// Enter, as the learner knows from other programs.
class Button final : public QAbstractButton {
 public:
  explicit Button(QWidget* parent);
  void setFace(const QColor& face);
  void setPicture(const QPixmap& picture);
  const QPixmap& picture() const { return picture_; }
  QColor face() const { return face_; }
  // Where the caption is drawn: inside the bevel and the focus mark.
  QRect captionRoom() const { return rect().adjusted(4, 4, -4, -4); }
  // The dotted rectangle drawn while the button has the focus.
  QRect focusMarkRect() const { return rect().adjusted(3, 3, -4, -4); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QColor face_;
  QPixmap picture_;
};

// A picture box: its picture from the top-left corner, unscaled and cut off at the edges, on its
// background colour, inside the usual thin border.
class PictureBox final : public QFrame {
 public:
  explicit PictureBox(QWidget* parent);
  void setPicture(const QPixmap& picture);
  // The picture is loaded when it is first shown, so that a window opens without waiting for
  // pages and slides the learner may never look at.
  void setPictureSource(const QString& resource);
  void setBackground(const QColor& color);
  const QPixmap& picture();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString source_;
  QPixmap picture_;
  QColor background_;
};

// A label whose pointer events stop at the label: movement over it is not movement over the window.
class Label final : public QLabel {
 public:
  explicit Label(QWidget* parent);
  std::function<void()> onMouseMove;
  std::function<void()> onMouseDown;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

// Sets the caption of a label or a captioned button in a layout font, sized down where the font
// drawn is too wide or too tall for the control. The control has its size already.
void setCaption(Label* label, const QString& text, const QFont& font);
void setCaption(Button* button, const QString& text, const QFont& font);

// A rectangle outline whose border width can change; it takes no pointer events.
class FrameShape final : public QWidget {
 public:
  explicit FrameShape(QWidget* parent);
  void setBorderColor(const QColor& color);
  void setBorderWidth(int width);
  int borderWidth() const { return width_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_ = Qt::black;
  int width_ = 1;
};

// The scenes' view of a control's visibility.
class WidgetVisibility final : public Visibility {
 public:
  explicit WidgetVisibility(QWidget* widget = nullptr) : widget_(widget) {}
  void SetVisible(bool visible) override { widget_->setVisible(visible); }
  // The control's own flag: a control of a hidden window still counts as shown.
  bool IsVisible() const override { return !widget_->isHidden(); }

 private:
  QWidget* widget_;
};

// A one-line display that shows every text the program writes from its start and in full: the
// edit's own font where the text fits, a smaller size of it where it does not.
class LineEditText final : public TextControl {
 public:
  explicit LineEditText(QLineEdit* edit = nullptr)
      : edit_(edit), font_(edit != nullptr ? edit->font() : QFont()) {}
  std::string Text() const override { return edit_->text().toStdString(); }
  void SetText(const std::string& text) override;

 private:
  QLineEdit* edit_;
  QFont font_;
};

// Where a message box of frame size `frame` stands: centred on the first of `freeAreas` (screen
// rectangles, best first) whose part on `screen` holds it whole, else on the first, and then moved
// no more than it takes to lie wholly on `screen`.
QRect messageBoxPlace(QSize frame, const std::vector<QRect>& freeAreas, const QRect& screen);
// The width a line edit gives its text before it scrolls.
int lineEditTextRoom(const QLineEdit& edit);

// Application-modal, one OK button, no icon, the title as caption. However the learner dismisses
// it (OK, Enter, Escape, the close box) it simply returns. Given the free areas of a widget (in the
// widget's coordinates, best first: where it hides nothing the learner is looking at), it stands in
// one of them; otherwise it is centred on its parent.
class QtMessageBox final : public MessageBox {
 public:
  explicit QtMessageBox(QWidget* parent, QWidget* over = nullptr, std::vector<QRect> freeAreas = {})
      : parent_(parent), over_(over), freeAreas_(std::move(freeAreas)) {}
  void Show(std::string_view prompt, std::string_view title) override;

 private:
  QWidget* parent_;
  QWidget* over_;
  std::vector<QRect> freeAreas_;
};

}  // namespace ui
