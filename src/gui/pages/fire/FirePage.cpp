/*
 * Builds the fire page from its expanded skin controls. Each control is offered first to the phase
 * rows; the page keeps the gun buttons, mode images, Confirm, Cancel and captions itself.
 * `relayout` places everything from the current layout and texts. `selectGun` points every phase
 * row at the fire macro the chosen gun plays in that phase and shows that gun's mode images.
 * `open` makes sure the fire macros have been read, snapshots them for Cancel and chooses gun 1.
 * Confirm and Cancel both end on a profile page.
 */
#include "gui/pages/fire/FirePage.h"

#include <QKeyEvent>
#include <QPointer>

#include "core/keys/KeyCode.h"
#include "core/session/SettingEdits.h"
#include "gui/device/jobs/FireConfirmJob.h"
#include "gui/device/jobs/FireDirectoryJob.h"
#include "gui/pages/ControlPlacement.h"
#include "gui/widgets/SkinPictures.h"

namespace orva::gui {
namespace {

constexpr int kFirePicture = 5;
// Guns 6 and 7 show these mode images beside their phase rows.
constexpr int kFirstModeOfGun6 = 1;
constexpr int kFirstModeOfGun7 = 3;
constexpr int kGunModes = 5;

// Gun 6 shows modes 1 and 2, gun 7 shows modes 3 to 5, and every other gun shows none. So gun 7
// with mode 5 gives true, and gun 6 with mode 3 gives false.
bool gunShowsMode(int gun, int mode) {
  if (gun == 6) return mode >= kFirstModeOfGun6 && mode < kFirstModeOfGun7;
  if (gun == 7) return mode >= kFirstModeOfGun7 && mode <= kGunModes;
  return false;
}

// The look shared by the Confirm and Cancel text buttons.
const ButtonLook kTextButton{"BtnS_01", "BtnS_02", "BtnS_03", ""};

}  // namespace

// The phase rows are made before the controls are expanded, because `takeControl` offers every
// control to them first.
FirePage::FirePage(PageContext& context, QWidget* parent) : WindowPage(kFirePicture, context, parent) {
  for (int phase = 1; phase <= fire::kMaxGunPhases; ++phase) {
    phases_[static_cast<std::size_t>(phase - 1)] = new FirePhaseRow(phase, context, this);
  }
  for (const ExpandedControl& control : expandPage(PageId::Fire, {})) takeControl(control);
  // Made only once the controls exist; it is placed in `relayout`.
  headings_ = new FireHeadings(this);
  QList<QWidget*> chain;
  for (SkinnedButton* gun : guns_) chain << gun;
  for (FirePhaseRow* phase : phases_) chain << phase->focusChain();
  chain << confirm_ << cancel_;
  // Chains each widget to the next: the guns, then each phase's fields in order, then Confirm and
  // Cancel.
  for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
  // Starts with gun 1 so that every phase row is bound to a fire macro from the start.
  selectGun(1);
}

// A control that a phase row takes goes no further; the rest are matched by the name of their row.
void FirePage::takeControl(const ExpandedControl& control) {
  for (FirePhaseRow* phase : phases_) {
    if (phase->take(control)) return;
  }
  const std::string& row = control.row.name;
  // `control.index` is the gun number from 1, stored at `gun - 1`. The normal picture is the
  // button's first state, and the selected picture serves for its other three.
  if (row == "Img_Fire#") {
    const int gun = control.index;
    auto* button = new SkinnedButton({QString::fromStdString(control.picture),
                                      QString::fromStdString(control.selectedPicture),
                                      QString::fromStdString(control.selectedPicture),
                                      QString::fromStdString(control.selectedPicture)},
                                     this);
    button->setObjectName(QString("Btn_Fire%1").arg(gun));
    button->setFocusable(true);
    connect(button, &SkinnedButton::clicked, this, [this, gun] {
      context().hideAllMenus();
      selectGun(gun);
    });
    guns_[static_cast<std::size_t>(gun - 1)] = button;
    // Kept with its control so that `relayout` can set its caption, font and place.
    buttons_.emplace_back(button, control);
  } else if (row == "Img_GunMode#") {
    // The run holds modes 3..5, where gun 7 shows them; gun 6 shows 1 and 2
    // in the places of 3 and 4.
    if (control.index == kFirstModeOfGun7) {
      for (int mode = kFirstModeOfGun6; mode < kFirstModeOfGun7; ++mode) {
        addModeImage(expandControl(control.row, mode, 1));
      }
    }
    // Mode 3 is added after modes 1 and 2, so `modes_` holds the modes in the order 1, 2, 3, 4, 5.
    addModeImage(control);
  } else if (row == "Img_FireConfirm" || row == "Img_FireExit") {
    const bool confirms = row == "Img_FireConfirm";
    auto* button = new SkinnedButton(kTextButton, this);
    button->setObjectName(confirms ? "Btn_FireConfirm" : "Btn_FireExit");
    button->setFocusable(true);
    connect(button, &SkinnedButton::clicked, this, confirms ? &FirePage::confirm : &FirePage::cancel);
    (confirms ? confirm_ : cancel_) = button;
    buttons_.emplace_back(button, control);
  } else if (control.kind == ControlKind::Label) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromStdString(control.name));
    captions_.add(label, control);
  }
}

// The label is sized to its picture, because placement uses that size; `placed` stays false until
// `relayout`.
void FirePage::addModeImage(const ExpandedControl& control) {
  auto* label = new QLabel(this);
  label->setObjectName(QString::fromStdString(control.name));
  label->setPixmap(skinPicture(QString::fromStdString(control.picture)));
  label->adjustSize();
  modes_.push_back({label, control});
}

// Runs each time the layout or texts change. Buttons get their caption, font, colour and place;
// then the mode images, phase rows and headings are placed. `showModes` comes last, because
// placement decides the `placed` flags it reads.
void FirePage::relayout() {
  const QString family = QString::fromStdString(texts()->fontName());
  captions_.show(*layout(), *texts());
  for (auto& [button, control] : buttons_) {
    button->setCaption(QString::fromStdString(captionText(control.caption, *texts())));
    button->setCaptionStyle(controlFont(control, *layout(), family), controlColour(control, *layout()));
    placeWidget(button, control, *layout(), skinPicture(QString::fromStdString(control.picture)).size());
  }
  for (int gun = 1; gun <= fire::kGunCount; ++gun) {
    // The hint line names the gun under the pointer.
    gunButton(gun)->setStatusTip(QString::fromStdString(texts()->text(std::string(fire::kGuns[gun - 1].nameKey))));
  }
  // Records whether the layout placed each image; an image that was not placed stays hidden.
  for (ModeImage& mode : modes_) mode.placed = placeWidget(mode.label, mode.control, *layout(), mode.label->size());
  for (FirePhaseRow* phase : phases_) phase->applyLayout(*layout(), family);
  headings_->place(*layout(), *texts(), picturePosition(), context().language());
  showModes();
}

// Keeps the visit for `confirm` and `backToButtons`. The callback is guarded by a QPointer, so it
// does nothing if the page is gone before the read completes. `opened_` is taken after any read,
// so Cancel restores what was loaded.
void FirePage::open(const PageVisit& visit, std::function<void()> show) {
  visit_ = visit;
  auto opened = [page = QPointer<FirePage>(this), show = std::move(show)] {
    if (!page) return;
    page->opened_ = fireMacroEditsOf(page->document().params());
    page->selectGun(1);
    show();
  };
  // Already loaded: the page opens at once, with no job.
  if (document().params().FireDirectoryLoaded) {
    opened();
    return;
  }
  // Counted as loaded only once read: after a failed read the page must not
  // show, nor Apply write, fire macros the mouse does not hold.
  context().run(std::make_shared<FireDirectoryJob>(std::move(opened)));
}

// `SelectedGun_` is set first because `showModes` reads it. A phase that the gun does not play
// gets no fire macro, and its row hides.
void FirePage::selectGun(int gun) {
  SelectedGun_ = gun;
  for (int n = 1; n <= fire::kGunCount; ++n) gunButton(n)->setSelected(n == gun);
  headings_->showGun(gun);
  for (int phase = 1; phase <= fire::kMaxGunPhases; ++phase) {
    this->phase(phase).setFireMacro(fire::phaseFireMacro(gun, phase));
  }
  showModes();
}

void FirePage::showModes() {
  // An image shows only if the layout placed it and the selected gun shows its mode.
  for (const ModeImage& mode : modes_) mode.label->setVisible(mode.placed && gunShowsMode(SelectedGun_, mode.control.index));
}

void FirePage::showDocument() {
  for (FirePhaseRow* phase : phases_) phase->showDocument();
}

// Menus are hidden and the page goes back before the edit. An edit that is refused leaves the page
// closed and runs no job.
void FirePage::confirm() {
  context().hideAllMenus();
  backToButtons();
  // The page is reached from the menu of profile 2 only: profile 1 never
  // gets a gun code here.
  if (visit_.profile == 2 && visit_.button >= 1) {
    // The gun's key code for the current org settings, turned into code text.
    const std::string code = BytesToCodeText(*fire::gunKeyCode(SelectedGun_, context().org()));
    EditRefusal refusal = EditRefusal::None;
    const bool taken = document().edit([&](EditableSettings& s) {
      refusal = assignButton(s, visit_.profile, visit_.button - 1, code, LeftClick::Keep);
    });
    if (!taken) return;
    // The button keeps its left click: message Str108 is shown, and the confirm job does not run.
    if (refusal == EditRefusal::KeepLeftClick) {
      context().message("Str108");
      return;
    }
  }
  // The code reaches the mouse with Apply, which stays marked for it.
  context().run(std::make_shared<FireConfirmJob>());
}

void FirePage::cancel() {
  context().hideAllMenus();
  // Puts back, in one edit, the fire macros as they were when the page opened.
  document().edit([&](EditableSettings& s) { restoreFireMacros(s, opened_); });
  backToButtons();
}

// Esc does the same as Cancel; every other key goes to the base page.
void FirePage::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) {
    WindowPage::keyPressEvent(event);
    return;
  }
  cancel();
}

void FirePage::backToButtons() {
  // A visit with profile 0 falls back to the active profile; any profile other than 2 goes to the
  // Profile1 page.
  const int profile = visit_.profile != 0 ? visit_.profile : document().ActiveProfile();
  context().navigate(profile == 2 ? PageId::Profile2 : PageId::Profile1);
}

}  // namespace orva::gui
