#pragma once

#include "framework/media/text_layout.h"
#include "game/screens/runtime/sub_form.h"

namespace game {

// A speech box drawn by hand, from before the layouts. The game itself uses SubFormTalkSub.
class SubFormTalkOld : public SubForm {
 public:
  // Tabs separate the pages of a text, and the pieces of `arg` that fill its "<0>", "<1>"...
  static SubFormPtr MakeTalkForm(int characterIndex, const String& text, const String& arg,
                                 int charaType);
  static SubFormPtr MakeTalkForm(int msgId, const String& arg);
  // The text's first page is the speaker's code, or -1 for the one that the save names.
  static SubFormPtr MakeTalkForm(const String& text, const String& arg);

  bool Update() override;
  void Draw(Graphics& g) override;

 private:
  void DrawSpeaker(Graphics& g) const;

  TextLayout textLay_;
  int textIdx_ = 0;
};

}  // namespace game
