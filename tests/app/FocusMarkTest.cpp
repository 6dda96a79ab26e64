#include <QImage>
#include <algorithm>
#include <functional>
#include <vector>

#include "app/Layout.h"
#include "tests/app/WindowFixture.h"

namespace {

// The pixels of a rectangle 3 pixels inside the button's edges, where the focus mark goes.
std::vector<QPoint> markPath(const QWidget& button) {
  const QRect r = button.rect().adjusted(3, 3, -3, -3);
  std::vector<QPoint> path;
  for (int x = r.left(); x <= r.right(); ++x) {
    path.emplace_back(x, r.top());
    path.emplace_back(x, r.bottom());
  }
  for (int y = r.top() + 1; y < r.bottom(); ++y) {
    path.emplace_back(r.left(), y);
    path.emplace_back(r.right(), y);
  }
  return path;
}

bool black(const QImage& image, QPoint p) { return image.pixel(p) == qRgb(0, 0, 0); }

class FocusMarkTest;

struct Mark {
  const char* name;
  // Opens the window and gives the button the focus the way the learner does; returns it.
  std::function<ui::Button*(FocusMarkTest&)> focus;
  QColor face;  // none for the toolkit's default face
};

class FocusMarkTest : public WindowTest, public ::testing::WithParamInterface<Mark> {
 public:
  Form2& laboratory() { return openLaboratory(); }
  Form3& thinFilm() { return openThinFilm(); }
};

void PrintTo(const Mark& mark, std::ostream* out) { *out << mark.name; }

// Tab through the window until the button has the focus.
ui::Button* tabTo(ui::Form& window, ui::Button* button) {
  for (int i = 0; i < 60 && QApplication::focusWidget() != button; ++i) {
    QTest::keyClick(&window, Qt::Key_Tab);
  }
  return button;
}

const Mark kMarks[] = {
    {"LaboratoryFirstShowing", [](FocusMarkTest& t) { return t.laboratory().Command13; },
     QColor(255, 128, 0)},
    {"ThinFilmFirstShowing", [](FocusMarkTest& t) { return t.thinFilm().Command11; },
     QColor(255, 128, 0)},
    {"GreyPictureButton",
     [](FocusMarkTest& t) {
       Form2& f = t.laboratory();
       return tabTo(f, f.Command10);
     },
     QColor()},
    {"BackButton",
     [](FocusMarkTest& t) {
       Form2& f = t.laboratory();
       return tabTo(f, f.Command2);
     },
     QColor(128, 128, 255)},
};

TEST_P(FocusMarkTest, FocusedButtonShowsADottedBlackRectangle) {
  ui::Button* button = GetParam().focus(*this);
  ASSERT_EQ(QApplication::focusWidget(), button);
  const QColor face = GetParam().face.isValid() ? GetParam().face : layout::defaultFace();
  ASSERT_EQ(button->face(), face);
  const QImage focused = button->grab().toImage();

  button->clearFocus();
  ASSERT_FALSE(button->hasFocus());
  const QImage unfocused = button->grab().toImage();

  // Where the face or the caption's gaps show without the focus, every other pixel of the path
  // turns black with it.
  int free = 0;
  int marked = 0;
  for (QPoint p : markPath(*button)) {
    if (black(unfocused, p)) continue;
    ++free;
    if (black(focused, p)) ++marked;
  }
  ASSERT_GT(free, 20);
  EXPECT_GE(2 * marked + 2, free) << marked << " of " << free;
  // Dotted, not a solid line: the face shows between the dots.
  EXPECT_LE(2 * marked, free + 4) << marked << " of " << free;
  // The mark changes nothing off its path.
  const auto path = markPath(*button);
  for (int y = 0; y < focused.height(); ++y) {
    for (int x = 0; x < focused.width(); ++x) {
      if (std::find(path.begin(), path.end(), QPoint(x, y)) != path.end()) continue;
      ASSERT_EQ(focused.pixel(x, y), unfocused.pixel(x, y)) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, FocusMarkTest, ::testing::ValuesIn(kMarks),
                         [](const ::testing::TestParamInfo<Mark>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
