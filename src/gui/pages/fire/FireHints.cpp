#include "gui/pages/fire/FireHints.h"

namespace orva::gui {
namespace {

// One per language, short enough for the hint line; %1 the fire macro.
constexpr const char* kMissingEvent[3] = {
    "Fire macro %1 has no event for this field, so it cannot be changed here.",
    "В макросе стрельбы %1 нет события для этого поля, поэтому здесь его не изменить.",
    "連發巨集 %1 沒有此欄位的事件，因此無法在此變更。",
};

}  // namespace

QString missingEventHint(int fireMacro, int language) {
  const int row = language >= 1 && language <= 3 ? language - 1 : 0;
  return QString::fromUtf8(kMissingEvent[row]).arg(fireMacro);
}

}  // namespace orva::gui
