#include "app/Form2.h"

#include "app/Form1.h"
#include "app/Form3.h"
#include "app/Layout.h"
#include "app/PanelToggle.h"
#include "app/Windows.h"
#include "ui/qt/Fonts.h"

using coherent::Wave;
using layout::captionButton;
using layout::defaultFace;
using layout::pictureBox;
using layout::pictureButton;
using ui::twipsRect;

namespace {
const QString kUp = QStringLiteral(":/faces/up.svg");
const QString kDown = QStringLiteral(":/faces/down.svg");
const QString kVerticalTip = QStringLiteral("можем перемещать волну по вертикали");
}  // namespace

Form2::Form2(Windows& windows)
    : ui::Form({ui::twips(10905), ui::twips(9225)}, {255, 128, 0}),
      windows_(windows),
      picture8Visibility_(nullptr),
      picture9Visibility_(nullptr),
      picture10Visibility_(nullptr) {
  // Created from the bottom of the stacking order up: headings, canvas, controls, pages.
  Label1 = layout::heading(this, twipsRect(480, 7440, 2895, 255),
                           QStringLiteral("Когерентные волны "), 9.75, Qt::AlignLeft);
  Label2 = layout::heading(this, twipsRect(5520, 7560, 1935, 375), QStringLiteral("Опыт Юнга"),
                           9.75, Qt::AlignLeft);

  Picture1 = new ui::CanvasView(ui::twips(10815), ui::twips(7155), this);
  Picture1->move(0, ui::twips(120));

  Picture2 =
      pictureBox(this, twipsRect(120, 7800, 495, 375), ":/labels/lambda1.svg", defaultFace());
  Command1 = pictureButton(this, twipsRect(720, 8040, 255, 255), kDown);
  Command5 = pictureButton(this, twipsRect(720, 7800, 255, 255), kUp);
  Picture6 = pictureBox(this, twipsRect(1080, 7800, 495, 495), ":/labels/phi1.svg", Qt::white);
  Command6 = pictureButton(this, twipsRect(1680, 8040, 255, 255), kDown);
  Command7 = pictureButton(this, twipsRect(1680, 7800, 255, 255), kUp);
  Picture4 =
      pictureBox(this, twipsRect(2160, 7800, 615, 375), ":/labels/delta_d.svg", defaultFace());
  Text23 = new QLineEdit(this);
  Text23->setGeometry(twipsRect(2760, 7800, 735, 345));
  Text23->setFont(ui::layoutFont("MS Sans Serif", 12, true));
  text23Display_ = ui::LineEditText(Text23);
  Picture7 = pictureBox(this, twipsRect(3600, 7800, 375, 375), ":/labels/lambda.svg", Qt::white);

  Picture3 =
      pictureBox(this, twipsRect(120, 8520, 495, 375), ":/labels/lambda2.svg", defaultFace());
  Command21 = pictureButton(this, twipsRect(720, 8760, 255, 255), kDown);
  Command22 = pictureButton(this, twipsRect(720, 8520, 255, 255), kUp);
  Picture5 = pictureBox(this, twipsRect(1080, 8520, 615, 375), ":/labels/phi2.svg", defaultFace());
  Command23 = pictureButton(this, twipsRect(1800, 8760, 255, 255), kDown);
  Command24 = pictureButton(this, twipsRect(1800, 8520, 255, 255), kUp);
  Command3 = pictureButton(this, twipsRect(2400, 8760, 255, 255), kDown);
  Command4 = pictureButton(this, twipsRect(2400, 8520, 255, 255), kUp);
  Command3->setToolTip(kVerticalTip);
  Command4->setToolTip(kVerticalTip);
  Command9 = captionButton(this, twipsRect(2760, 8520, 1335, 375), QStringLiteral("Теория"));

  Command11 = pictureButton(this, twipsRect(5520, 8040, 255, 255), ":/faces/left.svg");
  Command11->hide();
  Command10 = pictureButton(this, twipsRect(5880, 8040, 255, 255), ":/faces/right.svg");
  Command12 = captionButton(this, twipsRect(7200, 7560, 1455, 375), QStringLiteral("Теория"));
  Command13 = captionButton(this, twipsRect(7080, 8040, 3255, 375),
                            QStringLiteral("Определение длины волны"));

  Command8 = captionButton(this, twipsRect(5160, 8640, 3975, 375),
                           QStringLiteral("Интерференция  в тонких пленках "));
  Command2 =
      pictureButton(this, twipsRect(9960, 8640, 375, 375), ":/faces/back.svg", layout::kBackFace);

  Picture10 = pictureBox(this, twipsRect(0, 120, 10575, 7095), ":/pages/wavelength.png", Qt::white);
  Picture9 =
      pictureBox(this, twipsRect(0, 240, 10455, 6975), ":/pages/young_theory.png", Qt::white);
  Picture8 =
      pictureBox(this, twipsRect(120, 0, 10455, 7335), ":/pages/coherent_theory.png", Qt::white);
  for (QWidget* page : {Picture8, Picture9, Picture10}) page->hide();
  picture8Visibility_ = ui::WidgetVisibility(Picture8);
  picture9Visibility_ = ui::WidgetVisibility(Picture9);
  picture10Visibility_ = ui::WidgetVisibility(Picture10);
  command11Visibility_ = ui::WidgetVisibility(Command11);

  setTabSequence(layout::tabSequence({
      {0, Picture10},  {2, Command13}, {4, Command12},  {5, Picture9},   {6, Command11},
      {7, Command10},  {10, Picture8}, {12, Command9},  {13, Command2},  {14, Picture1},
      {15, Command3},  {16, Command4}, {19, Command21}, {20, Command22}, {22, Command23},
      {23, Command24}, {31, Command1}, {32, Command5},  {33, Command6},  {34, Command7},
      {47, Picture2},  {48, Picture3}, {49, Picture4},  {50, Picture5},  {51, Picture6},
      {52, Text23},    {53, Picture7}, {55, Command8},
  }));

  connect(Command2, &QAbstractButton::clicked, this, [this] { Command2_Click(); });
  connect(Command8, &QAbstractButton::clicked, this, [this] { Command8_Click(); });
  connect(Command9, &QAbstractButton::clicked, this, [this] { Command9_Click(); });
  connect(Command12, &QAbstractButton::clicked, this, [this] { Command12_Click(); });
  connect(Command13, &QAbstractButton::clicked, this, [this] { Command13_Click(); });
  connect(Command1, &QAbstractButton::clicked, this, [this] { Command1_Click(); });
  connect(Command5, &QAbstractButton::clicked, this, [this] { Command5_Click(); });
  connect(Command21, &QAbstractButton::clicked, this, [this] { Command21_Click(); });
  connect(Command22, &QAbstractButton::clicked, this, [this] { Command22_Click(); });
  connect(Command6, &QAbstractButton::clicked, this, [this] { Command6_Click(); });
  connect(Command7, &QAbstractButton::clicked, this, [this] { Command7_Click(); });
  connect(Command23, &QAbstractButton::clicked, this, [this] { Command23_Click(); });
  connect(Command24, &QAbstractButton::clicked, this, [this] { Command24_Click(); });
  connect(Command3, &QAbstractButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QAbstractButton::clicked, this, [this] { Command4_Click(); });
  Picture1->setMouseMoveHandler([this] { Picture1_MouseMove(); });
  connect(Command10, &QAbstractButton::clicked, this, [this] { Command10_Click(); });
  connect(Command11, &QAbstractButton::clicked, this, [this] { Command11_Click(); });
}

void Form2::Command2_Click() {
  windows_.form1().Show();
  Hide();
}

void Form2::Command8_Click() {
  windows_.form3().Show();
  Hide();
}

void Form2::Command9_Click() { togglePanel(coherentTheoryClicks, picture8Visibility_); }
void Form2::Command12_Click() { togglePanel(youngTheoryClicks, picture9Visibility_); }
void Form2::Command13_Click() { togglePanel(wavelengthClicks, picture10Visibility_); }

void Form2::Command10_Click() { young::nextLight(doubleSlit, Picture1->canvas()); }
void Form2::Command11_Click() { young::previousLight(doubleSlit, Picture1->canvas()); }

// Wave-number buttons: the down triangle shortens the wave, the up triangle lengthens it.
void Form2::Command1_Click() { coherent::stepWaveNumber(waves, Picture1->canvas(), Wave::One, +1); }
void Form2::Command5_Click() { coherent::stepWaveNumber(waves, Picture1->canvas(), Wave::One, -1); }
void Form2::Command21_Click() {
  coherent::stepWaveNumber(waves, Picture1->canvas(), Wave::Two, +1);
}
void Form2::Command22_Click() {
  coherent::stepWaveNumber(waves, Picture1->canvas(), Wave::Two, -1);
}

// Phase buttons: the down triangle raises the phase.
void Form2::Command6_Click() { coherent::stepPhase(waves, Picture1->canvas(), Wave::One, +1); }
void Form2::Command7_Click() { coherent::stepPhase(waves, Picture1->canvas(), Wave::One, -1); }
void Form2::Command23_Click() { coherent::stepPhase(waves, Picture1->canvas(), Wave::Two, +1); }
void Form2::Command24_Click() { coherent::stepPhase(waves, Picture1->canvas(), Wave::Two, -1); }

void Form2::Command3_Click() { coherent::stepVerticalOffset(waves, Picture1->canvas(), -1); }
void Form2::Command4_Click() { coherent::stepVerticalOffset(waves, Picture1->canvas(), +1); }

void Form2::Picture1_MouseMove() { coherent::hoverRedraw(waves, Picture1->canvas()); }
