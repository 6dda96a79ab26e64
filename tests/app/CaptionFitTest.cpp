#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <memory>
#include <vector>

#include "tests/app/FontSubstitute.h"
#include "ui/qt/Widgets.h"

namespace {

struct Caption {
  QString where;
  QWidget* control;
  QString text;
  QRect room;  // in the control's own coordinates
};

// Every label and captioned button of the three windows.
std::vector<Caption> captionsOf(const std::vector<std::pair<const char*, QWidget*>>& windows) {
  std::vector<Caption> captions;
  for (const auto& [name, window] : windows) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;
      captions.push_back({QString("%1 label \"%2\"").arg(name, label->text()), label, label->text(),
                          label->contentsRect()});
    }
    for (QAbstractButton* control : window->findChildren<QAbstractButton*>()) {
      auto* button = dynamic_cast<ui::Button*>(control);
      if (button == nullptr || button->text().isEmpty()) continue;
      captions.push_back({QString("%1 button \"%2\"").arg(name, button->text()), button,
                          button->text(), button->captionRoom()});
    }
  }
  return captions;
}

// The first and last column of `area` holding a pixel unlike `background`; (-1, -1) for none.
std::pair<int, int> inkColumns(const QImage& image, QRect area, QRgb background) {
  int first = -1;
  int last = -1;
  for (int x = area.left(); x <= area.right(); ++x) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (image.pixel(x, y) != background) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

int inkWidth(const QImage& image, QRect area, QRgb background) {
  const auto [first, last] = inkColumns(image, area, background);
  return first < 0 ? 0 : last - first + 1;
}

// The same control with the same caption and font, wide enough that nothing can be cut.
std::unique_ptr<QWidget> unclippedCopy(const Caption& caption) {
  constexpr int kWide = 2000;
  if (auto* label = dynamic_cast<QLabel*>(caption.control)) {
    auto copy = std::make_unique<ui::Label>(nullptr);
    copy->setText(label->text());
    copy->setFont(label->font());
    copy->setAlignment(label->alignment());
    copy->setPalette(label->palette());
    copy->setAutoFillBackground(label->autoFillBackground());
    copy->setStyleSheet(label->styleSheet());
    copy->resize(kWide, label->height());
    return copy;
  }
  auto* button = static_cast<ui::Button*>(caption.control);
  auto copy = std::make_unique<ui::Button>(nullptr);
  copy->setText(button->text());
  copy->setFont(button->font());
  copy->setFace(button->face());
  copy->resize(kWide, button->height());
  return copy;
}

QRect inkArea(const QWidget& control) {
  const auto* button = dynamic_cast<const ui::Button*>(&control);
  return button != nullptr ? button->captionRoom() : control.contentsRect();
}

// A button's face; for a label, its bottom-right pixel, which no caption here reaches.
QRgb backgroundOf(const QWidget& control, const QImage& image) {
  const auto* button = dynamic_cast<const ui::Button*>(&control);
  return button != nullptr ? button->face().rgb()
                           : image.pixel(image.width() - 1, image.height() - 1);
}

class CaptionFitTest : public SubstituteWindowTest {
 protected:
  std::vector<Caption> allCaptions() {
    openThinFilm();
    return captionsOf({{"title", &form1()}, {"laboratory", &form2()}, {"thin film", &form3()}});
  }
};

TEST_P(CaptionFitTest, EveryCaptionIsDrawnInTheSubstitute) {
  const auto captions = allCaptions();
  ASSERT_GE(captions.size(), 16u);
  for (const auto& c : captions) {
    EXPECT_EQ(QFontInfo(c.control->font()).family().toStdString(), family().toStdString())
        << c.where.toStdString();
  }
}

TEST_P(CaptionFitTest, EveryCaptionFitsItsControl) {
  for (const auto& c : allCaptions()) {
    const QFontMetrics metrics(c.control->font());
    EXPECT_LE(metrics.horizontalAdvance(c.text), c.room.width()) << c.where.toStdString();
    EXPECT_LE(metrics.boundingRect(c.text).right() + 1, c.room.width()) << c.where.toStdString();
    EXPECT_GE(metrics.boundingRect(c.text).left(), 0) << c.where.toStdString();
    EXPECT_LE(metrics.height(), c.room.height()) << c.where.toStdString();
  }
}

// Drawn in the window, each caption shows as much ink as it does with room to spare.
TEST_P(CaptionFitTest, NoCaptionIsCutOff) {
  for (const auto& c : allCaptions()) {
    const QImage inWindow = c.control->grab().toImage();
    const auto copy = unclippedCopy(c);
    const QImage unclipped = copy->grab().toImage();
    const int drawn = inkWidth(inWindow, inkArea(*c.control), backgroundOf(*c.control, inWindow));
    const int whole = inkWidth(unclipped, inkArea(*copy), backgroundOf(*copy, unclipped));
    EXPECT_GT(whole, 0) << c.where.toStdString();
    EXPECT_NEAR(drawn, whole, 1) << c.where.toStdString();
  }
}

// The title is the widest caption for its room: the layout's size where the substitute fits,
// else the largest size that does.
TEST_P(CaptionFitTest, TitleKeepsTheLayoutSizeUnlessTooWide) {
  const QLabel* title = form1().Label2;
  const int layoutPixels = 80;  // 60 pt at 96 dots per inch
  const int pixels = title->font().pixelSize();
  QFont larger = title->font();
  larger.setPixelSize(pixels + 1);
  if (GetParam().titleSizedDown) {
    EXPECT_LT(pixels, layoutPixels);
    EXPECT_GT(QFontMetrics(larger).horizontalAdvance(title->text()), title->width());
  } else {
    EXPECT_EQ(pixels, layoutPixels);
  }
  EXPECT_EQ(title->font().family(), QStringLiteral("Arial"));
}

INSTANTIATE_TEST_SUITE_P(Substitutes, CaptionFitTest, ::testing::ValuesIn(kFontSubstitutes),
                         substituteName);

}  // namespace
