#pragma once

#include <vector>

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

class ClerkData;

// Founds a store: the player names it and picks its first clerk. Nothing is stored before that is
// confirmed.
class SubFormDepartNameSub : public SubFormEx {
 public:
  explicit SubFormDepartNameSub(int selectSave);
  explicit SubFormDepartNameSub(LayoutOnly) {}

  static std::vector<const ClerkData*> getCandidateClerkList();

 private:
  ui::Layout Describe() override;
  void OnTouchTextInput(Key::ID key) override;
  bool OnTouch(Key::ID key) override;

  void StepClerk(int step);
  void StartGame();

  int selectSave_ = 0;
  String departName_;
  std::vector<const ClerkData*> clerk_ary_;
  int clerkIndex_ = 0;
  String clerkName_;
  int clerkImgId_ = 0;
  String clerkFukidashi_;
  bool showsHint_ = true;  // the guide's balloon, until a press puts it away
};

}  // namespace game
