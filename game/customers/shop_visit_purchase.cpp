// Picking goods, paying for them, and settling the visit.

#include "game/core/data/event_data.h"
#include "game/core/data/service_data.h"
#include "game/customers/character_kit.h"
#include "game/customers/shop_visit.h"
#include "game/store/script_event.h"
#include "res/com.h"

namespace game {

using namespace character_kit;

namespace {

constexpr int kHighQualityPercent = 150;  // of the price
// GetBill of 105 reaches this, 99 does not. Only bills that reach it ask FirstTime in
// Proc_GetMoney.
constexpr int kFirstLargeBill = 100;
constexpr int kPurchasesForLargestBag = 6;

// An item's icon slides past the customer; the register's appears and stands still.
constexpr int kHighQualityIcon = 0;
// ShowIcon returns on this id before it touches the ring of effects, so no slot is used up.
constexpr int kNoIcon = -1;
// The goods of one round appear in turn: the first waits 0 ticks, the second 6, the third 12.
constexpr int kTicksBetweenItemIcons = 6;
constexpr Pixel kItemIconOffset{6, 0};
constexpr Pixel kRegisterIconOffset{10, 3};
constexpr EffectObj::Setup kItemIcon{.img_id = RESCOM_IMG::TENANT_REGI_ICON,
                                     .move_mode = EffectObj::EFMODE_V0,
                                     .distance = {0, 23 * EffectObj::UNITS_PER_PIXEL},
                                     .end_time = 10,
                                     .stop_time = 8,
                                     .start = {}};
constexpr EffectObj::Setup kRegisterIcon{.img_id = RESCOM_IMG::TENANT_REGI_ICON,
                                         .distance = {},
                                         .end_time = 2,
                                         .wait = 6,
                                         .stop_time = 9,
                                         .start = {}};

// The row of TUSE_PARAM for a use that can take several rounds.
std::optional<int> RoundsRow(int use) {
  switch (use) {
    case TenantData::TENANT_USESPACE_DIRECT:
      return 0;
    case TenantData::TENANT_USESPACE_BUYITEM:
      return 1;
    case TenantData::TENANT_USESPACE_PLAY:
      return 3;
    case TenantData::TENANT_USESPACE_REFRESH:
      return 5;
    // A use without a row gets exactly one round in Prepare_inTenant.
    default:
      return std::nullopt;
  }
}

}  // namespace

// Sets up the visit before the first round. Appreciation from 0 to 100 is mapped onto the row's
// range of rounds, then varied by up to one round either way with the same range as bounds.
void ShopVisit::Prepare_inTenant() {
  int rounds = 1;
  if (const std::optional<int> row = RoundsRow(Model().proc_id_)) {
    const int fewest = TenantData::TUSE_PARAM[*row][2];
    const int most = TenantData::TUSE_PARAM[*row][3];
    const int usual = Ramp(customer_.GetAppreciation(cell_), 0, 100, fewest, most);
    rounds = Util::AddRand(usual, -1, 1, fewest, most);
  }
  Trace("[", Model().name_, "] PREPARE BUY LOOP : ", rounds);
  // Counts the rounds still to come, not the goods. WantsAnotherRound takes one off as each round
  // ends.
  customer_.inTenant_buyNum = rounds;
  Out_inTenant();
  customer_.SetFukidashiBeforeUsingTenant(cell_);
}

// Empties the basket. GetBill reads just the entries below inTenant_buyIndex, so after this call
// the bill is 0: whatever needs the bill has to run first.
void ShopVisit::Out_inTenant() {
  customer_.inTenant_buyList.Fill(ITEM_NONE);
  customer_.inTenant_buyIndex = 0;
}

// One round of picking.
void ShopVisit::GetBuyItem_inTenant() {
  // A space closed for business hands out nothing. In a first round this leaves the basket empty,
  // and StartUsing then sends the customer elsewhere.
  if (!cell_.flg_business) return;
  const int wanted = CountItemsWanted();
  const bool offersHighQuality = ChHighQualityItem();
  // The index runs on over all rounds of the visit, so this limit is for the whole basket and
  // keeps TakeItem inside the list.
  for (int i = 0; i < wanted && customer_.inTenant_buyIndex < INTENANT_BUYITEM_MAX; ++i) {
    const bool highQuality = offersHighQuality && Chance(ServiceData::RATE_GETHQITEM);
    // Stock can run out in mid-round. What was taken before stays in the basket and is paid for.
    if (Shop().stock < 1) return;
    const int item = highQuality ? ITEM_HIGH_QUALITY : ITEM_NORMAL;
    TakeItem(item);
    ShowItemIcon(item, i * kTicksBetweenItemIcons);
  }
}

int ShopVisit::CountItemsWanted() const {
  if (Model().proc_id_ == TenantData::TENANT_USESPACE_REST) return 1;
  const int usual = customer_.GetDefultBuyItemNum(cell_);
  // The floor of 1 is applied before the advertising bonus and the fever multiplier. A usual 2
  // with an economy bonus of -3 becomes 1, and an advertising bonus of 1 then makes it 2.
  int count = std::max(usual + EconomyBonus(Define::BUSINESS_BUYNUM_BONUS), 1);
  count += customer_.AdBonus(AdData::BONUS_BUYNUM);
  if (InFever()) count = ToInt(count * Define::FEVER_BUY_NUM_MULTIPLIER);
  Trace("TOTAL BUY NUM ", count);
  return count;
}

bool ShopVisit::ChHighQualityItem() const {
  const TenantData& shop = Shop();
  for (int slot = 0; slot < TenantData::ITEM_MAX; ++slot) {
    // The shift binds tighter than the mask, so slot 3 tests bit 8. A slot counts only when it is
    // both released and switched on.
    const bool running = (shop.slot_release & 1 << slot) && shop.service_onOff[slot];
    if (running && shop.service_id[slot] == ServiceData::HIGHQUALITYITEM_ID) return true;
  }
  return false;
}

// Checks neither stock nor room itself: the caller must have made sure of both.
void ShopVisit::TakeItem(int item) {
  --Shop().stock;
  customer_.inTenant_buyList[customer_.inTenant_buyIndex++] = item;
}

// Counts off the round that has just ended.
bool ShopVisit::WantsAnotherRound() {
  // The count goes down on every call, whatever the answer, so call this once per round. Starting
  // from 3 it leaves 2, 1 and 0, which makes three rounds unless the basket fills or the stock
  // ends first.
  return --customer_.inTenant_buyNum > 0 && customer_.inTenant_buyIndex < INTENANT_BUYITEM_MAX &&
         Shop().stock != 0;
}

void ShopVisit::ShowItemIcon(int item, int delay) {
  EffectObj::Setup icon = kItemIcon;
  icon.wait = delay;
  icon.ef_id = kHighQualityIcon;
  if (item != ITEM_HIGH_QUALITY) {
    const int pick = AppData::Random(Model().num_itemIcon_);
    // The model's icon count and its list are separate values. A pick beyond the list becomes
    // kNoIcon and shows nothing.
    icon.ef_id = Model().getItemIcon_id_.HasIndex(pick) ? Model().getItemIcon_id_[pick] : kNoIcon;
  }
  ShowIcon(icon, kItemIconOffset);
}

void ShopVisit::ShowRegisterIcon() {
  EffectObj::Setup icon = kRegisterIcon;
  icon.ef_id = Model().regiIcon_id_;
  ShowIcon(icon, kRegisterIconOffset);
}

// The offset is for a customer who faces right.
void ShopVisit::ShowIcon(EffectObj::Setup icon, Pixel offset) {
  if (icon.ef_id == kNoIcon) return;
  const Pixel feet = Camera::ConvertGlobalToScreenPixel(customer_.pos);
  // Only the sideways part is mirrored: an item's icon starts 6 right of the feet of a customer
  // facing right, and 6 left otherwise.
  icon.start = {feet.x + (customer_.FacesRight() ? offset.x : -offset.x), feet.y + offset.y};
  int& next = customer_.ef_tenantItem_index;
  customer_.ef_tenantItem[next].SetInitData(icon);
  customer_.ef_tenantItemShown = true;
  // The slots form a ring, so a new icon takes over the oldest slot once all have been used.
  next = (next + 1) % EF_TENANTITEM_NUM;
}

int ShopVisit::GetBill() const {
  const int price = Shop().GetIncome();
  int bill = 0;
  for (int i = 0; i < customer_.inTenant_buyIndex; ++i) {
    const bool highQuality = customer_.inTenant_buyList[i] == ITEM_HIGH_QUALITY;
    // Whole-number division drops the fraction of each item: a price of 25 gives 37. At a price of
    // 30, two normal items and one of high quality come to 30 + 30 + 45 = 105.
    bill += highQuality ? price * kHighQualityPercent / 100 : price;
  }
  return bill;
}

// For these uses Proc_tenantUse leaves out Proc_GetMoney, but still hands over the bag and the
// points.
bool ShopVisit::PaysFirst() const {
  return Model().proc_id_ == TenantData::TENANT_USESPACE_PAYFIRST ||
         Model().proc_id_ == TenantData::TENANT_USESPACE_EXCEPTION;
}

// Counts a tick of paying, and shows the bill on the first. True when the time is up.
bool ShopVisit::Pays(int ticks, bool popUpOverCustomer) {
  // Relies on ticks_ being 0 when paying begins. Later ticks skip this, so the bill pops up once.
  if (ticks_ == 0 && Shop().GetIncome() > 0) {
    const int x = popUpOverCustomer ? customer_.disp_pos.x : MoneyPopup::CENTRED;
    cell_.Regist_money(GetBill(), Tenant::MONEY_WAIT, x);
  }
  // With ticks at 3, the first two calls return false and the third returns true.
  if (++ticks_ < ticks) return false;
  LeaveRegister();
  return true;
}

void ShopVisit::LeaveRegister() {
  ticks_ = 0;
  customer_.flg_anime &= ~(ANIME_USEREGI | ANIME_DIRECT);
  customer_.flg_move &= ~(FLG_NODISP_BAG | FLG_SHOPPING_CAGO);
  // QueueForRegister waits for this value. Without the reset, no later customer could step up.
  Shop().regiUseCustomerId = TenantData::USER_NONE;
}

void ShopVisit::Proc_GetMoney() {
  // Counted from the basket, so this must run before EarnPoints empties it.
  const int bill = GetBill();
  Shop().Proc_income(bill);
  customer_.Kind().total_paid_money += bill;
  if (bill >= kFirstLargeBill &&
      FirstTime(Store().flg_eventAct3, PlayerData::EVENT_ACT3_INIT_REGI100)) {
    ScriptEvent::ExecEvent(EventData::EVENT_INIT_REGI100, StoreName() + "\t" + Model().name_);
  }
}

void ShopVisit::Proc_tenantUse() {
  Shop().CntCustomer();
  ++customer_.hashigo_cnt;
  // A free shop skips money, purchase count and bag, yet the customer is still counted and earns
  // points.
  if (Shop().GetIncome() > 0) {
    if (!PaysFirst()) Proc_GetMoney();
    int& purchases = customer_.Kind().num_buyItem;
    if (!Model().Check(ChipModelData::FLG_NO_ADD_BOX)) ++purchases;
    customer_.flg_move |= FLG_BUY | FLG_SHOPPING_BAG;
    // The first purchase gives bag 0, the sixth the last one, with the sizes between spread
    // evenly.
    customer_.item_bag = Ramp(purchases, 1, kPurchasesForLargestBag, 0, ITEM_BAG_NUM - 1);
  }
  EarnPoints();
}

// The last step of every visit, paid for or free.
void ShopVisit::EarnPoints() {
  Out_inTenant();
  customer_.GetHappyPointFromTenant(cell_);
  customer_.GetQualityPointFromTenant(cell_);
}

}  // namespace game
