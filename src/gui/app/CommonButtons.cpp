#include "gui/app/CommonButtons.h"

#include <algorithm>
#include <string>
#include <optional>
#include <variant>

#include "gui/widgets/SkinStyle.h"

namespace orva::gui {
namespace {

// What each button does and its pictures per state; where it lies, its
// caption and its font are in the page controls, by stem.
struct ButtonRow {
  std::variant<CommonAction, PageId> does;
  const char* stem;  // image "Img_<stem>", caption label "Btn_<stem>"
  ButtonLook look;
};

constexpr int kGlobeMargin = 22;
constexpr int kDotMargin = 16;

const ButtonLook kLookA{"BtnS_01", "BtnS_02", "BtnS_03", ""};
const ButtonLook kLookPage{"SetS_01", "SetS_02", "", "SetS_03"};
const ButtonLook kLookLanguage{"Lang_01", "Lang_02", "", "Lang_03"};

// In the order Tab walks them after the page's own controls: the buttons
// that act on the mouse, the languages, the window's own, and the page
// buttons last, from which Tab goes on into the page shown.
const ButtonRow kButtonRows[] = {
    {CommonAction::Apply, "Apply", kLookA},
    {CommonAction::Confirm, "Confirm", kLookA},
    {CommonAction::Read, "Read", kLookA},
    {CommonAction::Default1, "Confirm1", kLookA},
    {CommonAction::Default2, "Confirm2", kLookA},
    {CommonAction::Default3, "Confirm3", kLookA},
    {CommonAction::Save, "Save", kLookA},
    {CommonAction::Load, "Load", kLookA},
    {CommonAction::Lang1, "Lang1", kLookLanguage},
    {CommonAction::Lang2, "Lang2", kLookLanguage},
    {CommonAction::Lang3, "Lang3", kLookLanguage},
    {CommonAction::Web, "Web", {"WebS_01", "WebS_03", "WebS_02", ""}},
    {CommonAction::Minimise, "Mini", {"MiniS_01", "MiniS_02", "", ""}},
    {CommonAction::Exit, "Exit", {"ExitS_01", "ExitS_02", "", ""}},
    {PageId::Profile1, "Main", kLookPage},
    {PageId::Profile2, "Second", kLookPage},
    {PageId::Advanced, "Adv", kLookPage},
    {PageId::Led, "Breath", kLookPage},
    {PageId::Macro, "Macro", kLookPage},
    // The engineering page has no place in the layouts and is never offered.
    {CommonAction::Engineer, "Engineer", kLookPage},
};

// The page controls' row of the button with `stem`; none for a button the
// layouts do not know.
std::optional<Row> describedRow(const std::string& stem) {
  for (Row& row : commonButtonRows(PageId::Profile1, {})) {
    if (row.name == "Img_" + stem) return std::move(row);
  }
  return std::nullopt;
}

// The web button is placed by the settings block, not the layout, and its
// caption does not roll.
bool placedByLayout(const std::optional<Row>& row) { return row && !row->stem.empty(); }

}  // namespace

CommonButtons::CommonButtons(QWidget* parent, CaptionRoller& roller) : QObject(parent) {
  for (const ButtonRow& row : kButtonRows) {
    auto* button = new SkinnedButton(row.look, parent);
    button->setObjectName(QString("Btn_%1").arg(row.stem));
    button->setFocusable(true);
    described_.push_back(describedRow(row.stem));
    if (placedByLayout(described_.back())) roller.attach(button);
    if (const auto* page = std::get_if<PageId>(&row.does)) {
      connect(button, &SkinnedButton::clicked, this, [this, page = *page] { emit pageClicked(page); });
      pageButtons_[*page] = button;
    } else {
      const CommonAction action = std::get<CommonAction>(row.does);
      connect(button, &SkinnedButton::clicked, this, [this, action] { emit triggered(action); });
      buttons_[action] = button;
    }
    rowButtons_.push_back(button);
  }
  button(CommonAction::Engineer)->hide();
}

SkinnedButton* CommonButtons::pageButton(PageId page) const {
  const auto found = pageButtons_.find(page);
  return found == pageButtons_.end() ? nullptr : found->second;
}

std::vector<SkinnedButton*> CommonButtons::all() const { return rowButtons_; }

void CommonButtons::applyLayout(const LayoutFile& layout) {
  const int spaceFront = layout.value("Btn_Space_F");
  const int spaceBack = layout.value("Btn_Space_B");
  for (std::size_t i = 0; i < rowButtons_.size(); ++i) {
    const std::optional<Row>& row = described_[i];
    SkinnedButton* b = rowButtons_[i];
    if (!placedByLayout(row)) continue;
    const bool enabled = layout.enabled(row->stem);
    b->setVisible(enabled);
    if (!enabled) continue;
    b->move(layout.value(row->stem + "_X"), layout.value(row->stem + "_Y"));
    QFont font = b->font();
    font.setPointSize(layout.value(row->font.sizeKey));
    b->setCaptionStyle(font, layoutColour(layout.colour(row->font.colourStem)));
    // Room for the irregular ends of the page and language pictures.
    if (row->spaced) b->setCaptionMargins(spaceFront, spaceBack);
  }
  // The language pictures carry a globe at the front and, when selected, a
  // dot at the back, that a caption must not run into whatever the layout
  // keeps free.
  for (CommonAction language : {CommonAction::Lang1, CommonAction::Lang2, CommonAction::Lang3}) {
    button(language)->setCaptionMargins(std::max(spaceFront, kGlobeMargin), std::max(spaceBack, kDotMargin));
  }
}

void CommonButtons::applyTexts(const LanguageTable& table) {
  const QString family = QString::fromStdString(table.fontName());
  for (std::size_t i = 0; i < rowButtons_.size(); ++i) {
    SkinnedButton* b = rowButtons_[i];
    QFont font = b->font();
    font.setFamily(family);
    b->setFont(font);
    const std::optional<Row>& row = described_[i];
    if (!row || row->caption.empty()) continue;
    // A literal ("=English") or a language key.
    const std::string& caption = row->caption;
    b->setCaption(QString::fromStdString(caption.starts_with('=') ? caption.substr(1) : table.text(caption)));
  }
  button(CommonAction::Engineer)->setCaption("Engineer");
}

void CommonButtons::placeWeb(int x, int y) { button(CommonAction::Web)->move(x, y); }

void CommonButtons::setCoveredByPage(bool covered) {
  if (!covered) {
    for (SkinnedButton* b : hiddenByPage_) b->setVisible(true);
    hiddenByPage_.clear();
    return;
  }
  for (SkinnedButton* b : rowButtons_) {
    if (b == button(CommonAction::Exit) || b == button(CommonAction::Minimise) || b->isHidden()) continue;
    b->hide();
    hiddenByPage_.push_back(b);
  }
}

}  // namespace orva::gui
