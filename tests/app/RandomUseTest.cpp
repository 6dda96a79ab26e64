// Long seeded sequences of what a learner can do, with the program's invariants checked after
// every event. A failure names the seed and the events that lead to it; the first failing event
// ends the shortest prefix that shows the fault, since the run is the same for the same seed.
#include <sys/resource.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/WindowFixture.h"
#include "tests/support/Fakes.h"
#include "ui/core/StateField.h"

namespace {

// Dismisses every box at once, as a learner who only clicks OK.
class DismissAtOnce final : public ui::MessageBox {
 public:
  void Show(std::string_view, std::string_view) override { ++shown; }
  int shown = 0;
};

class Learner {
 public:
  explicit Learner(unsigned seed) : seed_(seed), rng_(seed), windows_([] {}) { windows_.start(); }

  // Runs `count` events; returns a report of the first broken invariant, if any.
  std::optional<std::string> run(long count) {
    for (long i = 0; i < count; ++i) {
      // Only the latest events are kept: the rest replay from the seed, and a log of every
      // event would itself make the memory grow.
      if (recent_.size() == kRecent) recent_.pop_front();
      recent_.push_back(step());
      ++events_;
      if (auto fault = broken()) return report(*fault);
    }
    return std::nullopt;
  }

  long events() const { return events_; }

 private:
  ui::Form* visibleWindow() {
    if (windows_.form1().isVisible()) return &windows_.form1();
    if (windows_.form2Created() && windows_.form2().isVisible()) return &windows_.form2();
    if (windows_.form3Created() && windows_.form3().isVisible()) return &windows_.form3();
    return nullptr;
  }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  QPoint pointIn(const QRect& r) {
    return {r.left() + pick(std::max(r.width(), 1)), r.top() + pick(std::max(r.height(), 1))};
  }

  static std::string where(const ui::Form* window, const QWidget* w, QPoint p) {
    std::ostringstream s;
    s << (window->width() == 719   ? "title"
          : window->width() == 727 ? "laboratory"
                                   : "thin film")
      << " " << w->metaObject()->className() << " at " << w->x() << "," << w->y() << " (" << p.x()
      << "," << p.y() << ")";
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
      s << " \"" << b->text().toStdString() << "\"";
    return s.str();
  }

  // The widget a pointer at `p` of the window meets, as the toolkit would find it.
  QWidget* under(ui::Form* window, QPoint p) {
    QWidget* w = window->childAt(p);
    return w ? w : window;
  }

  std::string step() {
    ui::Form* window = visibleWindow();
    if (window == nullptr) return "no visible window";
    const int kind = pick(100);
    std::string what;
    if (kind < 45) {
      // A click on a visible button, at a point of it, reaching whatever lies on top there.
      std::vector<QAbstractButton*> buttons;
      for (auto* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible()) buttons.push_back(b);
      if (buttons.empty()) return moveOver(window);
      QAbstractButton* b = buttons[static_cast<std::size_t>(pick(int(buttons.size())))];
      const QPoint p = pointIn(b->geometry());
      QWidget* target = under(window, p);
      what = "click " + where(window, target, p);
      QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, p));
    } else if (kind < 75) {
      what = moveOver(window);
    } else if (kind < 82) {
      // Keyboard: Tab to the next control, or Space on the focused one.
      QWidget* focus = window->focusWidget();
      QWidget* target = focus && focus->isVisible() ? focus : window;
      const bool space = pick(2) == 0;
      what = std::string(space ? "space on " : "tab from ") + where(window, target, {});
      QTest::keyClick(target, space ? Qt::Key_Space : Qt::Key_Tab);
    } else if (kind < 86 && window == visibleLaboratory()) {
      what = "type into the display";
      QTest::keyClicks(windows_.form2().Text23, pick(2) ? "7" : ".x");
    } else if (kind < 92 && window == &windows_.form1()) {
      const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
      const Qt::MouseButton button = buttons[pick(3)];
      what = "press on ok with button " + std::to_string(int(button));
      QTest::mousePress(windows_.form1().Label31, button);
      QTest::mouseRelease(windows_.form1().Label31, button);
    } else {
      what = moveOver(window);
    }
    patchThinFilm();
    return what;
  }

  ui::Form* visibleLaboratory() {
    return windows_.form2Created() && windows_.form2().isVisible() ? &windows_.form2() : nullptr;
  }

  std::string moveOver(ui::Form* window) {
    // Mostly over a canvas, where the hover redraws live.
    QRect area = window->rect();
    if (window != &windows_.form1() && pick(4) != 0) {
      area = window == &windows_.form2() ? windows_.form2().Picture1->geometry()
                                         : windows_.form3().Picture1->geometry();
    }
    const QPoint p = pointIn(area);
    QWidget* target = under(window, p);
    QTest::mouseMove(target, target->mapFrom(window, p));
    return "move over " + where(window, target, p);
  }

  // The coating model must not wait for a real box or pause in a test.
  void patchThinFilm() {
    if (patched_ || !windows_.form3Created()) return;
    windows_.form3().messageBox = std::make_unique<DismissAtOnce>();
    windows_.form3().framePause = {};
    patched_ = true;
  }

  std::optional<std::string> broken() {
    int visible = int(windows_.form1().isVisible());
    if (windows_.form2Created()) visible += int(windows_.form2().isVisible());
    if (windows_.form3Created()) visible += int(windows_.form3().isVisible());
    if (visible != 1) return std::to_string(visible) + " windows visible";

    if (windows_.form2Created()) {
      Form2& f = windows_.form2();
      static const std::set<double> reachable = {0.52, 0.6,  0.68, 0.76, 0.84, 0.92,
                                                 1.0,  1.08, 1.16, 1.24, 1.32};
      const std::pair<ui::StateField*, ui::StateField*> phases[] = {{&f.Text2, &f.Text12},
                                                                    {&f.Text16, &f.Text11}};
      for (const auto& [phase, count] : phases) {
        const double expected = ui::readNumber(ui::writeNumber(-0.224 * count->Read()));
        if (phase->Read() != expected)
          return "phase " + phase->Text() + " does not match step count " + count->Text();
      }
      for (ui::StateField* k : {&f.Text1, &f.Text15})
        if (!reachable.count(k->Read())) return "wave number " + k->Text() + " not reachable";
      if (f.Text13.Text() != "2") return "wave 1 moved to " + f.Text13.Text();
      if (f.Text24.Read() < waveClicks_) return "waveClickCount fell to " + f.Text24.Text();
      waveClicks_ = f.Text24.Read();
      const double light = f.Text27.Read();
      if (light < -1 || light > 7 || light != std::floor(light))
        return "lightIndex " + f.Text27.Text();
      if (f.Picture1->canvas().nonFiniteCalls() != 0)
        return "laboratory canvas got a non-finite value";
    }
    if (windows_.form3Created()) {
      Form3& f = windows_.form3();
      if (f.Text15.Read() < filmClicks_) return "filmClickCount fell to " + f.Text15.Text();
      filmClicks_ = f.Text15.Read();
      const double slide = f.Text14.Read();
      if (slide < 0 || slide > 6 || slide != std::floor(slide))
        return "slideIndex " + f.Text14.Text();
      int shown = 0;
      for (auto* member : f.Picture3) shown += member->isHidden() ? 0 : 1;
      if (shown > 1) return std::to_string(shown) + " slide members visible";
      if (f.Text9.Read() - f.Text1.Read() != -120) return "sourceX - markerX is not -120";
      if (f.Text10.Read() != -f.Text1.Read()) return "bandStep is not -markerX";
      for (QWidget* box : {static_cast<QWidget*>(f.Text18), static_cast<QWidget*>(f.Text19),
                           static_cast<QWidget*>(f.Text20)}) {
        if (!box->isHidden()) return "an explanation box stayed on show after a run";
      }
      if (f.Picture1->canvas().nonFiniteCalls() != 0)
        return "thin-film canvas got a non-finite value";
    }
    return std::nullopt;
  }

  std::string report(const std::string& fault) const {
    std::ostringstream s;
    s << "seed " << seed_ << ": " << fault << " after event " << events_
      << "; the shortest sequence that shows it is the first " << events_ << " events:\n";
    const long from = events_ - static_cast<long>(recent_.size());
    if (from > 0) s << "  ... (" << from << " earlier events; replay the seed to see them)\n";
    for (std::size_t i = 0; i < recent_.size(); ++i)
      s << "  " << from + static_cast<long>(i) + 1 << ": " << recent_[i] << "\n";
    return s.str();
  }

  unsigned seed_;
  std::mt19937 rng_;
  Windows windows_;
  static constexpr std::size_t kRecent = 40;
  std::deque<std::string> recent_;
  long events_ = 0;
  bool patched_ = false;
  double waveClicks_ = 0;
  double filmClicks_ = 0;
};

#if !defined(__SANITIZE_ADDRESS__)
long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}
#endif

TEST(RandomUse, ManyShortSequencesKeepEveryInvariant) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    Learner learner(seed);
    const auto fault = learner.run(400);
    ASSERT_FALSE(fault.has_value()) << *fault;
  }
}

class LongRandomUse : public ::testing::TestWithParam<unsigned> {};

// Four long runs of 25,000 events each: 100,000 events across the windows.
TEST_P(LongRandomUse, KeepsEveryInvariant) {
  Learner learner(GetParam());
  const auto fault = learner.run(25000);
  ASSERT_FALSE(fault.has_value()) << *fault;
  EXPECT_EQ(learner.events(), 25000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongRandomUse, ::testing::Values(101u, 202u, 303u, 404u),
                         [](const ::testing::TestParamInfo<unsigned>& row) {
                           return std::string("seed").append(std::to_string(row.param));
                         });

#if !defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer freed memory is held back on purpose, so memory is measured only in the
// ordinary build.
TEST(RandomUse, MemoryStaysFlat) {
  Learner learner(777);
  ASSERT_FALSE(learner.run(10000).has_value());
  const long after10k = peakKilobytes();
  ASSERT_FALSE(learner.run(90000).has_value());
  const long after100k = peakKilobytes();
  EXPECT_LE(after100k, after10k + after10k / 20)
      << "peak " << after10k << " kB after 10,000 events, " << after100k << " kB after 100,000";
}
#endif

}  // namespace
