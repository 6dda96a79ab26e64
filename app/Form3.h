#pragma once

#include <QPlainTextEdit>
#include <array>
#include <functional>
#include <memory>

#include "app/SlideShow.h"
#include "films/CoatingModel.h"
#include "films/WedgeFilm.h"
#include "ui/qt/CanvasView.h"
#include "ui/qt/Form.h"
#include "ui/core/StateField.h"
#include "ui/qt/Widgets.h"

class Windows;

// The thin-film window: the wedge film and the lens-coating model on one canvas, theory pages,
// a photo page and a slide show over it, explanation boxes for the coating model below it.
class Form3 final : public ui::Form {
 public:
  explicit Form3(Windows& windows);
  ~Form3() override;

  ui::CanvasView* Picture1;
  ui::PictureBox* Picture2;                 // theory of thin films
  std::array<ui::PictureBox*, 7> Picture3;  // 0: empty box over the back button; 1-6: slides
  ui::PictureBox* Picture5;                 // theory of lens coating
  ui::PictureBox* Picture6;                 // photo page of coated lenses

  ui::Label* Label2;
  ui::Label* Label4;
  ui::Button* Command21;
  ui::Button* Command22;
  ui::Button* Command9;
  ui::Label* Label1;
  ui::Button* Command23;
  ui::Button* Command24;

  ui::Label* Label3;
  ui::Button* Command11;
  ui::Button* Command10;
  ui::Button* Command8;
  ui::Button* Command2;

  QPlainTextEdit* Text18;
  QPlainTextEdit* Text19;
  QPlainTextEdit* Text20;

  ui::StateField Text1{"0"}, Text9{"-120"}, Text10{"0"}, Text13{"0"}, Text14{"0"}, Text15{"0"},
      Text16{"0"}, Text17{"0"};

  // The texts of the explanation boxes, each ending in a line break.
  static const char* const kText18;
  static const char* const kText19;
  static const char* const kText20;

  void Command2_Click();
  void Command9_Click();
  void Command8_Click();
  void Command10_Click();
  void Command23_Click();
  void Command24_Click();
  void hideSlides();
  void Command21_Click();
  void Command22_Click();
  void Command11_Click();
  void Picture1_MouseMove();

  // The coating model's message box and the pause between its frames; tests put in their own.
  std::unique_ptr<ui::MessageBox> messageBox;
  std::function<void()> framePause;

 private:
  Windows& windows_;
  std::array<ui::WidgetVisibility, 7> slideVisibility_;
  ui::WidgetVisibility backArrowVisibility_;
  ui::WidgetVisibility picture2Visibility_;
  ui::WidgetVisibility picture5Visibility_;
  ui::WidgetVisibility picture6Visibility_;
  SlideShow slideShow_;
  films::WedgeFilmState wedge_;
  std::array<ui::WidgetVisibility, 3> explanationVisibility_;
};
