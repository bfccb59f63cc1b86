/*
 * Shows one request in full: its condition, its reward and its difficulty in stars. Opened from a
 * list it has arrows to page through the requests; opened as completed it shows a single one under
 * a stamp and pays the reward on closing. SetQuestInfo turns a record into the members that the
 * widgets are bound to, and paging simply calls it again. Confirm and OpenHint close the form with
 * a result that tells the caller where to go on.
 */
#include "game/screens/reports/sub_form_quest_more_info_sub.h"

#include "framework/media/image.h"
#include "game/core/app_data.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/questionnaire_data.h"
#include "game/core/easing.h"
#include "game/core/util.h"
#include "game/screens/reports/requester.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/runtime/translucent.h"
#include "game/store/questionnaire_manager.h"
#include "res/chara.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

constexpr Key::ID kOk = Key::_0;
constexpr Key::ID kHint = Key::_1;
constexpr Key::ID kPrevious = Key::_8;
constexpr Key::ID kNext = Key::_9;
// Marks a request without a shop, without a value or not yet finished.
constexpr int kUnset = -1;

Widget Heading(int y, const char* caption) {
  const TextStyle style = {.font = 10, .color = Rgb(20, 84, 80)};
  return Box(Top(0, y, 222, 16), {Rgb(105, 243, 215)}).Add(Label(Center(0, 0), caption, style));
}

Widget Arrow(Place place, SebRef seb, Key::ID key) {
  return Animation(place, seb, {.step = 1}).Button(key, {.kind = Key::STATE::KEYENTER});
}

}  // namespace

// The index must be valid, as its request is read at once. Paging moves questIndex_ only;
// currentIndex_ keeps the starting place for Confirm to compare.
SubFormQuestMoreInfoSub::SubFormQuestMoreInfoSub(const Vector<QuestionnaireData*>& requests,
                                                 int index)
    : questTmp_l(requests), questIndex_(index), currentIndex_(index), showPageArrow_(true) {
  SetQuestInfo(requests[index]->id_);
}

// There is no list here, so the arrows stay hidden and both indices stay 0, which makes Confirm
// close without a result. isCompleted_ must be set before SetQuestInfo, which reads it for the
// hint.
SubFormQuestMoreInfoSub::SubFormQuestMoreInfoSub(int questId, bool isCompleted)
    : isCompleted_(isCompleted) {
  SetQuestInfo(questId);
}

void SubFormQuestMoreInfoSub::SetQuestInfo(int id) {
  QuestionnaireData& quest = Data::questionnaireData()[id];
  questId_ = id;
  charaId_ = Requester::Of(quest).imgId;
  questCondition_ = GetConditionText(quest);
  questReward_ = GetRewardText(quest);
  questDifficulty_ = GetStarText(quest);
  // This changes the shared record, so the list behind loses its mark too, also for requests the
  // player only pages past.
  quest.flagCheck_ &= ~QuestionnaireData::FLG_NEW;
  // The hint leads to a list of shops, so it is offered only while a request for a facility names
  // a shop and is still open.
  showHint_ = quest.complete_type_ == QuestionnaireData::COMPLETE_TYPE_FACILITY &&
              quest.tenantId_ != kUnset && quest.completeDate == kUnset && !isCompleted_;
}

String SubFormQuestMoreInfoSub::GetConditionText(const QuestionnaireData& quest) {
  String arguments = "";
  // Arguments are split by tabs. A shop and the value 3 give the shop as <0> and 3 as <1>; without
  // a shop, 3 becomes <0>. The condition text must number its places to match.
  if (quest.tenantId_ != kUnset) arguments = Data::chipModelData()[quest.tenantId_].name_ + "\t";
  if (quest.complete_value_ != kUnset) arguments = arguments + quest.complete_value_;
  return LT(quest.quest_condition_text_, arguments);
}

String SubFormQuestMoreInfoSub::GetRewardText(const QuestionnaireData& quest) {
  const bool isShop = quest.reward_type_ == QuestionnaireData::REWARD_TYPE_NEWTENANT;
  // rewardId_ is looked up among the shops only when the reward is a shop; for other rewards it
  // need not be an index there.
  return LT(quest.quest_reward_text_, isShop ? Data::chipModelData()[quest.rewardId_].name_ : "");
}

String SubFormQuestMoreInfoSub::GetStarText(const QuestionnaireData& quest) {
  constexpr int kStars = 5;
  String stars = "";
  // A difficulty of 2 gives ★★☆☆☆. Values above 5 fill all five stars, and 0 or less fills none.
  for (int i = 0; i < kStars; ++i) stars = stars + (i < quest.difficulty_ ? "★" : "☆");
  return stars;
}

Layout SubFormQuestMoreInfoSub::Describe() {
  // Condition and reward are typed out, which is why Confirm asks IsTyping first.
  const TextStyle typed = {.lineSpace = 1, .typing = 2000};
  Widget letter = Box(Center(0, -30, 226, 124), {Rgb(45, 80, 114), Rgb(206, 226, 255), kWhite});
  letter.Alpha(235).With({
      Heading(2, "条件"),
      TextBox(Top(-4, 19, 200, 25), &questCondition_, typed),
      Heading(44, "もらえる物"),
      TextBox(Top(-4, 60, 190, 25), &questReward_, typed),
      Heading(84, "難しさ"),
      TextBox(Top(-3, 100, 189, 23), &questDifficulty_,
              {.color = Rgb(255, 255, 0), .border = Rgb(80, 69, 8)}),
  });
  // The figure is enlarged, and the clipped group it is added to below cuts it to an opening of 47
  // by 39.
  Widget requester = Animation(TopLeft(23, 66, 40, 4), RESCHARA_SEB::CH_WAIT_RIGHT,
                               {.frame = 6, .step = 1, .image = &charaId_});
  Widget window = Window(RESCOM_IMG::WINDOW_BASE4, {0, 20, 240, 240}, "おたよりの内容");
  window.With({
      letter,
      Animation(Center(0, 50, 96, 32), RESGAME_SEB::BUTTON_M)
          .Button(kOk, {.margin = {10, 50, 50, 50}})
          .Add(TextBox(Center(0, -1, 80, 12), "確認")),
      Group(TopLeft(186, 148, 47, 39)).Clip().Add(requester.Scale(250).Flip()),
      Hook(Center(0, -30), this, &SubFormQuestMoreInfoSub::OnDrawComplete),
      Picture(Left(24, 50, 24, 24), RESCOM_IMG::ICON_INFO)
          .If(&showHint_)
          .Button(kHint, {.margin = {10, 10, 10, 10}}),
      Arrow(Left(5, -35, 30, 30), RESCOM_SEB::ARW_BASE2_L, kPrevious).If(&showPageArrow_),
      Arrow(Right(9, -35, 30, 30), RESCOM_SEB::ARW_BASE2_R, kNext).If(&showPageArrow_),
  });
  return {.widgets = {window}};
}

// A keyboard sends the keys of hidden buttons too.
bool SubFormQuestMoreInfoSub::OnClick(Key::ID key) {
  if (key == kOk) Confirm();
  if (key == kHint && showHint_) OpenHint();
  if (key == kPrevious && showPageArrow_) Page(-1);
  if (key == kNext && showPageArrow_) Page(1);
  return false;
}

void SubFormQuestMoreInfoSub::Confirm() {
  // The first OK during typing only completes the text; it takes another to close.
  if (IsTyping()) return FinishTyping();
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  // Begun at 2 and closed at 5, the result is 1005, and the list subtracts the offset to scroll to
  // row 5.
  Pop(questIndex_ == currentIndex_ ? kNoResult : INDEX_OFFSET + questIndex_);
}

void SubFormQuestMoreInfoSub::OpenHint() {
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  const auto shops = std::static_pointer_cast<MyFormBase>(Screens::CompatFacilityList(questId_));
  // Only a chosen shop closes this form as well, handing the same result on to the caller. After
  // any other result the request stays open.
  Await(shops, [this](int result) {
    if (result == Screens::kShopChosen) Pop(result);
  });
}

void SubFormQuestMoreInfoSub::Page(int step) {
  // Adding the size keeps the sum from going negative: of 5 requests, a step back from 0 gives 4,
  // and a step on from 4 gives 0. The size cannot be 0 here, since arrows are shown only with a
  // list that held the first request.
  questIndex_ = Mod(questIndex_ + step + questTmp_l.Size(), questTmp_l.Size());
  SetQuestInfo(questTmp_l[questIndex_]->id_);
}

void SubFormQuestMoreInfoSub::OnFinish() {
  // The reward is tied to the end of the form and not to the OK key, so it comes after the player
  // has seen the stamp.
  if (isCompleted_) QuestionnaireManager::GetInstance().GetCompleteReward(questId_);
}

// It strengthens for a second and fades for another, each mapped from its own start.
int SubFormQuestMoreInfoSub::StampAlpha(int frame) {
  constexpr int kPeakFrame = 60;
  constexpr int kGoneFrame = 2 * kPeakFrame;
  constexpr int kStrongest = 160;
  // Both ranges meet at frame 60 with 160, so the alpha does not jump between them.
  if (frame <= kPeakFrame) return Util::RateConvert(frame, 0, kPeakFrame, 0, kStrongest, true);
  return Util::RateConvert(frame, kPeakFrame, kGoneFrame, kStrongest, 0, true);
}

// The stamp turns in, and fades in and out again.
void SubFormQuestMoreInfoSub::OnDrawComplete(Graphics& g, int x, int y) {
  constexpr int kTurnFrames = 45;
  if (!isCompleted_) return;
  const ImagePtr stamp = Res::GetImage(RESCOM_IMG::COMPLETE);
  const int halfW = Deref(stamp).GetWidth() / 2;
  const int halfH = stamp->GetHeight() / 2;
  // The min holds the turn at its last value from frame 45 on, while the fade goes on until frame
  // 120.
  const int angle = Easing::OutCirc(std::min(frame_, kTurnFrames), kTurnFrames, 0, 360);
  // This scope and the fade below need names: as unnamed temporaries they would end before the
  // image is drawn.
  const LocalMatrixScope turn(g, Matrix::RotateTemporary(angle, halfW, halfH));
  const Translucent fade(g, StampAlpha(frame_));
  g.DrawImage(stamp, x - halfW, y - halfH);
}

}  // namespace game
