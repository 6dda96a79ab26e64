#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/CoatingPacing.h"
#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Form3.h"
#include "app/Windows.h"

// A fresh set of windows for each test, started as the program starts.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    windows_ = std::make_unique<Windows>([this] { ++quits_; }, coatingPacing_);
    windows_->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows_->form1()));
  }
  void TearDown() override { windows_.reset(); }

  Windows& windows() { return *windows_; }
  Form1& form1() { return windows_->form1(); }
  Form2& form2() { return windows_->form2(); }
  Form3& form3() { return windows_->form3(); }

  // Opens the laboratory window the way the learner does.
  Form2& openLaboratory() {
    QTest::mousePress(form1().Label31, Qt::LeftButton);
    QApplication::processEvents();
    return form2();
  }
  Form3& openThinFilm() {
    openLaboratory().Command8->click();
    QApplication::processEvents();
    return form3();
  }

  int quits_ = 0;
  // What the thin-film window's coating run waits on; a derived fixture may hand in its own in its
  // constructor.
  CoatingPacing coatingPacing_ = realCoatingPacing();

 private:
  std::unique_ptr<Windows> windows_;
};

// Which widget of a window is seen (and takes the pointer) at a point of its client area.
inline QWidget* topAt(QWidget* window, QPoint pixel) { return window->childAt(pixel); }
