#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "ui/qt/Widgets.h"

namespace {

// Shows a box and, once it is up, looks at it and dismisses it with `dismiss`.
struct Seen {
  QString title, text;
  int buttons = -1;
  bool icon = true;
  bool modal = false;
  bool buttonIcon = true;
};

Seen showAndDismiss(const char* prompt, const char* title,
                    const std::function<void(QMessageBox*)>& dismiss) {
  Seen seen;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.buttons = int(box->buttons().size());
    seen.icon = box->icon() != QMessageBox::NoIcon;
    seen.modal = box->windowModality() == Qt::ApplicationModal;
    seen.buttonIcon = !box->buttons().front()->icon().isNull();
    dismiss(box);
  });
  ui::QtMessageBox(nullptr).Show(prompt, title);
  return seen;
}

TEST(QtMessageBox, OneOkButtonNoIconTitleAsCaption) {
  const Seen seen = showAndDismiss(" Волна падает.", "Дальше",
                                   [](QMessageBox* b) { b->button(QMessageBox::Ok)->click(); });
  EXPECT_EQ(seen.title, QStringLiteral("Дальше"));
  EXPECT_EQ(seen.text, QStringLiteral(" Волна падает."));
  EXPECT_EQ(seen.buttons, 1);
  EXPECT_FALSE(seen.icon);
  EXPECT_FALSE(seen.buttonIcon);
  EXPECT_TRUE(seen.modal);
}

TEST(QtMessageBox, ReturnsHoweverItIsDismissed) {
  const std::pair<const char*, std::function<void(QMessageBox*)>> ways[] = {
      {"Enter", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); }},
      {"Escape", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }},
      {"close box", [](QMessageBox* b) { b->close(); }},
  };
  for (const auto& [name, dismiss] : ways) {
    const Seen seen = showAndDismiss("", " Все!", dismiss);  // returning at all is the test
    EXPECT_EQ(seen.title, QStringLiteral(" Все!")) << name;
    EXPECT_TRUE(seen.text.isEmpty()) << name;
  }
}

}  // namespace

namespace {

TEST(MessageBoxPlace, StandsInTheFirstFreeAreaThatHoldsItWhollyOnTheScreen) {
  const QRect screen(0, 0, 1024, 768);
  const QRect left(100, 100, 300, 400);   // tall and narrow
  const QRect strip(100, 100, 700, 100);  // wide and low
  struct Row {
    const char* name;
    QSize frame;
    std::vector<QRect> areas;
    QRect screen;
    QRect place;
  };
  const Row rows[] = {
      {"fits the first: centred on it", {200, 80}, {left, strip}, screen, {150, 260, 200, 80}},
      {"too wide for the first: centred on the next",
       {450, 80},
       {left, strip},
       screen,
       {225, 110, 450, 80}},
      {"fits none: centred on the first, as far as the screen lets it",
       {800, 300},
       {left, strip},
       screen,
       {0, 150, 800, 300}},
      {"only the part on the screen counts",
       {200, 80},
       {QRect(-200, 0, 500, 200)},
       screen,
       {50, 60, 200, 80}},
      {"kept on the screen at its right and bottom",
       {300, 200},
       {QRect(900, 700, 300, 200)},
       screen,
       {724, 568, 300, 200}},
      {"kept on the screen at its left and top",
       {300, 200},
       {QRect(-400, -300, 300, 200)},
       screen,
       {0, 0, 300, 200}},
  };
  for (const Row& r : rows) {
    const QRect place = ui::messageBoxPlace(r.frame, r.areas, r.screen);
    EXPECT_EQ(place, r.place) << r.name << ": " << place.x() << "," << place.y() << " "
                              << place.width() << "x" << place.height();
  }
}

}  // namespace
