#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/core/Controls.h"

namespace support {

class FakeVisibility final : public ui::Visibility {
 public:
  explicit FakeVisibility(bool visible = false) : visible_(visible) {}
  void SetVisible(bool visible) override {
    visible_ = visible;
    ++changes;
  }
  bool IsVisible() const override { return visible_; }
  int changes = 0;

 private:
  bool visible_;
};

class FakeText final : public ui::TextControl {
 public:
  explicit FakeText(std::string text = "") : text_(std::move(text)) {}
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override {
    text_ = text;
    ++writes;
  }
  int writes = 0;

 private:
  std::string text_;
};

// Returns at once, as a learner who only clicks OK does; counts the boxes.
class DismissingMessageBox final : public ui::MessageBox {
 public:
  void Show(std::string_view, std::string_view) override { ++shown; }
  int shown = 0;
};

// Remembers every box shown; `onShow` lets a test look at the state while the box "waits".
class RecordingMessageBox final : public ui::MessageBox {
 public:
  struct Box {
    std::string prompt;
    std::string title;
  };
  void Show(std::string_view prompt, std::string_view title) override {
    boxes.push_back({std::string(prompt), std::string(title)});
    if (onShow) onShow(boxes.back());
  }
  std::vector<Box> boxes;
  std::function<void(const Box&)> onShow;
};

}  // namespace support
