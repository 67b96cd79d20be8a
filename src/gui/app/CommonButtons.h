#pragma once
// The buttons every main page carries: confirm, apply, read, the three
// defaults, exit, minimise, the page buttons, save, load, the language
// buttons and the web button. The page controls describe them (layout
// stems, captions, fonts), as the layout preview draws them; the layout
// places them and the language table captions them.

#include <map>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>

#include "core/skin/LanguageTable.h"
#include "core/skin/LayoutFile.h"
#include "core/skin/PageControls.h"
#include "gui/widgets/CaptionRoller.h"
#include "gui/widgets/SkinnedButton.h"

namespace orva::gui {

// What the buttons other than the page buttons do.
enum class CommonAction {
  Confirm, Apply, Read, Default1, Default2, Default3, Exit, Minimise,
  Engineer, Save, Load, Lang1, Lang2, Lang3, Web,
};

class CommonButtons : public QObject {
  Q_OBJECT
 public:
  // Creates the buttons on `parent`; captions roll through `roller`.
  CommonButtons(QWidget* parent, CaptionRoller& roller);

  SkinnedButton* button(CommonAction action) const { return buttons_.at(action); }
  // Null for a page without a button.
  SkinnedButton* pageButton(PageId page) const;
  std::vector<SkinnedButton*> all() const;

  // Places, shows or hides the buttons and sets their caption style.
  void applyLayout(const LayoutFile& layout);
  // Captions of the language table, in its font.
  void applyTexts(const LanguageTable& table);
  void placeWeb(int x, int y);
  // A page that covers the window (the fire page, with its own Confirm and
  // Cancel) hides the buttons under it, all but exit and minimise; once
  // uncovered they show again.
  void setCoveredByPage(bool covered);

 signals:
  void triggered(orva::gui::CommonAction action);
  void pageClicked(orva::PageId page);

 private:
  std::vector<SkinnedButton*> rowButtons_;  // by row of the button table
  std::vector<std::optional<Row>> described_;  // the same, as the page controls describe them
  std::map<CommonAction, SkinnedButton*> buttons_;
  std::map<PageId, SkinnedButton*> pageButtons_;
  std::vector<SkinnedButton*> hiddenByPage_;
};

}  // namespace orva::gui
