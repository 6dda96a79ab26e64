// The X display and the program under test as the real-display checks see them: the program's
// top-level windows, their pixels, fake input through XTEST and the close a window manager sends.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xcheck {

using Clock = std::chrono::steady_clock;

struct Rgb {
  int red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

// A pixel of `image`, each component scaled to 0..255 whatever the visual's depth.
Rgb colourAt(XImage* image, int x, int y);

std::string point(int x, int y);

// A child of the root; with no window manager these are the programs' top-level windows.
struct TopLevel {
  Window id = 0;
  int x = 0, y = 0, width = 0, height = 0;  // the client area, in screen coordinates
  bool viewable = false;
  bool overrideRedirect = false;
  long pid = -1;  // _NET_WM_PID, -1 when the window does not say
};

std::string describe(const TopLevel& t);
// One line a window, each after a line break and `indent`; " none" for no window.
std::string describeAll(const std::vector<TopLevel>& all, const std::string& indent);

class XSession {
 public:
  // Opens the display named by DISPLAY and makes sure it has XTEST; otherwise prints why as
  // "`tool`: FAIL  ..." and returns null. X errors are ignored from then on: windows may vanish
  // between listing and looking at them.
  static std::unique_ptr<XSession> open(const std::string& tool);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  Display* display() const { return display_; }

  std::vector<TopLevel> topLevels();

  // Fake input, in screen coordinates.
  void move(int x, int y, bool sync = true);
  void click(int x, int y);
  void press(KeySym key);
  void flush();

  bool offersDelete(Window window);
  // A close request as a window manager sends it.
  void sendClose(Window window);

 private:
  explicit XSession(Display* display);
  long windowPid(Window window);

  Display* display_;
  Atom protocols_ = 0, deleteWindow_ = 0, pidAtom_ = 0;
};

// The program in a process group of its own, so that every process it might leave is seen, and
// never left running behind us: a SIGTERM, SIGINT or SIGHUP to us takes the group down too.
class Program {
 public:
  // `tool` names us in the message when the program cannot be started.
  Program(const std::string& path, const std::string& tool);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  pid_t pid() const { return pid_; }
  bool started() const { return pid_ > 0; }

  bool running();
  // Any process of the group still alive, the program itself included.
  bool groupAlive() const;
  void killAll();

  std::string howItEnded() const;
  bool exitedCleanly() const;

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

}  // namespace xcheck
