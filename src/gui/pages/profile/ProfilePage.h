#pragma once
// The profile pages (one widget serves both profiles): the mouse picture
// with the nine button labels Key1..Key9, which show the function of each
// button in the profile shown, and the long-press options that switch
// between the profiles.

#include <array>
#include <optional>

#include <QString>

#include "core/keys/LongPressOptions.h"
#include "core/params/ParamModel.h"
#include "core/skin/ControlExpansion.h"
#include "gui/assign/KeyMenu.h"
#include "gui/pages/WindowPage.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/SkinnedButton.h"

namespace orva::gui {

class ProfilePage : public WindowPage {
  Q_OBJECT
 public:
  ProfilePage(PageContext& context, QWidget* parent);

  // Positions, widths, fonts and which buttons and options this mouse has.
  void applyLayout(const LayoutFile& layout) override;
  void applyTexts(const LanguageTable& texts) override;
  void showDocument() override;
  // Showing a profile makes it the one Apply activates (the key mode).
  void pageShown(PageId page) override;
  void closePopups() override;

  SkinnedButton* key(int n) { return keys_[n - 1]; }  // n = 1..9
  QString keyCaption(int n) const { return keys_[n - 1]->caption(); }
  QString optionPicture(int option) const { return optionPictures_[option - 1]; }
  KeyMenu& menu() { return *menu_; }

  private:
  // ShowPnlMain_OnClick: the menu for button `n`.
  void openMenu(int n);
  // Gives button `button` (1..9) of profile `profile` `code`; through the
  // menus a profile must keep a left click (Str108 otherwise). False when
  // the document refused the edit (a read runs).
  bool assign(int profile, int button, const std::string& code, bool keepLeftClick);
  // LB_NameClick: library macro `index` into a device slot, and the button
  // refers to the slot. Without a free slot nothing happens.
  void assignMacro(int index);
  // Key_AssemblyClick: the combination-key dialog for the selected button.
  void openAssemblyDialog();
  // The library's macros in the menu's macro sub-menu.
  void showMacroNames();
  void refreshKeys();
  void showOptions();
  void showOption(int option);
  void setFontFamily(const QString& family);

  std::array<SkinnedButton*, kButtons> keys_{};
  std::array<ClickLabel*, kLongPressOptions> optionImages_{};
  std::array<ClickLabel*, kLongPressOptions> optionLabels_{};
  std::array<ControlCaption, kLongPressOptions> optionCaptions_{};
  std::array<QString, kLongPressOptions> optionPictures_{};
  std::array<bool, kLongPressOptions> optionEnabled_{};
  bool gunWanted_ = false;
  int captionPoints_ = 10;
  QColor captionColour_ = Qt::white;
  QString family_;
  KeyMenu* menu_ = nullptr;
  int SelectedKey_ = 1;
};

}  // namespace orva::gui
