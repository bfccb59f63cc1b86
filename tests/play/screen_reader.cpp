/*
 * Looks through the UTF-16 units for a single kana, full or half width, or kanji; empty text has
 * none.
 */
#include "tests/play/screen_reader.h"

#include <algorithm>

namespace play {

bool HasJapanese(const fw::String& text) {
  return std::ranges::any_of(text, [](char16_t unit) {
    const bool isKana = (unit >= u'ぁ' && unit <= u'ヺ') || (unit >= u'ｦ' && unit <= u'ﾝ');
    return isKana || (unit >= u'\u3400' && unit <= u'\u9FFF');
  });
}

}  // namespace play
