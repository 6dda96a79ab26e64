#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyle>

#include "tests/app/FontSubstitute.h"
#include "ui/core/StateField.h"

namespace {

// A path difference the phase buttons write: wave 1 this many phase steps ahead of wave 2.
struct Shown {
  const char* name;
  int stepsApart;
  const char* text;
};

// The difference only grows by one step per click and is unbounded; up to three digits before
// the point (28000 clicks) stands for what a learner can reach. Digits are equally wide in
// both substitutes, so one value of each length stands for all.
const Shown kShown[] = {
    {"InPhase", 0, " 0"},
    {"OneStep", 1, " .035"},
    {"QuarterWave", 7, " .25"},
    {"TwoDigits", 486, " 17.355"},
    {"TwoDigitsToTheEnd", 1387, " 49.535"},
    {"ThreeDigits", 2801, " 100.035"},
    {"ThreeDigitsToTheEnd", 27987, " 999.535"},
};

struct Case {
  FontSubstitute font;
  Shown shown;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.font.name << " " << c.shown.name; }

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const auto& font : kFontSubstitutes) {
    for (const auto& shown : kShown) all.push_back({font, shown});
  }
  return all;
}

// Columns of dark pixels (the text) inside `area`: first and last, (-1, -1) for none.
std::pair<int, int> textColumns(const QImage& image, QRect area) {
  int first = -1;
  int last = -1;
  for (int x = area.left(); x <= area.right(); ++x) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (qGray(image.pixel(x, y)) < 128) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

class DisplayFitTest : public WindowTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    const char* family = GetParam().font.family;
    ASSERT_TRUE(QFontDatabase::hasFamily(family))
        << "the font \"" << family << "\" is not installed; scripts/setup.sh installs it";
    ui::installFontSubstitutes({QString::fromUtf8(family)});
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    ui::installFontSubstitutes();
  }

  // Brings the waves the given number of phase steps apart with one click on wave 1's phase
  // down-button, as the learner's last click would.
  QLineEdit* showSteps(int steps) {
    Form2& f = openLaboratory();
    f.Text12.Write(1 - steps);
    f.Command6->click();
    QApplication::processEvents();
    return f.Text23;
  }
};

TEST_P(DisplayFitTest, ShowsTheWholeValueFromItsStart) {
  QLineEdit* display = showSteps(GetParam().shown.stepsApart);
  const QString text = QString::fromUtf8(GetParam().shown.text);
  ASSERT_EQ(display->text(), text);
  EXPECT_EQ(QFontInfo(display->font()).family().toStdString(), GetParam().font.family);
  EXPECT_EQ(display->cursorPosition(), 0);

  // The text and the cursor after it fit between the frame and the edit's margins, so the edit
  // has no cause to scroll.
  const int frame = display->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  const int room = display->contentsRect().width() - 2 * frame - 2 * 2;
  const QFontMetrics metrics(display->font());
  EXPECT_LE(metrics.horizontalAdvance(text) + 1, room);
  EXPECT_LE(metrics.height(), display->contentsRect().height() - 2 * frame);

  // As drawn: as much ink as the same text drawn with room to spare, starting inside the frame.
  const QImage drawn = display->grab().toImage();
  const QRect inside = display->rect().adjusted(frame, frame, -frame, -frame);
  const auto [first, last] = textColumns(drawn, inside);
  QImage whole(600, display->height(), QImage::Format_RGB32);
  whole.fill(Qt::white);
  {
    QPainter p(&whole);
    p.setFont(display->font());
    p.setPen(Qt::black);
    p.drawText(whole.rect().adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
  }
  const auto [wholeFirst, wholeLast] = textColumns(whole, whole.rect());
  ASSERT_GE(first, 0);
  EXPECT_GT(first, inside.left());
  EXPECT_LT(last, inside.right());
  EXPECT_NEAR(last - first, wholeLast - wholeFirst, 1);
}

// Short values keep the layout's size; only what would not fit is drawn smaller.
TEST_P(DisplayFitTest, KeepsTheLayoutSizeWhereTheValueFits) {
  QLineEdit* display = showSteps(GetParam().shown.stepsApart);
  const QString text = display->text();
  const int pixels = display->font().pixelSize();
  const int layoutPixels = 16;  // 12 pt at 96 dots per inch
  if (pixels < layoutPixels) {
    QFont larger = display->font();
    larger.setPixelSize(pixels + 1);
    const int frame = display->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int room = display->contentsRect().width() - 2 * frame - 2 * 2;
    EXPECT_GT(QFontMetrics(larger).horizontalAdvance(text) + 1, room) << pixels;
  } else {
    EXPECT_EQ(pixels, layoutPixels);
  }
}

std::string caseName(const ::testing::TestParamInfo<Case>& row) {
  return std::string(row.param.font.name) + "_" + row.param.shown.name;
}

INSTANTIATE_TEST_SUITE_P(Values, DisplayFitTest, ::testing::ValuesIn(cases()), caseName);

// Text the learner typed stays as typed; the next phase click shows its value in full again.
TEST_F(WindowTest, PhaseClickAfterTypingShowsTheValueFromItsStart) {
  Form2& f = openLaboratory();
  f.Text12.Write(-485);
  f.Command6->click();
  f.Text23->setFocus();
  f.Text23->end(false);
  QTest::keyClicks(f.Text23, "123456789");
  f.Command7->click();
  f.Command6->click();
  EXPECT_EQ(f.Text23->text(), QStringLiteral(" 17.355"));
  EXPECT_EQ(f.Text23->cursorPosition(), 0);
}

}  // namespace
