/*
 * Lists the four conditions for the store's next rank and offers the button that applies for it.
 * The constructor fills in placeholders, then copies names, targets and met flags from the rank
 * table and the store into the rows that the layout points at. A touch on a row changes the
 * explanation line, while the button leads to Apply, which acts by mode and calls Judge in the
 * applying mode alone. At the top rank nothing is read and the placeholders stay.
 */
#include "game/screens/ranking/sub_form_rankup_sub.h"

#include <algorithm>

#include "framework/base/log.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/depart_ranking_data.h"
#include "game/core/data/talk_data.h"
#include "game/screens/ranking/sub_form_rankup2_sub.h"
#include "game/screens/runtime/layout.h"
#include "game/store/shortcuts.h"
#include "game/store/store_commands.h"
#include "res/chara.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;
using Requirement = SubFormRankupSub::Requirement;

// A key's position is its row's index. RequirementRow assigns the keys by it and OnTouch searches
// the array to get the row back, so there must be one key for each requirement.
constexpr Key::ID kRowKeys[] = {Key::_0, Key::_1, Key::_2, Key::_3};
constexpr Key::ID kApply = Key::USER1;
// Index 3 of 0 to 3. The rows before it hold figures and are filled in a loop that stops here.
constexpr int kShopRow = SubFormRankupSub::kRequirements - 1;
constexpr int kNameBlue = Rgb(0, 176, 240);

Widget Header(Text rank) {
  // The last remark takes four of the eight places on purpose of weight: repeating an entry makes
  // it a likelier pick.
  const String remark = OneOf({"私が考えました", "応援してるよ", "Zzz…", "楽しみです",
                               "がんばってね", "がんばってね", "がんばってね", "がんばってね"});
  Widget chairman = Animation(TopLeft(26, 32), RESCHARA_SEB::CH_WAIT_RIGHT,
                              {.frame = 11, .image = RESCHARA_IMG::CL_KAICHO});
  Widget header = Box(Top(0, 26, 216, 35), {Rgb(174, 238, 255), Rgb(0, 101, 185)});
  return header.With({
      TextBox(Center(0, 6, 160, 16), "条件をクリアしよう!", {.border = Rgb(178, 217, 255)}),
      TextBox(Top(0, 2, 110, 14), rank, {.color = kWhite, .border = Rgb(56, 95, 170)}),
      Speech(TopLeft(184, 15), remark),
      Group(TopLeft(158, 10, 56, 24)).Clip().Add(chairman.Flip()),
  });
}

Widget DoneStamp() {
  Widget stamp =
      Box(Center(0, 0, 106, 20), {Rgb(255, 244, 99), Rgb(247, 255, 176), Rgb(255, 250, 82)});
  stamp.Alpha(128).With({
      TextBox(Center(0, 0, 60, 12), "達成!",
              {.color = Rgb(255, 255, 0), .border = Rgb(225, 159, 41)}),
      Picture(TopLeft(-50, 2, 15, 15), RESGAME_IMG::CHECK_ICON),
  });
  return Box(kWhole, {Rgb(32, 32, 32)}).Alpha(40).Add(stamp);
}

// The text boxes and the stamp get the addresses of the requirement's fields, so the caller must
// pass the form's own member and not a temporary copy.
Widget RequirementRow(int index, const Requirement& requirement) {
  const int paper = index % 2 == 0 ? kWhite : Rgb(246, 255, 236);
  // Rows are 24 high at a pitch of 25, which leaves a line of the sheet between them: the offsets
  // are -37, -12, 13 and 38.
  Widget row = Box(Center(0, -37 + 25 * index, 210, 24), {paper}).Button(kRowKeys[index]);
  if (index == kShopRow) {
    row.With({
        TextBox(Left(47, 0, 120, 12), &requirement.name,
                {.color = kNameBlue, .anchor = Anchor::Right}),
        TextBox(Right(-3, 0, 38, 12), "を建築", {.anchor = Anchor::Right}),
    });
  } else {
    row.With({
        TextBox(Left(20, 0, 112, 12), &requirement.name,
                {.color = kNameBlue, .anchor = Anchor::Left}),
        TextBox(Right(-33, 0, 44, 12), &requirement.target,
                {.color = Rgb(0, 90, 154), .anchor = Anchor::Right}),
        TextBox(Right(-1, 0, 30, 12), "以上", {.font = 10, .anchor = Anchor::Right}),
    });
  }
  return row.Add(DoneStamp().If(&requirement.isMet));
}

Widget ApplyButton() {
  Widget button = Animation(Bottom(-2, -5, 96, 32), RESGAME_SEB::BUTTON_M);
  button.Button(kApply, {.margin = {30, 30, 5, 50}});
  return button.Add(
      TextBox(Center(0, -2, 80, 12), "申請する", {.color = kWhite, .border = Rgb(32, 32, 32)}));
}

}  // namespace

SubFormRankupSub::SubFormRankupSub(Screens::RankUpMode mode) : mode_(mode) {
  // Comes first because the constructor returns early at the top rank, where these texts are all
  // that the rows have.
  ShowPlaceholders();
  PlayerData& store = Store();
  // Runs before ReadRequirements copies the store's flags and values, so that anything it changes
  // in them reaches the rows.
  store.Ch_monthRankUp(PlayerData::THIS_YEAR, Calendar().GetMonth());
  store.ClearNewMark(PlayerData::NEWMARK_RANKUP);
  // No further rank is left to read. Returning here keeps rup_data null, which OnTouch tests, and
  // leaves the apply button hidden.
  if (store.depart_lv >= Define::DEPART_MAX_LV) return;
  LogMode();
  rank_ = LT("ランク <0>", store.depart_lv);
  ReadRequirements();
  explain_ = LT("押すと、条件を確認できます。");
  // The button is hidden on the visit for which FirstTimeShown returns true. The hint at the foot
  // of the window is bound to the opposite condition and takes its place.
  showApplyButton_ =
      !store.FirstTimeShown(ShownOnce::EVENT_ACT, PlayerData::EVENT_ACT_INIT_OPEN_DEPART_RANKUP);
}

// Every text of the form editor's layout, where the store has no figures for it.
void SubFormRankupSub::ShowPlaceholders() {
  const String placeholder = LT("0");
  rank_ = placeholder;
  explain_ = placeholder;
  for (Requirement& requirement : requirements_) requirement.name = placeholder;
}

void SubFormRankupSub::ReadRequirements() {
  const PlayerData& store = Store();
  // The table is indexed by the rank the store holds, not by the one it aims at: a store at rank 2
  // reads entry 2.
  rup_data = &Data::departRankingData()[store.depart_lv];
  const DepartRankingData& rank = *rup_data;
  for (int index = 0; index < kShopRow; ++index) {
    const int type = rank.GetConditionType(index);
    const int target = rank.GetConditionValue(index);
    const String name = LT(Define::DEPART_RANKUP_CONDITION[type]);
    // The met flag is found by the row, but the current value by the condition's type. If row 0
    // has type 5, it uses flg_rup[0] and tmp_rup_value[5], and a value of 12 against a target of
    // 30 ends the progress text with "12 / 30".
    requirements_[index] = {name, target, store.flg_rup[index],
                            name + " : " + store.tmp_rup_value[type] + " / " + target};
  }
  const String shop = LT(Data::chipModelData()[rank.condition_tenantId_].name_);
  // The target is left at 0, since the shop row has no box that would show it.
  requirements_[kShopRow] = {
      .name = shop,
      .isMet = store.flg_rup[kShopRow],
      .progress = LT("<co=005A9A><0></co>はまだ建築されていません。", shop),
  };
}

String SubFormRankupSub::getExplainText(int index) const {
  // OnTouch relies on this for keys that belong to no row. Only the upper end is tested, so the
  // index must not be negative.
  if (index >= kRequirements) return "";
  return requirements_[index].isMet ? LT("達成しました。") : requirements_[index].progress;
}

Layout SubFormRankupSub::Describe() {
  Widget sheet =
      Box(Center(0, 1, 217, 105), {Rgb(40, 88, 140), Rgb(146, 206, 249), Rgb(211, 237, 243)});
  for (int index = 0; index < kRequirements; ++index) {
    sheet.Add(RequirementRow(index, requirements_[index]));
  }
  Widget window = Window(RESCOM_IMG::WINDOW_SALERESULT, {0, 0, 226, 230}, "ランクアップ");
  window.With({
      Header(&rank_),
      Box(TopLeft(1, 63, 223, 107), {Rgb(91, 138, 204)}).Add(sheet),
      ApplyButton().If(&showApplyButton_),
      Picture(TopLeft(-7, 172, 48, 15), RESGAME_IMG::T_ICON_00, {0, 4, kFull, 15}),
      TextBox(TopLeft(32, 173, 185, 12), &explain_, {.anchor = Anchor::Left}),
      Label(TopLeft(19, 202), "すべての条件達成をめざしましょう",
            {.color = kWhite, .anchor = Anchor::TopLeft})
          .If(Not(&showApplyButton_)),
  });
  return {.widgets = {Picture(kWhole, RESGAME_IMG::CURTAIN), window}};
}

void SubFormRankupSub::LogMode() const { Log::Info(String("value1_ ") + static_cast<int>(mode_)); }

bool SubFormRankupSub::OnTouch(Key::ID key) {
  Log::Info(String("Ontouch ") + Key::NameOf(key));
  if (key == kApply) return Apply();
  // Without rank data the rows are placeholders and have nothing to explain. SELECT is left out so
  // that it keeps the text of the row touched last.
  if (rup_data && key != Key::SELECT) {
    // Key::_2 gives index 2. A key that is not in the array gives the array's length, 4, for which
    // getExplainText returns an empty text.
    explain_ = getExplainText(std::ranges::find(kRowKeys, key) - std::begin(kRowKeys));
  }
  return false;
}

// True leaves the closing to the runtime.
bool SubFormRankupSub::Apply() {
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  LogMode();
  switch (mode_) {
    case Screens::RANKUP_APPLY:
      Judge();
      return false;
    case Screens::RANKUP_REMINDER:
      // The one mode that returns true, and so the one that does not deal with closing here.
      Push(Screens::Talk(TalkData::TALK_MSG_ID_NEXTSTAR2));
      return true;
    case Screens::RANKUP_INTRODUCTION:
      Pop();
      return false;
  }
  // Reached only if the mode is none of the three above.
  return false;
}

void SubFormRankupSub::Judge() {
  // Asks the store again instead of counting the rows, which are copies taken when the screen was
  // made.
  const int missing = StoreCommands::RankUpConditionsUnmet();
  if (missing > 0) {
    // A single missing condition has a talk of its own, and two or more share another. Returning
    // before the Pop keeps the list open beneath the talk.
    Push(Screens::Talk(missing == 1 ? TalkData::TALK_MSG_ID_TORANKUP_MIN
                                    : TalkData::TALK_MSG_ID_CANNOT_RANKUP));
    return;
  }
  // The store opens the rank's talks above the running screen, this one. After Pop the last
  // screen pushed is the first seen: the celebration, then the rank's talks.
  Pop();
  // The celebration reads the store's rank in its constructor, so it must be made after RankUp has
  // run. If the rank was not raised, this screen is closed all the same and no celebration
  // follows.
  if (StoreCommands::RankUp().WasDone()) Push(std::make_shared<SubFormRankup2Sub>());
}

FormPtr Screens::RankUp(RankUpMode mode) { return std::make_shared<SubFormRankupSub>(mode); }

}  // namespace game
