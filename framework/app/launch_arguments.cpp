/*
 * Splits a line in one pass; a quote also ends the piece before it, so ab"c d"e gives ab, c d and
 * e.
 */
#include "framework/app/launch_arguments.h"

namespace fw {

Array<String> ParseLaunchArguments(const String& line) {
  constexpr char16_t kIdeographicSpace = u'\u3000';

  std::vector<String> arguments;
  String token = "";
  const auto endToken = [&](bool keepBlank) {
    if (keepBlank || !token.Trim().IsEmpty()) arguments.push_back(token);
    token = "";
  };

  bool quoted = false;
  for (const char16_t unit : line) {
    if (unit == u'"') {
      endToken(quoted);
      quoted = !quoted;
    } else if (!quoted && (unit == u' ' || unit == kIdeographicSpace)) {
      endToken(false);
    } else {
      token += unit;
    }
  }
  // A quote left open ends here too, and its piece is dropped if blank.
  endToken(false);
  return Array<String>(std::move(arguments));
}

}  // namespace fw
