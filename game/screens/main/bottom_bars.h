#pragma once

#include "game/screens/runtime/sprite_extend.h"

namespace game {

class SelectForm;
class Tenant;

// The two bars at the bottom left. The first sums up the month, names the tenant at the cursor or
// tells the player what to tap; the second describes the model that is being built.
class BottomBars {
 public:
  explicit BottomBars(SelectForm& screen);

  void Update();
  void UpdateUIPosition();
  void Draw(Graphics& g);
  int Top() const { return bottomBar_.GetY(); }
  bool IsFirstBarShown() const { return bottomBar_.IsVisible(); }

 private:
  void UpdateBottomBar();
  void UpdateBottonBar2();
  void Say(const String& text, const String& aside = "");
  void DescribeCursor();
  void PromptForPlace();
  void PromptForRoute();
  void DrawBottomBar2TenantInfo(Graphics& g) const;

  SelectForm& screen_;
  SpriteExtend bottomBar_;
  SpriteExtend bottomBar2_;
};

}  // namespace game
