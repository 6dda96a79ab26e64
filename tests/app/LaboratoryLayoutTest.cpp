#include <QHelpEvent>
#include <QToolTip>

#include "tests/app/WindowFixture.h"
#include "ui/qt/Widgets.h"

namespace {

using ui::twipsRect;

class LaboratoryTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    lab_ = &openLaboratory();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lab_));
  }
  Form2& lab() { return *lab_; }

 private:
  Form2* lab_ = nullptr;
};

TEST_F(LaboratoryTest, ControlsStandAtTheirPlaces) {
  Form2& f = lab();
  struct Row {
    const char* name;
    QWidget* control;
    QRect place;
  };
  const Row rows[] = {
      {"canvas", f.Picture1, twipsRect(0, 120, 10815, 7155)},
      {"coherent theory", f.Picture8, twipsRect(120, 0, 10455, 7335)},
      {"Young theory", f.Picture9, twipsRect(0, 240, 10455, 6975)},
      {"wavelength page", f.Picture10, twipsRect(0, 120, 10575, 7095)},
      {"heading waves", f.Label1, twipsRect(480, 7440, 2895, 255)},
      {"lambda1", f.Picture2, twipsRect(120, 7800, 495, 375)},
      {"Command5", f.Command5, twipsRect(720, 7800, 255, 255)},
      {"Command1", f.Command1, twipsRect(720, 8040, 255, 255)},
      {"phi1", f.Picture6, twipsRect(1080, 7800, 495, 495)},
      {"Command7", f.Command7, twipsRect(1680, 7800, 255, 255)},
      {"Command6", f.Command6, twipsRect(1680, 8040, 255, 255)},
      {"delta d", f.Picture4, twipsRect(2160, 7800, 615, 375)},
      {"display", f.Text23, twipsRect(2760, 7800, 735, 345)},
      {"lambda", f.Picture7, twipsRect(3600, 7800, 375, 375)},
      {"lambda2", f.Picture3, twipsRect(120, 8520, 495, 375)},
      {"Command22", f.Command22, twipsRect(720, 8520, 255, 255)},
      {"Command21", f.Command21, twipsRect(720, 8760, 255, 255)},
      {"phi2", f.Picture5, twipsRect(1080, 8520, 615, 375)},
      {"Command24", f.Command24, twipsRect(1800, 8520, 255, 255)},
      {"Command23", f.Command23, twipsRect(1800, 8760, 255, 255)},
      {"Command4", f.Command4, twipsRect(2400, 8520, 255, 255)},
      {"Command3", f.Command3, twipsRect(2400, 8760, 255, 255)},
      {"theory waves", f.Command9, twipsRect(2760, 8520, 1335, 375)},
      {"heading Young", f.Label2, twipsRect(5520, 7560, 1935, 375)},
      {"Command11", f.Command11, twipsRect(5520, 8040, 255, 255)},
      {"Command10", f.Command10, twipsRect(5880, 8040, 255, 255)},
      {"theory Young", f.Command12, twipsRect(7200, 7560, 1455, 375)},
      {"wavelength", f.Command13, twipsRect(7080, 8040, 3255, 375)},
      {"thin films", f.Command8, twipsRect(5160, 8640, 3975, 375)},
      {"back", f.Command2, twipsRect(9960, 8640, 375, 375)},
  };
  for (const auto& row : rows) EXPECT_EQ(row.control->geometry(), row.place) << row.name;
}

TEST_F(LaboratoryTest, FacesCaptionsAndFonts) {
  Form2& f = lab();
  struct Row {
    const char* name;
    ui::Button* button;
    QString caption;
  };
  const Row captions[] = {
      {"theory waves", f.Command9, QStringLiteral("Теория")},
      {"theory Young", f.Command12, QStringLiteral("Теория")},
      {"wavelength", f.Command13, QStringLiteral("Определение длины волны")},
      {"thin films", f.Command8, QStringLiteral("Интерференция  в тонких пленках ")},
  };
  for (const auto& row : captions) {
    EXPECT_EQ(row.button->text(), row.caption) << row.name;
    EXPECT_EQ(row.button->face(), QColor(255, 128, 0)) << row.name;
    EXPECT_EQ(row.button->font().family(), QStringLiteral("MS Sans Serif")) << row.name;
    EXPECT_TRUE(row.button->font().bold()) << row.name;
    EXPECT_EQ(row.button->font().pixelSize(), 11) << row.name;
  }
  const std::pair<ui::Button*, QSize> faces[] = {
      {f.Command1, {17, 13}},  {f.Command5, {17, 13}}, {f.Command10, {13, 18}},
      {f.Command11, {13, 18}}, {f.Command2, {23, 20}},
  };
  for (const auto& [button, size] : faces) EXPECT_EQ(button->picture().size(), size);
  EXPECT_EQ(f.Command2->face(), QColor(128, 128, 255));
  EXPECT_EQ(f.Label1->text(), QStringLiteral("Когерентные волны "));
  EXPECT_EQ(f.Label2->text(), QStringLiteral("Опыт Юнга"));
  EXPECT_EQ(f.Label1->font().pixelSize(), 13);
  const std::pair<ui::PictureBox*, QSize> labels[] = {
      {f.Picture2, {30, 23}}, {f.Picture3, {34, 23}}, {f.Picture6, {32, 23}},
      {f.Picture5, {36, 23}}, {f.Picture4, {39, 23}}, {f.Picture7, {19, 23}},
  };
  for (const auto& [box, size] : labels) EXPECT_EQ(box->picture().size(), size);
  const std::pair<ui::PictureBox*, QSize> pages[] = {
      {f.Picture8, {701, 395}}, {f.Picture9, {700, 372}}, {f.Picture10, {700, 415}}};
  for (const auto& [box, size] : pages) EXPECT_EQ(box->picture().size(), size);
}

TEST_F(LaboratoryTest, VisibilityAtStart) {
  Form2& f = lab();
  for (QWidget* hidden : {static_cast<QWidget*>(f.Picture8), static_cast<QWidget*>(f.Picture9),
                          static_cast<QWidget*>(f.Picture10), static_cast<QWidget*>(f.Command11)}) {
    EXPECT_TRUE(hidden->isHidden()) << hidden->geometry().x();
  }
  EXPECT_TRUE(f.Command10->isVisible());
  EXPECT_TRUE(f.Text23->isVisible());
  EXPECT_TRUE(f.Text23->text().isEmpty());
  EXPECT_TRUE(f.Picture1->isVisible());
}

TEST_F(LaboratoryTest, StackingDecidesWhatIsSeen) {
  Form2& f = lab();
  // Up triangles over the down triangles they overlap, the display over delta d.
  EXPECT_EQ(topAt(&f, QPoint(50, 535)), f.Command5);
  EXPECT_EQ(topAt(&f, QPoint(115, 535)), f.Command7);
  EXPECT_EQ(topAt(&f, QPoint(125, 583)), f.Command24);
  EXPECT_EQ(topAt(&f, QPoint(165, 583)), f.Command4);
  EXPECT_EQ(topAt(&f, QPoint(184, 530)), f.Text23);
  // The heading of Young's group lies under its theory button.
  EXPECT_EQ(topAt(&f, QPoint(485, 510)), f.Command12);
  // Pages over the canvas, the higher over the lower.
  const QPoint middle(300, 200);
  EXPECT_EQ(topAt(&f, middle), f.Picture1);
  f.Command13->click();
  EXPECT_EQ(topAt(&f, middle), f.Picture10);
  f.Command12->click();
  EXPECT_EQ(topAt(&f, middle), f.Picture9);
  f.Command9->click();
  EXPECT_EQ(topAt(&f, middle), f.Picture8);
  // Young's page leaves a strip of the canvas uncovered at its right.
  f.Command9->click();
  f.Command13->click();
  EXPECT_EQ(topAt(&f, QPoint(700, 200)), f.Picture1);
}

TEST_F(LaboratoryTest, TabOrderAndFirstFocus) {
  Form2& f = lab();
  EXPECT_EQ(QApplication::focusWidget(), f.Command13);
  const std::vector<QWidget*> expected = {
      f.Command12, f.Command10, f.Command9,  f.Command2,  f.Picture1,  f.Command3,
      f.Command4,  f.Command21, f.Command22, f.Command23, f.Command24, f.Command1,
      f.Command5,  f.Command6,  f.Command7,  f.Picture2,  f.Picture3,  f.Picture4,
      f.Picture5,  f.Picture6,  f.Text23,    f.Picture7,  f.Command8,  f.Command13,
  };
  for (QWidget* next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), next)
        << next->geometry().x() << "," << next->geometry().y();
  }
}

TEST_F(LaboratoryTest, SpaceOnTheFocusedButtonClicksIt) {
  Form2& f = lab();
  QTest::keyClick(f.Command13, Qt::Key_Space);
  EXPECT_FALSE(f.Picture10->isHidden());
  QTest::keyClick(f.Command13, Qt::Key_Return);
  EXPECT_TRUE(f.Picture10->isHidden());
}

TEST_F(LaboratoryTest, VerticalOffsetButtonsExplainThemselves) {
  for (ui::Button* b : {lab().Command3, lab().Command4}) {
    EXPECT_EQ(b->toolTip(), QStringLiteral("можем перемещать волну по вертикали"));
    // Resting the pointer on the button asks for its tooltip, which then shows.
    QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), b->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(b, &rest);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("можем перемещать волну по вертикали"));
    QToolTip::hideText();
  }
  EXPECT_TRUE(lab().Command1->toolTip().isEmpty());
}

TEST_F(LaboratoryTest, DisplayTakesTypingThatNothingReads) {
  Form2& f = lab();
  f.Text23->setFocus();
  QTest::keyClicks(f.Text23, "12x");
  EXPECT_EQ(f.Text23->text(), QStringLiteral("12x"));
  EXPECT_FALSE(f.Text23->isReadOnly());
}

TEST_F(LaboratoryTest, TogglesShowAPageAfterEveryOddClick) {
  Form2& f = lab();
  struct Row {
    const char* name;
    ui::Button* button;
    ui::StateField* count;
    QWidget* page;
  };
  const Row rows[] = {
      {"coherent theory", f.Command9, &f.coherentTheoryClicks, f.Picture8},
      {"Young theory", f.Command12, &f.youngTheoryClicks, f.Picture9},
      {"wavelength", f.Command13, &f.wavelengthClicks, f.Picture10},
  };
  for (const auto& row : rows) {
    for (int click = 1; click <= 3; ++click) {
      QTest::mouseClick(row.button, Qt::LeftButton);
      EXPECT_EQ(row.count->Read(), click) << row.name;
      EXPECT_EQ(!row.page->isHidden(), click % 2 == 1) << row.name << " click " << click;
    }
  }
  // Each toggle touched only its own page and count.
  EXPECT_EQ(f.waves.waveClickCount.Text(), "0");
  EXPECT_EQ(f.doubleSlit.lightIndex.Text(), "-1");
}

TEST_F(LaboratoryTest, AHigherPageUncoversTheLowerAgain) {
  Form2& f = lab();
  f.Command12->click();
  f.Command9->click();
  EXPECT_EQ(topAt(&f, QPoint(300, 200)), f.Picture8);
  f.Command9->click();
  EXPECT_EQ(topAt(&f, QPoint(300, 200)), f.Picture9);
  EXPECT_FALSE(f.Picture9->isHidden());
}

}  // namespace
