#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <chrono>
#include <cstdint>
#include <functional>

namespace ui {

// Hears every close request that the X window manager sends to a window of the program and
// hands it to `onRequest`. Qt alone loses some: it drops one to a window that a modal box
// blocks, and one to a tooltip only hides the tooltip. A close request to a message box is left
// to the box, which takes it as a dismissal. Does nothing on other platforms.
class CloseRequests final : public QAbstractNativeEventFilter {
 public:
  explicit CloseRequests(std::function<void()> onRequest);
  ~CloseRequests() override;
  CloseRequests(const CloseRequests&) = delete;
  CloseRequests& operator=(const CloseRequests&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  std::function<void()> onRequest_;
  std::uint32_t protocols_ = 0;
  std::uint32_t deleteWindow_ = 0;
  bool installed_ = false;
};

// Waits while the other events go on being handled (repaints, and a close request, which ends
// the wait at once); the learner's clicks and keys meanwhile are dropped, as the program is held.
void waitHoldingInput(std::chrono::milliseconds duration);

}  // namespace ui
