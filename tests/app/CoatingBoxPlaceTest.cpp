// The coating run in the real thin-film window, with the window's own message boxes: each box
// stands where it hides nothing the model has drawn so far and none of the explanation boxes,
// wholly on the screen. Registered once for each screen size it must work on.
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <string>
#include <vector>

#include "tests/app/WindowFixture.h"

namespace {

// What was on the screen while one box was up.
struct BoxSeen {
  QString title;
  QRect frame;  // on the screen
  QImage canvas;
  QPoint canvasOrigin;              // on the screen
  std::vector<QRect> explanations;  // the visible explanation boxes, on the screen
  bool ownedByThinFilm = false;
  bool applicationModal = false;
  bool textOnOneLine = false;
};

// The screen the run must be checked on, "1024x768"; the test registration names it.
QSize expectedScreen() {
  const QString size = qEnvironmentVariable("INTERFERENCE_SCREEN");
  const QStringList parts = size.split(QLatin1Char('x'));
  if (parts.size() != 2) return {};
  return {parts[0].toInt(), parts[1].toInt()};
}

class CoatingBoxPlaceTest : public WindowTest {
 protected:
  void SetUp() override {
    const QSize screen = expectedScreen();
    ASSERT_TRUE(screen.isValid())
        << "INTERFERENCE_SCREEN must name the screen size to check on, e.g. 1024x768";
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), screen)
        << "the platform does not give the screen this test was registered for";
    WindowTest::SetUp();
    film_ = &openThinFilm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(film_));
  }

  // Runs the model from its button; each box is looked at and dismissed with Enter.
  std::vector<BoxSeen> runModel() {
    Form3& f = *film_;
    std::vector<BoxSeen> seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || box->property("looked at").toBool()) return;
      box->setProperty("looked at", true);
      BoxSeen s;
      s.title = box->windowTitle();
      s.frame = box->frameGeometry();
      s.canvas = f.Picture1->canvas().image().copy();
      s.canvasOrigin = f.Picture1->mapToGlobal(QPoint(0, 0));
      for (QWidget* t : {static_cast<QWidget*>(f.Text18), static_cast<QWidget*>(f.Text19),
                         static_cast<QWidget*>(f.Text20)}) {
        if (t->isVisible()) s.explanations.emplace_back(t->mapToGlobal(QPoint(0, 0)), t->size());
      }
      s.ownedByThinFilm = box->parentWidget() == &f;
      s.applicationModal = box->windowModality() == Qt::ApplicationModal;
      const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      s.textOnOneLine =
          label != nullptr && label->height() < 2 * label->fontMetrics().lineSpacing();
      seen.push_back(s);
      QTest::keyClick(box, Qt::Key_Return);
    });
    watch.start(5);
    QTest::mouseClick(f.Command11, Qt::LeftButton);
    watch.stop();
    return seen;
  }

  Form3* film_ = nullptr;
};

TEST_F(CoatingBoxPlaceTest, EveryBoxHidesNothingDrawnAndNoExplanationBox) {
  const std::vector<BoxSeen> seen = runModel();
  ASSERT_EQ(seen.size(), 5u);
  const QRgb background = qRgb(255, 255, 253);
  const QRect screen = film_->screen()->availableGeometry();
  const std::vector<std::size_t> explanationsShown = {0, 1, 1, 1, 1};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const BoxSeen& s = seen[i];
    const std::string box = "box " + std::to_string(i + 1) + " " + s.title.toStdString();
    int drawn = 0, hidden = 0;
    for (int y = 0; y < s.canvas.height(); ++y) {
      for (int x = 0; x < s.canvas.width(); ++x) {
        if ((s.canvas.pixel(x, y) | 0xff000000u) == background) continue;
        ++drawn;
        hidden += s.frame.contains(s.canvasOrigin + QPoint(x, y)) ? 1 : 0;
      }
    }
    EXPECT_GT(drawn, 10000) << box << ": the film and glass at least are drawn";
    EXPECT_EQ(hidden, 0) << box << " at " << s.frame.x() << "," << s.frame.y() << " "
                         << s.frame.width() << "x" << s.frame.height();
    EXPECT_EQ(s.explanations.size(), explanationsShown[i]) << box;
    for (const QRect& e : s.explanations) EXPECT_FALSE(s.frame.intersects(e)) << box;
    EXPECT_TRUE(screen.contains(s.frame)) << box << ": wholly on the screen";
    EXPECT_TRUE(s.ownedByThinFilm) << box;
    EXPECT_TRUE(s.applicationModal) << box;
    if (i < 4) {
      EXPECT_TRUE(s.textOnOneLine) << box;
    }
  }
}

}  // namespace
