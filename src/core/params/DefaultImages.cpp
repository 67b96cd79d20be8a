/*
 * Looks up the built-in parameter images in the program's resources and builds the names of the
 * default files.
 */
#include "core/params/DefaultImages.h"

#include <algorithm>

#include "core/resources/Resources.h"

namespace orva {

std::optional<Image> builtInDefaultImage(int n) {
  if (n < 1 || n > kDefaultImageCount) return std::nullopt;
  const auto bytes = findResource("ORVA31XData_Cfg" + std::to_string(n));
  if (!bytes || bytes->size() != static_cast<std::size_t>(kImageSize)) return std::nullopt;
  Image image;
  std::ranges::copy(*bytes, image.begin());
  return image;
}

const DefaultImages& builtInDefaultImages() {
  // A function-local static: the resources are looked up on the first call only, and every later
  // call returns the same array.
  static const DefaultImages images = [] {
    DefaultImages loaded;
    for (int n = 1; n <= kDefaultImageCount; ++n) loaded[n - 1] = builtInDefaultImage(n);
    return loaded;
  }();
  return images;
}

std::string defaultFileName(int n) { return "ORVA31xData_Cfg" + std::to_string(n) + ".bin"; }

}  // namespace orva
