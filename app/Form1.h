#pragma once

#include "ui/qt/Form.h"
#include "ui/qt/Widgets.h"

class Windows;

// The title window: the name of the aid, its subtitle and the start label "ok" in its hover frame.
class Form1 final : public ui::Form {
 public:
  explicit Form1(Windows& windows);

  ui::Label* Label2;        // title
  ui::Label* Label1;        // subtitle
  ui::FrameShape* Shape31;  // hover frame around "ok"
  ui::Label* Label31;       // start label "ok"

  void Form_MouseMove();
  void Label31_MouseMove();
  void Label31_MouseDown();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Windows& windows_;
};
