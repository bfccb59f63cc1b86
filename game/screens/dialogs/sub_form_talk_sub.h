#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// The speech box: a clerk or a customer says some pages, letter by letter. It closes itself after
// the last one.
class SubFormTalkSub : public SubFormEx {
 public:
  // Tabs separate the pages of a text, and the `args` that fill its "<0>", "<1>"...
  explicit SubFormTalkSub(int talkId, const String& args = String());
  SubFormTalkSub(int charaType, int charaId, int talkId, const String& args);
  // Said by the guide, and by a customer.
  explicit SubFormTalkSub(const String& text, const String& args = String());
  SubFormTalkSub(int charaId, const String& text, const String& args);
  explicit SubFormTalkSub(LayoutOnly) {}

  const String& Page() const { return talkText_; }

 private:
  ui::Layout Describe() override;
  bool OnTouch(Key::ID key) override;
  // A talk that has just come, over the store or as the talk before it closes, stays through a
  // press in its first moments: taken off the screen to give the press back, it would come again
  // later from the start of its line, and to the player it would seem closed by the click.
  bool StaysThroughAnUnseenPress() const override { return true; }

  void SetSpeaker(int charaType, int charaId);
  void SetText(const String& text, const String& args);
  void NextPage();

  String talkText_;
  String talkName_;
  int imgId_ = 0;
  bool showClerk_ = false;
  bool showCustomer_ = false;
  int textIdx_ = 0;
};

}  // namespace game
