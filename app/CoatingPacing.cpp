#include "app/CoatingPacing.h"

#include <chrono>
#include <thread>

#include "ui/qt/Widgets.h"

CoatingPacing realCoatingPacing() {
  return {
      [](QWidget& window) { return std::make_unique<ui::QtMessageBox>(&window); },
      [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); },
  };
}
