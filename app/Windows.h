#pragma once

#include <functional>
#include <memory>

#include "app/CoatingPacing.h"

class Form1;
class Form2;
class Form3;

// The program's three windows. Each is created the first time it is needed and then only shown
// and hidden, so its state lives as long as the program.
class Windows {
 public:
  explicit Windows(std::function<void()> quit, CoatingPacing coatingPacing = realCoatingPacing());
  ~Windows();
  Windows(const Windows&) = delete;
  Windows& operator=(const Windows&) = delete;

  Form1& form1();
  Form2& form2();
  Form3& form3();
  bool form2Created() const { return form2_ != nullptr; }
  bool form3Created() const { return form3_ != nullptr; }

  // Start-up: the title window, centred.
  void start();

 private:
  std::function<void()> quit_;
  CoatingPacing coatingPacing_;
  std::unique_ptr<Form1> form1_;
  std::unique_ptr<Form2> form2_;
  std::unique_ptr<Form3> form3_;
};
