#pragma once
// The macro page: the library (names, pop-up, operations), the events of
// the shown macro with their pop-up, the macro's options, the insert panel
// and the recorder. It edits the macro library that the window lends it;
// every change of a macro is encoded and saved at once.

#include <optional>

#include <QLabel>
#include <QListWidget>

#include "core/skin/ControlExpansion.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/WindowPage.h"
#include "gui/pages/macro/EventEditing.h"
#include "gui/pages/macro/EventListPanel.h"
#include "gui/pages/macro/InsertPanel.h"
#include "gui/pages/macro/LibraryPanel.h"
#include "gui/pages/macro/MacroDialogs.h"
#include "gui/pages/macro/MacroRecording.h"
#include "gui/pages/macro/MacroSession.h"
#include "gui/pages/macro/OptionsPanel.h"
#include "gui/widgets/SkinnedButton.h"

namespace orva::gui {

class MacroPage : public WindowPage {
  Q_OBJECT
 public:
  MacroPage(PageContext& context, QWidget* parent);

  void applyTexts(const LanguageTable& texts) override;
  void showDocument() override;
  void closePopups() override;

  // The dialogs the page opens; tests put their own in.
  void setDialogs(MacroDialogs dialogs) { dialogs_ = std::move(dialogs); }

  MacroSession& session() { return session_; }
  LibraryPanel& library() { return *library_; }
  EventListPanel& events() { return *events_; }
  OptionsPanel& options() { return *options_; }
  EventEditing& editing() { return *editing_; }
  InsertPanel& insert() { return *insert_; }

  // Btn_InsertClick: the insert panel over the options, for the selected event.
  void openInsert();
  // Btn_OKClick, Btn_CancelClick.
  void confirmInsert();
  void cancelInsert();
  // Btn_StartClick: starts or stops a recording of the shown macro;
  // Btn_InsertStartClick: of keys beside the selected event.
  void toggleRecording();
  void toggleInsertRecording();
  MacroRecording& recording() { return *recording_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void placeOptionsHeading();
  void take(const ExpandedControl& control);
  SkinnedButton* makeButton(const ExpandedControl& control, const QString& normal, const QString& hover);
  void relayout() override;
  // The shown macro changed: its events, options and the buttons again.
  void macroShown();
  // EncodeMacro and the library save; a refused save is shown with its reason.
  void commit();
  void updateButtons();
  void closeInsert();
  // The recording ended (stopped or full): the page back to normal, the macro saved.
  void recordingEnded();
  void showRecording(bool on);
  void captionRecordButton(SkinnedButton* button, bool recording);
  // The page watches the application's events while it records (keys and
  // clicks in the window are the macro's) and while a pop-up is open
  // (Escape closes it, wherever the focus is).
  void updateWatch();
  bool onRecordButton(const QObject* watched) const;

  MacroSession session_;
  MacroDialogs dialogs_;
  LibraryPanel* library_;
  EventListPanel* events_;
  OptionsPanel* options_;
  EventEditing* editing_;
  InsertPanel* insert_;
  MacroRecording* recording_;
  bool recordingInsert_ = false;
  bool watching_ = false;
  PageCaptions captions_;
  std::vector<std::pair<SkinnedButton*, ExpandedControl>> buttons_;
  std::optional<ExpandedControl> libraryRow_;
  std::optional<ExpandedControl> eventsRow_;
  SkinnedButton* new_ = nullptr;
  SkinnedButton* delete_ = nullptr;
  SkinnedButton* start_ = nullptr;
  QListWidget* slots_;       // LB_MacroName: the mouse's six macro slots (not shown)
  QLabel* unavailable_;      // why the library cannot be used
  QLabel* optionsHeading_;   // over the recording and playing options
};

}  // namespace orva::gui
