/*
 * Places the fire page's headings and guide relative to where the page picture stands, in the
 * skin's heading font and colours. It also lets the page switch the phase heading to another gun.
 * place() must run first for each language, because it caches the gun names that showGun() reads.
 */
#include "gui/pages/fire/FireHeadings.h"

#include <string>

#include "gui/pages/ControlPlacement.h"
#include "gui/texts/WindowTexts.h"
#include "gui/widgets/SkinStyle.h"

namespace orva::gui {
namespace {

// Where the page picture draws the sections' heading bands, and the text's
// place in them (as on the other pages: 12 pixels in, 3 down).
constexpr QPoint kGunHeading(14 + 12, 18 + 3);
constexpr QPoint kPhaseHeading(14 + 12, 228 + 3);
constexpr int kHeadingWidth = 400;
// The guide stands inside the window's page frame, below the logo, clear of
// the picture's edge.
constexpr int kGuideLeft = 36;
constexpr int kGuideTop = 150;
constexpr int kGuideGap = 16;
constexpr int kGuidePoints = 10;

void setTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

QLabel* makeLabel(const char* name, QWidget* page) {
  auto* label = new QLabel(page);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The mouse passes through these labels to whatever lies beneath them.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

}  // namespace

FireHeadings::FireHeadings(QWidget* page)
    : QObject(page),
      guns_(makeLabel("lbl_FireGuns", page)),
      phases_(makeLabel("lbl_FirePhases", page)),
      guide_(makeLabel("lbl_FireGuide", page)) {
  guide_->setWordWrap(true);
}

void FireHeadings::place(const LayoutFile& layout, const LanguageTable& texts, QPoint picture, int language) {
  for (int gun = 1; gun <= fire::kGunCount; ++gun) {
    gunNames_[gun - 1] = QString::fromStdString(texts.text(std::string(fire::kGuns[gun - 1].nameKey)));
  }
  const QFont heading = captionFont(QString::fromStdString(texts.fontName()), layout.value("Marco_List_Lable_Size"));
  const QColor colour = stemColour(layout, "Marco_List_Lable");
  for (QLabel* label : {guns_, phases_}) {
    label->setFont(heading);
    setTextColour(label, colour);
  }
  guns_->setText(QString::fromStdString(texts.text("Str208")));
  // Both headings take the gun heading's height, since the phase heading's text is set only
  // afterwards, by showGun().
  guns_->setGeometry(QRect(picture + kGunHeading, QSize(kHeadingWidth, guns_->sizeHint().height())));
  phases_->setGeometry(QRect(picture + kPhaseHeading, QSize(kHeadingWidth, guns_->sizeHint().height())));
  // Reapplies the remembered gun so that its name follows a change of language.
  showGun(gun_);

  guide_->setFont(captionFont(QString::fromStdString(texts.fontName()), kGuidePoints));
  setTextColour(guide_, stemColour(layout, "Color_F"));
  guide_->setText(windowText(WindowText::FireGuide, language));
  // The guide fills the room between kGuideLeft and the picture, less kGuideGap: a picture at x
  // 300 gives 248 pixels, and the wrapped text's height follows from that width.
  const int width = picture.x() - kGuideGap - kGuideLeft;
  guide_->setGeometry(kGuideLeft, kGuideTop, width, guide_->heightForWidth(width));
}

void FireHeadings::showGun(int gun) {
  gun_ = gun;
  // gun counts from 1, so gun 1 reads gunNames_[0].
  phases_->setText(gunNames_[gun - 1]);
}

}  // namespace orva::gui
