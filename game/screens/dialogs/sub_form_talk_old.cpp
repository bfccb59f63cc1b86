/*
 * Builds a speech box from a text and a speaker, then runs and draws it frame by frame. The three
 * MakeTalkForm overloads end in the one that takes a character and a type, which folds both into
 * humanCharaIndex_, cuts the text into pages and sets the first. Update moves through textAry_ on
 * the select key, and DrawSpeaker decodes humanCharaIndex_ to find the name and portrait.
 */
#include "game/screens/dialogs/sub_form_talk_old.h"

#include "framework/app/canvas.h"
#include "framework/base/boxed_values.h"
#include "framework/base/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/core/data/clerk_data.h"
#include "game/core/data/customer_data.h"
#include "game/core/data/data.h"
#include "game/core/data/talk_data.h"
#include "game/core/res.h"
#include "game/core/resource_manager_extension.h"
#include "game/screens/runtime/game_view.h"
#include "game/store/shortcuts.h"
#include "res/com.h"

namespace game {
namespace {

// A speaker's code is a clerk's id, or a customer's id plus this.
constexpr int kCustomerCodes = 1000;
constexpr int kNobody = -1;

constexpr int kTypingSpeed = 1500;
constexpr int kLineSpace = 4;
constexpr int kInk = Graphics::GetColorOfRGB(37, 35, 54);
constexpr int kNameOutline = Graphics::GetColorOfRGB(107, 107, 107);
constexpr int kStandingAnimation = 0;

}  // namespace

SubFormPtr SubFormTalkOld::MakeTalkForm(int characterIndex, const String& text, const String& arg,
                                        int charaType) {
  auto form = std::make_shared<SubFormTalkOld>();
  // Id 7 with a charaType of 1 becomes 1007, which DrawSpeaker turns back into row 7 of the
  // customer table. A clerk's id has to stay below 1000 to be told apart.
  form->humanCharaIndex_ = characterIndex + charaType * kCustomerCodes;
  form->textAry_ = StringUtil::Split(StringUtil::Replace(text, arg), "\t");
  // The first page is read without a check below, so an empty text becomes one blank page.
  if (form->textAry_.IsEmpty()) form->textAry_ = {""};

  TextLayout& page = form->textLay_;
  page.SetSize(196, 60);
  page.SetSpeed(kTypingSpeed);
  page.SetColor(kInk);
  page.SetLineSpace(kLineSpace);
  page.SetTextCheckSize(-1);
  page.SetText(form->textAry_[0]);
  return form;
}

SubFormPtr SubFormTalkOld::MakeTalkForm(int msgId, const String& arg) {
  const TalkData& talk = Data::talkData()[msgId];
  return MakeTalkForm(talk.charaIndex_, AppData::talks_[msgId], arg, talk.charaType_);
}

SubFormPtr SubFormTalkOld::MakeTalkForm(const String& text, const String& arg) {
  // The arguments are filled in before the first page is cut off, so the speaker's code may itself
  // come from `arg`.
  int speaker = JInteger::ParseInt(StringUtil::Replace(text, arg).Split(u'\t')[0]);
  // A negative value in the save becomes clerk 0, since the result is used as a row number.
  if (speaker == kNobody) speaker = std::max(App().Save().GetInt(SAVEI::TALK_CHARA), 0);
  return MakeTalkForm(speaker, text, arg, TalkData::TYPE_CLERK);
}

bool SubFormTalkOld::Update() {
  SubForm::Update();
  textLay_.Frame();
  Deref(Res::GetSeb(RESCOM_SEB::BARW)).Frame();
  if (!canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) return true;

  // A press on a page that is still typing completes it, and only the next press turns it. The
  // index moves on inside the test itself, so after the last page it names no entry and the form
  // closes.
  if (!textLay_.IsEnd()) {
    textLay_.Flush();
  } else if (textAry_.HasIndex(++textIdx_)) {
    textLay_.SetText(textAry_[textIdx_]);
  } else {
    Pop();
  }
  return true;
}

void SubFormTalkOld::Draw(Graphics& g) {
  SubForm::Draw(g);
  if (!DrawWindow(g, LT("メッセージ"), 0)) return;
  textLay_.Draw(g, 24, 36);
  // The mark waits for the end of the typing, when a press will turn the page and no longer
  // complete it.
  if (textLay_.IsEnd()) App().resCom().DrawSeb(g, 221, 137, RESCOM_SEB::BARW);
  // Without this test -1 would pass for a clerk's code, being below 1000, and would be used as a
  // row number.
  if (humanCharaIndex_ != kNobody) DrawSpeaker(g);
  GameView::AddTouch(Key::STATE::DLGCMD);
}

void SubFormTalkOld::DrawSpeaker(Graphics& g) const {
  const auto draw = [&](const String& name, const ResourceManager& set, int image) {
    g.SetColor(Graphics::WHITE);
    g.DrawStringBold(name, 120, 127, kNameOutline, Graphics::ANCHOR_CENTER);
    ResourceManagerExtension::DrawSebImg(set, g, 40, 142, kStandingAnimation, 0, image);
  };
  if (humanCharaIndex_ < kCustomerCodes) {
    const ClerkData& clerk = Data::clerkData()[humanCharaIndex_];
    draw(clerk.name_, App().resClerk(), clerk.img_);
  } else {
    const CustomerData& customer = Data::customerData()[humanCharaIndex_ - kCustomerCodes];
    draw(customer.baseName_, App().resChara(), customer.img_);
  }
}

}  // namespace game
