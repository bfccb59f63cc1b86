/*
 * Lists the customers' requests in two tabs, open and finished, and lets the player pay for one or
 * claim one that is fulfilled. CreateQestionnaireList fills questionnaire_l and rows_ side by
 * side, so one index finds both the request and its row. Touching a row opens its details. Paying
 * goes through AskHandOver and HandOver to Complete, which a claim reaches directly. Complete
 * fills the list again, so row numbers taken before it no longer hold.
 */
#include "game/screens/reports/sub_form_questionnaire_sub.h"

#include <algorithm>

#include "framework/base/config.h"
#include "game/core/data/questionnaire_data.h"
#include "game/screens/reports/requester.h"
#include "game/screens/reports/sub_form_quest_more_info_sub.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/runtime/window_parts.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/shortcuts.h"
#include "game/store/store_commands.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;
using Request = QuestionnaireData;
using Requests = QuestionnaireManager::List;

constexpr Key::ID kOpenTab = Key::USER1;
constexpr Key::ID kFinishedTab = Key::USER2;
constexpr CUSTOM_KEY_ID kHandOver = CUSTOM_KEY_ID::HAND_OVER;
constexpr CUSTOM_KEY_ID kClaim = CUSTOM_KEY_ID::COMPLETE_QUEST;
constexpr int kInk = Rgb(0, 33, 57);
constexpr int kPlateBlue = Rgb(48, 176, 245);

// The values are frame numbers in QUESTIONNAIRE_BUTTON, so their order is bound to that animation.
enum ButtonFrame : int { BUTTON_MONEY, BUTTON_HEART };

QuestionnaireManager& Manager() { return QuestionnaireManager::GetInstance(); }

bool AsksForMoney(const Request& request) {
  return request.complete_type_ == Request::COMPLETE_TYPE_MONEY;
}

// Sorts a list of its own by one int field and appends the result, leaving the source in its
// order. The sort is stable, so requests with equal fields keep the order they had. As it only
// appends, calls in a row build up groups.
template <typename Order>
void AppendSorted(Requests& to, const Requests& from, int Request::*field, Order order) {
  std::vector<Request*> sorted;
  for (Request* request : from) sorted.push_back(request);
  std::ranges::stable_sort(sorted, order, field);
  for (Request* request : sorted) to.Add(request);
}

// The groups are not mixed: those ready to claim come first, then the special ones, then the
// normal ones. A normal request of difficulty 1 thus still stands below a special one of 4. Within
// the last two groups the easier come first.
Requests OpenRequests() {
  const auto& open = Manager().available_questionnaire_l;
  Requests list;
  AppendSorted(list, open[QuestionnaireManager::COMPLETABLE], &Request::complete_type_,
               std::greater());
  AppendSorted(list, open[QuestionnaireManager::SPECIAL], &Request::difficulty_, std::less());
  AppendSorted(list, open[QuestionnaireManager::NORMAL], &Request::difficulty_, std::less());
  return list;
}

Requests FinishedRequests() {
  Requests list;
  // The date packs year, month and week from the highest digits down, so plain descending order
  // puts the latest first.
  AppendSorted(list, Manager().finish_questionnaire_l, &Request::completeDate, std::greater());
  return list;
}

String FinishDateText(int date) {
  // Year, month and week are packed in decimal, with month and week counted from 0. So 31102 reads
  // as year 3, month 12, week 3.
  const String year = FormTexts::Format(date / 10000, 2);
  const String month = FormTexts::Format(date % 10000 / 100 + 1, 2);
  const int week = date % 100 + 1;
  return FormTexts::LT("終了日") + "<br>" +
         FormTexts::LT("<0>/<1>/<2>", year + "\t" + month + "\t" + week);
}

// False, after a word from the staff, when the store cannot afford it.
bool Pay(const Request& request) {
  const CommandResult paid = StoreCommands::HandOverRequest(request);
  paid.ExplainRefusal();
  return paid.WasDone();
}

// The row label takes this as its condition, so the ids can come and go as the pad is hidden or
// the game pauses.
bool ShowsIds() {
  return Config::DEBUG && !GamePad::GetInstance().hide_ && !FormManager::GetInstance().IsPause();
}

Widget TabButton(Place place, Key::ID key, Text caption, Condition isCurrent) {
  return Picture(place, RESGAME_IMG::HEADLINE_WINDOW2)
      .Mode(Paint::Replace)
      .Alpha([=] { return isCurrent(kNoRow) ? 255 : 170; })
      .Button(key)
      .Add(TextBox(Center(0, 1, 80, 10), caption, {.font = 8, .color = kWhite}));
}

}  // namespace

SubFormQuestionnaireSub::SubFormQuestionnaireSub() {
  // The manager must be brought up to date first, because the rows are made from its lists
  // straight after.
  Manager().Update(/*showInfoBar=*/false);
  CreateQestionnaireList(TYPE_AVALABLE);
}

bool SubFormQuestionnaireSub::Init() {
  SubFormEx::Init();
  // Only the two marks of the focus are hidden; the focus itself stays in use, and Complete
  // decides whether to clear it.
  keyFocus_.IsShowRect = false;
  keyFocus_.IsShowFinger = false;
  return true;
}

void SubFormQuestionnaireSub::CreateQestionnaireList(Tab tab) {
  // This must come before the rows are made, since MakeRow reads now_type to tell open from
  // finished.
  now_type = tab;
  totalAvailable_ = Manager().GetTotalAvailableQuest();
  totalFinish_ = Manager().finish_questionnaire_l.Size();
  questionnaire_l = tab == TYPE_AVALABLE ? OpenRequests() : FinishedRequests();
  // Emptied first, or the new rows would follow the old ones and no longer match questionnaire_l
  // by index.
  rows_ = {};
  for (const Request* request : questionnaire_l) rows_.Add(MakeRow(*request));
}

// Takes a snapshot of one request for the widgets to bind to. Both buttons belong to open
// requests, and hand-over only to those asking for money or hearts. For others buttonFrame falls
// back to money, which is not seen because the button is hidden. A condition of a single blank
// counts as none.
SubFormQuestionnaireSub::Row SubFormQuestionnaireSub::MakeRow(const Request& request) const {
  const bool isOpen = now_type == TYPE_AVALABLE;
  const bool asksForHearts = request.complete_type_ == Request::COMPLETE_TYPE_HEART;
  const Requester requester = Requester::Of(request);
  const String& condition = request.quest_condition_text_;
  return {
      .questId = request.id_,
      .text = request.getQuestionnaireText(),
      .characterName = requester.name,
      .customerId = requester.imgId,
      .showHandOver = isOpen && (AsksForMoney(request) || asksForHearts),
      .buttonFrame = asksForHearts ? BUTTON_HEART : BUTTON_MONEY,
      .showComplete = isOpen && Check(request.flagCheck_, Request::FLG_COMPLETED),
      .showMoreInfo = !condition.IsEmpty() && condition != " ",
      .showNew = Check(request.flagCheck_, Request::FLG_NEW),
      .finishDate = isOpen ? "" : FinishDateText(request.completeDate),
  };
}

Layout SubFormQuestionnaireSub::Describe() {
  // Binds a widget to one member of whichever row is being drawn.
  const auto of = [this](auto member) { return Column(&rows_, member); };
  // An open request loses its mark as soon as it is looked at; a finished one keeps it until the
  // rows are filled again.
  const auto isNew = [this](int row) {
    if (now_type == TYPE_FINISH) return rows_[row].showNew;
    return Check(questionnaire_l[row]->flagCheck_, Request::FLG_NEW);
  };

  Widget handOver = Animation(TopLeft(177, 4, 32, 32), RESGAME_SEB::QUESTIONNAIRE_BUTTON,
                              {.frame = of(&Row::buttonFrame)});
  handOver.If(of(&Row::showHandOver)).Button(kHandOver);
  handOver.Add(
      TextBox(Bottom(0, -2, 28, 10), "渡す", {.font = 10, .color = kWhite, .border = kBlack}));
  Widget claim = Picture(Right(-11, -3, 15, 15), RESGAME_IMG::CHECK_ICON);
  claim.If(of(&Row::showComplete)).Button(kClaim, {.margin = {7, 7, 10, 10}});
  claim.Add(TextBox(TopLeft(-10, 17, 36, 9), "うけとる", {.font = 9, .color = kInk}));

  Widget row = Box(kWhole, {Rgb(20, 158, 232), kPlateBlue});
  row.With({
      Picture(TopLeft(74, 32, 12, 7), RESCOM_IMG::ARROW_QUESTIONNAIRE).If(of(&Row::showMoreInfo)),
      Picture(TopLeft(0, 1, 162, 31), RESGAME_IMG::QUESTIONNAIRE_BALOON_1),
      TextBox(TopLeft(4, 2, 150, 28), of(&Row::text),
              {.font = 8, .anchor = Anchor::Left, .lineSpace = 1}),
      Picture(TopLeft(146, 20, 40, 20), {RSRES::CHARA, of(&Row::customerId)}, {0, 50, 40, 20})
          .Flip(),
      handOver,
      Animation(Center(65, -10, 24, 12), RESGAME_SEB::NEWMARK00, {.frame = 3, .step = 1}).If(isNew),
      Label(TopLeft(152, 32), of(&Row::characterName),
            {.font = 7, .color = kInk, .anchor = Anchor::TopRight}),
      claim,
      TextBox(Center(88, -1, 36, 30), of(&Row::finishDate), {.font = 8, .lineSpace = 5}),
      Label(Left(2, 12), Filled("ID:<0>", {of(&Row::questId)}),
            {.font = 7, .color = kWhite, .anchor = Anchor::TopLeft})
          .If(ShowsIds),
  });
  // Four rows of 40 fill the list's height of 160 exactly; a change to one needs a change to the
  // other.
  const ListStyle rows = {.count = CountOf(&rows_),
                          .cellW = 212,
                          .cellH = 40,
                          .rows = 4,
                          .oneTouch = true,
                          .autoChoose = true,
                          .loop = ScrollList::SCROLL_ALL_NUM};
  Widget panel = Box(TopLeft(7, 46, 216, 163), {kFrameBlue, kPlateBlue});
  panel.With({
      TextBox(Center(0, 0, 200, 12), "お客さんの要望はありません").If([this] {
        return rows_.IsEmpty();
      }),
      List(Center(0, -1, 212, 160), rows).Add(row),
  });

  const Condition showsOpen = [this] { return now_type == TYPE_AVALABLE; };
  // Chosen here and not in a lambda, so the hint stays the same for as long as this layout is
  // used.
  const String hint = OneOf(
      {"達成したら横のチェックマークを押してね", "お客さんの要望に応えてデパートを発展させよう"});
  constexpr int kWidth = 234;
  Widget window = Window(RESCOM_IMG::WINDOW_BASE2_1, {0, 2, kWidth, 229}, "お客さんからのおたより");
  window.With({
      HintBar(hint, {.font = 9}, HintBarWidthInside(kWidth)).Dy(1),
      TabButton(TopLeft(7, 30, 106, 16), kOpenTab, Filled("新規 <0>件", {&totalAvailable_}),
                showsOpen),
      TabButton(TopRight(-12, 30, 106, 16), kFinishedTab, Filled("達成済み <0>件", {&totalFinish_}),
                Not(showsOpen)),
      panel,
  });
  return {.hideWhenCovered = true, .widgets = {window}};
}

void SubFormQuestionnaireSub::ShowTab(Tab tab) {
  CreateQestionnaireList(tab);
  // The old scroll position belonged to other rows, so the list starts afresh.
  GetList().Reset();
}

bool SubFormQuestionnaireSub::OnTouch(Key::ID key) {
  // Touching the tab already shown does nothing, which keeps the scroll position.
  if (key == kOpenTab && now_type != TYPE_AVALABLE) ShowTab(TYPE_AVALABLE);
  if (key == kFinishedTab && now_type != TYPE_FINISH) ShowTab(TYPE_FINISH);
  return false;
}

bool SubFormQuestionnaireSub::OnSelectedScrollList(int id) {
  using Detail = SubFormQuestMoreInfoSub;
  if (!rows_.HasIndex(id)) return false;
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  // The detail form pages through this same list, so its result maps back to a row: 1005 scrolls
  // to row 5. When the player has gone to a shop, this form closes too.
  Await(std::make_shared<Detail>(questionnaire_l, id), [this](int result) {
    if (result == Screens::kShopChosen) Pop();
    if (result >= Detail::INDEX_OFFSET) GetList().SetScroll(result - Detail::INDEX_OFFSET);
  });
  return false;
}

// A key can outlive its button: the rows may have changed since they were last drawn.
bool SubFormQuestionnaireSub::OnTouchCustom(CUSTOM_KEY_ID key) {
  // A key is its base plus the row, so kClaim + 2 claims row 2. Keys from kClaim up are taken as
  // claims, so hand-over keys must all stay below it. The row's show flags are checked again
  // before anything is done.
  const bool claims = key >= kClaim;
  const int row = key - (claims ? kClaim : kHandOver);
  if (!rows_.HasIndex(row)) return false;
  if (claims && rows_[row].showComplete) Complete(row, &Row::showComplete);
  if (!claims && rows_[row].showHandOver) AskHandOver(row);
  return false;
}

// Nothing is paid yet: the price is only put to the player. The lambda keeps the row number and
// looks the request up again when it runs.
void SubFormQuestionnaireSub::AskHandOver(int row) {
  const Request& request = *questionnaire_l[row];
  const int price = request.complete_value_;
  AskToSpend(AsksForMoney(request) ? "<pic=pic_icon_money> " + LT("<0>Gで<br>渡しますか。", price)
                                   : "<pic=pic_icon_heart> " + LT("<0>個で<br>渡しますか。", price),
             [this, row] { HandOver(row); });
}

void SubFormQuestionnaireSub::HandOver(int row) {
  // A refused payment leaves the request and its row as they were.
  if (Pay(*questionnaire_l[row])) Complete(row, &Row::showHandOver);
}

// The key focus stays when the next request has the same button in that place.
void SubFormQuestionnaireSub::Complete(int row, bool Row::*button) {
  // The id is read before ShowTab fills the rows again, after which this row may hold another
  // request or none.
  const int id = rows_[row].questId;
  // The reward is not given here; the pushed form pays it when it closes.
  Push(std::make_shared<SubFormQuestMoreInfoSub>(id, /*isCompleted=*/true));
  Manager().UpdateAfterCompleted(id);
  ShowTab(TYPE_AVALABLE);
  // After a payment in row 1, the focus stays if the new row 1 also has a hand-over button. A
  // claim button there would not count, because the member pointer names the button that was
  // pressed.
  if (!rows_.HasIndex(row) || !(rows_[row].*button)) keyFocus_.Clear();
  App().PlaySe(AppData::RESSOUND_SE_COIN_MF);
}

FormPtr Screens::Requests() { return std::make_shared<SubFormQuestionnaireSub>(); }

}  // namespace game
