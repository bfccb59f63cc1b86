#pragma once

#include "framework/native/main_panel.h"
#include "game/core/prelude.h"

namespace game::panel {

// The framework's text-entry panel, with the game's defaults for a name.
class MainPanel : public fw::MainPanel {
 public:
  static constexpr int kDefaultMaxLength = 14;

  MainPanel() = default;
  MainPanel(const String& label, const String& defaultText, int maxLength = kDefaultMaxLength)
      : fw::MainPanel(label, defaultText, maxLength, TextBox::KANA, nullptr) {}
};

}  // namespace game::panel
