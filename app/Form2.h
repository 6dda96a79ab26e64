#pragma once

#include <QLineEdit>
#include <array>

#include "coherent/CoherentWaves.h"
#include "ui/qt/CanvasView.h"
#include "ui/qt/Form.h"
#include "ui/core/StateField.h"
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

  // State fields, with the texts the window starts with.
  ui::StateField Text1{"1"}, Text2{"0"}, Text3{"0"}, Text4{"0"}, Text6{"0"}, Text7{"250"},
      Text8{"0"}, Text11{"0"}, Text12{"0"}, Text13{"2"}, Text14{"-1"}, Text15{"1"}, Text16{"0"},
      Text17{"0"}, Text18{"0"}, Text20{"0"}, Text21{"250"}, Text22{"0"}, Text24{"0"}, Text25{"0"},
      Text27{"-1"}, Text28{"0"}, Text29{"0"};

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
  young::SpectrumColors spectrumColors_;
  young::DoubleSlitState youngState_;
  ui::LineEditText text23Display_;
  coherent::CoherentWaveState waves_;
};
