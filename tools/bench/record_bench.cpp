// Live recording on the macro page of the real window, under a real X
// display (Xvfb will do), with the input capture the program uses:
//   orva_record_bench [SECONDS]
// 1. The process's CPU time while a recording runs SECONDS (30) with no input.
// 2. The same while a key is pressed and released every second, and for
//    each of those events the time from XTest sending it to the event list
//    painted with its line.
// A macro "bench" is made in the library for this and deleted again.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "BenchSupport.h"
#include "gui/pages/macro/MacroPage.h"
#include "platform/input/InputCaptureFactory.h"
// Last: Xlib's macros clash with names above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using orva::bench::PaintSeen;
using orva::gui::MacroPage;
using orva::gui::MainWindow;

double cpuMs() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void runFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// One key change sent through XTest, then the time until the list shows one
// more line and has been painted; negative when it did not come in 2 s.
double keyToLine(Display* display, unsigned keycode, bool down, QListWidget& list, PaintSeen& painted) {
  const int before = list.count();
  painted.seen = false;
  QElapsedTimer t;
  t.start();
  XTestFakeKeyEvent(display, keycode, down ? True : False, CurrentTime);
  XFlush(display);
  while (list.count() == before || !painted.seen) {
    if (t.elapsed() > 2000) return -1;
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  return t.nsecsElapsed() / 1e6;
}

int bench(int seconds) {
  orva::gui::WindowSetup setup;
  setup.inputCapture = [] { return orva::makeInputCapture(); };
  const std::unique_ptr<MainWindow> shown = orva::bench::programWindow(/*withMouse=*/true, std::move(setup));
  MainWindow& window = *shown;
  if (!orva::bench::readMouse(window)) return 1;
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  window.pageButtonClicked(orva::PageId::Macro);
  auto& page = static_cast<MacroPage&>(window.page(orva::PageId::Macro));
  const orva::MacroLibraryResult made = page.session().library().newMacro("bench");
  if (!made.ok()) {
    std::fprintf(stderr, "no macro could be made in the library\n");
    return 1;
  }
  page.showDocument();
  page.library().list().setCurrentRow(made.selected);
  page.options().choose(orva::gui::MacroOption::NoDelay);
  QApplication::processEvents();

  page.toggleRecording();
  int result = page.recording().recording() ? 0 : 1;
  if (result != 0) std::fprintf(stderr, "the recording did not start: %s\n", qPrintable(page.recording().why()));

  if (result == 0) {
    const double idleStart = cpuMs();
    runFor(seconds * 1000);
    const double idle = cpuMs() - idleStart;
    std::printf("recording %d s, no input: %.1f ms CPU (%.3f %% of a core)\n", seconds, idle,
                idle / (seconds * 10.0));

    QListWidget& list = page.events().list();
    PaintSeen painted(list.viewport());
    const unsigned keycode = XKeysymToKeycode(display.get(), XK_a);
    std::vector<double> latencies;
    const double inputStart = cpuMs();
    QElapsedTimer whole;
    whole.start();
    for (int second = 0; second < seconds && result == 0; ++second) {
      for (const bool down : {true, false}) {
        const double ms = keyToLine(display.get(), keycode, down, list, painted);
        if (ms < 0) {
          std::fprintf(stderr, "a key change did not reach the list\n");
          result = 1;
          break;
        }
        latencies.push_back(ms);
      }
      runFor(static_cast<int>(std::max<qint64>(0, (second + 1) * 1000 - whole.elapsed())));
    }
    const double input = cpuMs() - inputStart;
    const double seconds2 = whole.nsecsElapsed() / 1e9;
    std::printf("recording %.1f s, a key every second: %.1f ms CPU (%.3f %% of a core)\n", seconds2, input,
                input / (seconds2 * 10.0));
    if (!latencies.empty()) {
      std::sort(latencies.begin(), latencies.end());
      double sum = 0;
      for (double ms : latencies) sum += ms;
      std::printf("key change to its line painted, %zu events: mean %.2f ms, median %.2f ms, longest %.2f ms\n",
                  latencies.size(), sum / latencies.size(), latencies[latencies.size() / 2], latencies.back());
    }
    if (!page.recording().recording()) {
      std::fprintf(stderr, "the recording stopped by itself\n");
      result = 1;
    }
    page.toggleRecording();
  }
  page.session().library().remove(made.selected);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
  if (seconds <= 0) {
    std::fprintf(stderr, "usage: orva_record_bench [SECONDS]\n");
    return 2;
  }
  return bench(seconds);
}
