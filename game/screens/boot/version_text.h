/*
 * Builds the version label from one integer: hundreds, a point, then the remainder zero-padded to
 * two digits.
 */
#pragma once

#include "game/core/app_constants.h"
#include "game/screens/runtime/form_texts.h"

namespace game {

// As in "ver 1.05".
inline String VersionText() {
  constexpr int kVersion = AppConstants::APPLI_VERSION;
  return String("ver ") + kVersion / 100 + "." + FormTexts::Format(kVersion % 100, 2, u'0');
}

}  // namespace game
