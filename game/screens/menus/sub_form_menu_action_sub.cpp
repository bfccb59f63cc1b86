/*
 * Runs the action menu on top of IconMenu, with the ranking panel drawn behind its buttons.
 * OnUpdate refreshes the flags and badge texts, which the widgets added in Decorate read. Most
 * choices only note the button and close the menu; OnFinish then opens the screen that belongs to
 * it. Ranking up is the exception and is handled while the menu stays open.
 */
#include "game/screens/menus/sub_form_menu_action_sub.h"

#include "game/core/data/event_data.h"
#include "game/core/data/menu_data.h"
#include "game/core/data/talk_data.h"
#include "game/screens/dialogs/sub_form_message_window_sub.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

constexpr Key::ID kRewardsKey = Key::USER1;
// At this rank the rank-up button shows the stamp and starts an event instead of an application.
constexpr int kTopRank = 5;
// In the order of the buttons.
constexpr FixedArray kNewMarks{PlayerData::NEWMARK_RANKUP,      PlayerData::NEWMARK_MERCHANT,
                               PlayerData::NEWMARK_GORRAX,      PlayerData::NEWMARK_EVENT,
                               PlayerData::NEWMARK_CLERKCHANGE, PlayerData::NEWMARK_AD};

Widget CompletedStamp() {
  const TextStyle redInk{.font = 16, .color = Rgb(255, 0, 0), .border = kWhite};
  return Picture(Center(0, 0, 45, 44), RESGAME_IMG::VIP_MARK01)
      .With({TextBox(Center(0, 0, 44, 16), "完成", redInk)});
}

String RankUpProgress() {
  const auto& conditions = Store().Ch_monthRankUp(0, Calendar().GetMonth());
  // Conditions met out of their total: three of five reads "3/5".
  return std::ranges::count(conditions, true) + String("/") + conditions.Length();
}

}  // namespace

// The panel is made first because showInfoBar_ asks it whether there is a condition. SetEntries
// comes last, as IconMenu requires.
SubFormMenuActionSub::SubFormMenuActionSub(bool noAnim)
    : rankingPanel_(std::in_place), showInfoBar_(rankingPanel_->HasCondition()) {
  SetEntries(RecordsOf(MenuData::CATEGORY_ACTION), noAnim);
}

Layout SubFormMenuActionSub::Describe() {
  // A sixth button starts at 5 + 2 * 5 = 15 and is at rest by 18, so the timeline can stop at 26
  // rather than the usual 43.
  constexpr Opening kQuickOpening = {.lastFrame = 26, .steadyRiser = kRankUp};
  Layout layout =
      DescribeMenu({.portrait = {1, 20}, .landscape = {15, 13}, .opening = kQuickOpening});
  layout.leftKey = SoftLabel::SAVE;
  // Shown and usable only while the ranking has a condition.
  layout.widgets.push_back(Picture(Bottom(75, -50, 24, 24), RESCOM_IMG::ICON_INFO)
                               .Button(kRewardsKey)
                               .If(&showInfoBar_));
  return layout;
}

// The conditions are bound here and looked up later: the pictures come and go with the flags and
// texts that OnUpdate sets.
void SubFormMenuActionSub::Decorate(Widget& cell, int index) {
  if (index == kTenantShop)
    cell.Add(Picture(Top(0, 0, 60, 24), RESCOM_IMG::SOLDOUT00).If(&showSoldOut_));
  Widget badge = Picture(TopLeft(0, 0, 20, 20), RESCOM_IMG::BADGE_NUMBER);
  badge.Add(TextBox(Center(0, 0, 14, 8), &badgeText_[index], {.font = 8, .color = kWhite}));
  // An empty text hides the whole badge, not just its number.
  cell.Add(badge.If([this, index] { return !badgeText_[index].IsEmpty(); }));
  if (index == kRankUp) cell.Add(CompletedStamp().If(&showComplete_));
}

void SubFormMenuActionSub::OnUpdate() {
  // Must be set before the loop, since GetBadgeText reads it to decide whether the shop's number
  // is shown.
  showSoldOut_ = Store().GetBuyableMerchantTenant() < 1;
  for (int index = 0; index < std::ssize(entries_); ++index) {
    Entry& entry = entries_[index];
    // Marks are found by button index, so kNewMarks must keep the buttons' order and have one for
    // each entry.
    entry.showNew = Check(Store().flg_newMark, kNewMarks[index]);
    // The New mark takes precedence: while it shows, the badge text isn't worked out.
    if (entry.showNew) continue;
    // Set before GetBadgeText, which shows no progress once the top rank is reached.
    if (index == kRankUp) showComplete_ = Store().depart_lv == kTopRank;
    badgeText_[index] = entry.unlocked ? GetBadgeText(index) : "";
  }
}

// A finished rank-up or a sold-out shop falls through to the last line and gets an empty text,
// which leaves room for the stamp or the sold-out picture.
String SubFormMenuActionSub::GetBadgeText(int index) const {
  if (index == kRankUp && !showComplete_) return RankUpProgress();
  if (index == kTenantShop && !showSoldOut_)
    return String::ValueOf(Store().GetBuyableMerchantTenant());
  return index == kSales ? String::ValueOf(Store().GetAvailableSaleNum()) : "";
}

// The panel goes with the menu's buttons while a screen stands over them. In a wide view that
// screen stands beside the status frame, and the panel's ends would show past its edge.
void SubFormMenuActionSub::DrawBefore(Graphics& g) {
  if (rankingPanel_ && !IsCovered()) rankingPanel_->Draw(g);
}

bool SubFormMenuActionSub::OnClick(Key::ID key) {
  // The rewards key counts only while its icon is on show; otherwise it is ignored like other
  // unknown keys.
  const bool showsRewards = key == kRewardsKey && showInfoBar_;
  if (!showsRewards && key != Key::SOFT1) return false;
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  Push(showsRewards ? Screens::RankingRewards() : SubFormMessageWindowSub::MakeSaveDialog());
  return false;
}

// The answer is false in every case: the menu either has closed itself with Pop or stays open
// beneath what was started.
bool SubFormMenuActionSub::Choose(int index) {
  if (index != kRankUp) {
    // Noted before Pop, so that OnFinish knows which screen to open.
    opensOnClosing_ = index;
    Pop();
  } else if (Store().depart_lv < kTopRank) {
    Push(Screens::RankUp(Screens::RANKUP_APPLY));
  } else {
    ScriptEvent::ExecEvent(EventData::EVENT_MAX_DEPART_RANKUP);
  }
  return false;
}

// What is pushed first is seen first, so each talk lies in front of its screen.
void SubFormMenuActionSub::OnFinish() {
  // Closing without a choice gives kButtons, which matches no case, so nothing opens.
  switch (opensOnClosing_.value_or(kButtons)) {
    case kTenantShop:
      Push(Screens::MerchantShop());
      break;
    case kExpansion:
      Push(Screens::Contractor(/*shortCut=*/false));
      break;
    case kSales:
      TalkOnce(ShownOnce::EVENT_ACT, PlayerData::EVENT_ACT_INIT_SALE,
               TalkData::TALK_MSG_ID_INIT_SALE);
      Push(Screens::SaleEventPicker());
      break;
    case kClerks:
      TalkOnce(ShownOnce::EVENT_ACT, PlayerData::EVENT_ACT_INIT_CLERK,
               TalkData::TALK_MSG_ID_INIT_CLERK);
      Push(Screens::FloorClerks());
      break;
    case kAdvertisements:
      TalkOnce(ShownOnce::EVENT_ACT2, PlayerData::EVENT_ACT2_INIT_ADVER,
               TalkData::TALK_MSG_ID_INIT_ADVER);
      Push(Screens::Advertisements());
      break;
  }
}

void SubFormMenuActionSub::TalkOnce(ShownOnce word, int bit, int talkId) {
  // The word chooses the group of flags and the bit the flag in it; the talk is pushed only if
  // FirstTimeShown says it is the first time.
  if (Store().FirstTimeShown(word, bit)) Push(Screens::Talk(talkId));
}

FormPtr Screens::ActionMenu(bool noAnim) { return std::make_shared<SubFormMenuActionSub>(noAnim); }

}  // namespace game
