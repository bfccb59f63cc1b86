#pragma once

#include "game/screens/runtime/my_sprite.h"

namespace game {

// A bar of the main screen: a sprite with a caption in markup, a second text at its right end, an
// icon and a reward badge.
class SpriteExtend : public MySprite {
 public:
  static constexpr int EXTEND_WIDTH = 60;
  enum : int { REWARD_NONE = -1, REWARD_MONEY, REWARD_HEART, REWARD_DPOINT };

  using MySprite::MySprite;

  void SetShowExtend(bool show) { showExtend_ = show; }
  void SetTextExtend(const String& text) { strTextExtend_ = text.IsEmpty() ? String() : text; }
  void SetTextAnchor(int anchor) { bTextAnchor_ = anchor; }
  void SetIconId(int iconId) { iconId_ = iconId; }
  // Shows the badge and, with `grant`, pays it. A type or value of -1 changes nothing.
  void SetReward(int rewardType, int rewardValue, bool grant);

  void Draw(Graphics& g) override;
  // The width in which a caption that is not bold lays out its words, shrinking them where they
  // are wider.
  int CaptionWordsWidth() const;

  bool showIcon_ = true;  // and the badge

 private:
  void DrawCaption(Graphics& g) const override;
  void DrawIcon(Graphics& g) const;
  void DrawReward(Graphics& g) const;
  void GrantReward() const;

  String strTextExtend_;
  bool showExtend_ = false;
  int bTextAnchor_ = 0;  // 0 is left and middle
  int iconId_ = -1;
  int rewardType_ = REWARD_NONE;
  int rewardValue_ = 0;
};

}  // namespace game
