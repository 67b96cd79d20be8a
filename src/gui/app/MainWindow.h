#pragma once
// The main window: a borderless window in the shape of its background with
// the pages of the page table, the buttons every page carries and the cover
// that keeps clicks off the pages while there is no mouse or a job runs.
// It holds the document the pages edit; the commands on the mouse and its
// status are MouseCommands', and this class shows what they need shown.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <QLabel>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

#include "core/device/Discovery.h"
#include "core/fire/GunKeyScriptStore.h"
#include "core/skin/LanguageTable.h"
#include "core/skin/OrgSettings.h"
#include "gui/app/CommonButtons.h"
#include "gui/app/MouseCommands.h"
#include "gui/app/PageTable.h"
#include "gui/device/DeviceController.h"
#include "gui/device/DeviceView.h"
#include "gui/document/Document.h"
#include "gui/document/MacroLibrarySource.h"
#include "gui/document/SettingsSource.h"
#include "gui/texts/WindowTexts.h"
#include "gui/widgets/CaptionRoller.h"
#include "gui/widgets/Cover.h"
#include "platform/link/DeviceBackend.h"

namespace orva::gui {

class LoadingWindow;

inline constexpr const char* kWindowCaption = "ORVA310B Gaming Mouse v1.0";

// What the window is made of besides the settings block and the device.
struct WindowSetup {
  std::vector<PageRow> pages = windowPages();
  PollIntervals poll;
  InputCaptureFactory inputCapture;  // the macro recorder's; empty: recording is unavailable
  // Settings sources besides the macro library and the pointer settings
  // (the driver's store), owned by the caller.
  std::vector<SettingsSource*> sources;
  // The desktop's pointer settings, owned by the caller; null: none shown.
  PointerSource* pointer = nullptr;
  // The program's data folder (AppFolder), with its trailing separator; the
  // settings block's Path overrides it.
  std::string appFolder;
};

class MainWindow : public QWidget, private DeviceView, private PageContext, private CommandPrompts {
  Q_OBJECT
 public:
  MainWindow(const OrgSettings& org, std::unique_ptr<DeviceBackend> backend, WindowSetup setup = {},
             QWidget* parent = nullptr);
  ~MainWindow() override;

  // The first presence poll, 20 ms from now (after the loading window exists).
  void startPolling();

  PageId currentPage() const { return current_; }
  int LanguageIndex() const { return LanguageIndex_; }
  bool NoDeviceState() const { return NoDeviceState_; }
  bool covered() const { return isCovered(); }
  DeviceController& controller() { return commands_->controller(); }
  Document& document() override { return document_; }
  CommonButtons& buttons() { return *buttons_; }
  // The widget of row `index` of the page table (gbPage1.. as 0..).
  WindowPage& group(int index) { return *pages_[index]; }
  WindowPage& page(PageId page) { return *pageWidget(page); }

  // The handlers of the buttons, as a click runs them.
  void pageButtonClicked(PageId page);
  void Btn_LangClick(int language);
  // Closes every page's pop-ups (menus, lists).
  void HideAllMenu();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void onCommon(CommonAction action);
  // Kind A buttons show their pressed picture for a moment before working.
  void afterPress(std::function<void()> work);
  // A cycle is running: the window is covered and device buttons wait.
  bool inCycle() const;
  void openWeb();

  void showPage(PageId page);
  void showGroup(WindowPage* shown);
  WindowPage* pageWidget(PageId page) const;
  bool needsMouse(PageId page) const;
  // Without a mouse a page button opens a page that needs none, and such a
  // page's way back is the no-device page, covered.
  bool opensWithoutMouse(PageId page) const;
  // The page the window shows: without a read of the mouse, the no-device
  // page unless the current page needs no mouse.
  WindowPage* shownPage() const;
  void RefreshErrorAP();
  void RefreshAPPage();
  void ApplySkin(int language);
  // The document changed: every page shows it, and Apply is marked while
  // the mouse holds something else.
  void documentChanged();
  void markApply();
  void reshape();
  // Once the window is up, the other languages' pictures and shapes are
  // prepared in idle moments, one at a time, so the first switch to them
  // is as quick as any later one.
  void prepareLanguages();

  // DeviceView
  void cover(bool covered) override;
  bool isCovered() const override;
  void ShowLoading() override;
  void setLoadingProgress(int chunk, int chunkCount) override;
  void hideLoading() override;
  void showMessage(const char* key, const QString& detail, std::function<void()> onClosed) override;
  void DeviceLost(const std::string& accessPath) override;
  void mouseOpenChanged(bool open) override;
  void deviceChecked(const DevInfo& info) override;
  void fireMacrosNotWritten() override;
  void mouseBusy(bool busy) override;
  // The hint line: the hint of the control under the pointer, else what is
  // wrong with a connected mouse.
  void showHint();
  // The cover says so while no mouse is open; so does the hint line.
  void showNoMouse();
  void readFinished() override;
  void sectionsRepaired(const std::vector<Section>& repaired) override;
  void closeWindow() override;

  void message(const QString& text, std::function<void()> onClosed = {});

  // CommandPrompts (showMessage and language above and below)
  QString text(const char* key) const override;
  void ask(const QString& question, const QStringList& answers, std::function<void(int)> answered) override;
  QWidget* dialogParent() override { return this; }
  void closePopups() override { HideAllMenu(); }

  // PageContext
  const OrgSettings& org() const override { return org_; }
  const fire::GunKeyScriptStore& gunScripts() const override { return gunScripts_; }
  MacroLibrarySource& macros() override { return *macros_; }
  PointerSource* pointer() override { return pointer_; }
  CaptionRoller& roller() override { return roller_; }
  int language() const override { return LanguageIndex_; }
  void hideAllMenus() override { HideAllMenu(); }
  bool deviceGate() override;
  void message(const char* key) override;
  void notice(const QString& text) override;
  void navigate(PageId page, const PageVisit& visit) override;
  JobHandle run(DeviceJobPtr job) override;
  PollHoldPtr holdPoll() override;
  const InputCaptureFactory& inputCapture() const override { return inputCapture_; }

  OrgSettings org_;
  std::string appFolder_;
  fire::GunKeyScriptStore gunScripts_;
  MacroLibrarySource* macros_ = nullptr;
  PointerSource* pointer_ = nullptr;
  Document document_;
  int LanguageIndex_ = 1;
  LanguageTable texts_;
  QPixmap background_;
  std::array<std::optional<QRegion>, 3> shapes_;  // per language, made on first use
  int BaseWidth_ = 0;
  int BaseHeight_ = 0;
  PageId current_ = PageId::Profile1;
  bool NoDeviceState_ = false;
  bool prepared_ = false;
  QString pointerHint_;
  // Another program changed the macro library: said until another page is shown.
  QString libraryHint_;

  CaptionRoller roller_;
  InputCaptureFactory inputCapture_;
  std::vector<PageRow> pageTable_;
  std::vector<WindowPage*> pages_;  // by row of the page table
  QColor markColour_;
  Cover* cover_ = nullptr;
  CommonButtons* buttons_ = nullptr;
  QLabel* lbl_Content_ = nullptr;
  LoadingWindow* loading_ = nullptr;
  MouseCommands* commands_ = nullptr;
};

}  // namespace orva::gui
