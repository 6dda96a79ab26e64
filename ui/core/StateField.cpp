#include "ui/core/StateField.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace ui {

double readNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  // Collect the digits with at most one point; "0" in front keeps ".5" a valid number for the
  // parser.
  std::string number = "0";
  bool point = false;
  bool digits = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      number += c;
      digits = true;
    } else if (c == '.' && !point) {
      number += c;
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0.0;
  double value = 0.0;
  std::from_chars(number.data(), number.data() + number.size(), value);
  return negative ? -value : value;
}

std::string writeNumber(double value) {
  if (!std::isfinite(value)) return " 0";  // never produced by a handler; keep the text a number
  if (value == 0.0) return " 0";

  // 15 significant digits in scientific form, then laid out again without an exponent.
  // std::to_chars never looks at the locale, so the point stays a point under a decimal comma.
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                     std::chars_format::scientific, 14);
  const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const std::size_t e = scientific.find('e');
  std::string digits;
  for (const char c : scientific.substr(0, e)) {
    if (c != '.') digits += c;
  }
  std::string_view exponentText = scientific.substr(e + 1);
  if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  const int before = exponent + 1;  // digits before the point
  std::string text(1, value < 0 ? '-' : ' ');
  if (before <= 0) {
    text += '.';
    text.append(static_cast<std::size_t>(-before), '0');
    text += digits;
  } else if (static_cast<std::size_t>(before) >= digits.size()) {
    text += digits;
    text.append(static_cast<std::size_t>(before) - digits.size(), '0');
  } else {
    const std::size_t whole = static_cast<std::size_t>(before);
    text.append(digits, 0, whole);
    text += '.';
    text.append(digits, whole);
  }
  return text;
}

}  // namespace ui
