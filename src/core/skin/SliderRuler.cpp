/*
 * Walks the slider's cells from the left to find the one holding x, then scales it by 100.
 */
#include "core/skin/SliderRuler.h"

namespace orva {

int GetSliderRulerByX(int x, int count, int start, int step) {
  int i = 0;
  while (i < count && start < x) {
    if (start + step * i < x && x <= start + step * (i + 1)) break;
    ++i;
  }
  return i * 100;
}

}  // namespace orva
