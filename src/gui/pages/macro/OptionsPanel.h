#pragma once
// The options of the shown macro (Gb_Delay): the delay mode used while
// recording with the fixed delay Edt_Delay, the stop mode and the
// repetition with Edt_Circle_Times. Each option is a picture and its
// caption; the chosen one shows "RdS_E". Stop mode and repetition belong to
// the stored macro: the page saves them as soon as they change.

#include <utility>
#include <vector>

#include <QObject>

#include "core/skin/ControlExpansion.h"
#include "core/skin/LanguageTable.h"
#include "core/skin/LayoutFile.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/macro/MacroSession.h"
#include "gui/pages/NumberEdit.h"
#include "gui/widgets/ClickLabel.h"

namespace orva::gui {

enum class MacroOption { RecDelay, DelayTime, NoDelay, ReleaseStop, ReleaseContinue, CircleTimes, CircleAll };

class OptionsPanel : public QObject {
  Q_OBJECT
 public:
  OptionsPanel(MacroSession& session, QWidget* page);

  // Makes the widget of one of the panel's rows; false for rows of others.
  bool take(const ExpandedControl& control);
  void show(const LayoutFile& layout, const LanguageTable& texts);
  void setVisible(bool visible);
  // While a recording runs the delay options are out of reach and the
  // fields grey.
  void setRecording(bool recording);

  // The options of the session again.
  void refresh();
  void choose(MacroOption option);
  // The picture an option shows ("RdS_E" chosen, "RdS_D" not).
  QString picture(MacroOption option) const;
  // Takes the values of the two fields into the session's options (a field
  // may still hold what is being typed): before they are used.
  void takeFields();
  NumberEdit& delayEdit() { return *delay_; }
  NumberEdit& timesEdit() { return *times_; }

 signals:
  // Stop mode or repetition changed: the stored macro follows.
  void storedOptionChanged();

 private:
  bool chosen(MacroOption option) const;

  MacroSession& session_;
  QWidget* page_;
  std::vector<std::pair<QWidget*, ExpandedControl>> placed_;
  std::vector<std::pair<MacroOption, ClickLabel*>> pictures_;
  PageCaptions captions_;
  std::vector<QWidget*> all_;
  std::vector<std::pair<QWidget*, bool>> layoutShows_;  // whether the layout shows each
  bool visible_ = true;
  NumberEdit* delay_;
  NumberEdit* times_;
  bool recording_ = false;
};

}  // namespace orva::gui
