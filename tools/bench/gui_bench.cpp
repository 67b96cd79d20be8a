// Times the desktop program's window, under a real display (Xvfb will do):
//   orva_gui_bench bare|window|window-nopointer
//                                start of the process to the first frame painted (the window
//                                with the desktop's pointer settings read as at start, or without)
//   orva_gui_bench language      language switches, each until the window is painted again
//   orva_gui_bench menu          a click on a button label until its menu is painted
//   orva_gui_bench slider        a drag across a DPI slider: events, frames painted, frame times
//   orva_gui_bench pointer       a pointer slider released until its value is written and painted
//   orva_gui_bench fire          the fire page: "Fire Macro" in a button's menu until the page is
//                                painted (its first read included), a gun switch until painted,
//                                and Confirm's write; the mouse's work against its prescribed waits
// Start-up is measured from the process's start as the kernel recorded it,
// so loading the program and its libraries counts too.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "BenchSupport.h"
#include "CountingClock.h"
#include "gui/document/PointerSource.h"
#include "gui/pages/advanced/AdvancedPage.h"
#include "gui/pages/fire/FirePage.h"
#include "gui/pages/profile/ProfilePage.h"
#include "gui/widgets/SkinnedSlider.h"
#include "platform/AppFolder.h"
#include "platform/pointer/SystemPointer.h"

namespace {

using orva::bench::CountingClock;
using orva::bench::PaintSeen;
using orva::bench::programWindow;
using orva::bench::readMouse;

// Milliseconds since this process started.
double sinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22; ++i) fields >> field;  // field 22: start time in clock ticks since boot
  const double startMs = std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return now.tv_sec * 1000.0 + now.tv_nsec / 1e6 - startMs;
}

// Reports once the widget's first frame has been painted and flushed.
class FirstFrame : public QObject {
 public:
  explicit FirstFrame(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] {
        std::printf("first frame after %.1f ms\n", sinceProcessStart());
        QApplication::quit();
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

int languageSwitches(orva::gui::MainWindow& window) {
  window.show();
  // A second's pause, as a user's first click would come.
  QEventLoop idle;
  QTimer::singleShot(1000, &idle, &QEventLoop::quit);
  idle.exec();
  for (int round = 0; round < 3; ++round) {
    for (int language : {2, 3, 1}) {
      QElapsedTimer t;
      t.start();
      window.Btn_LangClick(language);
      window.repaint();
      QApplication::processEvents();
      std::printf("switch to language %d: %.2f ms\n", language, t.nsecsElapsed() / 1e6);
    }
  }
  return 0;
}

void sendMouse(QWidget* widget, QEvent::Type type, int x, Qt::MouseButtons buttons) {
  const QPointF at(x, widget->height() / 2);
  QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// A drag from the left end of DPI level 3's slider to its right end, one
// pixel per pointer event, each followed by what the event loop does with
// it (the repaint and its flush to the display): a frame.
int sliderDrag(orva::gui::MainWindow& window) {
  if (!readMouse(window)) return 1;
  window.pageButtonClicked(orva::PageId::Advanced);
  QApplication::processEvents();
  auto* slider = window.findChild<orva::gui::SkinnedSlider*>("slider_DPI3");
  PaintSeen painted(slider);
  int frames = 0;
  double longest = 0;
  double total = 0;
  QElapsedTimer whole;
  whole.start();
  sendMouse(slider, QEvent::MouseButtonPress, 0, Qt::LeftButton);
  for (int x = 0; x < slider->width(); ++x) {
    painted.seen = false;
    QElapsedTimer t;
    t.start();
    sendMouse(slider, QEvent::MouseMove, x, Qt::LeftButton);
    QApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    if (painted.seen) ++frames;
    longest = std::max(longest, ms);
    total += ms;
  }
  sendMouse(slider, QEvent::MouseButtonRelease, slider->width() - 1, Qt::NoButton);
  QApplication::processEvents();
  std::printf("%d pointer events, %d frames painted, frame time mean %.3f ms, longest %.3f ms, whole drag %.1f ms\n",
              slider->width(), frames, total / slider->width(), longest, whole.nsecsElapsed() / 1e6);
  std::printf("released at position %d\n", slider->position());
  return longest > 16.0 ? 1 : 0;
}

int menuOpenings(orva::gui::MainWindow& window) {
  if (!readMouse(window)) return 1;
  auto& page = static_cast<orva::gui::ProfilePage&>(window.page(orva::PageId::Profile1));
  orva::gui::MenuPanel& menu = page.menu().panel(0);
  PaintSeen painted(&menu);
  for (int round = 0; round < 3; ++round) {
    for (int n : {1, 2, 3, 4, 5, 7, 8, 9}) {  // button 6 has no label in layout 1
      QWidget* label = page.key(n);
      const QPointF at(5, 5);
      QMouseEvent press(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
      painted.seen = false;
      QElapsedTimer t;
      t.start();
      QApplication::sendEvent(label, &press);
      QApplication::sendEvent(label, &release);
      while (!painted.seen) QApplication::processEvents();
      std::printf("button %d: menu painted after %.2f ms\n", n, t.nsecsElapsed() / 1e6);
      window.HideAllMenu();
      QApplication::processEvents();
    }
  }
  return 0;
}

void clickAt(QWidget* widget, const QPoint& at) {
  const QPointF point(at);
  QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QMouseEvent press(QEvent::MouseButtonPress, point, widget->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, point, widget->mapToGlobal(point), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

// Runs the event loop until `done`; the milliseconds it took.
double until(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  return t.nsecsElapsed() / 1e6;
}

std::string configFolder() {
  std::string error;
  const auto folder = orva::userConfigFolder(error);
  if (folder) return *folder;
  std::fprintf(stderr, "%s\n", error.c_str());
  std::exit(1);
}

// The desktop's pointer settings as the program starts with them.
struct PointerSettings {
  PointerSettings() : system(orva::SystemPointer::forThisSession(configFolder())), source(*system) {
    std::string error;
    source.load(error);
  }
  std::unique_ptr<orva::SystemPointer> system;
  orva::gui::PointerSource source;
};

// Speed slider releases across its cells: each until the value is written
// and the slider painted again.
int pointerReleases() {
  QElapsedTimer started;
  started.start();
  PointerSettings pointer;
  std::printf("the start-up read of the pointer settings: %.3f ms\n", started.nsecsElapsed() / 1e6);
  orva::gui::WindowSetup setup;
  setup.pointer = &pointer.source;
  auto window = programWindow(/*withMouse=*/true, std::move(setup));
  if (!readMouse(*window)) return 1;
  window->pageButtonClicked(orva::PageId::Advanced);
  QApplication::processEvents();
  auto* slider = window->findChild<orva::gui::SkinnedSlider*>("slider_Spd");
  PaintSeen painted(slider);
  double longest = 0;
  double total = 0;
  int releases = 0;
  for (int x : {20, 60, 120, 200, 270, 100, 5, 150}) {
    painted.seen = false;
    QElapsedTimer t;
    t.start();
    sendMouse(slider, QEvent::MouseButtonPress, x, Qt::LeftButton);
    sendMouse(slider, QEvent::MouseButtonRelease, x, Qt::NoButton);
    while (!painted.seen) QApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    longest = std::max(longest, ms);
    total += ms;
    ++releases;
  }
  std::printf("stores: ");
  for (const std::string& name : pointer.system->storeNames()) std::printf("%s; ", name.c_str());
  std::printf("\n%d releases until written and painted: mean %.2f ms, longest %.2f ms\n", releases,
              total / releases, longest);
  return longest > 16.0 ? 1 : 0;
}

// Each round on a window of its own, so that the page's first opening reads
// the fire macros every time.
int firePage() {
  for (int round = 1; round <= 3; ++round) {
    CountingClock clock;
    orva::OrgSettings org = *orva::LoadOrgSettings().settings;
    orva::showGunItems(org);
    auto window = programWindow(/*withMouse=*/true, {}, &clock, org);
    if (!readMouse(*window)) return 1;
    QString finished;
    QObject::connect(&window->controller(), &orva::gui::DeviceController::jobFinished,
                     [&](const QString& name) { finished = name; });
    window->pageButtonClicked(orva::PageId::Profile2);
    auto& buttons = static_cast<orva::gui::ProfilePage&>(window->page(orva::PageId::Profile2));
    auto& fire = static_cast<orva::gui::FirePage&>(window->page(orva::PageId::Fire));
    clickAt(buttons.key(4), {5, 5});
    orva::gui::MenuPanel& menu = buttons.menu().panel(0);
    int entry = 0;
    while (menu.entries()[static_cast<std::size_t>(entry)].name != "Key_FireMacro") ++entry;
    QApplication::processEvents();

    PaintSeen pagePainted(&fire);
    long waitsBefore = clock.requestedMs;
    clickAt(&menu, menu.entryRect(entry).center());
    const double opened = until([&] { return pagePainted.seen && window->currentPage() == orva::PageId::Fire; });
    double waits = static_cast<double>(clock.requestedMs - waitsBefore);
    std::printf("round %d: menu click to the page painted %.1f ms, prescribed waits %.0f ms, ratio %.4f\n", round,
                opened, waits, opened / waits);

    double longest = 0;
    for (int gun : {2, 3, 4, 5, 6, 7, 1}) {
      PaintSeen painted(fire.gunButton(gun));
      QElapsedTimer t;
      t.start();
      clickAt(fire.gunButton(gun), {10, 10});
      until([&] { return painted.seen; });
      longest = std::max(longest, t.nsecsElapsed() / 1e6);
    }
    std::printf("round %d: gun switch until painted, longest of 7: %.2f ms\n", round, longest);

    finished.clear();
    waitsBefore = clock.requestedMs;
    clickAt(fire.findChild<QWidget*>("Btn_FireConfirm"), {10, 10});
    const double confirmed = until([&] { return finished == "fire confirm"; });
    waits = static_cast<double>(clock.requestedMs - waitsBefore);
    std::printf("round %d: Confirm's write %.1f ms, prescribed waits %.0f ms, ratio %.4f\n", round, confirmed, waits,
                confirmed / waits);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  QApplication app(argc, argv);
  if (mode == "bare") {
    QWidget w;
    w.resize(1030, 662);
    FirstFrame frame(&w);
    w.show();
    return app.exec();
  }
  if (mode == "window" || mode == "window-nopointer") {
    std::optional<PointerSettings> pointer;
    orva::gui::WindowSetup setup;
    if (mode == "window") setup.pointer = &pointer.emplace().source;
    auto w = programWindow(/*withMouse=*/false, std::move(setup));
    FirstFrame frame(w.get());
    w->show();
    return app.exec();
  }
  if (mode == "language") return languageSwitches(*programWindow(/*withMouse=*/false));
  if (mode == "menu") return menuOpenings(*programWindow(/*withMouse=*/true));
  if (mode == "slider") return sliderDrag(*programWindow(/*withMouse=*/true));
  if (mode == "fire") return firePage();
  if (mode == "pointer") return pointerReleases();
  std::fprintf(stderr, "usage: orva_gui_bench bare|window|window-nopointer|language|menu|slider|pointer|fire\n");
  return 2;
}
