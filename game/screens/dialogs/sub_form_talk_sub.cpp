/*
 * Fills a speech window from a speaker and a text, then turns its pages on taps. Each constructor
 * that is given a talk id or a text settles the speaker through SetSpeaker and the pages through
 * SetText. The layout points at the fields those two set, so NextPage only has to replace
 * talkText_ or close the form. The Screens functions at the end hand the form out as a FormPtr.
 */
#include "game/screens/dialogs/sub_form_talk_sub.h"

#include "framework/base/string_util.h"
#include "game/core/app_data.h"
#include "game/core/data/clerk_data.h"
#include "game/core/data/customer_data.h"
#include "game/core/data/data.h"
#include "game/core/data/talk_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/layout.h"
#include "res/chara.h"
#include "res/clerk.h"
#include "res/com.h"

namespace game {

using namespace ui;

Layout SubFormTalkSub::Describe() {
  // Both portraits read the same imgId_, which is a number in one set or the other. The two show
  // flags must therefore not be true together.
  const auto portrait = [this](SebRef figure, int firstFrame) {
    return Animation(TopLeft(31, 138, 20, 10), figure,
                     {.frame = firstFrame, .step = 1, .image = &imgId_});
  };
  Widget window = Window(RESCOM_IMG::WINDOW_TALK, {0, 0, 240, 160});
  window.With({
      TextBox(Center(-2, -14, 204, 74), &talkText_,
              {.anchor = Anchor::TopLeft, .lineSpace = 4, .typing = 1200}),
      TextBox(Left(62, 50, 120, 12), &talkName_,
              {.color = kWhite, .anchor = Anchor::Right, .border = Rgb(59, 101, 149)}),
      Animation(Center(103, 53, 6, 3), RESCOM_SEB::BARW, {.frame = 15, .step = 1}),
      portrait(RESCHARA_SEB::CH_WAIT_RIGHT, 16).If(&showCustomer_),
      portrait(RESCLERK_SEB::CH_WAIT_RIGHT, 12).If(&showClerk_),
  });
  return {.rightKey = SoftLabel::NONE,
          .tapAnywhere = true,
          .hideWhenCovered = true,
          .widgets = {window}};
}

// The talk's row gives only the speaker; the words come from talks_ under the same id. The next
// constructor lets another character say them.
SubFormTalkSub::SubFormTalkSub(int talkId, const String& args)
    : SubFormTalkSub(Data::talkData()[talkId].charaType_, Data::talkData()[talkId].charaIndex_,
                     talkId, args) {}

SubFormTalkSub::SubFormTalkSub(int charaType, int charaId, int talkId, const String& args) {
  SetSpeaker(charaType, charaId);
  SetText(AppData::talks_[talkId], args);
}

SubFormTalkSub::SubFormTalkSub(const String& text, const String& args) {
  SetSpeaker(TalkData::TYPE_CLERK, ClerkData::CLERK_ID_GUIDE);
  SetText(text, args);
}

SubFormTalkSub::SubFormTalkSub(int charaId, const String& text, const String& args) {
  SetSpeaker(TalkData::TYPE_CUSTOMER, charaId);
  SetText(text, args);
}

void SubFormTalkSub::SetSpeaker(int charaType, int charaId) {
  showClerk_ = charaType == TalkData::TYPE_CLERK;
  // Exactly one flag is set, so a type other than the clerk's is looked up among the customers.
  showCustomer_ = !showClerk_;
  if (showClerk_) {
    const ClerkData& clerk = Data::clerkData()[charaId];
    talkName_ = clerk.name_;
    imgId_ = clerk.img_;
  } else {
    const CustomerData& customer = Data::customerData()[charaId];
    talkName_ = customer.baseName_;
    imgId_ = customer.img_;
  }
}

void SubFormTalkSub::SetText(const String& text, const String& args) {
  // Null `args` skip the replacement, and markers such as "<0>" then stay in the text as written.
  textAry_ = StringUtil::Split(args.IsNull() ? text : StringUtil::Replace(text, args), "\t");
  // An empty text shows a blank page. Its length is 0, so the first turn already closes the form.
  talkText_ = textAry_.IsEmpty() ? "" : textAry_[0];
}

bool SubFormTalkSub::OnTouch(Key::ID key) {
  if (!IsTap(key)) return false;
  // The first tap on an unfinished page completes the line, and it takes another to move on.
  if (IsTyping()) {
    FinishTyping();
  } else {
    NextPage();
  }
  return false;
}

void SubFormTalkSub::NextPage() {
  // With three pages, the third call makes textIdx_ 3 and closes the form, while talkText_ still
  // holds the last page.
  ++textIdx_;
  if (textIdx_ < textAry_.Length()) {
    talkText_ = textAry_[textIdx_];
  } else {
    Pop();
  }
}

FormPtr Screens::Talk(int talkId, const String& args) {
  return std::make_shared<SubFormTalkSub>(talkId, args);
}

FormPtr Screens::TalkBy(int charaType, int charaId, int talkId, const String& args) {
  return std::make_shared<SubFormTalkSub>(charaType, charaId, talkId, args);
}

}  // namespace game
