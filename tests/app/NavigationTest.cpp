#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <vector>

#include "tests/app/WindowFixture.h"
#include "tests/support/CanvasSizes.h"
#include "ui/qt/Widgets.h"

namespace {

using ui::twips;

QPoint screenCentre() { return QGuiApplication::primaryScreen()->availableGeometry().center(); }

TEST_F(WindowTest, StartsOnTheTitleWindowAlone) {
  EXPECT_TRUE(form1().isVisible());
  EXPECT_FALSE(windows().form2Created());
  EXPECT_FALSE(windows().form3Created());
  EXPECT_LE((form1().geometry().center() - screenCentre()).manhattanLength(), 5);
}

TEST_F(WindowTest, WindowsHaveTheirSizesColoursAndCaption) {
  openThinFilm();
  struct Row {
    const char* name;
    ui::Form* form;
    QSize size;
    QColor background;
  };
  const Row rows[] = {
      {"title", &form1(), {719, 589}, QColor(0, 0, 255)},
      {"laboratory", &form2(), {727, 615}, QColor(255, 128, 0)},
      {"thin film", &form3(), {753, 642}, QColor(255, 128, 0)},
  };
  const QString caption =
      QStringLiteral("учебное пособие") + QString(55, ' ') + QStringLiteral("авторский коллектив");
  for (const auto& row : rows) {
    EXPECT_EQ(row.form->size(), row.size) << row.name;
    EXPECT_EQ(row.form->palette().color(QPalette::Window), row.background) << row.name;
    EXPECT_EQ(row.form->windowTitle(), caption) << row.name;
    const auto sizes = row.form->windowIcon().availableSizes();
    for (int s : {16, 32, 48}) EXPECT_TRUE(sizes.contains(QSize(s, s))) << row.name << " " << s;
  }
}

TEST_F(WindowTest, TitleWindowHoldsItsFourControls) {
  EXPECT_EQ(form1().Label2->text(), QStringLiteral(" Интерференция"));
  EXPECT_EQ(form1().Label2->geometry(), QRect(48, 128, 641, 113));
  EXPECT_EQ(form1().Label2->font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(form1().Label1->text(), QStringLiteral("(опыты компьютерного моделирования)"));
  EXPECT_EQ(form1().Label1->geometry(), QRect(144, 216, 521, 65));
  EXPECT_EQ(form1().Label1->font().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(form1().Label31->text(), QStringLiteral("ok"));
  EXPECT_TRUE(form1().Label31->font().bold());
  EXPECT_EQ(form1().Label31->geometry(), QRect(312, 464, 81, 33));
  EXPECT_EQ(form1().Shape31->geometry(), form1().Label31->geometry());
  EXPECT_EQ(form1().Shape31->borderWidth(), 1);
  // The layout's font names resolve to installed fonts with Cyrillic letters.
  EXPECT_TRUE(QFontMetrics(form1().Label1->font()).inFont(QChar(0x0436)));  // ж
}

TEST_F(WindowTest, HoverFrameFollowsThePointer) {
  Form1& f = form1();
  QTest::mouseMove(f.Label31, QPoint(10, 10));
  EXPECT_EQ(f.Shape31->borderWidth(), 3);
  // Over the title and the subtitle nothing changes.
  QTest::mouseMove(f.Label2, QPoint(20, 20));
  QTest::mouseMove(f.Label1, QPoint(20, 20));
  EXPECT_EQ(f.Shape31->borderWidth(), 3);
  QTest::mouseMove(&f, QPoint(5, 5));
  EXPECT_EQ(f.Shape31->borderWidth(), 1);
  QTest::mouseMove(f.Label1, QPoint(20, 20));
  EXPECT_EQ(f.Shape31->borderWidth(), 1);
}

TEST_F(WindowTest, AnyMouseButtonOnOkOpensTheLaboratory) {
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    SetUp();
    QTest::mousePress(form1().Label31, button);
    EXPECT_TRUE(form2().isVisible()) << button;
    EXPECT_FALSE(form1().isVisible()) << button;
    QTest::mouseRelease(form1().Label31, button);
    EXPECT_TRUE(form2().isVisible()) << button;
    EXPECT_FALSE(windows().form3Created()) << button;
  }
}

// Records the order in which the windows appear and disappear.
class ShowHideLog : public QObject {
 public:
  explicit ShowHideLog(std::vector<QWidget*> windows) {
    for (QWidget* w : windows) w->installEventFilter(this);
  }
  std::vector<std::pair<QObject*, QEvent::Type>> events;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
      events.emplace_back(object, event->type());
    return false;
  }
};

TEST_F(WindowTest, MovesShowTheTargetBeforeHidingTheSource) {
  openThinFilm();
  ShowHideLog log({&form1(), &form2(), &form3()});
  form3().Command2->click();                           // thin film -> laboratory
  form2().Command2->click();                           // laboratory -> title
  QTest::mousePress(form1().Label31, Qt::LeftButton);  // title -> laboratory
  form2().Command8->click();                           // laboratory -> thin film
  const std::vector<std::pair<QObject*, QEvent::Type>> expected = {
      {&form2(), QEvent::Show}, {&form3(), QEvent::Hide}, {&form1(), QEvent::Show},
      {&form2(), QEvent::Hide}, {&form2(), QEvent::Show}, {&form1(), QEvent::Hide},
      {&form3(), QEvent::Show}, {&form2(), QEvent::Hide},
  };
  EXPECT_EQ(log.events, expected);
}

TEST_F(WindowTest, ExactlyOneWindowIsVisibleAfterEveryMove) {
  openThinFilm();
  auto visible = [&] {
    return int(form1().isVisible()) + int(form2().isVisible()) + int(form3().isVisible());
  };
  EXPECT_EQ(visible(), 1);
  EXPECT_TRUE(form3().isVisible());
  form3().Command2->click();
  EXPECT_EQ(visible(), 1);
  form2().Command2->click();
  EXPECT_EQ(visible(), 1);
  EXPECT_TRUE(form1().isVisible());
}

TEST_F(WindowTest, OnlyTheFirstShowingCentresAWindow) {
  Form2& lab = openLaboratory();
  EXPECT_LE((lab.geometry().center() - screenCentre()).manhattanLength(), 5);
  lab.move(10, 20);
  lab.resize(800, 700);
  lab.Command2->click();
  QTest::mousePress(form1().Label31, Qt::LeftButton);
  EXPECT_EQ(lab.pos(), QPoint(10, 20));
  EXPECT_EQ(lab.size(), QSize(800, 700));
}

TEST_F(WindowTest, FrameKeepsItsWidthAfterAReturn) {
  QTest::mouseMove(form1().Label31, QPoint(5, 5));
  QTest::mousePress(form1().Label31, Qt::LeftButton);
  form2().Command2->click();
  EXPECT_TRUE(form1().isVisible());
  EXPECT_EQ(form1().Shape31->borderWidth(), 3);
}

TEST_F(WindowTest, HiddenWindowsKeepTheirState) {
  Form2& lab = openLaboratory();
  lab.Command12->click();  // a page shown before leaving
  lab.waves.waveClickCount.Write(7);
  lab.Command8->click();
  form3().Command24->click();  // the slide arrow appears
  form3().Command2->click();
  EXPECT_TRUE(lab.isVisible());
  EXPECT_FALSE(lab.Picture9->isHidden());
  EXPECT_EQ(lab.waves.waveClickCount.Text(), " 7");
  lab.Command8->click();
  EXPECT_FALSE(form3().Command23->isHidden());
  EXPECT_FALSE(form3().Picture3[1]->isHidden());
}

TEST_F(WindowTest, ClosingAnyWindowEndsTheProgram) {
  form1().close();
  EXPECT_EQ(quits_, 1);
  openThinFilm();
  form3().close();
  EXPECT_EQ(quits_, 2);
  form2().Show();
  form2().close();
  EXPECT_EQ(quits_, 3);
}

TEST_F(WindowTest, ResizingMovesNoControl) {
  Form2& lab = openLaboratory();
  const QRect before = lab.Command2->geometry();
  lab.resize(300, 200);
  EXPECT_EQ(lab.Command2->geometry(), before);
  lab.resize(1200, 1000);
  EXPECT_EQ(lab.Command2->geometry(), before);
  EXPECT_EQ(lab.Picture1->geometry(),
            QRect(0, 8, support::LaboratoryCanvasWidth, support::LaboratoryCanvasHeight));
}

TEST_F(WindowTest, TheTitleWindowTakesNoKeyboardFocus) {
  for (QWidget* w : form1().findChildren<QWidget*>()) {
    EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->metaObject()->className();
  }
}

}  // namespace
