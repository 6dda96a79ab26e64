#include <QScrollBar>

#include "tests/app/WindowFixture.h"
#include "tests/support/Fakes.h"
#include "ui/qt/Widgets.h"

namespace {

using ui::twipsRect;

class ThinFilmTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    film_ = &openThinFilm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(film_));
  }
  Form3& film() { return *film_; }
  bool shown(QWidget* w) { return !w->isHidden(); }
  int visibleSlides() {
    int n = 0;
    for (auto* s : film().Picture3) n += shown(s) ? 1 : 0;
    return n;
  }

 private:
  Form3* film_ = nullptr;
};

TEST_F(ThinFilmTest, ControlsStandAtTheirPlaces) {
  Form3& f = film();
  struct Row {
    const char* name;
    QWidget* control;
    QRect place;
  };
  const Row rows[] = {
      {"canvas", f.Picture1, twipsRect(0, 120, 11295, 7035)},
      {"thin film theory", f.Picture2, twipsRect(120, 240, 10935, 6975)},
      {"slide 1", f.Picture3[1], twipsRect(480, 240, 10935, 6735)},
      {"slide 2", f.Picture3[2], twipsRect(240, 240, 10695, 6975)},
      {"slide 3", f.Picture3[3], twipsRect(360, 360, 10695, 6855)},
      {"slide 6", f.Picture3[6], twipsRect(120, 120, 9975, 6975)},
      {"coating theory", f.Picture5, twipsRect(240, 240, 10575, 6855)},
      {"photo page", f.Picture6, twipsRect(240, 240, 10575, 6855)},
      {"empty box", f.Picture3[0], twipsRect(10200, 8880, 135, 135)},
      {"heading", f.Label2, twipsRect(240, 7440, 4695, 255)},
      {"model caption", f.Label4, twipsRect(120, 7920, 975, 375)},
      {"left arrow", f.Command21, twipsRect(240, 8280, 255, 255)},
      {"right arrow", f.Command22, twipsRect(600, 8280, 255, 255)},
      {"theory", f.Command9, twipsRect(1320, 7920, 1335, 375)},
      {"slides caption", f.Label1, twipsRect(1440, 8520, 1455, 375)},
      {"slide back", f.Command23, twipsRect(1800, 8760, 255, 255)},
      {"slide forward", f.Command24, twipsRect(2160, 8760, 255, 255)},
      {"coating heading", f.Label3, twipsRect(7080, 7440, 3855, 375)},
      {"model", f.Command11, twipsRect(8520, 7800, 1095, 375)},
      {"photo", f.Command10, twipsRect(9840, 7800, 1095, 375)},
      {"coating theory button", f.Command8, twipsRect(8520, 8400, 1215, 375)},
      {"back", f.Command2, twipsRect(10200, 8760, 375, 375)},
      {"box 1", f.Text18, twipsRect(2760, 7320, 5535, 1695)},
      {"box 2", f.Text19, twipsRect(2760, 7320, 5655, 1935)},
      {"box 3", f.Text20, twipsRect(2760, 7320, 5655, 1935)},
  };
  for (const auto& row : rows) EXPECT_EQ(row.control->geometry(), row.place) << row.name;
}

TEST_F(ThinFilmTest, CaptionsPicturesAndStartingVisibility) {
  Form3& f = film();
  EXPECT_EQ(f.Label2->text(), QStringLiteral("Интерференция  в тонких пленках "));
  EXPECT_EQ(f.Label4->text(), QStringLiteral("Модель"));
  EXPECT_EQ(f.Label1->text(), QStringLiteral("Слайды"));
  EXPECT_EQ(f.Label1->font().pixelSize(), 11);
  EXPECT_EQ(f.Label3->text(), QStringLiteral("Просветление оптики"));
  EXPECT_EQ(f.Command11->text(), QStringLiteral("Модель"));
  EXPECT_EQ(f.Command10->text(), QStringLiteral("Слайд"));
  EXPECT_EQ(f.Command8->text(), QStringLiteral("теория"));
  EXPECT_EQ(f.Command9->text(), QStringLiteral("Теория"));
  const QSize slideSizes[7] = {{},         {700, 320}, {700, 400}, {656, 430},
                               {700, 400}, {699, 400}, {700, 400}};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.Picture3[i]->picture().size(), slideSizes[i]) << i;
  EXPECT_TRUE(f.Picture3[0]->picture().isNull());
  EXPECT_EQ(f.Picture2->picture().size(), QSize(700, 430));
  EXPECT_EQ(f.Picture5->picture().size(), QSize(700, 345));
  EXPECT_EQ(f.Picture6->picture().size(), QSize(700, 310));
  EXPECT_EQ(visibleSlides(), 0);
  for (QWidget* w : {static_cast<QWidget*>(f.Picture2), static_cast<QWidget*>(f.Picture5),
                     static_cast<QWidget*>(f.Picture6), static_cast<QWidget*>(f.Command23),
                     static_cast<QWidget*>(f.Text18), static_cast<QWidget*>(f.Text19),
                     static_cast<QWidget*>(f.Text20)}) {
    EXPECT_FALSE(shown(w));
  }
  EXPECT_TRUE(f.Command24->isVisible());
}

TEST_F(ThinFilmTest, ExplanationBoxesKeepTheirExactTexts) {
  Form3& f = film();
  struct Row {
    QPlainTextEdit* box;
    const char* text;
    const char* family;
  };
  const Row rows[] = {{f.Text18, Form3::kReflectionText, "Arial"},
                      {f.Text19, Form3::kCancellationText, "MS Sans Serif"},
                      {f.Text20, Form3::kEnergyText, "MS Sans Serif"}};
  for (const auto& row : rows) {
    QString text = QString::fromUtf8(row.text);
    ASSERT_TRUE(text.endsWith("\r\n"));
    EXPECT_EQ(row.box->toPlainText(), text.replace("\r\n", "\n"));
    EXPECT_EQ(row.box->font().family(), QString(row.family));
    EXPECT_TRUE(row.box->font().bold());
    EXPECT_EQ(row.box->font().pixelSize(), 13);
    EXPECT_EQ(row.box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(row.box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_FALSE(row.box->isReadOnly());
  }
  EXPECT_TRUE(QString::fromUtf8(Form3::kReflectionText).contains(QStringLiteral("участок  линзы")));
  EXPECT_TRUE(QString::fromUtf8(Form3::kCancellationText).contains(QStringLiteral("времени  Т/2")));
  EXPECT_TRUE(
      QString::fromUtf8(Form3::kCancellationText).contains(QStringLiteral("волна,  и  также  ")));
}

TEST_F(ThinFilmTest, TabOrderAndFirstFocus) {
  Form3& f = film();
  EXPECT_EQ(QApplication::focusWidget(), f.Command11);
  const std::vector<QWidget*> expected = {f.Command10, f.Command8,  f.Command9,
                                          f.Command24, f.Command22, f.Command21,
                                          f.Picture1,  f.Command2,  f.Command11};
  for (QWidget* next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), next) << next->geometry().x();
  }
}

TEST_F(ThinFilmTest, StackingOfPagesSlidesAndTheEmptyBox) {
  Form3& f = film();
  const QPoint middle(300, 200);
  f.Command10->click();  // photo page
  EXPECT_EQ(topAt(&f, middle), f.Picture6);
  f.Command8->click();  // coating theory over the photo page
  EXPECT_EQ(topAt(&f, middle), f.Picture5);
  f.Command24->click();  // slide 1 over both pages
  EXPECT_EQ(topAt(&f, middle), f.Picture3[1]);
  f.Command9->click();  // the thin-film page over everything; the slide is hidden first
  EXPECT_EQ(topAt(&f, middle), f.Picture2);
  EXPECT_FALSE(shown(f.Picture3[1]));
  f.Command24->click();  // slide 2 goes beneath the thin-film page
  EXPECT_TRUE(shown(f.Picture3[2]));
  EXPECT_EQ(topAt(&f, middle), f.Picture2);
  // The empty box lies over the left edge of the back button.
  f.Picture3[0]->show();
  const QPoint boxCentre = f.Picture3[0]->geometry().center();
  EXPECT_EQ(topAt(&f, boxCentre), f.Picture3[0]);
  EXPECT_EQ(topAt(&f, f.Command2->geometry().center() + QPoint(5, 0)), f.Command2);
}

TEST_F(ThinFilmTest, TogglesHideTheSlidesFirst) {
  Form3& f = film();
  struct Row {
    const char* name;
    ui::Button* button;
    ui::StateField* count;
    QWidget* page;
  };
  const Row rows[] = {
      {"thin film theory", f.Command9, &f.filmTheoryClicks, f.Picture2},
      {"coating theory", f.Command8, &f.coatingTheoryClicks, f.Picture5},
      {"photo page", f.Command10, &f.photoClicks, f.Picture6},
  };
  for (const auto& row : rows) {
    for (int click = 1; click <= 3; ++click) {
      // A slide on show: forward while there is one ahead, else back.
      (f.slideShow.slideIndex.Read() < 6 ? f.Command24 : f.Command23)->click();
      ASSERT_EQ(visibleSlides(), 1);
      const std::string index = f.slideShow.slideIndex.Text();
      QTest::mouseClick(row.button, Qt::LeftButton);
      EXPECT_EQ(row.count->Read(), click) << row.name;
      EXPECT_EQ(shown(row.page), click % 2 == 1) << row.name << " click " << click;
      for (int i = 1; i <= 6; ++i) EXPECT_FALSE(shown(f.Picture3[i])) << row.name << " " << i;
      EXPECT_EQ(f.slideShow.slideIndex.Text(), index) << row.name;
    }
  }
}

TEST_F(ThinFilmTest, SlideShowStepsBothWaysWithoutWrapping) {
  Form3& f = film();
  f.Command23->click();  // hidden: no effect even if clicked
  EXPECT_EQ(f.slideShow.slideIndex.Read(), 0);
  for (int n = 1; n <= 6; ++n) {
    QTest::mouseClick(f.Command24, Qt::LeftButton);
    EXPECT_EQ(f.slideShow.slideIndex.Read(), n);
    EXPECT_TRUE(shown(f.Command23));
    EXPECT_TRUE(shown(f.Picture3[n]));
    EXPECT_EQ(visibleSlides(), 1);
  }
  QTest::mouseClick(f.Command24, Qt::LeftButton);
  EXPECT_EQ(f.slideShow.slideIndex.Read(), 6);
  EXPECT_TRUE(shown(f.Picture3[6]));
  for (int n = 5; n >= 0; --n) {
    QTest::mouseClick(f.Command23, Qt::LeftButton);
    EXPECT_EQ(f.slideShow.slideIndex.Read(), n);
    EXPECT_TRUE(shown(f.Picture3[n])) << n;
    EXPECT_EQ(visibleSlides(), 1);
  }
  // Back at 0 the empty box over the back button shows; a click on it does nothing, while the
  // rest of the back button still works.
  QTest::mouseClick(f.Picture3[0], Qt::LeftButton);
  EXPECT_TRUE(f.isVisible());
  QTest::mouseClick(f.Command23, Qt::LeftButton);
  EXPECT_EQ(f.slideShow.slideIndex.Read(), 0);
  EXPECT_TRUE(shown(f.Picture3[0]));
  QTest::mouseClick(f.Command2, Qt::LeftButton, {}, QPoint(18, 18));
  EXPECT_FALSE(f.isVisible());
}

TEST_F(ThinFilmTest, HideSlidesLeavesTheIndexAndTheEmptyBox) {
  Form3& f = film();
  for (int i = 0; i < 3; ++i) f.Command24->click();
  f.hideSlides();
  EXPECT_EQ(visibleSlides(), 0);
  f.Command24->click();
  EXPECT_TRUE(shown(f.Picture3[4]));
  f.hideSlides();
  f.Command23->click();
  EXPECT_TRUE(shown(f.Picture3[3]));
  // At index 0 an empty box that was shown stays shown.
  for (int i = 0; i < 3; ++i) f.Command23->click();
  ASSERT_TRUE(shown(f.Picture3[0]));
  f.hideSlides();
  EXPECT_TRUE(shown(f.Picture3[0]));
}

}  // namespace

namespace {

// The coating run's boxes are recorded and its pauses counted instead of waited for.
class CoatingRunTest : public ThinFilmTest {
 protected:
  CoatingRunTest() {
    coatingPacing_ = {[this](QWidget&, QWidget&) {
                        auto box = std::make_unique<support::RecordingMessageBox>();
                        boxes_ = box.get();
                        return box;
                      },
                      [this] { ++pauses_; }};
  }
  support::RecordingMessageBox* boxes_ = nullptr;  // the window's own
  int pauses_ = 0;
};

TEST_F(CoatingRunTest, RunsUnderShownPagesAfterHidingTheSlides) {
  Form3& f = film();
  ASSERT_NE(boxes_, nullptr);
  support::RecordingMessageBox* boxes = boxes_;
  std::vector<std::string> shownBoxes;
  boxes->onShow = [&](const support::RecordingMessageBox::Box&) {
    std::string s;
    for (QWidget* t : {static_cast<QWidget*>(f.Text18), static_cast<QWidget*>(f.Text19),
                       static_cast<QWidget*>(f.Text20)}) {
      s += t->isHidden() ? '-' : '+';
    }
    shownBoxes.push_back(s);
  };

  f.Command8->click();   // the coating page on show
  f.Command24->click();  // and slide 1 over it
  f.Command24->click();  // slide 2
  QTest::mouseClick(f.Command11, Qt::LeftButton);
  EXPECT_EQ(boxes->boxes.size(), 5u);
  EXPECT_EQ(boxes->boxes[4].title, " Все!");
  EXPECT_EQ(shownBoxes, (std::vector<std::string>{"---", "+--", "-+-", "-+-", "--+"}));
  EXPECT_EQ(pauses_, 10);
  EXPECT_FALSE(f.Picture5->isHidden());
  EXPECT_TRUE(f.Picture3[2]->isHidden());
  EXPECT_EQ(f.slideShow.slideIndex.Text(), " 2");
  EXPECT_EQ(f.wedge.filmClickCount.Text(), " 1");
  for (QWidget* t : {static_cast<QWidget*>(f.Text18), static_cast<QWidget*>(f.Text19),
                     static_cast<QWidget*>(f.Text20)}) {
    EXPECT_TRUE(t->isHidden());
  }
  // A second run gives the same boxes and the same end picture; the hover no longer draws.
  const QImage first = f.Picture1->canvas().image().copy();
  QTest::mouseClick(f.Command11, Qt::LeftButton);
  EXPECT_EQ(boxes->boxes.size(), 10u);
  EXPECT_EQ(f.wedge.filmClickCount.Text(), " 2");
  EXPECT_EQ(f.Picture1->canvas().image(), first);
  f.Command8->click();  // uncover the canvas
  QTest::mouseMove(f.Picture1, QPoint(200, 200));
  EXPECT_EQ(f.Picture1->canvas().image(), first);
}

TEST_F(CoatingRunTest, FocusedModelButtonRunsFromTheKeyboard) {
  Form3& f = film();
  ASSERT_NE(boxes_, nullptr);
  ASSERT_EQ(QApplication::focusWidget(), f.Command11);
  QTest::keyClick(f.Command11, Qt::Key_Space);
  EXPECT_EQ(boxes_->boxes.size(), 5u);
  EXPECT_EQ(pauses_, 10);
}

}  // namespace
