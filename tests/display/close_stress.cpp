// Closes the real program as a window manager would, over and over, on the X display named by
// DISPLAY (a fresh Xvfb without a window manager, started by run_on_xvfb.sh). Each try starts the
// program afresh, brings it into one of a list of states (a tooltip up, right after a redraw,
// during a burst of pointer moves, right after a move between windows, a page or a slide shown,
// a message box or a frame of the coating run, on each of the three windows), sends a
// WM_DELETE_WINDOW ClientMessage to the window on show and checks that the program ends within
// one second with exit status 0, leaving no window mapped and no process alive.
//
//   close_stress [--tries N] [--seed S] [--state NAME]... [--list] [--verbose] PROGRAM
//
// Prints the rate of closes that ended the program, and the state and findings of every try
// that did not. Exits 1 if any try failed or could not reach its state.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "XSession.h"

namespace {

using xcheck::Clock;
using xcheck::describe;
using xcheck::Program;
using xcheck::Rgb;
using xcheck::TopLevel;
using xcheck::XSession;
using namespace std::chrono_literals;

constexpr auto MapTimeout = 10s;     // a window must be mapped within this
constexpr auto PaintTimeout = 3s;    // and painted within this after mapping
constexpr auto TooltipTimeout = 4s;  // a tooltip must show within this of resting on its button
constexpr auto ExitTimeout = 1s;     // the program must end within this after the close
constexpr auto PollInterval = 5ms;

struct Size {
  int width, height;
  bool operator==(const Size&) const = default;
};
constexpr Size TitleSize{719, 589};
constexpr Size LabSize{727, 615};
constexpr Size FilmSize{753, 642};

constexpr Rgb Blue{0, 0, 255};
constexpr Rgb Orange{255, 128, 0};

// Places in a window's client area, in pixels.
struct Spot {
  int x, y;
};
constexpr Spot TitleOk{352, 480};
constexpr Spot TitleBackground{40, 520};
constexpr Spot LabVerticalDown{168, 592};
constexpr Spot LabVerticalUp{168, 576};
constexpr Spot LabWaveDown{56, 544};
constexpr Spot LabWaveUp{56, 528};
constexpr Spot LabPhaseDown{120, 544};
constexpr Spot LabNextLight{400, 544};
constexpr Spot LabTheory{228, 580};
constexpr Spot LabToThinFilm{476, 588};
constexpr Spot LabBack{676, 588};
constexpr Spot FilmBack{692, 596};
constexpr Spot FilmTheory{132, 540};
constexpr Spot FilmSlideForward{152, 592};
constexpr Spot FilmModel{604, 532};
constexpr Spot FilmWedgeLeft{24, 560};

Size sizeOf(const TopLevel& t) { return {t.width, t.height}; }

// What went wrong in a try; the first problem ends it.
struct Trouble {
  std::string text;
};

class Session {
 public:
  Session(XSession& x, Program& program, std::mt19937& random)
      : x_(x), program_(program), random_(random) {}

  std::mt19937& random() { return random_; }
  Program& program() { return program_; }

  std::vector<TopLevel> topLevels() { return x_.topLevels(); }

  // The program's mapped windows.
  std::vector<TopLevel> ours() {
    std::vector<TopLevel> mine;
    for (const TopLevel& t : topLevels()) {
      if (t.viewable && t.pid == program_.pid()) mine.push_back(t);
    }
    return mine;
  }

  std::string oursText() { return xcheck::describeAll(ours(), "      "); }

  // Waits for a mapped window of the program that `wanted` accepts and that was not mapped
  // before; every window seen so far counts as seen.
  TopLevel waitFor(const std::string& what, const std::function<bool(const TopLevel&)>& wanted,
                   std::chrono::milliseconds timeout = MapTimeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
      for (const TopLevel& t : ours()) {
        if (!seen_.contains(t.id) && wanted(t)) {
          remember();
          return t;
        }
      }
      if (!program_.running()) {
        throw Trouble{"the program " + program_.howItEnded() + " before its " + what +
                      " was mapped"};
      }
      if (Clock::now() > deadline) {
        throw Trouble{"no " + what + " was mapped within " + std::to_string(timeout.count()) +
                      " ms; its windows:" + oursText()};
      }
      std::this_thread::sleep_for(PollInterval);
    }
  }

  TopLevel waitForForm(const std::string& what, Size size) {
    return waitFor(what, [size](const TopLevel& t) { return sizeOf(t) == size; });
  }

  // The windows mapped now count as seen; one unmapped now counts as new when it comes back.
  void remember() {
    seen_.clear();
    for (const TopLevel& t : topLevels()) {
      if (t.viewable) seen_.insert(t.id);
    }
  }
  void forget(const TopLevel& t) { seen_.erase(t.id); }

  // Presses Enter on a message box until it is no longer mapped. A box just shown may not have
  // the keyboard yet, and one just dismissed may stay on the screen for a moment: neither must be
  // taken for the next box.
  void dismiss(const TopLevel& box) {
    for (int attempt = 0; attempt < 10; ++attempt) {
      press(XK_Return);
      const auto deadline = Clock::now() + 1s;
      while (Clock::now() < deadline) {
        const auto now = ours();
        if (std::none_of(now.begin(), now.end(),
                         [&](const TopLevel& o) { return o.id == box.id; })) {
          forget(box);
          return;
        }
        std::this_thread::sleep_for(PollInterval);
      }
    }
    throw Trouble{describe(box) + " was still mapped after Enter was pressed ten times"};
  }

  Rgb pixel(const TopLevel& w, Spot s) {
    Display* display = x_.display();
    XImage* image = XGetImage(display, DefaultRootWindow(display), w.x + s.x, w.y + s.y, 1, 1,
                              AllPlanes, ZPixmap);
    if (image == nullptr) return {-1, -1, -1};
    const Rgb c = xcheck::colourAt(image, 0, 0);
    XDestroyImage(image);
    return c;
  }

  // The pixels of a rectangle of a window, as the screen shows them.
  std::vector<unsigned long> grab(const TopLevel& w, Spot from, Spot to) {
    std::vector<unsigned long> pixels;
    const int width = to.x - from.x, height = to.y - from.y;
    Display* display = x_.display();
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), w.x + from.x, w.y + from.y,
                  static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) return pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) pixels.push_back(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return pixels;
  }

  void waitPainted(const std::string& what, const TopLevel& w, Spot s, Rgb colour) {
    const auto deadline = Clock::now() + PaintTimeout;
    while (pixel(w, s) != colour) {
      if (!program_.running()) {
        throw Trouble{"the program " + program_.howItEnded() + " before its " + what +
                      " was painted"};
      }
      if (Clock::now() > deadline) throw Trouble{"the " + what + " was not painted within 3 s"};
      std::this_thread::sleep_for(PollInterval);
    }
  }

  void move(const TopLevel& w, Spot s, bool sync = true) { x_.move(w.x + s.x, w.y + s.y, sync); }
  void click(const TopLevel& w, Spot s) { x_.click(w.x + s.x, w.y + s.y); }
  void press(KeySym key) { x_.press(key); }
  void flush() { x_.flush(); }

  void pause(std::chrono::milliseconds d) { std::this_thread::sleep_for(d); }
  void pauseUpTo(int ms) {
    pause(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, ms)(random_)));
  }

  bool offersDelete(const TopLevel& w) { return x_.offersDelete(w.id); }
  void sendClose(const TopLevel& w) { x_.sendClose(w.id); }

 private:
  XSession& x_;
  Program& program_;
  std::mt19937& random_;
  std::set<Window> seen_;
};

// The window to close, found by the state's steps; `after` runs once the close is sent. With
// `stillCanvas`, the thin-film canvas must not change once the close has had time to arrive.
struct Target {
  TopLevel window;
  std::function<void()> after;
  bool stillCanvas = false;
};

// The thin-film canvas, and how long a frame already being drawn may take to reach the screen.
constexpr Spot FilmCanvasFrom{2, 10};
constexpr Spot FilmCanvasTo{750, 475};
constexpr auto DrawingGrace = 40ms;

struct State {
  const char* name;
  std::function<Target(Session&)> reach;
};

// ---- steps shared by the states ----

TopLevel openTitle(Session& s, bool painted = true) {
  const TopLevel title = s.waitForForm("title window", TitleSize);
  if (painted) s.waitPainted("title window", title, {10, 10}, Blue);
  return title;
}

TopLevel openLab(Session& s, bool painted = true) {
  const TopLevel title = openTitle(s);
  s.click(title, TitleOk);
  const TopLevel lab = s.waitForForm("laboratory window", LabSize);
  if (painted) s.waitPainted("laboratory window", lab, {723, 500}, Orange);
  return lab;
}

TopLevel openFilm(Session& s, bool painted = true) {
  const TopLevel lab = openLab(s);
  s.click(lab, LabToThinFilm);
  const TopLevel film = s.waitForForm("thin-film window", FilmSize);
  if (painted) s.waitPainted("thin-film window", film, {745, 630}, Orange);
  return film;
}

bool isTooltip(const TopLevel& t) { return t.overrideRedirect && t.height < 60; }
bool isBox(const TopLevel& t) {
  return !t.overrideRedirect && sizeOf(t) != TitleSize && sizeOf(t) != LabSize &&
         sizeOf(t) != FilmSize;
}

TopLevel restForTooltip(Session& s, const TopLevel& w, Spot button) {
  s.move(w, {button.x + 3, button.y + 2});
  s.move(w, button);
  return s.waitFor("tooltip", isTooltip, TooltipTimeout);
}

// A burst of pointer moves over a canvas, in steps that cross it.
void burst(Session& s, const TopLevel& w, int moves, int top, int bottom) {
  std::uniform_int_distribution<int> x(5, w.width - 10), y(top, bottom);
  for (int i = 0; i < moves; ++i) s.move(w, {x(s.random()), y(s.random())}, false);
  s.flush();
}

// Clicks the coating model's "Модель" and dismisses `boxes` of its message boxes with Enter;
// returns the box then on show (none when `boxes` is five).
std::optional<TopLevel> runCoating(Session& s, const TopLevel& film, int dismissed) {
  s.click(film, FilmModel);
  for (int box = 1;; ++box) {
    const TopLevel shown = s.waitFor("message box " + std::to_string(box), isBox);
    if (box > dismissed) return shown;
    s.pauseUpTo(30);
    s.dismiss(shown);
  }
}

std::vector<State> states() {
  return {
      {"title window just mapped",
       [](Session& s) {
         return Target{openTitle(s, false), {}};
       }},
      {"title window, pointer on ok",
       [](Session& s) {
         const TopLevel t = openTitle(s);
         s.move(t, TitleBackground);
         s.move(t, TitleOk);
         s.pauseUpTo(50);
         return Target{t, {}};
       }},
      {"title window, during a burst of pointer moves",
       [](Session& s) {
         const TopLevel t = openTitle(s);
         burst(s, t, 150, 5, t.height - 10);
         return Target{t, [&s, t] { burst(s, t, 150, 5, t.height - 10); }};
       }},
      {"title window right after the move back from the laboratory",
       [](Session& s) {
         const TopLevel lab = openLab(s);
         s.remember();
         s.click(lab, LabBack);
         return Target{s.waitForForm("title window again", TitleSize), {}};
       }},
      {"laboratory window just mapped",
       [](Session& s) {
         return Target{openLab(s, false), {}};
       }},
      {"laboratory window, tooltip shown",
       [](Session& s) {
         const TopLevel lab = openLab(s);
         restForTooltip(s, lab, s.random()() % 2 ? LabVerticalDown : LabVerticalUp);
         s.pauseUpTo(300);
         return Target{lab, {}};
       }},
      // A sender that picks the program's topmost window hits the tooltip, which lies above the
      // window and takes WM_DELETE_WINDOW too.
      {"laboratory window, tooltip shown, close to the tooltip",
       [](Session& s) {
         const TopLevel lab = openLab(s);
         const TopLevel tip = restForTooltip(s, lab, LabVerticalDown);
         s.pauseUpTo(100);
         return Target{tip, {}};
       }},
      {"laboratory window, tooltip going away",
       [](Session& s) {
         const TopLevel lab = openLab(s);
         restForTooltip(s, lab, LabVerticalDown);
         s.move(lab, {400, 600});
         s.pauseUpTo(350);
         return Target{lab, {}};
       }},
      {"laboratory window, tooltip about to show",
       [](Session& s) {
         const TopLevel lab = openLab(s);
         s.move(lab, {LabVerticalUp.x + 3, LabVerticalUp.y + 2});
         s.move(lab, LabVerticalUp);
         s.pause(500ms);
         s.pauseUpTo(400);
         return Target{lab, {}};
       }},
      {"laboratory window, tooltip moving between the vertical buttons",
       [](Session& s) {
         const TopLevel lab = openLab(s);
         restForTooltip(s, lab, LabVerticalDown);
         s.move(lab, LabVerticalUp);
         s.pauseUpTo(100);
         return Target{lab, {}};
       }},
      {"laboratory window, click on the down-triangle with its tooltip up",
       [](Session& s) {
         const TopLevel lab = openLab(s);
         restForTooltip(s, lab, LabVerticalDown);
         s.click(lab, LabVerticalDown);
         s.pauseUpTo(40);
         return Target{lab, {}};
       }},
      {"laboratory window right after a redraw",
       [](Session& s) {
         const TopLevel lab = openLab(s);
         const Spot buttons[] = {LabNextLight, LabWaveDown,     LabWaveUp,
                                 LabPhaseDown, LabVerticalDown, LabVerticalUp};
         for (int i = 0; i < 3; ++i) s.click(lab, buttons[s.random()() % std::size(buttons)]);
         s.pauseUpTo(20);
         return Target{lab, {}};
       }},
      {"laboratory window, during a burst of pointer moves",
       [](Session& s) {
         const TopLevel lab = openLab(s);
         burst(s, lab, 200, 10, 480);
         return Target{lab, [&s, lab] { burst(s, lab, 200, 10, 480); }};
       }},
      {"laboratory window after random clicks on its controls",
       [](Session& s) {
         const TopLevel lab = openLab(s);
         std::uniform_int_distribution<int> x(5, 330), y(500, 610);
         for (int i = 0; i < 40; ++i) s.click(lab, {x(s.random()), y(s.random())});
         s.pauseUpTo(30);
         return Target{lab, {}};
       }},
      {"laboratory window, theory page shown",
       [](Session& s) {
         const TopLevel lab = openLab(s);
         s.click(lab, LabTheory);
         s.pauseUpTo(200);
         return Target{lab, {}};
       }},
      {"laboratory window right after the move back from the thin-film window",
       [](Session& s) {
         const TopLevel film = openFilm(s);
         s.remember();
         s.click(film, FilmBack);
         return Target{s.waitForForm("laboratory window again", LabSize), {}};
       }},
      {"thin-film window just mapped",
       [](Session& s) {
         return Target{openFilm(s, false), {}};
       }},
      {"thin-film window, slide shown",
       [](Session& s) {
         const TopLevel film = openFilm(s);
         s.click(film, FilmSlideForward);
         s.pauseUpTo(200);
         return Target{film, {}};
       }},
      {"thin-film window, theory page shown",
       [](Session& s) {
         const TopLevel film = openFilm(s);
         s.click(film, FilmTheory);
         s.pauseUpTo(200);
         return Target{film, {}};
       }},
      {"thin-film window, during a burst of pointer moves",
       [](Session& s) {
         const TopLevel film = openFilm(s);
         s.click(film, FilmWedgeLeft);
         burst(s, film, 200, 10, 470);
         return Target{film, [&s, film] { burst(s, film, 200, 10, 470); }};
       }},
      {"coating run, message box 1 up",
       [](Session& s) {
         const TopLevel film = openFilm(s);
         runCoating(s, film, 0);
         s.pauseUpTo(100);
         return Target{film, {}, true};
       }},
      {"coating run, message box 3 up",
       [](Session& s) {
         const TopLevel film = openFilm(s);
         runCoating(s, film, 2);
         s.pauseUpTo(100);
         return Target{film, {}, true};
       }},
      {"coating run, during the frames",
       [](Session& s) {
         const TopLevel film = openFilm(s);
         s.click(film, FilmModel);
         for (int box = 1; box <= 3; ++box) {
           const TopLevel shown = s.waitFor("message box " + std::to_string(box), isBox);
           s.dismiss(shown);
         }
         // The ten frames take about a second; the close comes in their first half.
         s.pauseUpTo(500);
         return Target{film, {}, true};
       }},
  };
}

struct Outcome {
  bool reached = false;  // the state was reached and the close sent
  bool passed = false;
  long ms = 0;  // from the close to the end of the program
  std::string text;
};

Outcome tryOnce(XSession& x, const std::string& path, const State& state, std::mt19937& random) {
  Outcome outcome;
  Program program(path, "close_stress");
  if (!program.started()) {
    outcome.text = "cannot fork";
    return outcome;
  }
  Session s(x, program, random);
  s.remember();
  Target target;
  try {
    target = state.reach(s);
  } catch (const Trouble& trouble) {
    outcome.text = "state not reached: " + trouble.text;
    return outcome;
  }
  if (!s.offersDelete(target.window)) {
    outcome.text = describe(target.window) + " does not take WM_DELETE_WINDOW";
    return outcome;
  }
  outcome.reached = true;
  const std::string before = s.oursText();
  std::set<Window> shownBefore;
  for (const TopLevel& t : s.ours()) shownBefore.insert(t.id);
  const auto sent = Clock::now();
  s.sendClose(target.window);
  if (target.after) target.after();
  // Nothing new may show after the close: no next message box, no other window.
  std::vector<TopLevel> shownAfter;
  std::vector<unsigned long> canvasAfterGrace;
  bool drawnAfter = false;
  while (program.running() && Clock::now() - sent < ExitTimeout) {
    if (target.stillCanvas && Clock::now() - sent > DrawingGrace) {
      const auto now = s.grab(target.window, FilmCanvasFrom, FilmCanvasTo);
      if (canvasAfterGrace.empty()) {
        canvasAfterGrace = now;
      } else if (program.running() && !now.empty() && now != canvasAfterGrace) {
        drawnAfter = true;
      }
    }
    for (const TopLevel& t : s.ours()) {
      const bool known = std::any_of(shownAfter.begin(), shownAfter.end(),
                                     [&](const TopLevel& n) { return n.id == t.id; });
      // A tooltip whose timer ran out as the close was on its way was due before the program
      // took the close; it goes with the program. Any other window is the program going on.
      if (!shownBefore.contains(t.id) && !known && !isTooltip(t)) shownAfter.push_back(t);
    }
    std::this_thread::sleep_for(PollInterval);
  }
  outcome.ms = static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count());
  std::ostringstream text;
  if (program.running()) {
    text << "still running " << outcome.ms << " ms after the close to " << describe(target.window)
         << "; its windows then:" << s.oursText() << "\n    and before the close:" << before;
    outcome.text = text.str();
    return outcome;
  }
  const auto mapped = s.ours();
  const bool alive = program.groupAlive();
  outcome.passed =
      program.exitedCleanly() && mapped.empty() && !alive && shownAfter.empty() && !drawnAfter;
  text << "the program " << program.howItEnded() << " " << outcome.ms << " ms after the close";
  for (const TopLevel& t : shownAfter) text << "; shown after the close: " << describe(t);
  if (drawnAfter) text << "; the canvas changed after the close";
  if (!mapped.empty()) text << "; still mapped:" << s.oursText();
  if (alive) text << "; a process of its group is still alive";
  outcome.text = text.str();
  return outcome;
}

int usage() {
  std::cerr << "usage: close_stress [--tries N] [--seed S] [--state NAME]... [--list] [--verbose] "
               "PROGRAM\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int tries = 100;
  unsigned seed = std::random_device{}();
  std::vector<std::string> only;
  std::string program;
  bool list = false, verbose = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--tries" && i + 1 < argc) {
      tries = std::atoi(argv[++i]);
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--state" && i + 1 < argc) {
      only.emplace_back(argv[++i]);
    } else if (arg == "--list") {
      list = true;
    } else if (arg == "--verbose") {
      verbose = true;
    } else if (!arg.starts_with("--") && program.empty()) {
      program = arg;
    } else {
      return usage();
    }
  }
  std::vector<State> chosen;
  for (const State& state : states()) {
    if (only.empty() || std::find(only.begin(), only.end(), state.name) != only.end()) {
      chosen.push_back(state);
    }
  }
  if (list) {
    for (const State& state : chosen) std::cout << state.name << '\n';
    return 0;
  }
  if (program.empty() || tries <= 0) return usage();
  if (chosen.empty()) {
    std::cout << "close_stress: FAIL  no state is named so\n";
    return 1;
  }

  std::unique_ptr<XSession> x = XSession::open("close_stress");
  if (!x) return 1;

  std::cout << "close_stress: " << tries << " tries over " << chosen.size() << " states, seed "
            << seed << '\n';
  std::mt19937 random(seed);
  struct Tally {
    int tries = 0, passed = 0, unreached = 0;
    long slowest = 0;
  };
  std::map<std::string, Tally> tally;
  std::vector<std::string> failures;
  int passed = 0, unreached = 0;
  const auto start = Clock::now();
  for (int i = 0; i < tries; ++i) {
    const State& state = chosen[static_cast<std::size_t>(i) % chosen.size()];
    const Outcome outcome = tryOnce(*x, program, state, random);
    Tally& t = tally[state.name];
    ++t.tries;
    if (outcome.passed) {
      ++passed;
      ++t.passed;
      t.slowest = std::max(t.slowest, outcome.ms);
      if (verbose)
        std::cout << "close_stress: try " << i + 1 << ", " << state.name << ": " << outcome.text
                  << '\n'
                  << std::flush;
    } else {
      if (!outcome.reached) {
        ++unreached;
        ++t.unreached;
      }
      std::ostringstream line;
      line << "try " << i + 1 << ", " << state.name << ": " << outcome.text;
      failures.push_back(line.str());
      std::cout << "close_stress: FAIL  " << failures.back() << '\n' << std::flush;
    }
  }
  x.reset();

  const auto seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::cout << "close_stress: by state (ended / tries, slowest end in ms):\n";
  for (const auto& [name, t] : tally) {
    std::cout << "  " << t.passed << " / " << t.tries << ", " << t.slowest << " ms  " << name;
    if (t.unreached > 0) std::cout << "  (" << t.unreached << " not reached)";
    std::cout << '\n';
  }
  const int sent = tries - unreached;
  std::cout << "close_stress: " << passed << " of " << sent << " closes ended the program ("
            << (sent > 0 ? 100.0 * passed / sent : 0.0) << " %)";
  if (unreached > 0) std::cout << "; " << unreached << " tries did not reach their state";
  std::cout << "; " << seconds << " s\n";
  if (!failures.empty()) {
    std::cout << "close_stress: failed tries:\n";
    for (const std::string& f : failures) std::cout << "  " << f << '\n';
  }
  std::cout << "close_stress: " << (failures.empty() ? "passed" : "FAILED") << '\n';
  return failures.empty() ? 0 : 1;
}
