#pragma once

#include <functional>
#include <memory>

#include "ui/core/Controls.h"

class QWidget;

// What the coating model waits on between its steps: a message box, made for the window that runs
// the model and the canvas it draws on, and the pause after each frame (may be empty). The window
// is given them when it is made, so that a test can hand in boxes that return at once.
struct CoatingPacing {
  std::function<std::unique_ptr<ui::MessageBox>(QWidget& window, QWidget& canvas)> makeMessageBox;
  std::function<void()> framePause;
};

// The program's own: a modal box over the canvas where the model draws nothing, and a pause long
// enough that the climb of the reflected wave can be followed frame by frame. Made by the thin-film
// window, which knows where its model draws.
CoatingPacing realCoatingPacing();
