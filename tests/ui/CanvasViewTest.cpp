// The canvas view puts every drawing on the screen by itself, once per event, and only when
// something was drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <vector>

#include "tests/support/OnScreen.h"
#include "ui/qt/CanvasView.h"

namespace {

using ui::CanvasView;
using ui::Point;
using ui::Rgb;

using support::PaintCounter;

// What the platform holds of the view's window at a pixel of the view: the screen, not the image.
QRgb onScreen(CanvasView& view, QPoint pixel) {
  const QImage shot = support::grabShown(view, QRect(pixel, QSize(1, 1)));
  if (shot.isNull()) {
    ADD_FAILURE() << "the platform gave no picture of the window";
    return 0;
  }
  return shot.pixel(0, 0) | 0xff000000u;
}

// A view on its own window, shown and painted once, with nothing queued.
struct ShownView {
  QWidget window;
  CanvasView* view;
  ShownView() : view(new CanvasView(200, 100, &window)) {
    view->move(10, 20);
    window.resize(220, 140);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
  }
};

constexpr Rgb kRed{200, 10, 20};
constexpr QRgb kRedOnScreen = qRgb(200, 10, 20);
constexpr QRgb kWhite = qRgb(255, 255, 255);

struct DrawingCase {
  const char* name;
  std::function<void(ui::Canvas&)> draw;
  QPoint pixel;  // one that the drawing covers, away from the view's border
};

// 1:1 user units from the top-left corner, so the pixels are plain to see.
const std::vector<DrawingCase> kDrawings = {
    {"Line along a row", [](ui::Canvas& c) { c.Line(20.5f, 30.5f, 80.5f, 30.5f, kRed); }, {50, 30}},
    {"slanting Line", [](ui::Canvas& c) { c.Line(20.5f, 20.5f, 80.5f, 80.5f, kRed); }, {50, 50}},
    {"FilledBox", [](ui::Canvas& c) { c.FilledBox(40.5f, 40.5f, 60.5f, 60.5f, kRed); }, {50, 50}},
    {"FilledBox of whole rows",
     [](ui::Canvas& c) { c.FilledBox(-5, 40.5f, 300, 60.5f, kRed); },
     {50, 50}},
    {"small Circle", [](ui::Canvas& c) { c.Circle(50.5f, 50.5f, 2, kRed); }, {52, 50}},
    {"large Circle",
     [](ui::Canvas& c) {
       c.SetFillStyle(ui::FillStyle::Solid);
       c.SetFillColor(kRed);
       c.Circle(50.5f, 50.5f, 10, kRed);
     },
     {50, 50}},
    {"Circles",
     [](ui::Canvas& c) {
       const Point centres[] = {{30.5f, 50.5f}, {50.5f, 50.5f}};
       c.Circles(centres, 1.5f, kRed);
     },
     {50, 49}},
    {"PSet", [](ui::Canvas& c) { c.PSet(50.5f, 50.5f, kRed); }, {50, 50}},
    {"PSetPoints",
     [](ui::Canvas& c) {
       // An even run: a canvas may set points in pairs, without a single PSet.
       const Point points[] = {{10.5f, 10.5f}, {50.5f, 50.5f}, {70.5f, 70.5f}, {71.5f, 70.5f}};
       c.PSetPoints(points, kRed);
     },
     {50, 50}},
};

TEST(CanvasView, EveryDrawingCallReachesTheScreenWhenTheEventEnds) {
  for (const DrawingCase& row : kDrawings) {
    ShownView shown;
    CanvasView& view = *shown.view;
    ASSERT_EQ(onScreen(view, row.pixel), kWhite) << row.name;
    PaintCounter counter(&view);
    row.draw(view.canvas());
    ASSERT_EQ(view.canvas().image().pixel(row.pixel) | 0xff000000u, kRedOnScreen) << row.name;
    // Queued, not painted from inside the drawing call.
    EXPECT_EQ(counter.paints, 0) << row.name;
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1) << row.name;
    EXPECT_EQ(onScreen(view, row.pixel), kRedOnScreen) << row.name;
  }
}

TEST(CanvasView, AHandlerOfManyPrimitivesIsOneRepaint) {
  ShownView shown;
  CanvasView& view = *shown.view;
  PaintCounter counter(&view);
  for (const DrawingCase& row : kDrawings) row.draw(view.canvas());
  for (int i = 0; i < 100; ++i) view.canvas().PSet(static_cast<float>(i), 5.5f, kRed);
  QApplication::processEvents();
  EXPECT_EQ(counter.paints, 1);
  EXPECT_EQ(onScreen(view, {50, 5}), kRedOnScreen);
  // The next event's drawing is shown afresh.
  view.canvas().PSet(60.5f, 80.5f, kRed);
  QApplication::processEvents();
  EXPECT_EQ(counter.paints, 2);
  EXPECT_EQ(onScreen(view, {60, 80}), kRedOnScreen);
}

TEST(RasterCanvasChange, ReportedOnceUntilShown) {
  ui::RasterCanvas canvas(100, 100);
  int changes = 0;
  canvas.setChangeHandler([&] { ++changes; });
  for (const DrawingCase& row : kDrawings) {
    const int before = changes;
    canvas.changeShown();
    row.draw(canvas);
    EXPECT_EQ(changes, before + 1) << row.name;
  }
  for (int i = 0; i < 100; ++i) canvas.PSet(static_cast<float>(i), 5.5f, kRed);
  for (const DrawingCase& row : kDrawings) row.draw(canvas);
  EXPECT_EQ(changes, static_cast<int>(kDrawings.size()));
  canvas.changeShown();
  canvas.Scale(0, 0, 50, 50);
  canvas.SetFillColor(kRed);
  EXPECT_EQ(changes, static_cast<int>(kDrawings.size()));
  canvas.Line(0, 0, 10, 10, kRed);
  EXPECT_EQ(changes, static_cast<int>(kDrawings.size()) + 1);
}

TEST(CanvasView, WhatDrawsNothingQueuesNoRepaint) {
  const std::vector<std::pair<const char*, std::function<void(ui::Canvas&)>>> rows = {
      {"nothing at all", [](ui::Canvas&) {}},
      {"Scale", [](ui::Canvas& c) { c.Scale(-13, 10, 13, -10); }},
      {"fill settings",
       [](ui::Canvas& c) {
         c.SetFillStyle(ui::FillStyle::Solid);
         c.SetFillColor(kRed);
       }},
      {"a point off the canvas", [](ui::Canvas& c) { c.PSet(-5, -5, kRed); }},
  };
  for (const auto& [name, act] : rows) {
    ShownView shown;
    PaintCounter counter(shown.view);
    act(shown.view->canvas());
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0) << name;
  }
}

TEST(CanvasView, RefreshPutsTheDrawingOnTheScreenInsideTheHandler) {
  ShownView shown;
  CanvasView& view = *shown.view;
  PaintCounter counter(&view);
  view.canvas().FilledBox(40.5f, 40.5f, 60.5f, 60.5f, kRed);
  view.canvas().Refresh();
  EXPECT_EQ(counter.paints, 1);
  EXPECT_EQ(onScreen(view, {50, 50}), kRedOnScreen);
  // Drawing after a Refresh is shown again when the event ends.
  view.canvas().PSet(20.5f, 80.5f, kRed);
  QApplication::processEvents();
  EXPECT_EQ(counter.paints, 2);
  EXPECT_EQ(onScreen(view, {20, 80}), kRedOnScreen);
}

TEST(CanvasView, DrawingWhileHiddenIsOnTheScreenWhenShownAgain) {
  ShownView shown;
  CanvasView& view = *shown.view;
  shown.window.hide();
  QApplication::processEvents();
  view.canvas().FilledBox(40.5f, 40.5f, 60.5f, 60.5f, kRed);
  QApplication::processEvents();
  shown.window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
  QApplication::processEvents();
  EXPECT_EQ(onScreen(view, {50, 50}), kRedOnScreen);
  // And the next drawing still asks for its repaint.
  PaintCounter counter(&view);
  view.canvas().PSet(20.5f, 80.5f, kRed);
  QApplication::processEvents();
  EXPECT_EQ(counter.paints, 1);
  EXPECT_EQ(onScreen(view, {20, 80}), kRedOnScreen);
}

}  // namespace
