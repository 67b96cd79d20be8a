#include "gui/app/MainWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QMouseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTimer>
#include <QUrl>

#include "core/session/ButtonNames.h"
#include "core/skin/Languages.h"
#include "core/skin/LayoutFile.h"
#include "gui/app/LoadingWindow.h"
#include "gui/app/QtTranslations.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/document/LibraryMacroFollower.h"
#include "gui/texts/MouseTexts.h"
#include "gui/texts/PageTexts.h"
#include "gui/texts/WindowTexts.h"
#include "gui/widgets/SkinPictures.h"
#include "gui/widgets/SkinStyle.h"
#include "gui/widgets/WindowDragger.h"
#include "gui/widgets/WindowShape.h"
#include "platform/link/AccessHint.h"

namespace orva::gui {
namespace {

// A clicked kind-A button shows its pressed picture this long before it works.
constexpr int kPressedFeedbackMs = 110;
// The hint line: two lines across the band between the page buttons and
// the pages' frame, as wide as the frame.
constexpr QRect kHintLine(24, 100, 982, 28);
constexpr int kHintLineHeight = 14;
// Beside a page that covers the window (the page buttons too) it stands at
// the window's bottom left, ends this far before the page's picture, and
// may take four lines.
constexpr QPoint kCoveredHintBottomLeft(24, 659);
constexpr int kHintGap = 6;
constexpr int kCoveredHintLines = 4;
constexpr int kPrepareAfterMs = 300;

constexpr CommonAction kLanguageButtons[] = {CommonAction::Lang1, CommonAction::Lang2, CommonAction::Lang3};

// 1..3 for a language button, 0 for any other.
int languageOfButton(CommonAction action) {
  for (int n = 1; n <= kLanguageCount; ++n) {
    if (kLanguageButtons[n - 1] == action) return n;
  }
  return 0;
}

}  // namespace

MainWindow::MainWindow(const OrgSettings& org, std::unique_ptr<DeviceBackend> backend, WindowSetup setup,
                       QWidget* parent)
    : QWidget(parent), org_(org), inputCapture_(std::move(setup.inputCapture)), pageTable_(std::move(setup.pages)) {
  setObjectName("TForm1");
  setWindowTitle(kWindowCaption);
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

  background_ = skinPicture("L1_BackGround");
  BaseWidth_ = background_.width();
  BaseHeight_ = background_.height();

  auto* dragger = new WindowDragger(this);
  connect(dragger, &WindowDragger::pressed, this, &MainWindow::HideAllMenu);
  appFolder_ = setup.appFolder;
  std::string error;
  gunScripts_ = loadGunKeyScripts(org_, appFolder_, error);
  if (!error.empty()) qWarning("%s", error.c_str());
  macros_ = new MacroLibrarySource(dataFilePath(org_, appFolder_, kMacroLibraryFileName), this);
  if (!macros_->load(error)) qWarning("%s", error.c_str());
  new LibraryMacroFollower(*macros_, document_, this);
  connect(macros_, &MacroLibrarySource::changedOnDisk, this, [this] {
    libraryHint_ = windowText(WindowText::LibraryChangedOnDisk, LanguageIndex_);
    showHint();
  });
  std::vector<SettingsSource*> sources{macros_};
  sources.insert(sources.end(), setup.sources.begin(), setup.sources.end());
  pointer_ = setup.pointer;
  if (pointer_) sources.push_back(pointer_);
  for (SettingsSource* source : sources) connect(source, &SettingsSource::changed, this, &MainWindow::markApply);
  for (std::size_t i = 0; i < pageTable_.size(); ++i) {
    WindowPage* page = pageTable_[i].make(*this, this);
    page->setObjectName(QString("gbPage%1").arg(i + 1));
    page->setBackground(&background_);
    page->setGeometry(0, 0, BaseWidth_, BaseHeight_);
    dragger->watch(page);
    pages_.push_back(page);
  }
  connect(&document_, &Document::changed, this, &MainWindow::documentChanged);
  connect(&document_, &Document::editRefused, this,
          [this] { message(windowText(WindowText::EditWhileReplaced, LanguageIndex_)); });
  // The cover: clicks on it go to the window (which is dragged by it), never
  // to the page's controls under it.
  cover_ = new Cover(this);
  cover_->setObjectName("Disable_All");
  cover_->setGeometry(0, 0, BaseWidth_, BaseHeight_);
  dragger->watch(cover_);
  // Installed after the dragger's, so it sees a press first: one on a
  // control under the cover says why nothing happens.
  cover_->installEventFilter(this);

  lbl_Content_ = new QLabel(this);
  lbl_Content_->setObjectName("lbl_Content");
  lbl_Content_->setStyleSheet("color: #8a93a0; font-size: 8pt;");
  lbl_Content_->setWordWrap(true);
  lbl_Content_->setAttribute(Qt::WA_TransparentForMouseEvents);

  // The common buttons stay above the cover: without a mouse they still
  // answer (with "Finding the specified device"), and the window can always
  // be closed, minimised and switched to another language.
  buttons_ = new CommonButtons(this, roller_);
  connect(buttons_, &CommonButtons::triggered, this, &MainWindow::onCommon);
  connect(buttons_, &CommonButtons::pageClicked, this, &MainWindow::pageButtonClicked);

  DeviceView& view = *this;
  CommandPrompts& prompts = *this;
  commands_ = new MouseCommands({std::move(backend), setup.poll, &org_, appFolder_,
                                 dataFilePath(org_, appFolder_, kBackupsFolderName), std::move(sources)},
                                document_, view, prompts, this);
  FormCreate();
  loading_ = new LoadingWindow(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::FormCreate() {
  resize(BaseWidth_, BaseHeight_);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - BaseWidth_) / 2, area.y() + (area.height() - BaseHeight_) / 2);
  }
  roller_.setEnabled(org_.TR_Enable);
  buttons_->placeWeb(org_.Web_X, org_.Web_Y);
  mouseOpenChanged(false);
  showGroup(pages_.front());
  ApplySkin(kFirstLanguage);
  RefreshErrorAP();
  cover(true);
  Btn_LangClick(kFirstLanguage);
}

void MainWindow::startPolling() { commands_->controller().startPolling(); }

// ---------------------------------------------------------------- buttons

void MainWindow::onCommon(CommonAction action) {
  if (const int language = languageOfButton(action)) {
    Btn_LangClick(language);
    return;
  }
  switch (action) {
    case CommonAction::Confirm:
    case CommonAction::Apply:
      afterPress([this, action] { commands_->apply(action == CommonAction::Confirm); });
      return;
    case CommonAction::Read:
      commands_->read();
      return;
    case CommonAction::Default1:
    case CommonAction::Default2:
    case CommonAction::Default3: {
      const int n = action == CommonAction::Default1 ? 1 : action == CommonAction::Default2 ? 2 : 3;
      afterPress([this, n] { commands_->resetToDefaults(n); });
      return;
    }
    case CommonAction::Save:
      commands_->saveProfile();
      return;
    case CommonAction::Load:
      commands_->loadProfile();
      return;
    case CommonAction::Exit:
      close();
      return;
    case CommonAction::Minimise:
      showMinimized();
      return;
    case CommonAction::Web:
      openWeb();
      return;
    default:  // the language buttons, above; the engineering page is never offered
      return;
  }
}

void MainWindow::afterPress(std::function<void()> work) {
  if (inCycle()) return;
  QTimer::singleShot(kPressedFeedbackMs, this, [this, work = std::move(work)] {
    if (!inCycle()) work();
  });
}

QString MainWindow::text(const char* key) const { return QString::fromStdString(texts_.text(key)); }

bool MainWindow::deviceGate() { return commands_->deviceGate(); }

bool MainWindow::inCycle() const { return commands_->inCycle(); }

void MainWindow::ask(const QString& question, const QStringList& answers, std::function<void(int)> answered) {
  askQuestion(question, answers, LanguageIndex_, this, std::move(answered));
}

void MainWindow::openWeb() {
  // Handed to the desktop as an address, never to a shell; a desktop that
  // has no browser for it is named rather than the click doing nothing.
  if (!org_.Web_Enable) return;
  const QString address = QString::fromStdString(org_.Web);
  if (!QDesktopServices::openUrl(QUrl(address))) {
    message(windowText(WindowText::NoBrowser, LanguageIndex_).arg(address));
  }
}

// ---------------------------------------------------------------- pages

void MainWindow::pageButtonClicked(PageId page) {
  if (!commands_->mouseOpen() && !inCycle() && opensWithoutMouse(page)) {
    HideAllMenu();
    showPage(page);
    cover(needsMouse(page));
    return;
  }
  if (!deviceGate()) return;
  if (NoDeviceState_) return;
  HideAllMenu();
  showPage(page);
}

void MainWindow::showPage(PageId page) {
  if (page != current_) {
    pageWidget(current_)->pageHidden(current_);
    libraryHint_.clear();
  }
  current_ = page;
  WindowPage* shown = pageWidget(page);
  showGroup(shown);
  shown->pageShown(page);
  showHint();
  for (const PageRow& row : pageTable_) {
    for (PageId p : row.pages) {
      if (SkinnedButton* b = buttons_->pageButton(p)) b->setSelected(p == page);
    }
  }
}

WindowPage* MainWindow::pageWidget(PageId page) const {
  for (std::size_t i = 0; i < pageTable_.size(); ++i) {
    if (std::ranges::find(pageTable_[i].pages, page) != pageTable_[i].pages.end()) return pages_[i];
  }
  return pages_.front();
}

bool MainWindow::needsMouse(PageId page) const {
  for (const PageRow& row : pageTable_) {
    if (std::ranges::find(row.pages, page) != row.pages.end()) return row.needsMouse;
  }
  return true;
}

bool MainWindow::opensWithoutMouse(PageId page) const {
  const PageId home = pageTable_.front().pages.front();
  return !needsMouse(page) || (page == home && !needsMouse(current_));
}

WindowPage* MainWindow::shownPage() const {
  return NoDeviceState_ && needsMouse(current_) ? pages_.front() : pageWidget(current_);
}

void MainWindow::showGroup(WindowPage* shown) {
  for (WindowPage* page : pages_) {
    if (page == shown) page->loadPicture(LanguageIndex_);
    page->setVisible(page == shown);
  }
  // The cover and the buttons stay on top of whichever page is shown.
  const bool covering = shown->coversCommonButtons();
  buttons_->setCoveredByPage(covering);
  if (covering) {
    const int width = shown->picturePosition().x() - kHintGap - kCoveredHintBottomLeft.x();
    const int height = kCoveredHintLines * kHintLineHeight;
    lbl_Content_->setGeometry(kCoveredHintBottomLeft.x(), kCoveredHintBottomLeft.y() - height, width, height);
    lbl_Content_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  } else {
    lbl_Content_->setGeometry(kHintLine);
    lbl_Content_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  cover_->raise();
  lbl_Content_->raise();
  for (SkinnedButton* b : buttons_->all()) b->raise();
}

void MainWindow::HideAllMenu() {
  for (WindowPage* page : pages_) page->closePopups();
}

// ---------------------------------------------------------------- what pages are lent

void MainWindow::message(const char* key) { showMessage(key, {}, {}); }

void MainWindow::notice(const QString& text) { message(text); }

void MainWindow::navigate(PageId page, const PageVisit& visit) {
  HideAllMenu();
  pageWidget(page)->open(visit, [this, page] { showPage(page); });
}

JobHandle MainWindow::run(DeviceJobPtr job) { return commands_->controller().submit(std::move(job)); }

PollHoldPtr MainWindow::holdPoll() { return commands_->controller().holdPoll(); }

void MainWindow::RefreshErrorAP() {
  ParameterState defaults;
  defaults.EepromMode = org_.EepromMode;
  InitNoDevice(defaults);
  document_.showNoDevice(defaults);
  NoDeviceState_ = true;
  // A page that needs no mouse stays (a macro being edited when the mouse goes).
  if (needsMouse(current_)) showPage(pageTable_.front().pages.front());
}

void MainWindow::RefreshAPPage() {
  showGroup(shownPage());
}

void MainWindow::documentChanged() {
  for (WindowPage* page : pages_) page->showDocument();
  markApply();
}

void MainWindow::markApply() {
  const bool due = commands_->applyWouldChange();
  buttons_->button(CommonAction::Apply)->setMark(due ? markColour_ : QColor());
  if (!due) commands_->setFireNotWritten(false);
  showHint();
}

// ---------------------------------------------------------------- skin and language

void MainWindow::Btn_LangClick(int language) {
  HideAllMenu();  // the menus stand on the window and would keep the old layout
  for (int n = 1; n <= kLanguageCount; ++n) {
    buttons_->button(kLanguageButtons[n - 1])->setSelected(n == language);
  }
  LanguageIndex_ = language;
  useQtTranslations(language);
  ApplySkin(language);
  RefreshAPPage();
  showNoMouse();
}

void MainWindow::ApplySkin(int language) {
  background_ = skinPicture(QString("L%1_BackGround").arg(language));
  reshape();
  for (WindowPage* page : pages_) {
    if (page->isVisibleTo(this)) page->loadPicture(language);
    page->update();
  }
  const LayoutResult layout = LoadLayout(language);
  if (!layout) {
    message(QString::fromStdString(layout.error));
    return;
  }
  buttons_->applyLayout(*layout.layout);
  markColour_ = layoutColour(layout.layout->colour("Color_D_Selected"));
  for (WindowPage* page : pages_) page->applyLayout(*layout.layout);
  texts_ = languageTable(language);
  roller_.restore();
  buttons_->applyTexts(texts_);
  for (WindowPage* page : pages_) page->applyTexts(texts_);
  markApply();
}

void MainWindow::reshape() {
  auto& shape = shapes_[LanguageIndex_ - 1];
  if (!shape) shape = opaqueRegion(background_.toImage());
  setMask(*shape);
}

void MainWindow::prepareLanguages() {
  std::vector<std::function<void()>> steps;
  for (int n = 1; n <= kLanguageCount; ++n) {
    if (n == LanguageIndex_) continue;
    steps.push_back([this, n] {
      auto& shape = shapes_[n - 1];
      if (!shape) shape = opaqueRegion(skinPicture(QString("L%1_BackGround").arg(n)).toImage());
    });
    steps.push_back([n] { skinPicture(QString("L%1_Back1").arg(n)); });
    steps.push_back([n] { languageTable(n); });
  }
  // After the first frame is out; each step is short and the window
  // answers between them.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    QTimer::singleShot(kPrepareAfterMs + static_cast<int>(i), this, steps[i]);
  }
}

// ---------------------------------------------------------------- cycle view

void MainWindow::cover(bool covered) {
  cover_->setVisible(covered);
  if (covered) cover_->raise();
  for (SkinnedButton* b : buttons_->all()) b->raise();
}

void MainWindow::mouseOpenChanged(bool open) {
  // The web button's picture follows the pointer only while a mouse is open.
  buttons_->button(CommonAction::Web)->setFollowsPointer(open);
  showNoMouse();
}

void MainWindow::showNoMouse() {
  const bool none = !commands_ || !commands_->mouseOpen();
  cover_->setCaption(none ? windowText(WindowText::NoMouseCaption, LanguageIndex_) : QString());
  showHint();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != cover_ || event->type() != QEvent::MouseButtonPress || inCycle() || commands_->mouseOpen()) {
    return false;
  }
  const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
  const WindowPage* page = shownPage();
  if (!page->childAt(page->mapFrom(this, at))) return false;  // the background: the window is dragged
  HideAllMenu();
  deviceGate();
  return true;
}

void MainWindow::deviceChecked(const DevInfo& info) {
  commands_->checked(info);
  showHint();
}

void MainWindow::fireMacrosNotWritten() {
  commands_->setFireNotWritten(true);
  showHint();
}

void MainWindow::mouseBusy(bool busy) {
  commands_->setMouseBusy(busy);
  if (busy) libraryHint_.clear();  // the wait is what the user needs to know now
  showHint();
}

void MainWindow::showHint() {
  QString hint = pointerHint_;
  if (hint.isEmpty()) hint = libraryHint_;
  // A page that covers the common buttons (the fire page) leads back by its
  // own: words on Apply and the mouse would speak of buttons not shown.
  if (hint.isEmpty() && commands_ && !pageWidget(current_)->coversCommonButtons()) hint = commands_->statusHint();
  // Pointer settings that did not take have their own line.
  if (hint.isEmpty() && pointer_ && pointer_->lastWrite()) hint = pointerProblemHint(*pointer_->lastWrite(), LanguageIndex_);
  lbl_Content_->setText(hint);
}

bool MainWindow::isCovered() const { return cover_->isVisibleTo(this); }

void MainWindow::ShowLoading() {
  commands_->setCycleRunning(true);
  loading_->ShowLoading();
}

void MainWindow::setLoadingProgress(int chunk, int chunkCount) { loading_->setProgress(chunk, chunkCount); }

void MainWindow::hideLoading() {
  commands_->setCycleRunning(false);
  loading_->hideLoading();
}

void MainWindow::showMessage(const char* key, const QString& detail, std::function<void()> onClosed) {
  QString text = QString::fromStdString(texts_.text(key));
  if (!detail.isEmpty()) text += "\n\n" + detail;
  message(text, std::move(onClosed));
}

void MainWindow::message(const QString& text, std::function<void()> onClosed) {
  RefreshFormMessagDialog(text, LanguageIndex_, this, std::move(onClosed));
}

void MainWindow::DeviceLost(const std::string& accessPath) {
  HideAllMenu();
  commands_->lost();
  showHint();
  RefreshErrorAP();
  cover(needsMouse(current_));
  QString detail;
  if (!accessPath.empty()) {
    detail = windowText(WindowText::NoPermission, LanguageIndex_)
                 .arg(QString::fromStdString(accessPath), QString::fromStdString(udevRuleCommands()));
  }
  QString text = QString::fromStdString(texts_.text("Str100")) + "\n\n" + QString::fromStdString(texts_.text("Str101"));
  if (!detail.isEmpty()) text += "\n\n" + detail;
  message(text);
}

void MainWindow::readFinished() {
  NoDeviceState_ = false;
  commands_->reloadAfterRead();
  showPage(current_);
}

void MainWindow::sectionsRepaired(const std::vector<Section>& repaired) {
  message(repairedSettings(repaired, LanguageIndex_));
}

void MainWindow::closeWindow() { close(); }

// ---------------------------------------------------------------- window

bool MainWindow::event(QEvent* event) {
  // The hint line shows the hint of the control under the pointer.
  if (event->type() == QEvent::StatusTip) {
    pointerHint_ = static_cast<QStatusTipEvent*>(event)->tip();
    showHint();
    return true;
  }
  return QWidget::event(event);
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (prepared_) return;
  prepared_ = true;
  prepareLanguages();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!commands_->mayClose([this] { close(); })) {
    event->ignore();
    return;
  }
  // Nothing else is written on the way out; a running cycle is let finish.
  hide();
  loading_->hideLoading();
  event->accept();
}

}  // namespace orva::gui
