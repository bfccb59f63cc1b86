/*
 * Lists what a ranking pays: one row each for first place, the top ten and the top hundred, and a
 * panel for the special prize at the store's present level. The constructor works out the texts,
 * picture numbers and flags once, with InitSpecialRanking doing the panel's share. Describe then
 * hands the widgets the addresses of these members, so the form must live as long as its layout.
 */
#include "game/screens/ranking/sub_form_ranking_reward_sub.h"

#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/ranking_eva_data.h"
#include "game/core/data/ranking_special_data.h"
#include "game/core/data/thumbnail_data.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/sales/prize_text.h"
#include "game/screens/sales/ranking_place.h"
#include "game/store/shortcuts.h"
#include "res/com.h"
#include "res/event.h"
#include "res/game.h"
#include "res/thumbnail.h"

namespace game {
namespace {

using namespace ui;

constexpr int kRowPitch = 46;
// The special prize's panel is the build list's window, much lower: its frame and the gold
// corners of its paper keep their size, and only the paper between them shrinks.
constexpr int kPanelEdge = 10;

// Goes from the model to its icon row and on to the picture number. The id is itself a row index,
// so it must be a valid row of the model table.
int ThumbnailOf(int modelId) {
  return Data::thumbnailData()[Data::chipModelData()[modelId].iconId_].img_;
}

String GetSpecificText(int comparison) {
  if (comparison == RankingSpecialData::CONDITION_GREATER) return FormTexts::LT("以上");
  if (comparison == RankingSpecialData::CONDITION_LESS) return FormTexts::LT("以下");
  return "";
}

String GoalText(int place, int comparison, int times) {
  // The three values travel in one string, parted by tabs. An empty comparison still leaves both
  // tabs in place, so the count stays <2>: place 10, CONDITION_GREATER and 3 times read
  // "10位以上を3回", and without a comparison "10位を3回".
  return FormTexts::LT("<0>位<1>を<2>回",
                       String::ValueOf(place) + "\t" + GetSpecificText(comparison) + "\t" + times);
}

String GetSepecialRankingConditionText(const RankingSpecialData& rung) {
  return GoalText(rung.condition_1_rank_, rung.condition_1_specific_,
                  rung.condition_1_complete_num_) +
         FormTexts::LT("または") +
         GoalText(rung.condition_2_rank_, rung.condition_2_specific_,
                  rung.condition_2_complete_num_);
}

Widget Thumbnail(Place place, const int* image) {
  return Animation(place, RESTHUMBNAIL_SEB::THUMBNAIL, {.image = image}).Scale(50);
}

Widget PrizeRow(int row, const char* places, int captionWidth, Text prize) {
  constexpr int kIconSize = 32;
  // The medals stand in reverse order in the image: row 0 takes the one at x = 64 and row 2 the
  // one at x = 0.
  const Area medal = {(2 - row) * kIconSize, 0, kIconSize, kIconSize};
  Widget line = Group(TopLeft(8, 30 + row * kRowPitch, 210, kIconSize));
  // The prize starts 2 pixels after the caption, whose width the caller has to fit to its text: a
  // caption of 66 ends at 39 + 66 = 105 and its prize starts at 107.
  return line.With({
      Picture(Left(0, 0, kIconSize, kIconSize), RESGAME_IMG::INVEST_ICON, medal),
      TextBox(Left(39, -1, captionWidth, 12), places, {.anchor = Anchor::Left}),
      TextBox(Left(41 + captionWidth, -1, 80, 12), prize, {.anchor = Anchor::Left}),
  });
}

Widget RuleUnder(int row) {
  // Tied to the rows of PrizeRow: row 0 ends at 30 + 32 = 62, its rule takes 66 to 70, and row 1
  // starts at 76.
  return Box(TopLeft(11, 66 + row * kRowPitch, 206, 4), {Rgb(157, 233, 255)});
}

Widget Ribbon() {
  Widget ribbon = Picture(TopLeft(4, 148, 93, 29), RESCOM_IMG::MONTHLY_RIBBON);
  return ribbon.Add(
      TextBox(Center(0, -1, 50, 12), "特別賞", {.color = kWhite, .shadow = Rgb(73, 120, 32)}));
}

Widget Sparkle(int x, int y, ImageRef image, int scale = 100) {
  return Picture(TopLeft(x, y, 16, 16), image).Scale(scale);
}

// Covers the first prize once there is no shop left to win.
Widget AllShopsWon(Text money) {
  Widget balloon = Picture(TopLeft(36, 2, 180, 31), RESGAME_IMG::QUESTIONNAIRE_BALOON).Flip();
  balloon.With({
      Sparkle(169, 14, RESGAME_IMG::BG_P4, 70),
      TextBox(Center(0, -2, 120, 22), "全テナント入手済みです。<br>おつかれさまでした!!",
              {.font = 10, .anchor = Anchor::Left, .lineSpace = 1}),
      Sparkle(0, 21, RESGAME_IMG::BG_P2, 120),
  });
  // The cover takes y 24 to 68, which holds the whole first row at 30 to 62.
  Widget cover = Box(TopLeft(3, 24, 221, 44), {kBlack}).Alpha(121);
  return cover.With({
      Picture(TopLeft(10, 14, 32, 32), RESEVENT_IMG::GUIDE01, {260, 0, 32, kFull}),
      balloon,
      Sparkle(31, 3, RESGAME_IMG::BG_P5),
      Sparkle(194, 26, RESGAME_IMG::BG_P6),
      Sparkle(43, 0, RESGAME_IMG::BG_P3, 80),
      TextBox(TopLeft(61, 34, 150, 9), Filled("※今後は<0>を獲得出来ます。", {money}),
              {.font = 9, .color = kWhite, .anchor = Anchor::Left, .border = kBlack}),
  });
}

}  // namespace

SubFormRankingRewardSub::SubFormRankingRewardSub()
    : reward1_(PrizeText({Prize::REWARD_TENANT, RankingStep().reward_tenant_})),
      reward2_(PrizeText(RankingPrize(RankingBand::TOP_TEN))),
      reward3_(PrizeText(RankingPrize(RankingBand::TOP_HUNDRED))),
      tenantImgId_(ThumbnailOf(RankingStep().reward_tenant_)),
      showNoNewTenant_(HasWonEveryRankingShop()) {
  InitSpecialRanking();
}

void SubFormRankingRewardSub::InitSpecialRanking() {
  // specialRankingLv is used directly as a row index, so it has to stay within the table.
  const RankingSpecialData& rung = Data::rankingSpecialData()[Store().specialRankingLv];
  specialCondition_ = GetSepecialRankingConditionText(rung);
  showSpecialTenant_ = rung.reward_type_ == RankingSpecialData::REWARD_TENANT;
  // The second number is the tenant's id when the prize is a shop, and an amount otherwise.
  specialReward_ =
      PrizeText({rung.reward_type_, showSpecialTenant_ ? rung.rewardId_ : rung.reward_value_});
  // Only a tenant prize has a model to look up. Describe shows the thumbnail by the same flag, so
  // the picture number is not used when it was not set here.
  if (showSpecialTenant_) specialTenantImgId_ = ThumbnailOf(rung.rewardId_);
}

Layout SubFormRankingRewardSub::Describe() {
  Widget special = Framed(TopLeft(7, 166, 213, 63), RESGAME_IMG::WINDOW_00, kPanelEdge);
  special.With({
      TextBox(Left(9, -13, 27, 9), "条件", {.font = 9, .anchor = Anchor::Left}),
      Label(BottomLeft(38, -44), ":", {.font = 9}),
      TextBox(TopLeft(42, 14, 165, 9), &specialCondition_, {.font = 9, .anchor = Anchor::Left}),
      TextBox(Right(-80, 14, 120, 12), &specialReward_, {.anchor = Anchor::Right}),
      Thumbnail(Center(67, 13, 120, 64), &specialTenantImgId_).If(&showSpecialTenant_),
  });
  Widget window = Window(RESCOM_IMG::WINDOW_RANKING2, {0, 0, 226, 239}, "ランキング報酬一覧",
                         {.cancelButton = true});
  // AllShopsWon comes last so that it lies over the first row. It is given reward2_, the top ten's
  // prize, as what can still be won once the shops have run out.
  window.With({
      RuleUnder(0),
      RuleUnder(1),
      PrizeRow(0, "1位：", 30, &reward1_),
      PrizeRow(1, "2位～10位：", 66, &reward2_),
      PrizeRow(2, "100位以内：", 66, &reward3_),
      Thumbnail(TopLeft(160, 29, 120, 64), &tenantImgId_),
      special,
      Ribbon(),
      AllShopsWon(&reward2_).If(&showNoNewTenant_),
  });
  return {.widgets = {window}};
}

FormPtr Screens::RankingRewards() { return std::make_shared<SubFormRankingRewardSub>(); }

}  // namespace game
