#include "ui/core/StateField.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
  std::string digits;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  const int exponent = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  const int before = exponent + 1;  // digits before the point
  std::string text;
  if (before <= 0) {
    text = "." + std::string(static_cast<std::size_t>(-before), '0') + digits;
  } else if (static_cast<std::size_t>(before) >= digits.size()) {
    text = digits + std::string(static_cast<std::size_t>(before) - digits.size(), '0');
  } else {
    text = digits.substr(0, static_cast<std::size_t>(before)) + "." +
           digits.substr(static_cast<std::size_t>(before));
  }
  return (value < 0 ? "-" : " ") + text;
}

}  // namespace ui
