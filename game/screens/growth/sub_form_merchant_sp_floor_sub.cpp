/*
 * Runs the sale of floor books by a visiting merchant. The constructor gathers the books into
 * sp_v, Init pushes the greeting, and a chosen row leads through a question to
 * OnPurchaseConfirmed, where the store command decides whether the sale takes place. A finished
 * sale is shown, counted in bought_ and taken off the list, after which LeaveIfDone closes the
 * screen if the list is empty or the limit of the visit is reached. Turning back asks first and
 * then says goodbye.
 */
#include "game/screens/growth/sub_form_merchant_sp_floor_sub.h"

#include <utility>

#include "framework/base/log.h"
#include "game/core/data/data.h"
#include "game/core/data/event_data.h"
#include "game/core/data/sp_floor_data.h"
#include "game/core/data/talk_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/window_parts.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "game/store/store_commands.h"
#include "res/com.h"
#include "res/form_editor.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

constexpr int kAffordableBlue = Rgb(58, 93, 189);
constexpr int kTooDearRed = Rgb(255, 0, 0);
constexpr int kHintBlue = Rgb(0, 70, 167);

}  // namespace

Layout SubFormMerchantSPFloorSub::Describe() {
  const auto name = [this](int row) { return sp_v[row]->name_; };
  const auto price = [this](int row) { return YEN(sp_v[row]->buy_price_); };
  // Asks about the money at each call, so a price can change its colour after a purchase has made
  // the rest too dear.
  const auto priceColor = [this](int row) {
    return App().CheckMoney(sp_v[row]->buy_price_) ? kAffordableBlue : kTooDearRed;
  };
  // One condition drives both the list and the message that replaces it, so exactly one of them
  // shows.
  const Condition soldOut = [this] { return sp_v.IsEmpty(); };

  Widget row = Box(Top(0, 1, 213, 18), {kWhite});
  row.With({
      TextBox(Left(24, 0, 110, 12), name, {.anchor = Anchor::Left}),
      TextBox(Right(-2, 0, 49, 12), price, {.color = priceColor, .anchor = Anchor::Right}),
      Label(Center(55, 0), "x"),
      Picture(TopLeft(137, -1, 20, 20), RESCOM_IMG::ICON_MONEY),
      Picture(TopLeft(4, 1, 16, 16), RESCOM_IMG::ICON_SECRET),
  });
  // Six rows of 20 fill the shelf's height of 120, and further books are reached by scrolling.
  const ListStyle books = {
      .count = CountOf(&sp_v), .cellW = 215, .cellH = 20, .rows = 6, .bar = {.border = kWhite}};
  Widget shelf = Box(Top(-1, 44, 215, 120), {Rgb(225, 225, 225)});
  shelf.With({
      List(Center(0, 0, 215, 120), books).If(Not(soldOut)).Add(row),
      TextBox(Top(0, 60, 185, 12), "購入フロア辞典がありません。").If(soldOut),
  });

  Widget window = Window(RESFORMEDITOR_IMG::WINDOW_BASE, {0, 20, 240, 240}, "秘密のvirovad",
                         {.keepsMoneyInSight = true});
  window.Landscape(0, 45).With({
      Headline("フロア辞典購入", 130).Dy(30),
      shelf,
      Picture(TopRight(-16, 28, 52, 16), RESGAME_IMG::MERCHANT_SET),
      TextBox(Top(0, 171, 200, 10), "専門フロアの組み合わせを確認できます",
              {.font = 10, .color = kHintBlue, .border = kWhite}),
  });
  return {.widgets = {window}};
}

// With nothing to sell the screen asks to end at once, and Init then leaves out the greeting.
SubFormMerchantSPFloorSub::SubFormMerchantSPFloorSub() {
  InitSpFloorList();
  if (sp_v.IsEmpty()) RequestEnd();
}

// The greeting waits for the window to open: the store makes the window as soon as the merchant
// calls, and holds it back while a press on the store is under way, which a talk pushed then
// would take.
bool SubFormMerchantSPFloorSub::Init() {
  SubFormEx::Init();
  // greeted_ is set only when there are books, because the exchange is not reached for an empty
  // list. A second Init finds it set and does not greet again.
  if (!sp_v.IsEmpty() && !std::exchange(greeted_, true)) {
    Push(Screens::Talk(TalkData::TALK_MSG_ID_ITEMSTORE1));
  }
  return true;
}

// Takes the books that the store has on sale and that have not been found yet. It adds to sp_v
// without emptying it, so a second call would list the same books twice.
void SubFormMerchantSPFloorSub::InitSpFloorList() {
  PlayerData& store = Store();
  store.ch_BuyableSpFloor();
  for (const SpFloorData& book : Data::spFloorData()) {
    if (store.spFloor_store[book.id_] && !store.spFloor_numFind[book.id_]) sp_v.AddElement(&book);
  }
  Log::Info(String("List Size ") + std::ssize(sp_v));
}

bool SubFormMerchantSPFloorSub::OnSelectedScrollList(int id) {
  if (id < 0 || id >= std::ssize(sp_v)) return false;
  // Refers to the entry in the data table and not to the slot in sp_v, so the callback below can
  // still use it once the list has changed.
  const SpFloorData& book = *sp_v[id];
  // The tab parts the two fill-ins: the price goes to <0> and the name to <1>.
  const String question = LT("<0>で<1>を購入しますか", YEN(book.buy_price_) + "\t" + book.name_);
  AskToSpend("<pic=pic_icon_money> " + question, [this, &book] { OnPurchaseConfirmed(book); });
  return false;
}

// A refusal leaves the list as it stood; a sale shows the rest from the top.
void SubFormMerchantSPFloorSub::OnPurchaseConfirmed(const SpFloorData& book) {
  const CommandResult bought = StoreCommands::BuyFloorBook(book);
  if (!bought.WasDone()) {
    bought.ExplainRefusal();
    return;
  }
  // Must come before the steps below: it takes the book off sp_v and raises bought_, which the
  // list's reset and LeaveIfDone rely on.
  ShowPurchase(book);
  GetList().Reset();
  keyFocus_.Clear();
  LeaveIfDone();
}

void SubFormMerchantSPFloorSub::ShowPurchase(const SpFloorData& book) {
  ScriptEvent::ExecEvent(EventData::EVENT_MERCHANT_BUY_SPFLOOR, book.name_);
  Push(Screens::Talk(TalkData::TALK_MSG_ID_BUYSCRET1, book.name_));
  Push(Screens::SpFloor(book.id_, /*showEffect=*/false));
  Push(Screens::Talk(TalkData::TALK_MSG_ID_BUYSCRET2));
  ++bought_;
  sp_v.RemoveElement(&book);
}

// The talks are pushed before closing: afterwards they would come ahead of the purchase's own.
void SubFormMerchantSPFloorSub::LeaveIfDone() {
  // Both can hold at once: if the third purchase takes the last book, bought_ is 3 and the list is
  // empty, so all three talks are pushed and the screen still closes just once.
  const bool soldOut = sp_v.IsEmpty();
  const bool atLimit = bought_ >= kPurchasesPerVisit;
  if (soldOut) Push(Screens::Talk(TalkData::TALK_MSG_ID_ITEMSTORE_ALLSELL));
  if (atLimit) {
    Push(Screens::Talk(TalkData::TALK_MSG_ID_ITEMSTORE_HALFWAY));
    Push(Screens::Talk(TalkData::TALK_MSG_ID_ITEMSTORE2));
  }
  if (soldOut || atLimit) Pop();
}

// Closing is left to the answer. Here the screen is popped before the talk is pushed, the reverse
// of LeaveIfDone, as no talks of a purchase are waiting to be shown first.
bool SubFormMerchantSPFloorSub::OnSelectBack() {
  Ask(LT("取引を終了しますか"), [this] {
    Pop();
    Push(Screens::Talk(TalkData::TALK_MSG_ID_ITEMSTORE2));
  });
  return false;
}

FormPtr Screens::SpFloorMerchant() { return std::make_shared<SubFormMerchantSPFloorSub>(); }

}  // namespace game
