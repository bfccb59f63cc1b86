/*
 * Joins optional strings into one text in which a missing element and an empty one stay distinct:
 * a,b then missing then empty becomes "a\,b",,"".
 */
#include "platform/plugin/list_text.h"

#include <string_view>

namespace platform {

std::string ListText(const std::vector<std::optional<std::string>>& elements) {
  constexpr std::string_view kEscaped = ",&@\\";
  std::string text;
  for (size_t i = 0; i < elements.size(); ++i) {
    if (i > 0) text += ',';
    if (!elements[i]) continue;
    text += '"';
    for (const char byte : *elements[i]) {
      if (kEscaped.find(byte) != std::string_view::npos) text += '\\';
      text += byte;
    }
    text += '"';
  }
  return text;
}

}  // namespace platform
