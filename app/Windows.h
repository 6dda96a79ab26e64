#pragma once

#include <functional>
#include <memory>

class Form1;
class Form2;
class Form3;
namespace ui {
class CloseRequests;
}

// The program's three windows. Each is created the first time it is needed and then only shown
// and hidden, so its state lives as long as the program. A close request to any window of the
// program ends it: `quit` is called, and from then on ending() says so.
class Windows {
 public:
  explicit Windows(std::function<void()> quit);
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

  // True once a close request has come; a long handler that holds the program stops then.
  bool ending() const { return ending_; }

 private:
  void end();

  std::function<void()> quit_;
  bool ending_ = false;
  std::unique_ptr<ui::CloseRequests> closeRequests_;
  std::unique_ptr<Form1> form1_;
  std::unique_ptr<Form2> form2_;
  std::unique_ptr<Form3> form3_;
};
