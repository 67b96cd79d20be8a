#pragma once
// The macro library on the macro page: the list of names (LB_PCMacroName),
// its pop-up (Pnl_PCMacro: new, import one, export all, import all, export
// one, rename, delete) and the operations behind them. Every change is the
// library's save; what it refuses is shown as a message and changes
// nothing. A library that could not be read at start offers nothing and
// says so. The Menu key (or Shift+F10) on the list opens the pop-up.

#include <functional>

#include <QListWidget>
#include <QObject>

#include "core/skin/LanguageTable.h"
#include "core/skin/LayoutFile.h"
#include "gui/pages/WindowPage.h"
#include "gui/pages/macro/MacroDialogs.h"
#include "gui/pages/macro/MacroListDrawing.h"
#include "gui/pages/macro/MacroPopup.h"
#include "gui/pages/macro/MacroSession.h"
#include "gui/texts/WindowTexts.h"

namespace orva::gui {

// The pop-up's entries in their order.
enum class LibraryAction { NewMacro, ImportOne, ExportOne, ImportAll, ExportAll, Rename, Delete };

// An export goes to the chosen name with ".bin" appended, always.
QString exportFileName(const QString& chosen);

class LibraryPanel : public QObject {
  Q_OBJECT
 public:
  LibraryPanel(MacroSession& session, PageContext& context, const MacroDialogs& dialogs, QWidget* page);

  void applyLayout(const LayoutFile& layout, const QString& family);
  void applyTexts(const LanguageTable& texts);
  void closePopup() { popup_->close(); }

  // RefreshPCMacroName: the list from the library, the shown macro selected.
  void RefreshPCMacroName();
  // Whether the library was read at start; a page without it says why.
  bool available() const { return session_.library().loaded(); }
  bool canAddNew() const { return available() && session_.library().canAddNew(); }

  QListWidget& list() { return *list_; }
  MacroPopup& popup() { return *popup_; }

  // The pop-up's entries and the page's New and Delete buttons.
  void run(LibraryAction action);
  // Btn_NewClick: a new macro; the pop-up's entry also sets stop mode 0.
  void newMacro(bool fromPopup);
  // Delete Macro: asked first, the macro named; the library entry `index`
  // goes only when the user confirms.
  void askDelete(int index);
  // The name dialog confirmed `name` for the pending new or rename.
  void nameConfirmed(const QString& name);
  // The file operations once the file is chosen (the export's name before ".bin" is appended).
  void importOne(const QString& file);
  void importAll(const QString& file);
  void exportOne(const QString& chosen);
  void exportAll(const QString& chosen);

 signals:
  // Another macro is shown, or the shown one was replaced.
  void shownChanged();
  // The name count changed: the page's New button follows canAddNew().
  void namesChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Pending { None, NewMacro, Rename };

  // A library result as the user sees it; true when it was done.
  bool report(const MacroLibraryResult& result);
  // After a change: the lists again, `selected` shown.
  void changed(int selected);
  void show(std::optional<int> index);
  // `filter`: the name of the kind of file asked for (one macro or a library).
  void askFile(bool save, WindowText filter, std::function<void(const QString&)> chosen);

  MacroSession& session_;
  PageContext& context_;
  const MacroDialogs& dialogs_;
  QWidget* page_;
  QListWidget* list_;
  MacroListDelegate* delegate_;
  MacroPopup* popup_;
  Pending pending_ = Pending::None;
};

}  // namespace orva::gui
