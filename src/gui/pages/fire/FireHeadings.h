#pragma once
// The words of the fire page beyond its controls: the headings of its two
// sections (the page's name over the guns, the chosen gun's name over its
// phase rows) and, in the part of the window left of the page's picture,
// what the page is for. The layout has no places for them: they follow the
// page picture, in the face and colour of the macro page's headings.

#include <array>

#include <QLabel>
#include <QObject>
#include <QPoint>

#include "core/fire/Guns.h"
#include "core/skin/LanguageTable.h"
#include "core/skin/LayoutFile.h"

namespace orva::gui {

class FireHeadings : public QObject {
 public:
  explicit FireHeadings(QWidget* page);

  // `picture`: where the page picture stands; `language` 1..3.
  void place(const LayoutFile& layout, const LanguageTable& texts, QPoint picture, int language);
  // The phase rows' heading names gun `gun` (1..7).
  void showGun(int gun);

 private:
  QLabel* guns_;
  QLabel* phases_;
  QLabel* guide_;
  std::array<QString, fire::kGunCount> gunNames_{};
  int gun_ = 1;
};

}  // namespace orva::gui
