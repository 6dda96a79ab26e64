#include "app/Windows.h"

#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Form3.h"
#include "ui/qt/CloseRequests.h"

Windows::Windows(std::function<void()> quit)
    : quit_(std::move(quit)),
      closeRequests_(std::make_unique<ui::CloseRequests>([this] { end(); })) {}

Windows::~Windows() = default;

Form1& Windows::form1() {
  if (!form1_) {
    form1_ = std::make_unique<Form1>(*this);
    form1_->onClose = [this] { end(); };
  }
  return *form1_;
}

Form2& Windows::form2() {
  if (!form2_) {
    form2_ = std::make_unique<Form2>(*this);
    form2_->onClose = [this] { end(); };
  }
  return *form2_;
}

Form3& Windows::form3() {
  if (!form3_) {
    form3_ = std::make_unique<Form3>(*this);
    form3_->onClose = [this] { end(); };
  }
  return *form3_;
}

void Windows::start() { form1().Show(); }

void Windows::end() {
  ending_ = true;
  quit_();
}
