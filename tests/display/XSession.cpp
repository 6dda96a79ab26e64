#include "XSession.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace xcheck {

namespace {

int component(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1UL) == 0) ++shift;
  const unsigned long max = mask >> shift;
  const unsigned long value = (pixel & mask) >> shift;
  return static_cast<int>(value * 255UL / max);
}

int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

volatile sig_atomic_t runningGroup = 0;

// Stopped from outside (the driver's clean-up, a time-out): take the program down with us.
extern "C" void stopProgram(int signal) {
  if (runningGroup > 0) kill(-static_cast<pid_t>(runningGroup), SIGKILL);
  _exit(128 + signal);
}

}  // namespace

Rgb colourAt(XImage* image, int x, int y) {
  const unsigned long p = XGetPixel(image, x, y);
  return {component(p, image->red_mask), component(p, image->green_mask),
          component(p, image->blue_mask)};
}

std::string point(int x, int y) {
  std::ostringstream out;
  out << '(' << x << ", " << y << ')';
  return out.str();
}

std::string describe(const TopLevel& t) {
  std::ostringstream out;
  out << "window 0x" << std::hex << t.id << std::dec << " at " << point(t.x, t.y) << ", " << t.width
      << " x " << t.height << (t.viewable ? ", mapped" : ", not mapped")
      << (t.overrideRedirect ? ", override-redirect" : "");
  if (t.pid >= 0) out << ", pid " << t.pid;
  return out.str();
}

std::string describeAll(const std::vector<TopLevel>& all, const std::string& indent) {
  std::string text;
  for (const TopLevel& t : all) text += "\n" + indent + describe(t);
  return text.empty() ? std::string(" none") : text;
}

std::unique_ptr<XSession> XSession::open(const std::string& tool) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::cout << tool << ": FAIL  cannot open display \""
              << (std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "") << "\"\n";
    return nullptr;
  }
  XSetErrorHandler(ignoreXErrors);
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
    std::cout << tool << ": FAIL  the X server has no XTEST extension\n";
    XCloseDisplay(display);
    return nullptr;
  }
  return std::unique_ptr<XSession>(new XSession(display));
}

XSession::XSession(Display* display) : display_(display) {
  protocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
  deleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
  pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
}

XSession::~XSession() { XCloseDisplay(display_); }

std::vector<TopLevel> XSession::topLevels() {
  std::vector<TopLevel> found;
  Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display_, root, &root, &parent, &children, &count) == 0) return found;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(display_, children[i], &a) == 0) continue;  // gone meanwhile
    TopLevel t;
    t.id = children[i];
    // The position is the border's outer corner in the root; the client area lies inside it.
    t.x = a.x + a.border_width;
    t.y = a.y + a.border_width;
    t.width = a.width;
    t.height = a.height;
    t.viewable = a.map_state == IsViewable;
    t.overrideRedirect = a.override_redirect != 0;
    t.pid = windowPid(children[i]);
    found.push_back(t);
  }
  if (children != nullptr) XFree(children);
  return found;
}

void XSession::move(int x, int y, bool sync) {
  XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
  if (sync) XSync(display_, False);
}

void XSession::click(int x, int y) {
  move(x, y, false);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XSync(display_, False);
}

void XSession::press(KeySym key) {
  const KeyCode code = XKeysymToKeycode(display_, key);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  XSync(display_, False);
}

void XSession::flush() { XFlush(display_); }

bool XSession::offersDelete(Window window) {
  Atom* list = nullptr;
  int n = 0;
  bool offered = false;
  if (XGetWMProtocols(display_, window, &list, &n) != 0) {
    offered = std::find(list, list + n, deleteWindow_) != list + n;
    XFree(list);
  }
  return offered;
}

void XSession::sendClose(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols_;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(deleteWindow_);
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window, False, NoEventMask, &event);
  XSync(display_, False);
}

long XSession::windowPid(Window window) {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format,
                         &items, &after, &data) == Success &&
      data != nullptr) {
    if (type == XA_CARDINAL && format == 32 && items == 1) {
      pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    }
  }
  if (data != nullptr) XFree(data);
  return pid;
}

Program::Program(const std::string& path, const std::string& tool) {
  pid_ = fork();
  if (pid_ == 0) {
    setpgid(0, 0);
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    std::perror((tool + ": cannot start " + path).c_str());
    _exit(127);
  }
  if (pid_ > 0) {
    setpgid(pid_, pid_);  // also here, so that the group exists before either side goes on
    runningGroup = pid_;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, stopProgram);
  }
}

Program::~Program() {
  killAll();
  runningGroup = 0;
}

bool Program::running() {
  if (pid_ <= 0 || status_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
  return !status_;
}

bool Program::groupAlive() const { return pid_ > 0 && (kill(-pid_, 0) == 0 || errno == EPERM); }

void Program::killAll() {
  if (pid_ <= 0) return;
  kill(-pid_, SIGKILL);
  if (!status_) {
    int status = 0;
    if (waitpid(pid_, &status, 0) == pid_) status_ = status;
  }
}

std::string Program::howItEnded() const {
  if (!status_) return "still running";
  std::ostringstream out;
  if (WIFEXITED(*status_)) {
    out << "exited with status " << WEXITSTATUS(*status_);
  } else if (WIFSIGNALED(*status_)) {
    out << "was killed by signal " << WTERMSIG(*status_);
  } else {
    out << "ended with wait status " << *status_;
  }
  return out.str();
}

bool Program::exitedCleanly() const {
  return status_ && WIFEXITED(*status_) && WEXITSTATUS(*status_) == 0;
}

}  // namespace xcheck
