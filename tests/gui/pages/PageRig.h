#pragma once
// One page on its own, with what the window lends it: a document
// holding default image 1 as if read from a mouse, the shipped settings
// block, an empty macro library in a temporary folder, and the messages the
// page shows. The layout can be changed key by key before it is applied.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QTest>

#include "core/params/DefaultImages.h"
#include "core/resources/Resources.h"
#include "core/skin/Languages.h"
#include "core/skin/LayoutFile.h"
#include "core/skin/OrgSettings.h"
#include "gui/pages/WindowPage.h"
#include "gui/widgets/SkinPictures.h"
#include "support/TempFolder.h"

namespace orva::gui::test {

// The shipped layout of `language` with some keys set to other values.
inline LayoutFile layoutWith(int language, const std::vector<std::pair<std::string, int>>& changes = {}) {
  const auto text = findResource(layoutResourceName(language));
  std::string ini(reinterpret_cast<const char*>(text->data()), text->size());
  for (const auto& [key, value] : changes) {
    const std::size_t at = ini.find("\n" + key + "=");
    if (at == std::string::npos) throw std::runtime_error("no layout key " + key);
    const std::size_t end = ini.find_first_of("\r\n", at + 1);
    ini.replace(at + 1, end - at - 1, key + "=" + std::to_string(value));
  }
  return *LoadLayout(ini, layoutResourceName(language)).layout;
}

// Default image 1 as read from a mouse.
inline ParameterState readState(const std::function<void(ParameterState&)>& change = {}) {
  ParameterState state;
  state.DataBuf = *builtInDefaultImage(1);
  TakeInImage(state, /*withMacroAndFireAreas=*/true, /*heldByMouse=*/true);
  if (change) change(state);
  return state;
}

// A poll hold that says when it goes.
struct RigPollHold final : PollHold {
  explicit RigPollHold(std::function<void()> released) : released_(std::move(released)) {}
  ~RigPollHold() override { released_(); }

 private:
  std::function<void()> released_;
};

template <typename Page>
struct PageRig {
  explicit PageRig(OrgSettings settings = *LoadOrgSettings().settings, PointerSource* pointerSource = nullptr)
      : org(std::move(settings)), pointer(pointerSource) {
    page = std::make_unique<Page>(context, nullptr);
    QObject::connect(&document, &Document::changed, page.get(), [this] { page->showDocument(); });
    page->resize(1030, 662);
    document.takeRead(readState());
    show(1);
  }

  // What the page asks of its context is kept for the tests to look at.
  struct Context final : PageContext {
    explicit Context(PageRig& rig) : rig(rig) {}
    Document& document() override { return rig.document; }
    const OrgSettings& org() const override { return rig.org; }
    const fire::GunKeyScriptStore& gunScripts() const override { return rig.gunScripts; }
    MacroLibrarySource& macros() override { return rig.macroSource; }
    PointerSource* pointer() override { return rig.pointer; }
    CaptionRoller& roller() override { return rig.roller; }
    int language() const override { return rig.language; }
    void hideAllMenus() override { ++rig.menusClosed; }
    bool deviceGate() override { return true; }
    void message(const char* key) override { rig.messages.push_back(key); }
    void notice(const QString& text) override { rig.messages.push_back(text.toStdString()); }
    void navigate(PageId page, const PageVisit& visit) override {
      rig.navigatedTo.push_back(page);
      rig.visits.push_back(visit);
    }
    JobHandle run(DeviceJobPtr job) override {
      rig.jobs.push_back(job);
      return JobHandle(job);
    }
    PollHoldPtr holdPoll() override {
      rig.pollHeld.push_back(true);
      return std::make_shared<RigPollHold>([this] { rig.pollHeld.push_back(false); });
    }
    const InputCaptureFactory& inputCapture() const override { return rig.capture; }
    PageRig& rig;
  };

  // Layout and texts of `lang`, as a language switch applies them.
  void show(int lang, const LayoutFile& layout) {
    language = lang;
    // The window's background and the page's picture, as the window shows them.
    background = skinPicture(QString("L%1_BackGround").arg(lang));
    page->setBackground(&background);
    page->loadPicture(lang);
    page->applyLayout(layout);
    page->applyTexts(languageTable(lang));
    page->showDocument();
    page->show();
    QApplication::processEvents();
  }
  void show(int lang) { show(lang, layoutWith(lang)); }

  // With ORVA_PAGE_SHOTS set to a folder, the page as it looks now goes
  // there as <name>.png: pictures of states the window reaches only with
  // another layout, to look at.
  void shot(const QString& name) {
    const QByteArray folder = qgetenv("ORVA_PAGE_SHOTS");
    if (!folder.isEmpty()) page->grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
  }

  template <typename Widget = QWidget>
  Widget* find(const QString& name) {
    return page->template findChild<Widget*>(name);
  }

  orva::test::TempFolder folder;
  Document document;
  OrgSettings org;
  fire::GunKeyScriptStore gunScripts;
  MacroLibrarySource macroSource{folder.path() / "Macro.bin"};
  MacroLibrary& macros = macroSource.library();
  CaptionRoller roller;
  QPixmap background;
  int language = 1;
  int menusClosed = 0;
  std::vector<std::string> messages;
  std::vector<PageId> navigatedTo;
  std::vector<PageVisit> visits;
  std::vector<DeviceJobPtr> jobs;  // run by the page, never started here
  std::vector<bool> pollHeld;      // true for each hold taken, false for each released
  InputCaptureFactory capture;     // the macro recorder's; empty: recording is unavailable
  PointerSource* pointer;  // null: the window shows no pointer settings
  Context context{*this};
  std::unique_ptr<Page> page;
};

}  // namespace orva::gui::test
