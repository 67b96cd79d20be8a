/*
 * Drives the macro library list and its pop-up. It fills the list from the session's library,
 * turns a change of the list's current row into the session's shown macro, and routes each pop-up
 * entry through a name or file dialog to a library operation. The result of every library
 * operation goes through report(), which shows refusals and returns true only when the operation
 * was done. Only then does changed() mark the library edited, set the shown index, refill the list
 * and emit shownChanged. New and rename share one name dialog, so pending_ records which of the
 * two a confirmed name belongs to.
 */
#include "gui/pages/macro/LibraryPanel.h"

#include <array>
#include <filesystem>

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "core/skin/Languages.h"
#include "gui/dialogs/FileDialog.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/texts/LibraryTexts.h"
#include "gui/texts/WindowTexts.h"

namespace orva::gui {
namespace {

// In the order of LibraryAction: each import beside its export, one macro
// before all.
constexpr std::array<PopupEntry, 7> kEntries{{
    {"Btn_NewMacro", "Str432"},
    {"Btn_ImportOne", "Str406"},
    {"Btn_ExportOne", "Str404"},
    {"Btn_Import", "Str407"},
    {"Btn_Export", "Str405"},
    {"Btn_NewName", "Str402"},
    {"Btn_DelPCMacro", "Str433"},
}};

// Pixels between a row's left edge and the start of its name, handed to the delegate.
constexpr int kNameIndent = 4;

// Builds the path from UTF-16, so the file name does not pass through the platform's narrow
// encoding.
std::filesystem::path pathOf(const QString& file) { return std::filesystem::path(file.toStdU16String()); }

}  // namespace

// The suffix is added without looking at the name: "lib" gives "lib.bin", and "lib.bin" gives
// "lib.bin.bin".
QString exportFileName(const QString& chosen) { return chosen + ".bin"; }

// The list and the pop-up are children of the page and the delegate a child of this panel, so Qt
// deletes all three with their parents.
LibraryPanel::LibraryPanel(MacroSession& session, PageContext& context, const MacroDialogs& dialogs,
                           QWidget* page)
    : QObject(page),
      session_(session),
      context_(context),
      dialogs_(dialogs),
      page_(page),
      list_(new QListWidget(page)),
      delegate_(new MacroListDelegate(kNameIndent, /*icons=*/false, this)),
      popup_(new MacroPopup("Pnl_PCMacro", kEntries, page)) {
  list_->setObjectName("LB_PCMacroName");
  setUpMacroList(*list_, delegate_);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  // RefreshPCMacroName blocks the list's signals, so this runs only for changes made outside a
  // refill; row -1 (no current row) becomes "nothing shown".
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    // The entry shown is the one drawn selected, however it became current.
    if (row >= 0) list_->item(row)->setSelected(true);
    context_.hideAllMenus();
    show(row >= 0 ? std::optional(row) : std::nullopt);
  });
  // A change on disk reports nothing: the session follows the library, the list is refilled and
  // the page refreshes what it shows.
  connect(&session_.source(), &MacroLibrarySource::changedOnDisk, this, [this] {
    session_.followLibrary();
    RefreshPCMacroName();
    emit shownChanged();
  });
  // `at` is in viewport coordinates; the pop-up is a child of the page, so the point is mapped
  // into page coordinates.
  connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    context_.hideAllMenus();
    popup_->openAt(list_->viewport()->mapTo(page_, at));
  });
  // `index` is the entry's position in kEntries: 0 becomes NewMacro and 6 becomes Delete.
  connect(popup_, &MacroPopup::chosen, this, [this](int index) { run(static_cast<LibraryAction>(index)); });
  // Lets eventFilter see the list's key and context-menu events before the list handles them.
  list_->installEventFilter(this);
}

// Returns true, consuming the event, only when it opened the pop-up. Every other event, including
// a mouse right-click, goes on to the list, which emits customContextMenuRequested for the
// right-click.
bool LibraryPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched != list_) return false;
  // The Menu key reaches the list as a context-menu request at the pointer
  // (X11 sends it before the key itself), Shift+F10 as a key: both open the
  // pop-up at the current entry.
  const bool byKeys =
      (event->type() == QEvent::ContextMenu &&
       static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) ||
      (event->type() == QEvent::KeyPress && opensPopup(*static_cast<QKeyEvent*>(event)));
  if (!byKeys) return false;
  context_.hideAllMenus();
  popup_->openForKeys(*list_);
  return true;
}

void LibraryPanel::applyLayout(const LayoutFile& layout, const QString& family) {
  styleMacroList(*list_, *delegate_, layout, family);
  // The pop-up's entries are 2 pixels narrower than its width key.
  popup_->applyLayout(layout, family, layout.find("Edit_PCMarco_Width").value_or(0));
}

void LibraryPanel::applyTexts(const LanguageTable& texts) { popup_->applyTexts(texts); }

// Because the signals are blocked, clearing and refilling never call show() or change the
// session's shown macro. setCurrentRow(-1) leaves no row current when nothing is shown.
void LibraryPanel::RefreshPCMacroName() {
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (const std::string& name : session_.library().names()) list_->addItem(QString::fromStdString(name));
  list_->setCurrentRow(session_.shown().value_or(-1));
  emit namesChanged();
}

// Menus are hidden first. The shown macro is read once, so ExportOne, Rename and Delete do nothing
// when no macro is shown.
void LibraryPanel::run(LibraryAction action) {
  context_.hideAllMenus();
  const std::optional<int> shown = session_.shown();
  switch (action) {
    case LibraryAction::NewMacro: newMacro(/*fromPopup=*/true); return;
    case LibraryAction::ImportOne:
      if (!session_.library().canImportOne()) {
        // A result built here takes the same message path as a refusal from the library itself.
        // ImportOne checks for room before any file is asked for.
        report({MacroLibraryStatus::LibraryFull, -1, {}});
        return;
      }
      askFile(false, WindowText::FilterMacro, [this](const QString& file) { importOne(file); });
      return;
    case LibraryAction::ExportAll:
      askFile(true, WindowText::FilterLibrary, [this](const QString& file) { exportAll(file); });
      return;
    case LibraryAction::ImportAll:
      askFile(false, WindowText::FilterLibrary, [this](const QString& file) { importAll(file); });
      return;
    case LibraryAction::ExportOne:
      if (shown) askFile(true, WindowText::FilterMacro, [this](const QString& file) { exportOne(file); });
      return;
    case LibraryAction::Rename:
      if (!shown) return;
      // Set before the dialog opens, because the dialog does not block and nameConfirmed reads
      // pending_ only when the name arrives.
      pending_ = Pending::Rename;
      dialogs_.name(list_->item(*shown)->text(), [this](const QString& name) { nameConfirmed(name); });
      return;
    case LibraryAction::Delete:
      if (shown) askDelete(*shown);
      return;
  }
}

void LibraryPanel::askDelete(int index) {
  // There is no undo: the user confirms, with the macro named.
  const int language = context_.language();
  const LanguageTable& texts = languageTable(language);
  const QString name = list_->item(index)->text();
  // Answer 0 is the first entry, the delete text; answer 1 is the second.
  const QStringList answers{QString::fromStdString(texts.text("Str433")), QString::fromStdString(texts.text("Str422"))};
  askQuestion(windowText(WindowText::AskDeleteMacro, language).arg(name), answers, language, page_->window(),
              [this, index, name](int answer) {
                // The answer arrives later, when the list may have changed. The entry is removed
                // only on answer 0, and only while `index` is still in range and still carries the
                // name that was asked about.
                if (answer != 0 || index >= list_->count() || list_->item(index)->text() != name) return;
                if (report(session_.library().remove(index))) {
                  // The list is the library's again; the previous entry is shown.
                  changed(session_.library().size() > 0 ? std::max(0, index - 1) : -1);
                }
              });
}

void LibraryPanel::newMacro(bool fromPopup) {
  context_.hideAllMenus();
  if (!available()) {
    context_.notice(windowText(WindowText::LibraryNotLoaded, context_.language())
                        .arg(QString::fromStdString(session_.library().loadError())));
    return;
  }
  if (!session_.library().canAddNew()) {
    report({MacroLibraryStatus::LibraryFull, -1, {}});
    return;
  }
  // Only the pop-up's entry changes the stop mode; the page's New button leaves the options as
  // they are.
  if (fromPopup) session_.options().stopMode = StopMode::PlayToEnd;
  pending_ = Pending::NewMacro;
  dialogs_.name(QString(), [this](const QString& name) { nameConfirmed(name); });
}

void LibraryPanel::nameConfirmed(const QString& name) {
  // pending_ is cleared before anything else, so an empty name, a second confirmation or a late
  // callback changes nothing.
  const Pending pending = std::exchange(pending_, Pending::None);
  if (name.isEmpty() || pending == Pending::None) return;
  const std::string text = name.toStdString();
  MacroLibraryResult result;
  if (pending == Pending::Rename) {
    const std::optional<int> shown = session_.shown();
    // The shown macro may have gone while the dialog was open.
    if (!shown) return;
    result = session_.library().rename(*shown, text);
    // When the library names no selection, the renamed macro stays shown.
    if (result.selected < 0) result.selected = *shown;
  } else {
    result = session_.library().newMacro(text);
  }
  if (report(result)) changed(result.selected);
}

void LibraryPanel::importOne(const QString& file) {
  const MacroLibraryResult result = session_.library().importOne(pathOf(file));
  if (report(result)) changed(result.selected);
}

void LibraryPanel::importAll(const QString& file) {
  const MacroLibraryResult result = session_.library().importAll(pathOf(file));
  // After a library import the first entry is shown, or none when the library is empty.
  if (report(result)) changed(session_.library().size() > 0 ? 0 : -1);
}

void LibraryPanel::exportOne(const QString& chosen) {
  if (const std::optional<int> shown = session_.shown()) {
    // Exports only report: the library, the list and the shown macro stay as they are.
    report(session_.library().exportOne(*shown, pathOf(exportFileName(chosen))));
  }
}

void LibraryPanel::exportAll(const QString& chosen) {
  report(session_.library().exportAll(pathOf(exportFileName(chosen))));
}

bool LibraryPanel::report(const MacroLibraryResult& result) {
  switch (result.status) {
    case MacroLibraryStatus::Done: return true;
    // Nothing is shown to the user for this status.
    case MacroLibraryStatus::NothingSelected: return false;
    case MacroLibraryStatus::AlreadyExists: context_.message("Str106"); return false;
    // "storage space shortage": the library holds all the names it can.
    case MacroLibraryStatus::LibraryFull: context_.message("Str104"); return false;
    // Returns false even though the list was refilled, so the caller does not also call changed().
    case MacroLibraryStatus::ChangedOnDisk:
      // The library was read again: the list shows what it holds now.
      session_.followLibrary();
      session_.libraryEdited();
      RefreshPCMacroName();
      emit shownChanged();
      context_.notice(libraryResultText(result, context_.language()));
      return false;
    // Every other status shows its own text, built from the result in the current language.
    default:
      context_.notice(libraryResultText(result, context_.language()));
      return false;
  }
}

// The session's shown index is set before the refill, because RefreshPCMacroName selects the row
// from session_.shown().
void LibraryPanel::changed(int selected) {
  session_.libraryEdited();
  session_.show(selected >= 0 ? std::optional(selected) : std::nullopt);
  RefreshPCMacroName();
  emit shownChanged();
}

void LibraryPanel::show(std::optional<int> index) {
  session_.show(index);
  emit shownChanged();
}

// The dialog is not modal-blocking: `chosen` runs later from fileSelected, and only for a file
// that was actually picked.
void LibraryPanel::askFile(bool save, WindowText filter, std::function<void(const QString&)> chosen) {
  auto* dialog = makeFileDialog(page_->window(), windowText(filter, context_.language()));
  dialog->setObjectName(save ? "SaveMacroFile" : "OpenMacroFile");
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  if (save) {
    // The file written is the chosen name with ".bin" appended: that one is
    // asked about, not the name the dialog knows.
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    dialog->setFileMode(QFileDialog::ExistingFile);
  }
  // An open dialog, or a save whose ".bin" file does not exist yet, goes straight to `chosen`.
  // Otherwise the user is asked first, and only answer 0, the Replace button, proceeds.
  connect(dialog, &QFileDialog::fileSelected, this, [this, save, chosen = std::move(chosen)](const QString& file) {
    if (!save || !QFileInfo::exists(exportFileName(file))) {
      chosen(file);
      return;
    }
    const int language = context_.language();
    const QStringList answers{windowText(WindowText::Replace, language),
                              QString::fromStdString(languageTable(language).text("Str422"))};
    askQuestion(windowText(WindowText::AskReplaceFile, language).arg(exportFileName(file)), answers, language,
                page_->window(), [chosen, file](int answer) {
                  if (answer == 0) chosen(file);
                });
  });
  dialog->open();
}

}  // namespace orva::gui
