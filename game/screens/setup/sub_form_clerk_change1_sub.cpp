/*
 * Lists clerks on one of three kinds of page and leads on to a clerk's sheet or to the candidates
 * for a vacant slot. The constructor fetches the entries for its page type and turns each into a
 * display row, so entries_ and rows_ run in parallel and one index serves both. Describe binds the
 * widgets to those members, while OnUpdate and OnSelectedScrollList answer soft keys and
 * selections. Each change of page goes through SwitchTo.
 */
#include "game/screens/setup/sub_form_clerk_change1_sub.h"

#include "game/core/data/clerk_data.h"
#include "game/core/data/data.h"
#include "game/core/data/event_data.h"
#include "game/core/data/job_data.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/runtime/window_parts.h"
#include "game/screens/setup/sub_form_clerk_change2_sub.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "res/clerk.h"
#include "res/com.h"

namespace game {
namespace {

using namespace ui;

constexpr const char* kClerkHint = "タップで確認　雇用設定ができます。";
constexpr const char* kVacancyHint = "タップで雇用画面に進みます";

Widget RowText(Place place, Text text, int color) {
  return TextBox(place, text, {.font = 11, .color = color, .anchor = place.align});
}

}  // namespace

Layout SubFormClerkChange1Sub::Describe() {
  // A vacant row leaves this out and shows only the grey gradient behind it.
  Widget clerk = Gradient(kWhole, Rgb(125, 255, 143), kWhite).If(Column(&rows_, &Row::isExist));
  clerk.Add(Animation(Bottom(0, -2), RESCLERK_SEB::CH_WAIT_RIGHT,
                      {.image = Column(&rows_, &Row::imageId)}));
  Widget floorTag = Box(TopLeft(0, 18, 58, 12), {kBlack});
  floorTag.If([this] { return pageType_ == PAGE_TYPE::CONFIRM; });
  // This text comes from entries_ while the row's other texts come from rows_, so the two must
  // keep the same order.
  floorTag.Add(
      TextBox(kWhole, Column(&entries_, &ClerkEntry::floors), {.font = 11, .color = kWhite}));

  Widget row = RuledRow();
  row.With({
      RowText(Left(65, -8, 76, 11), Column(&rows_, &Row::name), kBlack),
      RowText(Right(-4, -8, 62, 11), Column(&rows_, &Row::job), kBlack),
      RowText(Left(65, 8, 40, 11), Column(&rows_, &Row::skill), kTextBlue),
      RowText(Right(-4, 8, 100, 11), Column(&rows_, &Row::salary), kTextBlue),
      Box(TopLeft(1, 1, 60, 32), {kBlack}),
      Gradient(TopLeft(2, 2, 58, 30), Rgb(127, 127, 127), kWhite).With({clerk, floorTag}),
  });
  Widget window = Window(RESCOM_IMG::WINDOW_BASE2, {0, 20, 236, 216}, WindowTitle(pageType_));
  // A wide view is only as high as the frame, whose foot would be cut off below it.
  window.Landscape(0, 0);
  window.With({
      Headline(&title_, 158),
      HintBar(&explain_),
      FramedList({.count = CountOf(&rows_)}, row),
  });
  return {
      .leftKey = pageType_ == PAGE_TYPE::CONFIRM ? SoftLabel::CLERK_LIST : SoftLabel::NONE,
      .widgets = {window},
  };
}

SubFormClerkChange1Sub::SubFormClerkChange1Sub(PAGE_TYPE type, int slot)
    : pageType_(type), explain_(kClerkHint) {
  Store().ClearNewMark(PlayerData::NEWMARK_CLERKCHANGE);
  if (type == PAGE_TYPE::CONFIRM) {
    title_ = "フロアマネージャー確認";
    entries_ = ListFloorGroups();
  } else if (type == PAGE_TYPE::CANDIDATE) {
    title_ = "フロア担当候補リスト";
    entries_ = ListCandidates(slot);
  } else {
    entries_ = ListFoundClerks();
  }
  // The rows are a snapshot: a later change to entries_ does not reach them and shows up only on a
  // newly made page.
  for (const ClerkEntry& entry : entries_) rows_.push_back(Row::Of(entry));
}

std::shared_ptr<SubFormClerkChange1Sub> SubFormClerkChange1Sub::Make(PAGE_TYPE type, int slot) {
  return std::make_shared<SubFormClerkChange1Sub>(type, slot);
}

const char* SubFormClerkChange1Sub::WindowTitle(PAGE_TYPE type) {
  return type == PAGE_TYPE::AVAILABLE ? "店員一覧" : "店員変更";
}

auto SubFormClerkChange1Sub::Row::Of(const ClerkEntry& entry) -> Row {
  // A vacant entry keeps Row's placeholder texts. The test has to come first, as kNone stands for
  // no clerk and must not index the clerk data.
  if (entry.clerkId == ClerkEntry::kNone) return {};
  const ClerkData& clerk = Data::clerkData()[entry.clerkId];
  return {.isExist = true,
          .imageId = clerk.img_,
          .name = clerk.name_,
          .job = Data::jobData()[clerk.job_].jobName_,
          .skill = "",
          .salary = LT("月給") + " " + YEN(clerk.salary_)};
}

void SubFormClerkChange1Sub::OnUpdate() {
  // explain_ keeps its text when the selected id lies outside the rows, as any id does while the
  // list is empty.
  if (const int row = GetList().GetSelectId(); row >= 0 && row < std::ssize(rows_)) {
    explain_ = rows_[row].isExist ? kClerkHint : kVacancyHint;
  }
  const bool isFirstPage = pageType_ == PAGE_TYPE::CONFIRM;
  if (isFirstPage && IsPushSoftLabel(SoftLabel::CLERK_LIST)) {
    SwitchTo(Make(PAGE_TYPE::AVAILABLE));
  } else if (AppData::IsPushSoftLabel(SoftLabel::MODORU)) {
    // Going back from CONFIRM leads to the action menu, and from the other two page types to a new
    // CONFIRM page.
    SwitchTo(isFirstPage ? Screens::ActionMenu(/*noAnim=*/true) : Make(PAGE_TYPE::CONFIRM));
  }
}

void SubFormClerkChange1Sub::SwitchTo(const FormPtr& next) {
  Pop();
  Push(next);
}

bool SubFormClerkChange1Sub::OnSelectedScrollList(int id) {
  if (id < 0 || id >= std::ssize(entries_)) return false;
  if (rows_[id].isExist) {
    // The sheet gets the whole list and the tapped index, so that it can page on to the
    // neighbours.
    SwitchTo(std::make_shared<SubFormClerkChange2Sub>(pageType_, id, entries_));
  } else {
    OfferCandidates(entries_[id].slot);
  }
  return true;
}

void SubFormClerkChange1Sub::OfferCandidates(int slot) {
  // Employed clerks are left out of the count. At 0 this page stays open and only the event runs;
  // at 3 the candidate page opens and the event gets "3" as its text.
  const int candidates = Store().GetCandidateListSize(/*withEmployed=*/false);
  if (candidates < 1) {
    ScriptEvent::ExecEvent(EventData::EVENT_NO_HIREABLE_CLERK);
    return;
  }
  SwitchTo(Make(PAGE_TYPE::CANDIDATE, slot));
  ScriptEvent::ExecEvent(EventData::EVENT_HIREABLE_CLERK_NUM, String("") + candidates);
}

FormPtr Screens::FloorClerks() {
  return SubFormClerkChange1Sub::Make(SubFormClerkChange1Sub::PAGE_TYPE::CONFIRM);
}

}  // namespace game
