#pragma once
// Where a released slider snaps to: the skin's sliders are divided into
// cells of equal width, and the thumb takes the cell the pointer was in.

namespace orva {

// The snapped position of a slider released at `x` (pixels from its left
// edge), times 100: the first i < count with start + step·i < x ≤
// start + step·(i + 1); 0 left of the first cell, count beyond the last.
int GetSliderRulerByX(int x, int count, int start, int step);

// The cells of a slider: positions 0..count, cell p spanning
// (start + step·p, start + step·(p + 1)].
struct SliderRuler {
  int count = 0;
  int start = 0;
  int step = 1;

  int positionAt(int x) const { return GetSliderRulerByX(x, count, start, step) / 100; }
  // Where the thumb of position p is drawn: the middle of its cell.
  int centreOf(int position) const { return start + step * position + step / 2; }
  bool operator==(const SliderRuler&) const = default;
};

}  // namespace orva
