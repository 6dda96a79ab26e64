#pragma once

#include <string>
#include <string_view>

namespace ui {

// What the scenes may do to a control of a window, without knowing the toolkit.
class Visibility {
 public:
  virtual ~Visibility() = default;
  virtual void SetVisible(bool visible) = 0;
  virtual bool IsVisible() const = 0;
};

// A visible text box that a handler writes.
class TextControl {
 public:
  virtual ~TextControl() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

// A modal box with one OK button; returns once the learner has dismissed it, however that was done.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void Show(std::string_view prompt, std::string_view title) = 0;
};

}  // namespace ui
