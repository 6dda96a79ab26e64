#include "app/Form3.h"

#include <chrono>
#include <cmath>
#include <vector>

#include "app/Form2.h"
#include "app/Layout.h"
#include "app/PanelToggle.h"
#include "app/Windows.h"
#include "films/View.h"
#include "ui/qt/CloseRequests.h"
#include "ui/qt/Fonts.h"

using layout::captionButton;
using layout::pictureBox;
using layout::pictureButton;
using ui::twipsRect;

const char* const Form3::kReflectionText =
    "1. Пусть на некий участок  линзы падает луч света. Часть света, с потерей полуволны, "
    "отразится от задней поверхности пленки, толщиной  в четверть волны. Для  наглядности "
    "разнесем падающий и отраженный лучи и отраженный луч прорисуем другим светом\r\n";
const char* const Form3::kCancellationText =
    "2. Через промежуток времени  Т/2 на этот же участок линзы падает та же волна,  и  также  "
    "отражается  с потерей полуволны.  Две отраженных волны встретятся одновременно  слева от "
    "пленки и погасят друг друга, так как находятся в противофазе.\r\n";
const char* const Form3::kEnergyText =
    "3. Это по закону превращения и сохранения энергии приводит к усилению той части волны, "
    "которая проходит в стекло.\r\n";

namespace {

QPlainTextEdit* explanationBox(QWidget* parent, QRect place, const char* text, const QFont& font) {
  auto* box = new QPlainTextEdit(parent);
  box->setGeometry(place);
  box->setFont(font);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette pal = box->palette();
  pal.setColor(QPalette::Base, Qt::white);
  box->setPalette(pal);
  // A line break is one paragraph end in the editor.
  box->setPlainText(QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  box->hide();
  return box;
}

// Where the coating model's message boxes may stand, best first: it draws only right of the
// middle (x >= 0) and between y = -50 and 50, so the canvas's left half and its strips above and
// below stay empty through the run.
std::vector<QRect> coatingFreeAreas(const QWidget* canvas) {
  const int w = canvas->width();
  const int h = canvas->height();
  // The pixel that holds a point of the view, as the canvas maps it.
  const auto column = [w](double x) {
    return static_cast<int>(
        std::floor((x - films::ViewLeft) * w / (films::ViewRight - films::ViewLeft)));
  };
  const auto row = [h](double y) {
    return static_cast<int>(
        std::floor((films::ViewTop - y) * h / (films::ViewTop - films::ViewBottom)));
  };
  const int middle = column(0.0);
  const int top = row(50.0);
  const int bottom = row(-50.0);
  return {QRect(0, 0, middle, h), QRect(0, 0, w, top), QRect(0, bottom + 1, w, h - bottom - 1)};
}

}  // namespace

CoatingPacing realCoatingPacing() {
  return {
      [](QWidget& window, QWidget& canvas) {
        return std::make_unique<ui::QtMessageBox>(&window, &canvas, coatingFreeAreas(&canvas));
      },
      // A close request still gets through while the frames are held.
      [] { ui::waitHoldingInput(std::chrono::milliseconds(100)); },
  };
}

Form3::Form3(Windows& windows, CoatingPacing coatingPacing)
    : ui::Form({ui::twips(11295), ui::twips(9630)}, {255, 128, 0}),
      windows_(windows),
      framePause_(std::move(coatingPacing.framePause)) {
  // Created from the bottom of the stacking order up: headings, canvas, controls, pages.
  Label2 = layout::heading(this, twipsRect(240, 7440, 4695, 255),
                           QStringLiteral("Интерференция  в тонких пленках "), 9.75, Qt::AlignLeft);
  Label4 = layout::heading(this, twipsRect(120, 7920, 975, 375), QStringLiteral("Модель"), 9.75,
                           Qt::AlignLeft);
  Label1 = layout::heading(this, twipsRect(1440, 8520, 1455, 375), QStringLiteral("Слайды"), 8.25,
                           Qt::AlignHCenter);
  Label3 = layout::heading(this, twipsRect(7080, 7440, 3855, 375),
                           QStringLiteral("Просветление оптики"), 9.75, Qt::AlignLeft);

  Picture1 = new ui::CanvasView(ui::twips(11295), ui::twips(7035), this);
  Picture1->move(0, ui::twips(120));

  Command21 = pictureButton(this, twipsRect(240, 8280, 255, 255), ":/faces/left.svg");
  Command22 = pictureButton(this, twipsRect(600, 8280, 255, 255), ":/faces/right.svg");
  Command9 = captionButton(this, twipsRect(1320, 7920, 1335, 375), QStringLiteral("Теория"));
  Command23 = pictureButton(this, twipsRect(1800, 8760, 255, 255), ":/faces/left.svg");
  Command23->hide();
  Command24 = pictureButton(this, twipsRect(2160, 8760, 255, 255), ":/faces/right.svg");

  Command11 = captionButton(this, twipsRect(8520, 7800, 1095, 375), QStringLiteral("Модель"));
  Command10 = captionButton(this, twipsRect(9840, 7800, 1095, 375), QStringLiteral("Слайд"));
  Command8 = captionButton(this, twipsRect(8520, 8400, 1215, 375), QStringLiteral("теория"));
  Command2 =
      pictureButton(this, twipsRect(10200, 8760, 375, 375), ":/faces/back.svg", layout::kBackFace);

  const QFont boxFont = ui::layoutFont("MS Sans Serif", 9.75, true);
  Text18 = explanationBox(this, twipsRect(2760, 7320, 5535, 1695), kReflectionText,
                          ui::layoutFont("Arial", 9.75, true));
  Text19 = explanationBox(this, twipsRect(2760, 7320, 5655, 1935), kCancellationText, boxFont);
  Text20 = explanationBox(this, twipsRect(2760, 7320, 5655, 1935), kEnergyText, boxFont);

  Picture3[0] =
      pictureBox(this, twipsRect(10200, 8880, 135, 135), QString(), layout::defaultFace());
  Picture6 =
      pictureBox(this, twipsRect(240, 240, 10575, 6855), ":/pages/coated_lenses.png", Qt::white);
  Picture5 =
      pictureBox(this, twipsRect(240, 240, 10575, 6855), ":/pages/coating_theory.png", Qt::white);
  // The lower index lies on top, so the slides are created from 6 down to 1.
  const QRect slidePlaces[7] = {
      {},
      twipsRect(480, 240, 10935, 6735),
      twipsRect(240, 240, 10695, 6975),
      twipsRect(360, 360, 10695, 6855),
      twipsRect(360, 360, 10695, 6855),
      twipsRect(240, 240, 10695, 6855),
      twipsRect(120, 120, 9975, 6975),
  };
  for (int i = 6; i >= 1; --i) {
    Picture3[static_cast<std::size_t>(i)] =
        pictureBox(this, slidePlaces[i], QStringLiteral(":/slides/slide%1.png").arg(i), Qt::white);
  }
  Picture2 =
      pictureBox(this, twipsRect(120, 240, 10935, 6975), ":/pages/thin_film_theory.png", Qt::white);
  for (QWidget* page : {static_cast<QWidget*>(Picture2), static_cast<QWidget*>(Picture5),
                        static_cast<QWidget*>(Picture6)}) {
    page->hide();
  }
  for (std::size_t i = 0; i < Picture3.size(); ++i) {
    Picture3[i]->hide();
    slideVisibility_[i] = ui::WidgetVisibility(Picture3[i]);
  }
  backArrowVisibility_ = ui::WidgetVisibility(Command23);
  reflectionBoxVisibility_ = ui::WidgetVisibility(Text18);
  cancellationBoxVisibility_ = ui::WidgetVisibility(Text19);
  energyBoxVisibility_ = ui::WidgetVisibility(Text20);
  messageBox_ = coatingPacing.makeMessageBox(*this, *Picture1);
  picture2Visibility_ = ui::WidgetVisibility(Picture2);
  picture5Visibility_ = ui::WidgetVisibility(Picture5);
  picture6Visibility_ = ui::WidgetVisibility(Picture6);

  setTabSequence(layout::tabSequence({
      {0, Command11},    {2, Picture6},     {3, Command10},    {4, Picture5},     {6, Command8},
      {9, Picture3[6]},  {10, Picture3[5]}, {11, Picture3[4]}, {12, Picture3[3]}, {13, Picture3[2]},
      {14, Picture3[1]}, {15, Picture2},    {17, Command9},    {31, Command24},   {32, Command23},
      {33, Command22},   {34, Command21},   {37, Picture1},    {38, Command2},    {43, Picture3[0]},
      {48, Text18},      {49, Text19},      {50, Text20},
  }));

  connect(Command2, &QAbstractButton::clicked, this, [this] { Command2_Click(); });
  connect(Command9, &QAbstractButton::clicked, this, [this] { Command9_Click(); });
  connect(Command8, &QAbstractButton::clicked, this, [this] { Command8_Click(); });
  connect(Command10, &QAbstractButton::clicked, this, [this] { Command10_Click(); });
  connect(Command23, &QAbstractButton::clicked, this, [this] { Command23_Click(); });
  connect(Command24, &QAbstractButton::clicked, this, [this] { Command24_Click(); });
  connect(Command21, &QAbstractButton::clicked, this, [this] { Command21_Click(); });
  connect(Command22, &QAbstractButton::clicked, this, [this] { Command22_Click(); });
  connect(Command11, &QAbstractButton::clicked, this, [this] { Command11_Click(); });
  Picture1->setMouseMoveHandler([this] { Picture1_MouseMove(); });
}

Form3::~Form3() = default;

void Form3::Command2_Click() {
  windows_.form2().Show();
  Hide();
}

void Form3::hideSlides() { ::hideSlides(slideShow); }

void Form3::Command9_Click() {
  hideSlides();
  togglePanel(filmTheoryClicks, picture2Visibility_);
}

void Form3::Command8_Click() {
  hideSlides();
  togglePanel(coatingTheoryClicks, picture5Visibility_);
}

void Form3::Command10_Click() {
  hideSlides();
  togglePanel(photoClicks, picture6Visibility_);
}

void Form3::Command23_Click() { stepSlideBack(slideShow); }
void Form3::Command24_Click() { stepSlideForward(slideShow); }

// The observation point moves one unit left (thicker film) or right.
void Form3::Command21_Click() {
  hideSlides();
  films::moveObservationPoint(wedge, Picture1->canvas(), +1);
}

void Form3::Command22_Click() {
  hideSlides();
  films::moveObservationPoint(wedge, Picture1->canvas(), -1);
}

void Form3::Picture1_MouseMove() { films::hoverRedraw(wedge, Picture1->canvas()); }

void Form3::Command11_Click() {
  hideSlides();
  films::CoatingModel model{.filmClickCount = wedge.filmClickCount,
                            .canvas = Picture1->canvas(),
                            .messageBox = *messageBox_,
                            .reflectionBox = reflectionBoxVisibility_,
                            .cancellationBox = cancellationBoxVisibility_,
                            .energyBox = energyBoxVisibility_,
                            .framePause = framePause_,
                            .stopRequested = [this] { return windows_.ending(); }};
  films::CoatingModelAnimation(model);
}
