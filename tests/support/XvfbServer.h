#pragma once
// A private Xvfb for tests of what the X server delivers, on a display
// number it finds free itself, and the helpers to drive it (xdotool).
// Header-only: the X11 connection it probes with is the caller's library.

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace orva::test {

inline bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  const std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    if (::access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

class XvfbServer {
 public:
  // Starts the server; display() stays empty when Xvfb is not installed or
  // would not start.
  XvfbServer() {
    if (!onPath("Xvfb")) return;
    // Xvfb picks a free display number itself and tells it through
    // -displayfd, so test programs that start servers at the same moment
    // never race for one number. Should a start still fail under load, a
    // second and third try, a moment later, decide.
    for (int attempt = 0; attempt < 3 && display_.empty(); ++attempt) {
      if (attempt > 0) ::usleep(500000);
      start();
    }
  }
  ~XvfbServer() { end(); }
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  static bool installed() { return onPath("Xvfb"); }
  const std::string& display() const { return display_; }
  // When no server started: what the last Xvfb said, for the test's report.
  const std::string& why() const { return why_; }

  // Runs `args` (looked up on PATH, xdotool say) on this display and waits
  // for it; its exit status, -1 when it could not run or was killed.
  int run(std::vector<std::string> args) const {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string display = "DISPLAY=" + display_;
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) {
      if (!std::string(*e).starts_with("DISPLAY=")) env.push_back(*e);
    }
    env.push_back(display.data());
    env.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), env.data()) != 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  // Starts Xvfb on a display of its choice and waits until it takes
  // connections; display_ is then set.
  bool start() {
    int fds[2];
    if (::pipe(fds) != 0) {
      why_ = "no pipe for -displayfd";
      return false;
    }
    char log[] = "/tmp/orva-xvfb-XXXXXX";
    const int logFd = ::mkstemp(log);
    if (logFd >= 0) ::close(logFd);
    std::vector<std::string> args{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "640x480x24",
                                  "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, logFd >= 0 ? log : "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) server_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    // Xvfb writes the display number once it accepts connections, and
    // closes the pipe without a word when it cannot start.
    // It writes the number and the newline separately: the pipe stays open
    // until the newline came, or Xvfb dies of the broken pipe.
    pollfd ready{fds[0], POLLIN, 0};
    char text[16] = {};
    std::size_t got = 0;
    int polled = 0;
    while (got < sizeof text - 1 && std::find(text, text + got, '\n') == text + got) {
      do {
        polled = ::poll(&ready, 1, 20000);
      } while (polled < 0 && errno == EINTR);
      if (polled != 1) break;
      const ssize_t n = ::read(fds[0], text + got, sizeof text - 1 - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    const bool started = server_ > 0 && got > 0 && std::find(text, text + got, '\n') != text + got;
    ::close(fds[0]);
    const std::string display = ":" + std::to_string(std::atoi(text));
    bool probed = false;
    if (started) {
      if (Display* probe = XOpenDisplay(display.c_str())) {
        XCloseDisplay(probe);
        probed = true;
      }
    }
    if (!probed) {
      end();
      std::ostringstream said;
      if (logFd >= 0) said << std::ifstream(log).rdbuf();
      std::string words = said.str();
      if (words.size() > 800) words = "..." + words.substr(words.size() - 800);
      why_ = "Xvfb" + (started ? " " + display + " took no connection" :
                       polled == 0 ? std::string(" did not answer in 20 s") : std::string(" ended at start")) +
             "; it said: " + words;
    }
    if (logFd >= 0) ::unlink(log);
    if (probed) display_ = display;
    return probed;
  }

  void end() {
    if (server_ <= 0) return;
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
    server_ = 0;
  }

  pid_t server_ = 0;
  std::string display_;
  std::string why_;
};

}  // namespace orva::test
