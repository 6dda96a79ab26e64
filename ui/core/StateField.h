#pragma once

#include <string>
#include <string_view>

namespace ui {

// Reads the number at the start of a text: leading blanks skipped, an optional minus, digits with
// at most one "." (whatever the locale). Reading stops at the first character that cannot continue
// the number; an empty or non-numeric text reads 0.
double readNumber(std::string_view text);

// Writes a number as decimal text rounded to 15 significant digits: no exponent, a leading blank
// for a value not below 0, no zero before the point, no trailing zeros and no bare point.
std::string writeNumber(double value);

// A number kept as decimal text between handlers. Writing rounds to 15 significant digits and
// reading goes on from the rounded text, so values stepped by decimal amounts do not drift.
class StateField {
 public:
  explicit StateField(std::string initialText = "0") : text_(std::move(initialText)) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  double Read() const { return readNumber(text_); }
  void Write(double value) { text_ = writeNumber(value); }

 private:
  std::string text_;
};

}  // namespace ui
