#pragma once

#include <QPlainTextEdit>
#include <array>
#include <functional>
#include <memory>

#include "app/CoatingPacing.h"
#include "app/SlideShow.h"
#include "films/CoatingModel.h"
#include "films/WedgeFilm.h"
#include "ui/core/StateField.h"
#include "ui/qt/CanvasView.h"
#include "ui/qt/Form.h"
#include "ui/qt/Widgets.h"

class Windows;

// The thin-film window: the wedge film and the lens-coating model on one canvas, theory pages,
// a photo page and a slide show over it, explanation boxes for the coating model below it.
class Form3 final : public ui::Form {
 public:
  Form3(Windows& windows, CoatingPacing coatingPacing);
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

  // The coating model's explanation boxes.
  QPlainTextEdit* Text18;  // the reflection, with the loss of half a wave
  QPlainTextEdit* Text19;  // the two reflected waves cancel
  QPlainTextEdit* Text20;  // the energy goes into the glass

  // Their texts, each ending in a line break.
  static const char* const kReflectionText;
  static const char* const kCancellationText;
  static const char* const kEnergyText;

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

 private:
  Windows& windows_;
  std::unique_ptr<ui::MessageBox> messageBox_;
  std::function<void()> framePause_;
  std::array<ui::WidgetVisibility, 7> slideVisibility_;
  ui::WidgetVisibility backArrowVisibility_;
  ui::WidgetVisibility picture2Visibility_;
  ui::WidgetVisibility picture5Visibility_;
  ui::WidgetVisibility picture6Visibility_;
  ui::WidgetVisibility reflectionBoxVisibility_;
  ui::WidgetVisibility cancellationBoxVisibility_;
  ui::WidgetVisibility energyBoxVisibility_;

 public:
  // What the scenes, the slide show and the panel toggles keep between clicks; after the controls
  // they refer to.
  films::WedgeFilmState wedge;
  SlideShow slideShow{
      backArrowVisibility_,
      {&slideVisibility_[0], &slideVisibility_[1], &slideVisibility_[2], &slideVisibility_[3],
       &slideVisibility_[4], &slideVisibility_[5], &slideVisibility_[6]}};
  ui::StateField filmTheoryClicks{"0"};     // Text13
  ui::StateField coatingTheoryClicks{"0"};  // Text16
  ui::StateField photoClicks{"0"};          // Text17
};
