#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// The rival store beside the player's, as both stood when the card was made.
class SubFormRivalInfoSub : public SubFormEx {
 public:
  struct Figures {
    String quality;
    String topic;
    String income;
  };

  // On the rival's arrival the card sounds its alarm.
  explicit SubFormRivalInfoSub(bool isAppear);
  explicit SubFormRivalInfoSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  bool OnTouch(Key::ID) override { return false; }
  void OnFinish() override;

  bool isAppear_ = false;
  String name_;
  String explain_;
  int exist_ = 0;  // months
  int seb_frame_ = 0;
  int nowHP_ = 0;
  int maxHP_ = 0;
  float hp_ = 0;
  bool showHp_ = false;
  Figures rivals_;
  Figures ours_;
  bool isWinning_ = false;
};

}  // namespace game
