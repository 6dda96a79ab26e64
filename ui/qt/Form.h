#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "ui/core/Rgb.h"

namespace ui {

// A top-level window of the program: fixed design size, background colour, the common caption and
// icon. It is centred only the first time it is shown; later it comes back where and as large as
// the learner left it. Resizing moves nothing: controls keep their places and are cut off.
class Form : public QWidget {
 public:
  Form(QSize clientSize, Rgb background);

  void Show();
  void Hide() { hide(); }
  bool shownBefore() const { return shownBefore_; }

  // Closing any window ends the program, so that it never runs on without a visible window.
  std::function<void()> onClose;

  static QString caption();

  // Where a window of this size first opens on a screen's available area: centred along each
  // direction where it fits, at the area's left or top edge where it does not, so that its
  // caption and top-left controls are always on the screen.
  static QPoint firstPlace(QSize size, QRect area);

  // Keyboard focus visits the controls in this order (hidden ones are skipped); at the first
  // showing the focus goes to the first visible one.
  void setTabSequence(std::vector<QWidget*> sequence);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool shownBefore_ = false;
  std::vector<QWidget*> tabSequence_;
};

}  // namespace ui
