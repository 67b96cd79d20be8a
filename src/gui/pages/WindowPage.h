#pragma once
// What the main window needs of a page: it applies the layout and the
// texts of the language shown, shows the document when it changes, closes
// its pop-ups (HideAllMenu) and hears when it becomes the current page. A
// page edits the document through Document::edit, which tells every page
// and the Apply button.

#include <functional>

#include "core/fire/GunKeyScriptStore.h"
#include "core/macros/MacroLibrary.h"
#include "core/skin/LanguageTable.h"
#include "core/skin/LayoutFile.h"
#include "core/skin/OrgSettings.h"
#include "core/skin/PageControls.h"
#include "gui/document/Document.h"
#include "gui/pages/PageGroup.h"
#include "gui/widgets/CaptionRoller.h"
#include "platform/input/InputCapture.h"

namespace orva::gui {

// What the window lends its pages.
struct PageServices {
  Document& document;
  const OrgSettings& org;
  const fire::GunKeyScriptStore& gunScripts;
  MacroLibrary& macros;  // the library of the program's folder, loaded at start
  CaptionRoller& roller;
  std::function<void()> hideAllMenus;  // closes every page's pop-ups
  // True when a mouse is open; else "Finding the specified device" is shown.
  std::function<bool()> deviceGate;
  // The message of a language key ("Str108").
  std::function<void(const char* key)> message;
  // A message whose text is fixed, whatever the language.
  std::function<void(const QString& text)> notice;
  // The language shown, 1..3 (the dialogs open in it).
  std::function<int()> language;
  // Opens the fire-macro page for a button; set by that page.
  std::function<void()> openFireMacro;
  // Makes the live keyboard and mouse capture of the macro recorder; empty
  // when the program has none.
  InputCaptureFactory inputCapture;
  // Rests the presence poll (true) while a macro is recorded, and resumes it.
  std::function<void(bool held)> holdPoll;
};

class WindowPage : public PageGroup {
  Q_OBJECT
 public:
  // `pictureNumber`: k of the page pictures "L<n>_Back<k>", placed at the
  // layout's P<k>_X, P<k>_Y.
  WindowPage(int pictureNumber, PageServices& services, QWidget* parent);

  virtual void applyLayout(const LayoutFile& layout);
  virtual void applyTexts(const LanguageTable& texts);
  // The document changed: show what it holds now.
  virtual void showDocument();
  // The page became the current one, as `page` (the profile pages share one
  // widget).
  virtual void pageShown(PageId page);
  virtual void closePopups();

 protected:
  PageServices& services() { return services_; }
  Document& document() { return services_.document; }

 private:
  PageServices& services_;
};

}  // namespace orva::gui
