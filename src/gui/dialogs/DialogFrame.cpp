/*
 * Builds the shared skinned frame: the constructor creates the widgets, masks and places the
 * window, applies the language's layout and captions, then sets the Tab order and wires the
 * buttons to confirm(), dismiss() or the clear handler. confirm() and dismiss() emit their signal
 * before closing, so receivers run while the frame and its field still exist. Because the frame
 * deletes itself on closing, any object parented to it goes with it.
 */
#include "gui/dialogs/DialogFrame.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/skin/Languages.h"
#include "core/skin/LayoutFile.h"
#include "gui/dialogs/DialogPlacement.h"
#include "gui/widgets/SkinPictures.h"
#include "gui/widgets/SkinnedButton.h"
#include "gui/widgets/WindowShape.h"

namespace orva::gui {
namespace {

// The field's height in pixels is fixed; only its width comes from the layout.
constexpr int kFieldHeight = 22;
// The most characters the macro name field accepts.
constexpr int kNameLength = 16;

// The layout keys of one block: the combination-key dialog has its own, the
// other four share one.
struct LayoutKeys {
  const char* textSize;
  const char* textColour;
  const char* fieldColour;
  const char* title;
  const char* field;
  const char* confirm;
  const char* clear;
  const char* close;
};

// The combination-key dialog reads these keys; every other kind reads kInputKeys.
constexpr LayoutKeys kAssemblyKeys{"Size_K", "Color_K", "Color_K_AK", "AKT", "AKC", "AK_Cfm", "AK_Clear", "AK_Close"};
constexpr LayoutKeys kInputKeys{"Size_L", "Color_L", "Color_L_MN", "MNT", "MNC", "MN_Cfm", "MN_Clear", "MN_Close"};

// The modifier boxes' captions and layout stems, in the order of Modifier.
constexpr std::array<std::pair<const char*, const char*>, 4> kModifierBoxes{
    {{"Ctrl", "MK_C"}, {"Shift", "MK_S"}, {"Alt", "MK_A"}, {"Win", "MK_W"}}};

// The language-table keys and styling that differ between the dialog kinds.
struct KindTraits {
  const char* titleKey;
  const char* confirmKey;
  const char* clearKey;
  bool boldTitle;
  bool keysOnly;  // keys are captured, not typed
};

// EditKey, EditTime and Value share MacroName's confirm and clear captions and differ only in
// their titles.
KindTraits traits(DialogKind kind) {
  switch (kind) {
    case DialogKind::Assembly: return {"Str500", "Str501", "Str502", true, true};
    case DialogKind::MacroName: return {"Str510", "Str511", "Str512", true, false};
    case DialogKind::EditKey: return {"Str520", "Str511", "Str512", false, true};
    case DialogKind::EditTime: return {"Str521", "Str511", "Str512", false, false};
    case DialogKind::Value: return {"Str523", "Str511", "Str512", false, false};
  }
  Q_UNREACHABLE();
}

// The lowest byte is red, the next green, the next blue: 0x0000FF gives (255, 0, 0) and 0xFF0000
// gives (0, 0, 255).
QColor layoutColour(std::uint32_t value) {
  return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

QFont face(const QString& family, int points, bool bold = false) {
  QFont font(family);
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

void setTextColour(QWidget* w, const QColor& colour) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, colour);
  w->setPalette(palette);
}

QPoint at(const LayoutFile& layout, const char* stem) {
  const LayoutPoint p = layout.position(stem);
  return {p.x, p.y};
}

}  // namespace

DialogFrame::DialogFrame(DialogKind kind, int languageIndex, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      kind_(kind),
      background_(skinPicture(QStringLiteral("Msg"))),
      title_(new QLabel(this)),
      field_(new QLineEdit(this)),
      confirm_(new SkinnedButton({"BtnS_01", "BtnS_02", "BtnS_03", ""}, this)),
      clear_(new SkinnedButton({"BtnS_01", "BtnS_02", "BtnS_03", ""}, this)),
      close_(new SkinnedButton({"ExitS_01", "ExitS_02", "ExitS_03", ""}, this)) {
  // close() then destroys the frame, its widgets and any dialog object parented to it.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(background_.size());
  // Only the picture's box is the window: beside it the pointer reaches the
  // main window.
  setMask(opaqueRegion(background_.toImage()));
  move(dialogPosition(mainWindow->geometry(), size(), kind_ == DialogKind::Assembly));

  title_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
  field_->setFrame(false);
  field_->setAlignment(Qt::AlignCenter);
  // Kinds that capture keys get a read-only field, so typing never edits it; their dialog writes
  // the text.
  field_->setReadOnly(traits(kind_).keysOnly);
  if (kind_ == DialogKind::MacroName) field_->setMaxLength(kNameLength);
  // Only this kind builds modifier boxes; for the others modifiers_ stays all null.
  if (kind_ == DialogKind::Assembly) {
    for (std::size_t i = 0; i < kModifierBoxes.size(); ++i) {
      modifiers_[i] = new QCheckBox(QString::fromLatin1(kModifierBoxes[i].first), this);
    }
  }
  // Must run before the Tab order is built, because the sort below reads the boxes' positions.
  applyLayoutAndLanguage(languageIndex);

  // Tab walks the modifier boxes in the order they stand, row by row, left
  // to right, whatever the order of their bits.
  std::vector<QCheckBox*> boxes;
  for (QCheckBox* box : modifiers_) {
    if (box) boxes.push_back(box);
  }
  // The key is (y, x): a box at y 20 comes before one at y 40 whatever their x, and boxes on one
  // row go by x.
  std::ranges::stable_sort(boxes, {}, [](const QCheckBox* box) { return std::pair(box->y(), box->x()); });
  QWidget* previous = field_;
  for (QCheckBox* box : boxes) {
    setTabOrder(previous, box);
    previous = box;
  }
  // The buttons follow the boxes (or the field when there are none) and are made focusable so Tab
  // reaches them.
  for (SkinnedButton* button : {confirm_, clear_, close_}) {
    button->setFocusable(true);
    setTabOrder(previous, button);
    previous = button;
  }

  connect(field_, &QLineEdit::returnPressed, this, &DialogFrame::confirm);
  connect(confirm_, &SkinnedButton::clicked, this, &DialogFrame::confirm);
  // The field is emptied before cleared() is emitted, so receivers already see it empty.
  connect(clear_, &SkinnedButton::clicked, this, [this] {
    field_->clear();
    field_->setFocus();
    emit cleared();
  });
  connect(close_, &SkinnedButton::clicked, this, &DialogFrame::dismiss);
}

void DialogFrame::applyLayoutAndLanguage(int languageIndex) {
  const LayoutResult loaded = LoadLayout(languageIndex);
  // The layouts are built in, so a failure to load one aborts the program.
  if (!loaded) qFatal("built-in layout %d: %s", languageIndex, loaded.error.c_str());
  const LayoutFile& layout = *loaded.layout;
  const LayoutKeys& keys = kind_ == DialogKind::Assembly ? kAssemblyKeys : kInputKeys;
  const LanguageTable& texts = languageTable(languageIndex);
  const KindTraits kindTraits = traits(kind_);
  const QString family = QString::fromStdString(texts.fontName());
  // The base point size: titles get 5 more, the field 3 more, buttons 1 more and modifier boxes
  // the base itself, so a size of 9 gives a 14-point title.
  const int size = layout.value(keys.textSize);
  const QColor textColour = layoutColour(layout.colour(keys.textColour));
  const auto caption = [&](const char* key) { return QString::fromStdString(texts.text(key)); };

  title_->setFont(face(family, size + 5, kindTraits.boldTitle));
  setTextColour(title_, textColour);
  title_->setText(caption(kindTraits.titleKey));
  title_->adjustSize();
  title_->move(at(layout, keys.title));

  field_->setFont(face(family, size + 3));
  QPalette fieldPalette = field_->palette();
  fieldPalette.setColor(QPalette::Base, Qt::white);
  fieldPalette.setColor(QPalette::Text, layoutColour(layout.colour(keys.fieldColour)));
  field_->setPalette(fieldPalette);
  const std::string fieldStem = keys.field;
  // The width key is the field stem plus "_W", such as "AKC_W" or "MNC_W".
  field_->setGeometry(QRect(at(layout, keys.field), QSize(layout.value(fieldStem + "_W"), kFieldHeight)));

  for (std::size_t i = 0; i < modifiers_.size(); ++i) {
    // Skips the null slots of kinds without modifier boxes.
    if (!modifiers_[i]) continue;
    modifiers_[i]->setFont(face(family, size));
    setTextColour(modifiers_[i], textColour);
    modifiers_[i]->adjustSize();
    modifiers_[i]->move(at(layout, kModifierBoxes[i].second));
  }

  const QFont buttonFont = face(family, size + 1);
  confirm_->setCaption(caption(kindTraits.confirmKey));
  clear_->setCaption(caption(kindTraits.clearKey));
  // The close box gets no caption or caption style.
  for (SkinnedButton* button : {confirm_, clear_}) button->setCaptionStyle(buttonFont, textColour);
  confirm_->move(at(layout, keys.confirm));
  clear_->move(at(layout, keys.clear));
  close_->move(at(layout, keys.close));
}

void DialogFrame::open() {
  show();
  raise();
  activateWindow();
  field_->setFocus();
}

void DialogFrame::confirm() {
  // Reset before each emission so a refusal on an earlier Confirm does not keep the frame open
  // now; a receiver must call keepOpen() while the signal runs.
  keepOpen_ = false;
  emit confirmed();
  if (!keepOpen_) close();
}

void DialogFrame::dismiss() {
  // Emitted before close() so receivers run while the frame is still alive.
  emit dismissed();
  close();
}

void DialogFrame::keyPressEvent(QKeyEvent* event) {
  // Escape acts as the close box; every other key goes to the base class.
  if (event->key() == Qt::Key_Escape) {
    dismiss();
    return;
  }
  QWidget::keyPressEvent(event);
}

void DialogFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Draws the picture at the origin; the mask set in the constructor hides everything outside its
  // opaque part.
  p.drawPixmap(0, 0, background_);
}

}  // namespace orva::gui
