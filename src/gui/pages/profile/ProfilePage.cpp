/*
 * Builds the profile page's nine button labels and long-press option widgets from the expanded
 * page table, then turns clicks, key-menu choices, library macros and the combination dialog into
 * document edits. SelectedKey_ is the link between them: openMenu sets it, and each menu handler
 * reads it later to know which button to change. applyLayout places and hides widgets and sets the
 * caption size and colour. applyTexts sets the captions and font family. showDocument redraws
 * button captions and option pictures from the document's parameters. pageShown switches the
 * active profile, which changes both the captions shown and whether the gun option appears.
 */
#include "gui/pages/profile/ProfilePage.h"

#include "core/keys/KeyCode.h"
#include "core/keys/ProfileKeys.h"
#include "core/session/ButtonNames.h"
#include "core/session/SettingEdits.h"
#include "core/skin/ControlExpansion.h"
#include "core/skin/Languages.h"
#include "gui/dialogs/AssemblyKeyDialog.h"
#include "gui/dialogs/DialogFrame.h"
#include "gui/texts/WindowTexts.h"
#include "gui/widgets/SkinPictures.h"
#include "gui/widgets/SkinStyle.h"

namespace orva::gui {
namespace {

constexpr int kProfilePicture = 1;
// The 1-based long-press option that is shown only on profile 2 when the gun items are enabled;
// showOption tests for it.
constexpr int kGunOption = 3;

}  // namespace

// Every widget is created once, here; later code dereferences each entry of keys_, optionImages_
// and optionLabels_, so the tables must yield every key and both widgets of every option.
ProfilePage::ProfilePage(PageContext& context, QWidget* parent)
    : WindowPage(kProfilePicture, context, parent) {
  // The controls as the page tables describe them; profile 2 with the gun
  // option has them all.
  for (const ExpandedControl& control : expandPage(PageId::Profile2, {.gunOption = true})) {
    const QString name = QString::fromStdString(control.name);
    // control.index is 1-based, so each array is filled at n - 1. The lambdas capture n by value
    // so that each handler knows its own button or option.
    const int n = control.index;
    if (control.row.name == "Key#") {
      const QString picture = QString::fromStdString(control.picture);
      auto* key = new SkinnedButton({picture, "KeyS_02", "", ""}, this);
      key->setObjectName(name);
      key->setFocusable(true);  // Space or Enter opens its menu
      // Each key opens the one shared menu and passes its own number.
      connect(key, &SkinnedButton::clicked, this, [this, n] { openMenu(n); });
      keys_[n - 1] = key;
    } else if (control.row.name == "Img_ComboKey#" || control.row.name == "IB_ComboKey#") {
      auto* label = new ClickLabel(this);
      label->setObjectName(name);
      label->setFocusable(control.kind == ControlKind::Label);  // one stop per option
      connect(label, &ClickLabel::clicked, this, [this, n] {
        // Open menus are closed before the edit. The picture is not changed here; it changes only
        // when showOptions runs.
        this->context().hideAllMenus();
        document().edit([n](EditableSettings& state) { toggleLongPressOption(state, n); });
      });
      if (control.kind == ControlKind::Label) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        optionLabels_[n - 1] = label;
        optionCaptions_[n - 1] = control.caption;
      } else {
        optionImages_[n - 1] = label;
        // optionPictures_ holds the picture name currently on screen, so showOptions can skip
        // options that have not changed. It starts as the table's picture.
        optionPictures_[n - 1] = QString::fromStdString(control.picture);
        label->setPixmap(skinPicture(optionPictures_[n - 1]));
        label->adjustSize();
      }
    }
  }
  // All nine keys share this one menu; each handler below acts on SelectedKey_, the key the menu
  // was last opened for.
  menu_ = new KeyMenu(ApplySpecialConfig(context.org()), this);
  connect(menu_, &KeyMenu::chosen, this,
          [this](int tag) {
            // Menu choices keep the profile's last left click, so assignButton may refuse a choice
            // that would remove it.
            assign(document().ActiveProfile(), SelectedKey_, TagToCode(tag, document().params().AimValue),
                   /*keepLeftClick=*/true);
          });
  connect(menu_, &KeyMenu::macroChosen, this, &ProfilePage::assignMacro);
  connect(menu_, &KeyMenu::assemblyChosen, this, &ProfilePage::openAssemblyDialog);
  connect(menu_, &KeyMenu::fireMacroChosen, this, [this] {
    // The Fire page opens for the selected button in the active profile.
    this->context().navigate(PageId::Fire, {.profile = document().ActiveProfile(), .button = SelectedKey_});
  });
  // The macro sub-menu follows the library as the page follows the document.
  connect(&context.macros(), &SettingsSource::changed, this, &ProfilePage::showMacroNames);
  // Fills the macro list once now; after that the changed signal keeps it current.
  showMacroNames();
}

// Does nothing while the device gate refuses. SelectedKey_ is set before the menu opens, so its
// signals act on this key. Example: n = 4 on profile 2 opens the menu at key 4 with
// ProfileCodes2[3], and focus goes back to key 4 afterwards.
void ProfilePage::openMenu(int n) {
  if (!context().deviceGate()) return;
  SelectedKey_ = n;
  context().roller().restore();
  context().hideAllMenus();
  const ParameterState& state = document().params();
  const ProfileCodes& codes = document().ActiveProfile() == 2 ? state.ProfileCodes2 : state.ProfileCodes1;
  menu_->open(keys_[n - 1]->geometry(), codes[n - 1], state.AimValue, keys_[n - 1]->caption());
  menu_->returnFocusTo(keys_[n - 1]);
}

// The names come in library order. assignMacro later looks up the chosen index in that same order.
void ProfilePage::showMacroNames() {
  QStringList names;
  for (const std::string& name : context().macros().library().names()) names << QString::fromStdString(name);
  menu_->setMacroNames(names, windowText(WindowText::NoMacros, context().language()));
}

void ProfilePage::openAssemblyDialog() {
  // The dialog is a child of the top-level window, so Qt deletes it with the window if nothing
  // deletes it first.
  auto* dialog = new AssemblyKeyDialog(context().language(), window());
  // ApplyAssemblyResult: the combination goes to the button the dialog was
  // opened for (it is not modal: another menu may be open by then), even
  // over the profile's last left click.
  const int profile = document().ActiveProfile();
  const int button = SelectedKey_;
  connect(dialog, &AssemblyKeyDialog::confirmed, this,
          [this, dialog, profile, button](const QString&, const QString& code) {
            // Refused while the mouse is read: the dialog stays for another try.
            if (!assign(profile, button, code.toStdString(), /*keepLeftClick=*/false)) dialog->frame()->keepOpen();
          });
  dialog->open();
}

void ProfilePage::assignMacro(int index) {
  const int profile = document().ActiveProfile();
  // This is 0-based, because assignLibraryMacro is called directly here. assign instead takes a
  // 1-based key and subtracts 1 itself.
  const int button = SelectedKey_ - 1;
  const MacroRecord& macro = context().macros().library().record(index);
  EditRefusal refusal = EditRefusal::None;
  document().edit([&](EditableSettings& s) { refusal = assignLibraryMacro(s, profile, button, macro); });
  // Without a free slot nothing happens.
  if (refusal == EditRefusal::KeepLeftClick) context().message("Str108");
}

// `taken` is what edit returns, while the Str108 message depends only on the refusal that
// assignButton reported. If edit never runs the lambda, the refusal stays None and no message is
// shown.
bool ProfilePage::assign(int profile, int key, const std::string& code, bool keepLeftClick) {
  EditRefusal refusal = EditRefusal::None;
  const bool taken = document().edit([&](EditableSettings& s) {
    refusal = assignButton(s, profile, key - 1, code, keepLeftClick ? LeftClick::Keep : LeftClick::MayGo);
  });
  if (refusal == EditRefusal::KeepLeftClick) context().message("Str108");
  return taken;
}

void ProfilePage::closePopups() { menu_->close(); }

void ProfilePage::applyLayout(const LayoutFile& layout) {
  // The base page and the menu are laid out first. The caption size and colour read below must be
  // set before setFontFamily runs at the end, which restyles the keys and labels with them.
  // family_ lets that restyle happen without a language table.
  WindowPage::applyLayout(layout);
  menu_->applyLayout(layout);
  captionPoints_ = layout.value("Size_C");
  captionColour_ = layoutColour(layout.colour("Color_C"));
  const int width = layout.value("Key_Width");
  for (int n = 1; n <= kButtons; ++n) {
    SkinnedButton* key = keys_[n - 1];
    const std::string stem = "Key" + std::to_string(n);
    // A hidden key is a button this mouse does not have.
    key->setVisible(layout.enabled(stem));
    // A hidden key keeps its old geometry. A shown key takes its width from Key_Width and keeps
    // its own height.
    if (!layout.enabled(stem)) continue;
    const LayoutPoint at = layout.position(stem);
    key->setGeometry(at.x, at.y, width, key->height());
  }
  const int d = layout.value("ComboKey_D");
  const int h = layout.value("ComboKey_H");
  const int labelWidth = layout.value("Combox_Width");
  for (int option = 1; option <= kLongPressOptions; ++option) {
    const std::string stem = "ComboKey" + std::to_string(option);
    // optionEnabled_ is recorded for showOption, which reads it again on every page switch.
    optionEnabled_[option - 1] = layout.enabled(stem);
    if (optionEnabled_[option - 1]) {
      const LayoutPoint at = layout.position(stem);
      optionImages_[option - 1]->move(at.x, at.y);
      // The caption sits offset by ComboKey_D and ComboKey_H from its picture. Its height leaves
      // room for two lines: a caption size of 10 gives 2·10 + 4 = 24 pixels.
      optionLabels_[option - 1]->setGeometry(at.x + d, at.y + h, labelWidth, 2 * captionPoints_ + 4);
    }
    // This runs for disabled options as well, so that an option the layout leaves off is hidden.
    showOption(option);
  }
  setFontFamily(family_);
}

void ProfilePage::applyTexts(const LanguageTable& texts) {
  WindowPage::applyTexts(texts);
  menu_->applyTexts(texts);
  showMacroNames();  // "(no macros yet …)" in the new language
  setFontFamily(QString::fromStdString(texts.fontName()));
  for (int option = 1; option <= kLongPressOptions; ++option) {
    // Option captions are resolved through captionText with the new table.
    optionLabels_[option - 1]->setText(QString::fromStdString(captionText(optionCaptions_[option - 1], texts)));
  }
  // The button labels keep what they show, in the new language when it is
  // a text of the tables (a function name) and as it is otherwise (a macro).
  context().roller().restore();
  for (SkinnedButton* key : keys_) {
    // Only a caption that FindTextKey recognises is translated. Example: a key showing a function
    // name from the tables is shown again in the new language, while a key showing a macro name
    // keeps it, because its text key comes back empty.
    const std::string textKey = FindTextKey(key->caption().toStdString());
    if (!textKey.empty()) key->setCaption(QString::fromStdString(texts.text(textKey)));
  }
}

void ProfilePage::showDocument() {
  // The captions come first, then the option pictures.
  refreshKeys();
  showOptions();
}

void ProfilePage::pageShown(PageId page) {
  // Any page other than Profile2 is treated as profile 1.
  const int profile = page == PageId::Profile2 ? 2 : 1;
  const OrgSettings& org = context().org();
  // gunWanted_ must be set before showOption(kGunOption), which reads it.
  gunWanted_ = profile == 2 && org.GD_Enable;
  showOption(kGunOption);
  // The fire-macro entry shows only on profile 2 with the gun items.
  menu_->setMainHeight(gunWanted_ ? org.Main_Pnl_Height_With_Gun : org.Main_Pnl_Height_WithNo_Gun);
  // The document's own active profile is set first, then the same profile is written into the
  // settings through an edit.
  document().setActiveProfile(profile);
  document().edit([profile](EditableSettings& state) { setActiveProfile(state, profile); });
}

void ProfilePage::refreshKeys() {
  // Returns while texts() gives nothing, because the names need the language table's lookup.
  if (!texts()) return;
  PageContext& s = context();
  // buttonNames produces names for both profiles; `shown` picks the active one.
  const KeyNames names = buttonNames(document().params(), keyNaming(s.org(), texts()->lookup(), s.gunScripts()));
  const ProfileNames& shown = document().ActiveProfile() == 2 ? names.ProfileNames2 : names.ProfileNames1;
  s.roller().restore();
  for (int n = 1; n <= kButtons; ++n) keys_[n - 1]->setCaption(QString::fromStdString(shown[n - 1]));
}

void ProfilePage::setFontFamily(const QString& family) {
  family_ = family;
  for (SkinnedButton* key : keys_) key->setCaptionStyle(captionFont(family, captionPoints_), captionColour_);
  QPalette palette;
  palette.setColor(QPalette::WindowText, captionColour_);
  for (ClickLabel* label : optionLabels_) {
    // Option captions are one point smaller than the key captions, for example 9 points when
    // Size_C is 10. The palette gives them the caption colour as their text colour.
    label->setFont(captionFont(family, captionPoints_ - 1));
    label->setPalette(palette);
  }
}

void ProfilePage::showOptions() {
  const ParamModel& model = document().params().model;
  for (int option = 1; option <= kLongPressOptions; ++option) {
    // CbS_E is used when the option is on and CbS_D when it is off. setPixmap is called only when
    // the name differs from what optionPictures_ records as shown.
    const QString name = longPressOption(model, option) ? "CbS_E" : "CbS_D";
    if (optionPictures_[option - 1] == name) continue;
    optionPictures_[option - 1] = name;
    optionImages_[option - 1]->setPixmap(skinPicture(name));
  }
}

void ProfilePage::showOption(int option) {
  // The gun-key option is on the page only on profile 2 with the gun items;
  // the layout can leave any option off (ComboKey<n>_Enable).
  const bool shown = optionEnabled_[option - 1] && (option != kGunOption || gunWanted_);
  // The picture and its caption are always shown or hidden together. Example: option 3 on profile
  // 1 stays hidden even when the layout enables it.
  optionImages_[option - 1]->setVisible(shown);
  optionLabels_[option - 1]->setVisible(shown);
}

}  // namespace orva::gui
