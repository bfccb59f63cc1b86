#include "game/screens/runtime/share_text.h"

#include "framework/base/settings.h"
#include "game/screens/runtime/form_texts.h"

namespace game {

// The line with the game's page is empty unless the settings name one.
String ShareText() {
  const String page = Settings::Get("share_url");
  const String link = page.IsEmpty() ? "" : page + "?gid=138&r=share";
  return FormTexts::LT("「<0>」", "ベンドリア2") + "\n" + link + "\n" +
         FormTexts::LT("あなたも店長になって\n一番人気なデパートをつくりましょう。\n#ペルモテック");
}

}  // namespace game
