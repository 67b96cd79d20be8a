/*
 * Builds the macro page around one MacroSession. The library panel chooses the shown macro; the
 * event list, options, editing, insert and recording objects work on that macro; and commit()
 * stores it and refreshes the page. Controls from the layout are routed to their owners by row
 * name in take(). Inserting and recording lock the library's buttons and list through
 * updateButtons(). While a recording runs or a pop-up is open, updateWatch() installs the page as
 * an application-wide event filter. The filter swallows the recorded keys and clicks and closes
 * pop-ups on Escape.
 */
#include "gui/pages/macro/MacroPage.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include "gui/pages/ControlPlacement.h"
#include "gui/texts/LibraryTexts.h"
#include "gui/texts/WindowTexts.h"
#include "gui/widgets/SkinPictures.h"

namespace orva::gui {
namespace {

constexpr int kMacroPicture = 4;
constexpr int kOptionsHeadingIndent = 10;  // the headings stand this far into their panels

}  // namespace

MacroPage::MacroPage(PageContext& context, QWidget* parent)
    : WindowPage(kMacroPicture, context, parent),
      session_(context.macros(), context.org().EepromMode),
      dialogs_(programMacroDialogs(this, [&context] { return context.language(); })),
      library_(new LibraryPanel(session_, context, dialogs_, this)),
      events_(new EventListPanel(session_, this)),
      options_(new OptionsPanel(session_, this)),
      editing_(new EventEditing(session_, dialogs_, [this] { commit(); }, this)),
      insert_(new InsertPanel(this)),
      recording_(new MacroRecording(session_, context, this)),
      slots_(new QListWidget(this)),
      unavailable_(new QLabel(this)),
      optionsHeading_(new QLabel(this)) {
  optionsHeading_->setObjectName("lbl_Marco_Options");
  slots_->setObjectName("LB_MacroName");
  slots_->hide();
  unavailable_->setObjectName("lbl_MacroUnavailable");
  unavailable_->setWordWrap(true);
  unavailable_->setStyleSheet("color: #e0a040;");
  unavailable_->hide();
  // start_, new_ and delete_ are created inside take(), so the connection to start_ further down
  // must follow this loop.
  for (const ExpandedControl& control : expandPage(PageId::Macro, {})) take(control);
  for (const ExpandedControl& control : expandPage(PageId::MacroInsert, {})) insert_->take(control);
  connect(insert_, &InsertPanel::confirmed, this, &MacroPage::confirmInsert);
  connect(insert_, &InsertPanel::cancelled, this, &MacroPage::cancelInsert);
  connect(insert_, &InsertPanel::recordClicked, this, &MacroPage::toggleInsertRecording);
  // Each recorded line refreshes the event list while the recording runs.
  connect(recording_, &MacroRecording::recorded, events_, &EventListPanel::refresh);
  connect(recording_, &MacroRecording::stoppedFull, this, &MacroPage::recordingEnded);
  connect(recording_, &MacroRecording::stopAsked, this, [this] {
    recording_->stop();
    recordingEnded();
  });
  // Clicks on the record buttons start and stop; they are not recorded.
  recording_->setPointerOnRecordButton([this] {
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    return under != nullptr && (under == start_ || under == &insert_->startButton());
  });
  connect(start_, &SkinnedButton::clicked, this, &MacroPage::toggleRecording);

  connect(library_, &LibraryPanel::shownChanged, this, &MacroPage::macroShown);
  connect(library_, &LibraryPanel::namesChanged, this, &MacroPage::updateButtons);
  connect(events_, &EventListPanel::clicked, this, [this] { this->context().hideAllMenus(); });
  connect(events_, &EventListPanel::chosen, this, [this](EventAction action) {
    this->context().hideAllMenus();
    // While an insert is open or a recording runs, the event pop-up's actions do nothing.
    if (insert_->isOpen() || recording_->recording()) return;
    switch (action) {
      case EventAction::Edit: editing_->editSelected(); break;
      case EventAction::Delete: editing_->deleteSelected(); break;
      case EventAction::Insert: openInsert(); break;
    }
  });
  // One pop-up at a time: opening one closes the other.
  connect(&library_->popup(), &MacroPopup::opening, this, [this] { events_->closePopup(); });
  connect(&events_->popup(), &MacroPopup::opening, this, [this] { library_->closePopup(); });
  // Connected to both pop-ups opening and closing, so the application-wide filter is present only
  // while it is needed.
  for (MacroPopup* popup : {&library_->popup(), &events_->popup()}) {
    connect(popup, &MacroPopup::opened, this, &MacroPage::updateWatch);
    connect(popup, &MacroPopup::closed, this, &MacroPage::updateWatch);
  }
  // An option stored with the macro is saved as soon as it changes.
  connect(options_, &OptionsPanel::storedOptionChanged, this, [this] {
    this->context().hideAllMenus();
    commit();
  });
}

// The two list rows are only remembered here and placed in relayout(). Captions and the three
// buttons are built here, and every other row goes to the options panel.
void MacroPage::take(const ExpandedControl& control) {
  const std::string& row = control.row.name;
  if (row == "LB_PCMacroName") {
    libraryRow_ = control;
  } else if (row == "LB_macro") {
    eventsRow_ = control;
  } else if (row == "lbl_Marco_List" || row == "lbl_Marco_Content") {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromStdString(control.name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    captions_.add(label, control);
  } else if (row == "Img_New") {
    new_ = makeButton(control, "MacroS_01", "MacroS_02");
    connect(new_, &SkinnedButton::clicked, this, [this] { library_->newMacro(/*fromPopup=*/false); });
  } else if (row == "Img_Delete") {
    delete_ = makeButton(control, "MacroS_01", "MacroS_02");
    connect(delete_, &SkinnedButton::clicked, this, [this] { library_->run(LibraryAction::Delete); });
  } else if (row == "Img_Start") {
    start_ = makeButton(control, "MacroS_03", "MacroS_03");
    // A click leaves the focus where it was: Space or Enter typed for the
    // macro must not reach the record button.
    start_->setFocusPolicy(Qt::TabFocus);
  } else {
    options_->take(control);
  }
}

// substr(4) drops the "Img_" prefix, so Img_Delete becomes Btn_Delete. A name shorter than four
// characters makes substr throw std::out_of_range.
SkinnedButton* MacroPage::makeButton(const ExpandedControl& control, const QString& normal, const QString& hover) {
  auto* button = new SkinnedButton(ButtonLook{normal, hover, hover, {}}, this);
  button->setFocusable(true);
  // The caption label's name: Btn_New for Img_New.
  button->setObjectName(QString::fromStdString("Btn_" + control.name.substr(4)));
  // Each button is kept with its control, so relayout() can place it and caption it again.
  buttons_.emplace_back(button, control);
  return button;
}

void MacroPage::applyTexts(const LanguageTable& texts) {
  library_->applyTexts(texts);
  events_->applyTexts(texts, context().language());
  WindowPage::applyTexts(texts);
}

void MacroPage::relayout() {
  const LayoutFile& layout = *this->layout();
  const QString family = QString::fromStdString(texts()->fontName());
  captions_.show(layout, *texts());
  for (auto& [button, control] : buttons_) {
    button->setCaption(QString::fromStdString(captionText(control.caption, *texts())));
    button->setCaptionStyle(controlFont(control, layout, family), controlColour(control, layout));
    placeWidget(button, control, layout, skinPicture(QString::fromStdString(control.picture)).size());
  }
  // Both lists take this height, 276 when the layout lacks the key.
  const int height = layout.find("PCMacroName_H").value_or(276);
  if (libraryRow_) placeWidget(&library_->list(), *libraryRow_, layout, {0, height});
  if (eventsRow_) placeWidget(&events_->list(), *eventsRow_, layout, {0, height});
  // The page's record button shows "recording" only for a whole-macro recording, not for an insert
  // recording.
  captionRecordButton(start_, recording_->recording() && !recordingInsert_);
  library_->applyLayout(layout, family);
  events_->applyLayout(layout, family);
  options_->show(layout, *texts());
  insert_->show(layout, *texts());
  captionRecordButton(&insert_->startButton(), recording_->recording() && recordingInsert_);
  placeOptionsHeading();
  const QRect list = library_->list().geometry();
  // The "unavailable" message covers the library list, inset by 8 pixels on each side, and is
  // raised above it.
  unavailable_->setGeometry(list.adjusted(8, 8, -8, -8));
  unavailable_->setFont(library_->list().font());
  unavailable_->raise();
  // Refreshes the lists, options and buttons under the new layout.
  macroShown();
}

void MacroPage::placeOptionsHeading() {
  // The tables have no words for the third panel's heading: the program's
  // own, in the face and colour of the content heading, level with it and
  // as far into the panel as the options start.
  const auto* content = findChild<QLabel*>("lbl_Marco_Content");
  if (!content) return;
  optionsHeading_->setText(windowText(WindowText::MacroOptions, context().language()));
  optionsHeading_->setFont(content->font());
  optionsHeading_->setPalette(content->palette());
  optionsHeading_->adjustSize();
  // For example, a DelayTime_X of 300 puts the heading at x = 310.
  const int left = layout()->value("DelayTime_X") + kOptionsHeadingIndent;
  optionsHeading_->move(left, content->y());
}

void MacroPage::showDocument() {
  // RefreshPCMacroName and RefreshMacroName after a read of the mouse.
  library_->RefreshPCMacroName();
  slots_->clear();
  // The slot names are filled even though the slot list stays hidden.
  for (const std::string& name : document().params().macroSlots.RefreshMacroName()) {
    slots_->addItem(QString::fromStdString(name));
  }
  if (!library_->available()) {
    unavailable_->setText(windowText(WindowText::LibraryUnavailable, context().language())
                              .arg(QString::fromStdString(session_.library().loadError())));
  }
  // The message is shown only when the library could not be read.
  unavailable_->setVisible(!library_->available());
}

void MacroPage::closePopups() {
  library_->closePopup();
  events_->closePopup();
}

void MacroPage::macroShown() {
  events_->refresh();
  options_->refresh();
  updateButtons();
}

void MacroPage::commit() {
  // A field still being typed in holds the value the macro is stored with.
  options_->takeFields();
  const MacroLibraryResult saved = session_.commit();
  // A failed save shows a notice but still refreshes, so the page shows what the session holds.
  if (!saved.ok()) context().notice(libraryResultText(saved, context().language()));
  macroShown();
}

// For example, during an insert recording the insert is open, so the library is locked and the
// page's record button is disabled, yet the event list stays enabled. A whole-macro recording also
// disables the event list.
void MacroPage::updateButtons() {
  const bool inserting = insert_->isOpen();
  const bool recordingWhole = recording_->recording() && !recordingInsert_;
  // While a macro is recorded or has an insert open, no other one is chosen,
  // made or deleted.
  const bool locked = inserting || recordingWhole;
  if (new_) new_->setEnabled(!locked && library_->canAddNew());
  if (delete_) delete_->setEnabled(!locked && library_->available());
  if (start_) start_->setEnabled(!inserting);
  library_->list().setEnabled(!locked && library_->available());
  events_->list().setEnabled(!recordingWhole);
  slots_->setEnabled(!locked);
}

void MacroPage::openInsert() {
  context().hideAllMenus();
  // The insert panel opens only for a shown macro, and only when the editor returns Done.
  if (!session_.shown() || session_.editor().openInsertPanel() != EditResult::Done) return;
  options_->setVisible(false);
  insert_->open();
  updateButtons();
}

void MacroPage::confirmInsert() {
  const int value = insert_->take();
  const EditResult result = session_.editor().confirmInsert(insert_->action(), value);
  // With no room the insert stays open, so the user can change the insert or cancel it.
  if (result == EditResult::NoRoom) {
    context().message("Str104");
    return;
  }
  // The insert is closed before commit(), so the buttons are already unlocked when the page
  // refreshes.
  closeInsert();
  commit();
}

void MacroPage::cancelInsert() {
  session_.editor().cancelInsert();
  closeInsert();
  macroShown();
}

void MacroPage::closeInsert() {
  insert_->close();
  options_->setVisible(true);
  updateButtons();
}

}  // namespace orva::gui

namespace orva::gui {

// A second click on the button stops the recording. No insert side (std::nullopt) means the whole
// macro is recorded.
void MacroPage::toggleRecording() {
  context().hideAllMenus();
  closePopups();
  if (recording_->recording()) {
    recording_->stop();
    recordingEnded();
    return;
  }
  if (!session_.shown()) return;
  // Takes typed field values first, so the delay options read next are current.
  options_->takeFields();
  const MacroOptions& options = session_.options();
  if (!recording_->start(std::nullopt, options.delayMode, options.fixedDelayMs)) {
    // The reason the recording could not start is shown both as the button's tooltip and as a
    // notice; a successful start clears the tooltip.
    start_->setToolTip(recording_->why());
    context().notice(recording_->why());
    return;
  }
  start_->setToolTip({});
  // Set before showRecording(), which chooses between the page's controls and the insert panel's
  // controls by this flag.
  recordingInsert_ = false;
  showRecording(true);
}

void MacroPage::toggleInsertRecording() {
  if (recording_->recording()) {
    recording_->stop();
    recordingEnded();
    return;
  }
  // Only KeyBack records at the back; every other insert action records at the front.
  const InsertSide side = insert_->action() == InsertAction::KeyBack ? InsertSide::Back : InsertSide::Front;
  closePopups();
  const int fixed = insert_->delayEdit().take();
  if (!recording_->start(side, insert_->recordDelayMode(), fixed)) {
    insert_->startButton().setToolTip(recording_->why());
    context().notice(recording_->why());
    return;
  }
  recordingInsert_ = true;
  showRecording(true);
}

void MacroPage::recordingEnded() {
  showRecording(false);
  // An insert recording is kept or dropped by OK or Cancel.
  if (recordingInsert_) {
    events_->refresh();
    return;
  }
  commit();
}

bool MacroPage::onRecordButton(const QObject* watched) const {
  const QWidget* buttons[] = {start_, &insert_->startButton()};
  for (const QWidget* button : buttons) {
    // A child of a button counts as the button. A watched object that is not a widget matches only
    // when it is the button itself.
    if (button != nullptr && (watched == button || button->isAncestorOf(qobject_cast<const QWidget*>(watched)))) {
      return true;
    }
  }
  return false;
}

bool MacroPage::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (recording_->recording()) {
    // While recording, keys typed in the program's windows are the macro's:
    // they are recorded and operate nothing here.
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) return true;
    // So are the clicks in this window, but for the left button on the
    // record button, which stops (and is not recorded): no pop-up opens,
    // no option changes, no other page is chosen.
    const bool click = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick || type == QEvent::ContextMenu;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    // Only clicks inside this page's window are swallowed; clicks in other windows pass on.
    if (click && widget != nullptr && widget->window() == window()) {
      const bool left = type != QEvent::ContextMenu && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      // Left-button events on a record button pass through, so the button still receives its
      // click.
      return !(left && onRecordButton(watched));
    }
  }
  // Escape closes an open pop-up wherever the focus is in this window.
  if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      (library_->popup().isOpen() || events_->popup().isOpen())) {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget != nullptr && widget->window() == window()) {
      if (type == QEvent::ShortcutOverride) {
        event->accept();  // the key comes as a key press, not as a shortcut
        // Ends here; the key press that follows reaches this filter again and closes the pop-ups.
        return true;
      }
      closePopups();
      return true;
    }
  }
  return WindowPage::eventFilter(watched, event);
}

void MacroPage::updateWatch() {
  const bool wanted = recording_->recording() || library_->popup().isOpen() || events_->popup().isOpen();
  // watching_ records whether the filter is installed, so each installation is matched by exactly
  // one removal.
  if (wanted == watching_) return;
  watching_ = wanted;
  if (wanted) {
    qApp->installEventFilter(this);
  } else {
    qApp->removeEventFilter(this);
  }
}

void MacroPage::showRecording(bool on) {
  // Called after the recorder has started or stopped, so updateWatch() sees the new recording
  // state.
  updateWatch();
  if (recordingInsert_) {
    insert_->setRecording(on);
    captionRecordButton(&insert_->startButton(), on);
  } else {
    options_->setRecording(on);
    captionRecordButton(start_, on);
  }
  updateButtons();
  events_->refresh();
}

void MacroPage::captionRecordButton(SkinnedButton* button, bool recording) {
  // texts() may not be loaded yet, in which case the caption is left as it is.
  if (texts()) button->setCaption(QString::fromStdString(texts()->text(recording ? "Str401" : "Str400")));
  // The page's record button shows its state in its picture too.
  if (button == start_) {
    const QString picture = recording ? "MacroS_04" : "MacroS_03";
    button->setLook(ButtonLook{picture, picture, picture, {}});
  }
}

}  // namespace orva::gui
