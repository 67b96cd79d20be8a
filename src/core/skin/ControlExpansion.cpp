/*
 * Turns a page's rows into one entry per concrete control. Each index in row.first..row.last gets
 * the row's texts with '#' replaced by the index and '%' by the language. The name, picture and
 * caption fields may be comma lists, from which the entry at the control's offset in the run is
 * picked. captionFor parses the picked caption entry into a literal or a language key, with its
 * leading blanks kept as the indent.
 */
#include "core/skin/ControlExpansion.h"

#include <charconv>
#include <string_view>

#include "core/skin/Languages.h"

namespace orva {
namespace {

constexpr std::string_view kKeyPrefix = "Str";

// '#' becomes the index, '%' the language number.
std::string substitute(const std::string& text, int index, int language) {
  std::string out;
  for (char c : text) {
    if (c == '#') {
      out += std::to_string(index);
    } else if (c == '%') {
      out += std::to_string(language);
    } else {
      out += c;
    }
  }
  return out;
}

// Entry `offset` of a comma list, or the text itself when it has no comma.
std::string pick(const std::string& list, int offset) {
  // A text without commas serves every offset. "A,B,C" at offset 1 gives "B", and an offset past
  // the last entry gives an empty text.
  if (list.find(',') == std::string::npos) return list;
  std::size_t start = 0;
  for (int i = 0; i < offset; ++i) {
    start = list.find(',', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  return list.substr(start, list.find(',', start) - start);
}

int parseNumber(std::string_view text) {
  int value = 0;
  // Text that does not parse leaves 0, because the result code is ignored.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

ControlCaption captionFor(const std::string& captions, int index, int offset) {
  const std::string entry = pick(captions, offset);
  const std::size_t start = entry.find_first_not_of(' ');
  // An empty or all-blank entry gives a caption with nothing in it.
  if (start == std::string::npos) return {};
  ControlCaption caption{.indent = start};
  const std::string_view body = std::string_view(entry).substr(start);
  if (body.starts_with('=')) {
    caption.literal = body.substr(1);
  } else if (body.starts_with('#')) {
    // "#" shows the index, and "#+2" shows the index plus 2: index 3 shows "5".
    const int plus = body.starts_with("#+") ? parseNumber(body.substr(2)) : 0;
    caption.literal = std::to_string(index + plus);
  } else {
    // One key for a whole run: each further control reads the next key.
    const bool advances = captions.find(',') == std::string::npos;
    // The first characters are skipped by the prefix's length without being compared. With a
    // single caption "Str700", offset 2 gives key Str702; a comma list uses each entry's own
    // number.
    caption.key = strKey(parseNumber(body.substr(kKeyPrefix.size())) + (advances ? offset : 0));
  }
  return caption;
}

}  // namespace

ExpandedControl expandControl(const Row& row, int index, int language) {
  const int offset = index - row.first;
  const auto sub = [&](const std::string& text) { return substitute(text, index, language); };
  return {.row = row,
          .index = index,
          .offset = offset,
          .name = sub(pick(row.name, offset)),
          .stem = sub(row.stem),
          .kind = row.kind,
          .picture = sub(pick(row.picture, offset)),
          .selectedPicture = sub(row.selectedPicture),
          .selected = index == row.selected,
          .caption = captionFor(row.caption, index, offset),
          .enableKey = sub(row.enableKey),
          .style = sub(row.style),
          .widthKey = sub(row.widthKey)};
}

std::string captionText(const ControlCaption& caption, const LanguageTable& texts) {
  // An empty key means the literal is shown.
  return std::string(caption.indent, ' ') + (caption.key.empty() ? caption.literal : texts.text(caption.key));
}

std::vector<ExpandedControl> expandPage(PageId page, const PageContext& context) {
  std::vector<ExpandedControl> controls;
  for (const Row& row : pageRows(page, context)) {
    // Indexes run over the row's whole run, first and last included.
    for (int index = row.first; index <= row.last; ++index) {
      controls.push_back(expandControl(row, index, context.language));
    }
  }
  return controls;
}

}  // namespace orva
