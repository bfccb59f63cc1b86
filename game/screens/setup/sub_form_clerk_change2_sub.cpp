/*
 * Shows one clerk's data and hires or dismisses from there. ShowEntry copies the entry at
 * clerkIndex into sheet_, title_ and buttonText_, to which Describe has bound the widgets; OnClick
 * moves the index or acts, then calls ShowEntry again. There are two ways out: ReturnToList pushes
 * the next list itself, while Hire and ChangeToCandidates leave a note in flag_ and pop, and
 * OnFinish reads it to decide what to open.
 */
#include "game/screens/setup/sub_form_clerk_change2_sub.h"

#include <algorithm>

#include "game/core/data/clerk_data.h"
#include "game/core/data/clerk_skill_data.h"
#include "game/core/data/data.h"
#include "game/core/data/event_data.h"
#include "game/core/data/talk_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/window_parts.h"
#include "game/screens/setup/clerk_texts.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "game/store/store_commands.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

constexpr Key::ID kAction = Key::_7;
constexpr Key::ID kPrevious = Key::_8;
constexpr Key::ID kNext = Key::_9;

// The order is that of the pictures in the icon strip: Band cuts its icon out at icon * 20, so
// kSharpIcon, which is 2, starts at x 40.
enum StatusIcon : int { kTenderIcon, kContractIcon, kSharpIcon, kSalaryIcon };

constexpr int kAbilityBlue = Rgb(161, 214, 255);
constexpr int kCostOrange = Rgb(255, 206, 112);
constexpr int kSkillGreen = Rgb(148, 248, 168);

// The data panel's columns: the portrait, the tags, and the values.
constexpr int kTagX = 54;
// The tags are 33 wide and end at 54 + 33 = 87, one pixel short of the values. The values end at
// 88 + 130 = 218, inside the panel's width of 223.
constexpr int kValueX = 88;
constexpr int kValueWidth = 130;

Widget Band(int y, int rim, StatusIcon icon, const char* caption, const int* value,
            const char* unit) {
  constexpr int kIconWidth = 20;
  // The pointer is captured, not the number, so the text follows sheet_ as ShowEntry refills it.
  // What it points to must outlive the widget.
  const auto valueText = [value, unit] { return FormTexts::YEN(*value, unit); };
  return Box(TopLeft(kValueX, y, kValueWidth, 17), {rim, kWhite})
      .With({
          Picture(Left(1, 0, kIconWidth, 16), RESGAME_IMG::C_STATUS_ICON,
                  {icon * kIconWidth, 0, kIconWidth, 16}),
          TextBox(Left(23, 0, 50, 11), caption, {.font = 11, .anchor = Anchor::Left}),
          TextBox(Right(-2, 0, 54, 11), valueText, {.font = 11, .anchor = Anchor::Right}),
      });
}

Widget SkillLine(int skill, Text name) {
  return Box(TopLeft(kValueX, 41 + 14 * skill, kValueWidth, 13), {kSkillGreen, kWhite})
      .Row(skill)
      .Add(TextBox(Right(-2, 0, 124, 11), name, {.font = 11, .anchor = Anchor::Right}));
}

Widget Tag(int y, int height, int rim, int fill, const char* caption) {
  return Box(TopLeft(kTagX, y, 33, height), {rim, fill})
      .Add(TextBox(Center(0, 0, 31, 10), caption,
                   {.font = 10, .color = kWhite, .border = Rgb(99, 99, 99)}));
}

Widget Portrait(Binding<int> image, Condition isVacant) {
  constexpr Place kInside = Center(0, 0, 46, 58);
  return Box(TopLeft(2, 3, 50, 62), {kBlack, kWhite})
      .With({
          Gradient(kInside, Rgb(125, 255, 143), kWhite),
          Picture(kInside, {RSRES::CLERK, image}, {8, 12, 23, 28}),
          Gradient(kInside, Rgb(88, 88, 88), kWhite).If(isVacant),
      });
}

bool HasNoClerks() {
  return std::ranges::all_of(Store().clerk_id,
                             [](int id) { return id == PlayerData::CLERK_ID_NONE; });
}

}  // namespace

Layout SubFormClerkChange2Sub::Describe() {
  Widget panel = Box(TopLeft(7, 43, 223, 127), {kFrameBlue, kWhite});
  panel.With({
      Portrait(&sheet_.imageId, &sheet_.showNoImg),
      TextBox(TopLeft(2, 67, 50, 12), &sheet_.name, {.anchor = Anchor::Left}),
      Tag(3, 35, Rgb(59, 148, 174), Rgb(124, 228, 228), "能力"),
      Band(3, kAbilityBlue, kTenderIcon, "気配り", &sheet_.tender, "P"),
      Band(21, kAbilityBlue, kSharpIcon, "察知力", &sheet_.sharp, "P"),
      Tag(41, 41, Rgb(101, 201, 109), Rgb(140, 245, 148), "スキル"),
      Tag(85, 35, Rgb(190, 175, 95), Rgb(255, 248, 163), "費用"),
      Band(85, kCostOrange, kSalaryIcon, "月給", &sheet_.salary, "G"),
      Band(103, kCostOrange, kContractIcon, "契約金", &sheet_.contract, "G"),
  });
  for (int skill = 0; skill < ClerkData::MAX_SKILL_SLOT; ++skill) {
    panel.Add(SkillLine(skill, &sheet_.skills));
  }

  Widget button = Animation(TopLeft(136, 164, 96, 32), RESGAME_SEB::BUTTON_M).Button(kAction);
  button.If([this] { return pageType_ != PAGE_TYPE::AVAILABLE; });
  button.Add(TextBox(Center(0, 0, 86, 26), &buttonText_, {.color = kTextBlue, .lineSpace = 1}));

  Widget window = Window(RESCOM_IMG::WINDOW_BASE2, {0, 17, 236, 216},
                         SubFormClerkChange1Sub::WindowTitle(pageType_));
  // A wide view is only as high as the frame, whose foot would be cut off below it.
  window.Landscape(0, 0);
  window.With({
      Headline(&title_, 158),
      panel,
      HintBar(&sheet_.explain, {.color = kTextBlue, .anchor = Anchor::Left}),
      button,
      PageArrows(kPrevious, kNext, {.spread = 88, .y = 14}),
  });
  return {.widgets = {window}};
}

SubFormClerkChange2Sub::SubFormClerkChange2Sub(PAGE_TYPE type, int index, ClerkEntries entries)
    : pageType_(type), entries_(std::move(entries)), clerkIndex(index) {
  // ShowEntry reads the entry at this index, so the check must precede it. The size is taken from
  // the member, since the parameter has been moved from.
  CheckIndex(index, entries_.size());
  maxPage_ = static_cast<int>(entries_.size());
  ShowEntry();
}

auto SubFormClerkChange2Sub::Sheet::Of(const ClerkData& clerk) -> Sheet {
  Sheet sheet = {.showNoImg = false,
                 .imageId = clerk.img_,
                 .name = clerk.name_,
                 .tender = clerk.tender_,
                 .sharp = clerk.sharp_,
                 .salary = clerk.salary_,
                 .contract = clerk.contract_,
                 .explain = ClerkExplanation(clerk)};
  // The shorter array sets the limit, so neither is overrun. An empty slot keeps its "---" and
  // does not move the later skills up.
  for (int i = 0; i < std::min(clerk.skill_.Length(), sheet.skills.Length()); ++i) {
    if (clerk.skill_[i] == ClerkSkillData::ADD_NONE) continue;
    sheet.skills[i] = Data::clerkSkillData()[clerk.skill_[i]].name_;
  }
  return sheet;
}

// Valid only while the entry has a clerk; callers rule out kNone first or act on a candidate.
ClerkData& SubFormClerkChange2Sub::Clerk() { return Data::clerkData()[Entry().clerkId]; }

void SubFormClerkChange2Sub::ShowEntry() {
  const bool isVacant = Entry().clerkId == ClerkEntry::kNone;
  sheet_ = isVacant ? Sheet() : Sheet::Of(Clerk());
  // An AVAILABLE page sets neither text: it has no action button.
  if (pageType_ == PAGE_TYPE::CONFIRM) {
    title_ = LT("<0> フロア担当", Entry().floors);
    buttonText_ = isVacant ? "変更する" : "解雇する";
  } else if (pageType_ == PAGE_TYPE::CANDIDATE) {
    title_ = "フロア担当候補";
    buttonText_ = "雇用する<br>(契約金を払います)";
  }
}

void SubFormClerkChange2Sub::OnUpdate() {
  if (AppData::IsPushSoftLabel(SoftLabel::MODORU)) ReturnToList();
}

void SubFormClerkChange2Sub::ReturnToList() {
  const bool isBrowsing = pageType_ == PAGE_TYPE::AVAILABLE;
  Pop();
  Push(SubFormClerkChange1Sub::Make(isBrowsing ? PAGE_TYPE::AVAILABLE : PAGE_TYPE::CONFIRM));
  // The talk comes only when every floor lacks a clerk. FirstTimeShown is asked last, so it is not
  // consulted while someone is still employed.
  if (isBrowsing || !HasNoClerks()) return;
  if (Store().FirstTimeShown(ShownOnce::EVENT_ACT, PlayerData::EVENT_ACT_NOCLERK)) {
    Push(Screens::Talk(TalkData::TALK_MSG_ID_NOCLERK));
  }
}

bool SubFormClerkChange2Sub::OnClick(Key::ID key) {
  if (key == kAction) Act();
  // Adding maxPage_ keeps the dividend from going negative. With 4 entries, going back from 0
  // gives (0 + 4 - 1) % 4 = 3, and going on from 3 gives 4 % 4 = 0.
  if (key == kPrevious || key == Key::LEFT) clerkIndex = (clerkIndex + maxPage_ - 1) % maxPage_;
  if (key == kNext || key == Key::RIGHT) clerkIndex = (clerkIndex + 1) % maxPage_;
  // Needed after an action too: Dismiss empties the entry, and the sheet and the button must then
  // show a vacancy.
  ShowEntry();
  return SubFormEx::OnClick(key);
}

void SubFormClerkChange2Sub::Act() {
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  if (pageType_ == PAGE_TYPE::CANDIDATE) {
    // The tab separates the arguments: the name fills <0> and the fee fills <1>, though the
    // sentence uses <1> first.
    const String terms = Clerk().name_ + "\t" + YEN(Clerk().contract_);
    AskToSpend(LT("<1>で<br><0>と契約しますか。", terms), [this] { Hire(); });
  } else if (pageType_ == PAGE_TYPE::CONFIRM) {
    Entry().clerkId == ClerkEntry::kNone ? ChangeToCandidates() : Dismiss();
  }
}

void SubFormClerkChange2Sub::Dismiss() {
  // The event, the command and the farewell all need the clerk's id, so the entry is cleared last.
  // That updates this form's own list, which the store command is not given.
  ScriptEvent::ExecEvent(EventData::EVENT_DISMISS_CLERK, Clerk().name_);
  StoreCommands::DismissClerk(Entry().clerkId);
  SayOneOf(TalkData::TALK_MSG_ID_CLERK_DISMISS_1);
  Entry().clerkId = ClerkEntry::kNone;
}

void SubFormClerkChange2Sub::ChangeToCandidates() {
  if (Store().GetCandidateListSize(/*withEmployed=*/false) < 1) {
    ScriptEvent::ExecEvent(EventData::EVENT_NO_HIREABLE_CLERK);
    return;
  }
  // Must be set before Pop, as OnFinish opens the candidate list only if it finds this value.
  flag_ = FollowUp::CANDIDATE_LIST;
  Pop();
}

void SubFormClerkChange2Sub::Hire() {
  const CommandResult hired = StoreCommands::HireClerk(Entry().slot, Clerk());
  // A refusal is explained and the sheet stays open, with flag_ untouched.
  if (!hired.WasDone()) {
    hired.ExplainRefusal();
    return;
  }
  flag_ = FollowUp::HIRE_CLERK;
  Pop();
}

void SubFormClerkChange2Sub::SayOneOf(int firstTalkId) {
  constexpr int kVariants = 5;
  // The variants must have consecutive ids from firstTalkId on: a draw of 3 picks firstTalkId + 3.
  // The speaker is the current entry's clerk.
  const int talkId = firstTalkId + AppData::Random(kVariants);
  Push(Screens::TalkBy(TalkData::TYPE_CLERK, Entry().clerkId, talkId));
}

void SubFormClerkChange2Sub::OnFinish() {
  // Taking the value and resetting it in one step keeps a follow-up from running twice. NONE opens
  // nothing, as ReturnToList has pushed its own list.
  const FollowUp followUp = std::exchange(flag_, FollowUp::NONE);
  if (followUp == FollowUp::HIRE_CLERK) {
    SayOneOf(TalkData::TALK_MSG_ID_CLERK_EMPLOY_1);
    Push(SubFormClerkChange1Sub::Make(PAGE_TYPE::CONFIRM));
  } else if (followUp == FollowUp::CANDIDATE_LIST) {
    const int candidates = Store().GetCandidateListSize(/*withEmployed=*/false);
    ScriptEvent::ExecEvent(EventData::EVENT_HIREABLE_CLERK_NUM, String("") + candidates);
    Push(SubFormClerkChange1Sub::Make(PAGE_TYPE::CANDIDATE, Entry().slot));
  }
}

}  // namespace game
