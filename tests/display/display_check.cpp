// Runs the real program on the X display named by DISPLAY (a fresh Xvfb without a window manager,
// started by run_display_check.sh) and checks what a learner would see: the title window centred
// with its texts in their colours, a real mouse press on "ok" opening the laboratory window, and
// the program ending when that window is closed as a window manager closes it. The offscreen
// window tests cannot see a missing platform plugin, font or picture; this can.
//
//   display_check PROGRAM SCREENSHOT_DIR
//
// Prints every finding; on a failure saves the screen of the failing step as a PPM file in
// SCREENSHOT_DIR and exits 1.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "XSession.h"

namespace {

using xcheck::Clock;
using xcheck::describe;
using xcheck::point;
using xcheck::Program;
using xcheck::Rgb;
using xcheck::TopLevel;
using xcheck::XSession;
using namespace std::chrono_literals;

constexpr auto MapTimeout = 10s;     // a window must be mapped within this
constexpr auto PaintTimeout = 3s;    // and show what it should within this after mapping
constexpr auto ExitTimeout = 1s;     // the program must end within this after the close
constexpr auto PollInterval = 20ms;  // between two looks at the window tree or the screen
constexpr int CentreTolerance = 2;   // pixels off the exact centre that still count as centred

constexpr Rgb Blue{0, 0, 255};
constexpr Rgb Orange{255, 128, 0};
constexpr Rgb Green{0, 192, 0};
constexpr Rgb White{255, 255, 255};

std::string str(Rgb c) {
  std::ostringstream out;
  out << '(' << c.red << ", " << c.green << ", " << c.blue << ')';
  return out.str();
}

// Inclusive on all four sides, in window coordinates.
struct Rect {
  int left, top, right, bottom;
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  std::string text() const {
    std::ostringstream out;
    out << "x " << left << ".." << right << ", y " << top << ".." << bottom;
    return out.str();
  }
};

// Everything the check concludes, in order; one failed line fails the check.
class Findings {
 public:
  void add(bool pass, const std::string& text) { lines_.push_back({pass, text}); }
  bool passed() const {
    return std::all_of(lines_.begin(), lines_.end(), [](const Line& l) { return l.pass; });
  }
  void print() const {
    for (const Line& l : lines_) std::cout << (l.pass ? "  ok    " : "  FAIL  ") << l.text << '\n';
    std::cout.flush();
  }

 private:
  struct Line {
    bool pass;
    std::string text;
  };
  std::vector<Line> lines_;
};

class Screenshot {
 public:
  static Screenshot grab(Display* display) {
    Screenshot shot;
    const int screen = DefaultScreen(display);
    shot.width_ = DisplayWidth(display, screen);
    shot.height_ = DisplayHeight(display, screen);
    XImage* image =
        XGetImage(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(shot.width_),
                  static_cast<unsigned>(shot.height_), AllPlanes, ZPixmap);
    if (image == nullptr) return shot;
    shot.pixels_.resize(static_cast<std::size_t>(shot.width_) *
                        static_cast<std::size_t>(shot.height_));
    for (int y = 0; y < shot.height_; ++y) {
      for (int x = 0; x < shot.width_; ++x)
        shot.pixels_[shot.index(x, y)] = xcheck::colourAt(image, x, y);
    }
    XDestroyImage(image);
    return shot;
  }

  bool valid() const { return !pixels_.empty(); }
  int width() const { return width_; }
  int height() const { return height_; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Off-screen points read as an impossible colour, so that no check passes on them.
  Rgb at(int x, int y) const { return inside(x, y) ? pixels_[index(x, y)] : Rgb{-1, -1, -1}; }

  bool savePpm(const std::string& path) const {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    std::fprintf(file, "P6\n%d %d\n255\n", width_, height_);
    std::vector<unsigned char> bytes;
    bytes.reserve(pixels_.size() * 3);
    for (const Rgb& c : pixels_) {
      bytes.push_back(static_cast<unsigned char>(c.red));
      bytes.push_back(static_cast<unsigned char>(c.green));
      bytes.push_back(static_cast<unsigned char>(c.blue));
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
  }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_ = 0, height_ = 0;
  std::vector<Rgb> pixels_;
};

// A window seen through a screenshot, addressed in its own client coordinates.
struct WindowView {
  const Screenshot& shot;
  int originX, originY, width, height;

  Rgb at(int x, int y) const { return shot.at(originX + x, originY + y); }

  struct Count {
    int pixels = 0;
    Rect box{0, 0, -1, -1};  // bounding box of what was counted, empty when nothing was
    std::optional<std::pair<int, int>> first;
    // Counted pixels whose right, lower and lower-right neighbours are counted too. Real glyphs
    // have strokes two or more pixels thick; the hollow boxes drawn for missing glyphs have none.
    int solid = 0;
    int columns() const { return std::max(box.right - box.left + 1, 0); }
  };

  // Pixels of `colour` inside `area` (or, with `outside`, in the rest of the window).
  Count count(Rgb colour, Rect area, bool outside = false) const {
    Count c;
    auto counted = [&](int x, int y) {
      return x < width && y < height && area.contains(x, y) != outside && at(x, y) == colour;
    };
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (!counted(x, y)) continue;
        if (counted(x + 1, y) && counted(x, y + 1) && counted(x + 1, y + 1)) ++c.solid;
        if (c.pixels == 0) {
          c.box = {x, y, x, y};
          c.first = {x, y};
        }
        c.box = {std::min(c.box.left, x), std::min(c.box.top, y), std::max(c.box.right, x),
                 std::max(c.box.bottom, y)};
        ++c.pixels;
      }
    }
    return c;
  }

  // Points on the outline of `r` that are not `colour`: their number and the first of them.
  std::pair<int, std::string> outlineMisses(Rect r, Rgb colour) const {
    int misses = 0;
    std::string first;
    auto look = [&](int x, int y) {
      if (at(x, y) == colour) return;
      if (misses++ == 0) first = point(x, y) + " is " + str(at(x, y));
    };
    for (int x = r.left; x <= r.right; ++x) {
      look(x, r.top);
      look(x, r.bottom);
    }
    for (int y = r.top + 1; y < r.bottom; ++y) {
      look(r.left, y);
      look(r.right, y);
    }
    return {misses, first};
  }
};

class Check {
 public:
  Check(XSession& x, Program& program, std::string screenshotDir)
      : x_(x), program_(program), dir_(std::move(screenshotDir)) {}

  int run() {
    const auto before = x_.topLevels();
    std::set<Window> existing;
    for (const TopLevel& t : before) existing.insert(t.id);

    std::cout << "display_check: screen " << DisplayWidth(x_.display(), DefaultScreen(x_.display()))
              << " x " << DisplayHeight(x_.display(), DefaultScreen(x_.display()))
              << ", program pid " << program_.pid() << '\n';

    const auto title = waitForWindow("title window", existing);
    if (!title) return 1;
    if (!settle("title window", [&](const Screenshot& s) { return titleFindings(s, *title); }))
      return 1;

    for (const TopLevel& t : x_.topLevels()) existing.insert(t.id);
    pressOk(*title);
    const auto lab = waitForWindow("laboratory window", existing);
    if (!lab) return 1;
    if (!settle("laboratory window",
                [&](const Screenshot& s) { return labFindings(s, *lab, *title); }))
      return 1;

    return closeAndWaitForExit(*lab) ? 0 : 1;
  }

 private:
  bool ours(const TopLevel& t) const { return t.pid < 0 || t.pid == program_.pid(); }

  // Waits until exactly one new window of the program is mapped.
  std::optional<TopLevel> waitForWindow(const std::string& name, const std::set<Window>& existing) {
    const auto deadline = Clock::now() + MapTimeout;
    std::vector<TopLevel> seen;
    for (;;) {
      seen = x_.topLevels();
      std::vector<TopLevel> fresh;
      for (const TopLevel& t : seen) {
        if (t.viewable && ours(t) && !existing.contains(t.id)) fresh.push_back(t);
      }
      if (fresh.size() == 1) {
        std::cout << "display_check: " << name << " mapped: " << describe(fresh[0]) << '\n';
        return fresh[0];
      }
      if (!program_.running()) {
        std::cout << "display_check: FAIL  the program " << program_.howItEnded() << " before its "
                  << name << " was mapped\n";
        return std::nullopt;
      }
      if (Clock::now() > deadline) break;
      std::this_thread::sleep_for(PollInterval);
    }
    std::cout << "display_check: FAIL  no new " << name << " of the program was mapped within "
              << std::chrono::duration_cast<std::chrono::seconds>(MapTimeout).count()
              << " s; top-level windows:" << xcheck::describeAll(seen, "    ") << '\n';
    fail(name, Screenshot::grab(x_.display()));
    return std::nullopt;
  }

  // A mapped window may not be painted yet: look again until everything holds or time is up,
  // then report the last look.
  template <typename Look>
  bool settle(const std::string& name, Look look) {
    const auto deadline = Clock::now() + PaintTimeout;
    for (;;) {
      const Screenshot shot = Screenshot::grab(x_.display());
      const Findings findings = look(shot);
      if (findings.passed() || Clock::now() > deadline || !program_.running()) {
        std::cout << "display_check: " << name << ":\n";
        findings.print();
        if (findings.passed()) return true;
        if (!program_.running()) std::cout << "  the program " << program_.howItEnded() << '\n';
        fail(name, shot);
        return false;
      }
      std::this_thread::sleep_for(PollInterval);
    }
  }

  void fail(const std::string& name, const Screenshot& shot) {
    std::string file = name;
    std::replace(file.begin(), file.end(), ' ', '_');
    const std::string path = dir_ + "/display_check_" + file + ".ppm";
    if (shot.valid() && shot.savePpm(path)) {
      std::cout << "display_check: screen saved to " << path << '\n';
    } else {
      std::cout << "display_check: could not save the screen to " << path << '\n';
    }
  }

  static void placement(Findings& f, const Screenshot& shot, const TopLevel& w, int width,
                        int height) {
    std::ostringstream text;
    text << describe(w) << ": expected " << width << " x " << height << ", centred at "
         << point((shot.width() - width) / 2, (shot.height() - height) / 2) << " within "
         << CentreTolerance << " px";
    const bool sized = w.width == width && w.height == height;
    // Twice the offset, so that an odd leftover of the screen stays exact.
    const bool centred = std::abs(2 * w.x - (shot.width() - w.width)) <= 2 * CentreTolerance &&
                         std::abs(2 * w.y - (shot.height() - w.height)) <= 2 * CentreTolerance;
    f.add(sized && centred, text.str());
  }

  static void pixel(Findings& f, const WindowView& v, int x, int y, Rgb expected,
                    const std::string& what) {
    const Rgb found = v.at(x, y);
    f.add(found == expected,
          what + " at " + point(x, y) + ": found " + str(found) + ", expected " + str(expected));
  }

  struct TextLook {
    int pixels;   // at least this many pixels of the text's colour
    int columns;  // spread over at least this many columns
    // At least this many of them inside thick strokes. Only the large title has strokes thick
    // enough everywhere to tell glyphs from the hollow boxes of a missing font.
    int solid;
  };

  // Text of `colour` must show inside `band` as real glyphs and, with `alone`, nowhere else in
  // the window.
  static void text(Findings& f, const WindowView& v, const std::string& what, Rgb colour, Rect band,
                   TextLook expected, bool alone = true) {
    const auto in = v.count(colour, band);
    std::ostringstream inText;
    inText << what << " in " << str(colour) << " within " << band.text() << ": " << in.pixels
           << " pixels";
    if (in.pixels > 0) inText << " spanning " << in.box.text();
    inText << ", " << in.solid << " in thick strokes (expected at least " << expected.pixels
           << " pixels over " << expected.columns << " columns";
    if (expected.solid > 0) inText << ", " << expected.solid << " in thick strokes";
    inText << ')';
    f.add(in.pixels >= expected.pixels && in.columns() >= expected.columns &&
              in.solid >= expected.solid,
          inText.str());
    if (!alone) return;

    const auto out = v.count(colour, band, true);
    std::ostringstream outText;
    outText << "no " << str(colour) << " outside " << band.text() << ": " << out.pixels
            << " pixels";
    if (out.first) outText << ", the first at " << point(out.first->first, out.first->second);
    f.add(out.pixels == 0, outText.str());
  }

  static Findings titleFindings(const Screenshot& shot, const TopLevel& w) {
    Findings f;
    placement(f, shot, w, 719, 589);
    const WindowView v{shot, w.x, w.y, w.width, w.height};
    pixel(f, v, 10, 10, Blue, "background");
    pixel(f, v, 700, 570, Blue, "background");
    text(f, v, "title \" Интерференция\"", Orange, {48, 128, 689, 241}, {3000, 400, 1000});
    text(f, v, "subtitle \"(опыты компьютерного моделирования)\"", Green, {144, 216, 665, 281},
         {300, 300, 0});

    // The frame around "ok": a one-pixel white outline with blue on both sides of it.
    const Rect frame{312, 464, 392, 496};
    const auto [misses, first] = v.outlineMisses(frame, White);
    f.add(misses == 0, "frame outline " + frame.text() + " white: " + std::to_string(misses) +
                           " other pixels" + (misses ? ", the first " + first : ""));
    const Rect inner{frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
    const Rect outer{frame.left - 1, frame.top - 1, frame.right + 1, frame.bottom + 1};
    for (const auto& [ring, where] : {std::pair{inner, "inside"}, std::pair{outer, "outside"}}) {
      const auto [m, firstMiss] = v.outlineMisses(ring, Blue);
      f.add(m == 0, std::string("blue just ") + where + " the frame (" + ring.text() +
                        ", so the frame is 1 px wide): " + std::to_string(m) + " other pixels" +
                        (m ? ", the first " + firstMiss : ""));
    }
    const Rect label{frame.left + 2, frame.top + 2, frame.right - 2, frame.bottom - 2};
    // White is the frame's colour too, so only the inside of the frame is looked at.
    text(f, v, "\"ok\"", White, label, {15, 10, 0}, false);
    return f;
  }

  Findings labFindings(const Screenshot& shot, const TopLevel& w, const TopLevel& title) const {
    Findings f;
    placement(f, shot, w, 727, 615);
    const WindowView v{shot, w.x, w.y, w.width, w.height};
    pixel(f, v, 723, 500, Orange, "background");
    pixel(f, v, 360, 240, White, "canvas");
    bool titleMapped = false;
    for (const TopLevel& t : x_.topLevels()) {
      if (t.id == title.id) titleMapped = t.viewable;
    }
    f.add(!titleMapped, std::string("title window ") + (titleMapped ? "still mapped" : "unmapped"));
    return f;
  }

  void pressOk(const TopLevel& title) {
    const int x = title.x + 352, y = title.y + 480;
    std::cout << "display_check: pressing the left button on \"ok\" at " << point(352, 480)
              << " (screen " << point(x, y) << ")\n";
    x_.click(x, y);
  }

  bool closeAndWaitForExit(const TopLevel& lab) {
    if (!x_.offersDelete(lab.id)) {
      std::cout << "display_check: FAIL  the laboratory window does not take WM_DELETE_WINDOW\n";
      return false;
    }

    const auto sent = Clock::now();
    x_.sendClose(lab.id);

    while (program_.running() && Clock::now() - sent < ExitTimeout) {
      std::this_thread::sleep_for(5ms);
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
    if (program_.running()) {
      std::cout << "display_check: FAIL  the program still runs " << ms.count()
                << " ms after WM_DELETE_WINDOW to the laboratory window\n";
      return false;
    }
    const bool clean = program_.exitedCleanly();
    std::cout << "display_check: " << (clean ? "" : "FAIL  ") << "after WM_DELETE_WINDOW to the "
              << "laboratory window the program " << program_.howItEnded() << " within "
              << ms.count() << " ms\n";
    return clean;
  }

  XSession& x_;
  Program& program_;
  std::string dir_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: display_check PROGRAM SCREENSHOT_DIR\n";
    return 2;
  }
  std::unique_ptr<XSession> x = XSession::open("display_check");
  if (!x) return 1;

  int result = 1;
  {
    Program program(argv[1], "display_check");
    if (program.started()) {
      result = Check(*x, program, argv[2]).run();
    } else {
      std::cout << "display_check: FAIL  cannot fork\n";
    }
  }
  x.reset();
  std::cout << "display_check: " << (result == 0 ? "passed" : "FAILED") << '\n';
  return result;
}
