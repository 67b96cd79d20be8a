#pragma once
// What the main window needs of a page: it applies the layout and the
// texts of the language shown, shows the document when it changes, closes
// its pop-ups (HideAllMenu) and hears when it becomes the current page and
// when it stops being it. A page edits the document through Document::edit,
// which tells every page and the Apply button, and runs its own device work
// through its context.

#include <functional>
#include <optional>

#include "core/fire/GunKeyScriptStore.h"
#include "core/skin/LanguageTable.h"
#include "core/skin/LayoutFile.h"
#include "core/skin/OrgSettings.h"
#include "core/skin/PageControls.h"
#include "gui/device/DeviceJob.h"
#include "gui/document/Document.h"
#include "gui/document/MacroLibrarySource.h"
#include "gui/document/PointerSource.h"
#include "gui/pages/PageGroup.h"
#include "gui/widgets/CaptionRoller.h"
#include "platform/input/InputCapture.h"

namespace orva::gui {

// What a page is opened for by another page: the button whose menu asked
// for it (the fire page gives that button the gun chosen).
struct PageVisit {
  int profile = 0;  // 1 or 2; 0: opened for no button
  int button = 0;   // 1..9
};

// What the window lends its pages: the document and the other settings
// they edit, device work run as jobs, the other pages, messages and the
// language shown.
class PageContext {
 public:
  virtual ~PageContext() = default;
  virtual Document& document() = 0;
  virtual const OrgSettings& org() const = 0;
  virtual const fire::GunKeyScriptStore& gunScripts() const = 0;
  // The library of the program's folder, loaded at start.
  virtual MacroLibrarySource& macros() = 0;
  // The desktop's pointer settings; null where the window has none.
  virtual PointerSource* pointer() = 0;
  virtual CaptionRoller& roller() = 0;
  // The language shown, 1..3 (the dialogs open in it).
  virtual int language() const = 0;
  // Closes every page's pop-ups.
  virtual void hideAllMenus() = 0;
  // True when a mouse is open; else "Finding the specified device" is shown.
  virtual bool deviceGate() = 0;
  // The message of a language key ("Str108").
  virtual void message(const char* key) = 0;
  // A message whose text is fixed, whatever the language.
  virtual void notice(const QString& text) = 0;
  // Shows another page, as its page button does; the page may first run
  // work of its own (a read) and stay closed when that fails.
  virtual void navigate(PageId page, const PageVisit& visit) = 0;
  void navigate(PageId page) { navigate(page, {}); }
  // Runs `job` after the device work before it; the handle cancels it.
  virtual JobHandle run(DeviceJobPtr job) = 0;
  // Keeps the presence poll from running while the hold lives (a macro
  // being recorded).
  virtual PollHoldPtr holdPoll() = 0;
  // Makes the live keyboard and mouse capture of the macro recorder; empty
  // when the program has none.
  virtual const InputCaptureFactory& inputCapture() const = 0;
};

class WindowPage : public PageGroup {
  Q_OBJECT
 public:
  // `pictureNumber`: k of the page pictures "L<n>_Back<k>", placed at the
  // layout's P<k>_X, P<k>_Y.
  WindowPage(int pictureNumber, PageContext& context, QWidget* parent);

  // Keep the layout and the texts of the language shown; relayout() runs
  // once both are known and again whenever either changes.
  virtual void applyLayout(const LayoutFile& layout);
  virtual void applyTexts(const LanguageTable& texts);
  // The document changed: show what it holds now.
  virtual void showDocument();
  // navigate() asks the page to open for `visit`; `show` makes it the
  // current page. A page that needs work done first runs it and calls
  // `show` when it is done, or never; this one shows at once.
  virtual void open(const PageVisit& visit, std::function<void()> show);
  // The page became the current one, as `page` (the profile pages share one
  // widget).
  virtual void pageShown(PageId page);
  // The page `page` is no longer the current one: work it runs for what it
  // shows (a key test) stops.
  virtual void pageHidden(PageId page);
  virtual void closePopups();
  // The page covers the window's common buttons (all but exit and minimise)
  // while shown: it has its own way back.
  virtual bool coversCommonButtons() const { return false; }

 protected:
  PageContext& context() { return context_; }
  Document& document() { return context_.document(); }
  // Places and captions the page's own controls from layout() and texts().
  virtual void relayout() {}
  const std::optional<LayoutFile>& layout() const { return layout_; }
  const std::optional<LanguageTable>& texts() const { return texts_; }

 private:
  PageContext& context_;
  std::optional<LayoutFile> layout_;
  std::optional<LanguageTable> texts_;
};

}  // namespace orva::gui
