#pragma once
// The insert panel (Gb_Insert) over the options: the action list CB_Insert
// (a delay, recorded keys or a movement, before or after the selected
// event), the fields of the chosen action, the key recording's button and
// OK / Cancel. The panel only gathers the insert; the page carries it out.

#include <set>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QObject>

#include "core/macros/MacroEventLine.h"
#include "core/macros/editor/MacroEditor.h"
#include "core/skin/ControlExpansion.h"
#include "core/skin/LanguageTable.h"
#include "core/skin/LayoutFile.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/NumberEdit.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/SkinnedButton.h"

namespace orva::gui {

class InsertPanel : public QObject {
  Q_OBJECT
 public:
  explicit InsertPanel(QWidget* page);

  bool take(const ExpandedControl& control);
  void show(const LayoutFile& layout, const LanguageTable& texts);

  void open();
  void close();
  bool isOpen() const { return open_; }

  InsertAction action() const { return static_cast<InsertAction>(list_->currentIndex()); }
  void setAction(InsertAction action) { list_->setCurrentIndex(static_cast<int>(action)); }
  // The value of the chosen action's field (milliseconds or a movement),
  // taken: the field shows it corrected to its range.
  int take();
  // The delay mode of a key recording.
  DelayMode recordDelayMode() const { return recordMode_; }
  void chooseRecordDelayMode(DelayMode mode);
  // While keys are recorded: the list and OK / Cancel are out of reach.
  void setRecording(bool recording);

  QComboBox& list() { return *list_; }
  NumberEdit& delayEdit() { return *delay_; }
  NumberEdit& xEdit() { return *x_; }
  NumberEdit& yEdit() { return *y_; }
  SkinnedButton& startButton() { return *start_; }
  // The backing picture shown ("InsertKeyBase", "InsertDelayBase").
  QString base() const { return base_; }

 signals:
  void confirmed();
  void cancelled();
  void recordClicked();

 private:
  // CB_InsertChange: the fields of the chosen action.
  void showFields();
  void placeAxisField(QWidget* edit, QLabel* label, const LayoutFile& layout);
  SkinnedButton* button(const ExpandedControl& control, const QString& normal, const QString& hover);

  QWidget* page_;
  QLabel* back_;
  QComboBox* list_;
  NumberEdit* delay_;
  NumberEdit* x_;
  NumberEdit* y_;
  QLabel* xLabel_;
  QLabel* yLabel_;
  SkinnedButton* start_ = nullptr;
  std::vector<std::pair<QWidget*, ExpandedControl>> placed_;
  std::vector<std::pair<QWidget*, bool>> layoutShows_;
  std::vector<std::pair<ClickLabel*, DelayMode>> modePictures_;
  std::vector<std::pair<ClickLabel*, DelayMode>> modeCaptions_;
  std::set<QWidget*> captionWidgets_;
  std::vector<QWidget*> delayFields_;  // lbl_Delay, Edt_InsertDelay, lbl_s_A
  std::vector<std::pair<SkinnedButton*, ExpandedControl>> buttons_;
  PageCaptions captions_;
  QString base_ = "InsertDelayBase";
  DelayMode recordMode_ = DelayMode::Recorded;
  bool open_ = false;
};

}  // namespace orva::gui
