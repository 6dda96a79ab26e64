#pragma once

#include <QLineEdit>
#include <array>

#include "coherent/CoherentWaves.h"
#include "ui/core/StateField.h"
#include "ui/qt/CanvasView.h"
#include "ui/qt/Form.h"
#include "ui/qt/Widgets.h"
#include "young/DoubleSlit.h"

class Windows;

// The laboratory window: one canvas shared by the two coherent waves and Young's experiment, the
// controls of both experiments in the strip below, three theory pages over the canvas.
class Form2 final : public ui::Form {
 public:
  explicit Form2(Windows& windows);

  // Canvas and pages over it.
  ui::CanvasView* Picture1;
  ui::PictureBox* Picture8;   // theory of coherent waves
  ui::PictureBox* Picture9;   // theory of Young's experiment
  ui::PictureBox* Picture10;  // determining the wavelength

  // Coherent waves.
  ui::Label* Label1;
  ui::PictureBox* Picture2;  // λ1
  ui::PictureBox* Picture3;  // λ2
  ui::PictureBox* Picture4;  // Δd
  ui::PictureBox* Picture5;  // φ2
  ui::PictureBox* Picture6;  // φ1
  ui::PictureBox* Picture7;  // λ
  ui::Button* Command1;
  ui::Button* Command5;
  ui::Button* Command6;
  ui::Button* Command7;
  ui::Button* Command21;
  ui::Button* Command22;
  ui::Button* Command23;
  ui::Button* Command24;
  ui::Button* Command3;
  ui::Button* Command4;
  QLineEdit* Text23;  // path difference in wavelengths
  ui::Button* Command9;

  // Young's experiment.
  ui::Label* Label2;
  ui::Button* Command11;
  ui::Button* Command10;
  ui::Button* Command12;
  ui::Button* Command13;

  // Navigation.
  ui::Button* Command8;
  ui::Button* Command2;

  void Command2_Click();
  void Command8_Click();
  void Command9_Click();
  void Command12_Click();
  void Command13_Click();
  void Command10_Click();
  void Command11_Click();
  void Command1_Click();
  void Command5_Click();
  void Command21_Click();
  void Command22_Click();
  void Command6_Click();
  void Command7_Click();
  void Command23_Click();
  void Command24_Click();
  void Command3_Click();
  void Command4_Click();
  void Picture1_MouseMove();

 private:
  Windows& windows_;
  ui::WidgetVisibility picture8Visibility_;
  ui::WidgetVisibility picture9Visibility_;
  ui::WidgetVisibility picture10Visibility_;
  ui::WidgetVisibility command11Visibility_;
  ui::LineEditText text23Display_;

 public:
  // What the scenes and the panel toggles keep between clicks; after the controls they refer to.
  coherent::CoherentWaveState waves{text23Display_};
  young::DoubleSlitState doubleSlit{command11Visibility_};
  ui::StateField coherentTheoryClicks{"0"};  // Text25
  ui::StateField youngTheoryClicks{"0"};     // Text28
  ui::StateField wavelengthClicks{"0"};      // Text29
};
