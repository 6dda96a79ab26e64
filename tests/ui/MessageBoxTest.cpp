#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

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
