// Queueing at a shop, and being let in.

#include "framework/base/numbers.h"
#include "game/customers/character_kit.h"
#include "game/customers/shop_visit.h"

namespace game {

using namespace character_kit;

namespace {

constexpr int kNoPlace = -1;
constexpr int kPlacesPerBlock = 2;  // in one row of the line
constexpr int kToiletCubicles = 4;

int FirstFreePlace(const TenantData& shop, int places) {
  // When every entry is taken, Search gives kNoPlace, and -1 passes the comparison unchanged. With
  // 3 places allowed, a first free index of 3 counts as none.
  const int place = Util::Search(shop.userSpace, TenantData::USER_NONE, kNoPlace);
  return place < places ? place : kNoPlace;
}

// The last free seat; but the fewer are free, the more ticks it takes to find one.
int PickSeat(const TenantData& shop, int seats) {
  if (seats < 1) return kNoPlace;
  // The draw is the number of free seats to skip; the scan then runs on to the last free one. With
  // 4 free seats and a draw of 1, seat 0 is skipped and seat 3 is picked. With one free seat out
  // of 4, just a draw of 0 succeeds.
  int passedOver = Util::Random(seats);
  int pick = kNoPlace;
  for (int seat = 0; seat < seats; ++seat) {
    // The left test guards the decrement, so occupied seats do not use up the draw.
    if (shop.userSpace[seat] == TenantData::USER_NONE && passedOver-- <= 0) pick = seat;
  }
  return pick;
}

}  // namespace

// How a use begins.
struct ShopVisit::Admission {
  CommandId command;
  int firstGoal;
};

bool ShopVisit::Move_tenantLinePri() {
  step_ = 0;
  customer_.cnt_getHappyPoint = 0;
  customer_.cnt_getQualityPoint = 0;
  customer_.AddCommand(SCR_TENANT_LINE, customer_.goal_address);
  // A demolished shop does not count as replaced: the line command queued above finds it gone
  // through ChTenantExist, which sends the customer home.
  const bool replaced = cell_.chip_tenant && Model().id_ != customer_.goal_tenantId;
  return replaced ? StartOver() : true;
}

bool ShopVisit::Move_tenantLine() {
  if (!cell_.flg_business || Model().type_ != Tenant::TYPE_TENANT) return ChangeGoTenant_Hashigo();
  customer_.Locate();

  const int length = Model().line_procession_[InFever() ? 1 : 0];
  const int place = PlaceInLine(cell_.procession, customer_.id);
  // A free entry at this place means that the customer is joining now. One already in line keeps
  // its place even if length has since become smaller.
  if (place != kNoPlace && cell_.procession[place] == kNobody) {
    if (place >= length) return TurnAwayFromLine();
    cell_.procession[place] = customer_.id;
  }

  // A damaged save can leave a shop no width: that is an error, not a crash.
  const int row = Div(place, kPlacesPerBlock * WidthOf(cell_));
  // Rows alternate in direction: at a width of 2 a row holds 4 places, so places 0 to 3 face one
  // way and 4 to 7 the other. WaitAt overrides this once the spot is reached.
  customer_.Face(row % 2 == 0);
  WaitAt(SpotInLine(std::max(place, 0), length));
  // Just the head of the line goes on. It stays in the procession until Enter removes it, so those
  // behind do not move up while it waits for a place inside.
  if (place != 0) return false;

  ticks_ = 0;
  customer_.AddCommand(SCR_TENANT_USE_TERMINAL, at_);
  return true;
}

bool ShopVisit::TurnAwayFromLine() {
  // Planning comes before the test of FLG_HASHIGO below, which therefore reads the flag as the new
  // plan left it.
  const bool planned = ChangeGoTenant_Hashigo();
  if (Chance(Define::FUKIDASHI_SHOW_RATE)) customer_.SayOneOf(BalloonData::FLG_GIVEUP_LINE);
  if (!(customer_.flg_move & FLG_HASHIGO)) customer_.flg_move &= ~FLG_SHOPPING_BAG;
  return planned;
}

// The line fills rows from the right, and grows toward the front.
Vector3D ShopVisit::SpotInLine(int place, int length) const {
  const int columns = kPlacesPerBlock * WidthOf(cell_);
  // The division rounds up: a length of 5 with 2 columns gives (5 + 2 - 1) / 2 = 3 rows. Place 3
  // is then in column 1 of row 1, both counted from 0.
  const int rows = Div(length + columns - 1, columns);
  const int start = Tenant::eva_startLine_x[WidthOf(cell_) - 1];
  const int end = Tenant::eva_endLine_x[WidthOf(cell_) - 1];
  return PointIn(
      at_, Ramp(Mod(place, columns), 0, columns - 1, Across(cell_, end), Across(cell_, start)),
      Ramp(Div(place, columns), 0, rows - 1, Depth(start), Depth(end)));
}

void ShopVisit::WaitAt(const Vector3D& spot) {
  if (!customer_.MoveToward(spot, GET_TYPE_SPD_TENANT_IN)) return;
  customer_.flg_anime &= ~ANIME_WALK;
  customer_.Face(true);
}

// At the head of the line.
bool ShopVisit::Move_tenantUseTerminal() {
  const int use = Model().proc_id_;
  const bool soldOut = Shop().stock < 1;
  // An empty stock has three outcomes: a shop that is paid first is given up at once, a free one
  // after a place is found, and the others let the customer in regardless.
  if (soldOut && PaysFirst()) return StartOver();

  const int place = FindFreePlace();
  // Without a place the command stays unfinished, so the search, with a new draw in PickSeat, runs
  // again on the next tick.
  if (place == kNoPlace) {
    const int end = Tenant::eva_endLine_x[WidthOf(cell_) - 1];
    WaitAt(PointIn(at_, Across(cell_, end), Depth(Tenant::eva_line_z)));
    return false;
  }

  // The use that Enter queues shares step_ and has to start at its first step.
  step_ = 0;
  const bool toilet = use == TenantData::TENANT_USESPACE_TOILET;
  const bool freeOfCharge = toilet || use == TenantData::TENANT_USESPACE_REST;
  if (soldOut && freeOfCharge) return ChangeGoTenant_Hashigo();

  Enter(place);
  if (toilet) TakeItem(ITEM_NORMAL);
  if (freeOfCharge) Shop().CntCustomer();
  return true;
}

int ShopVisit::FindFreePlace() const {
  const int width = WidthOf(cell_);
  const int seats = CountUsePoints(Model());
  switch (Model().proc_id_) {
    case TenantData::TENANT_USESPACE_DIRECT:
    case TenantData::TENANT_USESPACE_REST:
      return FirstFreePlace(Shop(), TenantData::NUM_USEPOINT[width - 1]);
    case TenantData::TENANT_USESPACE_BUYITEM:  // as many as a shop one block wider
      return FirstFreePlace(Shop(), TenantData::NUM_USEPOINT[width]);
    case TenantData::TENANT_USESPACE_TOILET:
      return FirstFreePlace(Shop(), kToiletCubicles);
    case TenantData::TENANT_USESPACE_PLAY:
      // A model without use points of its own falls back on the count for its width.
      if (seats == 0) return FirstFreePlace(Shop(), TenantData::NUM_USEPOINT[width - 1]);
      return PickSeat(Shop(), seats);
    case TenantData::TENANT_USESPACE_DINNER:
    case TenantData::TENANT_USESPACE_REFRESH:
    case TenantData::TENANT_USESPACE_PAYFIRST:
    case TenantData::TENANT_USESPACE_EXCEPTION:
      return PickSeat(Shop(), seats);
    default:
      return FirstFreePlace(Shop(), TenantData::MAX_USERSPACE);
  }
}

// None for an attraction that the game does not know.
std::optional<ShopVisit::Admission> ShopVisit::AdmissionOfModel() const {
  const int model = Model().id_;
  switch (Model().proc_id_) {
    case TenantData::TENANT_USESPACE_DIRECT:
      return Admission{SCR_TENANT_USE_DIRECT, TenantData::GOALPOS_TENANTUSE_BUYITEM};
    case TenantData::TENANT_USESPACE_DINNER:
      return Admission{SCR_TENANT_USE_DINNER, TenantData::GOALPOS_TENANTUSE_DINNER};
    case TenantData::TENANT_USESPACE_TOILET:
      return Admission{SCR_TENANT_USE_TOILET, TenantData::GOALPOS_TENANTUSE_TOILET};
    case TenantData::TENANT_USESPACE_REST:
      return Admission{SCR_TENANT_USE_REST, TenantData::GOALPOS_TENANTUSE_USABLE_POS};
    case TenantData::TENANT_USESPACE_PLAY:
      return Admission{SCR_TENANT_USE_PLAY, TenantData::GOALPOS_TENANTUSE_USABLE_POS};
    case TenantData::TENANT_USESPACE_REFRESH:
      return Admission{SCR_TENANT_USE_REFRESH, TenantData::GOALPOS_TENANTUSE_USABLE_POS};
    case TenantData::TENANT_USESPACE_PAYFIRST:
      if (model == ChipModelData::ID_BUILDING_BATTING) {
        return Admission{SCR_TENANT_USE_PAYFIRST, TenantData::GOALPOS_TENANTUSE_BATTING_REGI};
      }
      return Admission{SCR_TENANT_USE_PAYFIRST, TenantData::GOALPOS_TENANTUSE_PRIREGI};
    case TenantData::TENANT_USESPACE_EXCEPTION:
      if (model == ChipModelData::ID_BUILDING_SKIRESORT) {
        return Admission{SCR_TENANT_USE_SKI, TenantData::GOALPOS_TENANTUSE_SKI_PREPARE};
      }
      if (model == ChipModelData::ID_BUILDING_POOL) {
        return Admission{SCR_TENANT_USE_POOL, TenantData::GOALPOS_TENANTUSE_POOL_FLOOR};
      }
      if (model == ChipModelData::ID_BUILDING_GOKARTSTAND) {
        return Admission{SCR_TENANT_USE_GOKART, TenantData::GOALPOS_TENANTUSE_PRIREGI};
      }
      return std::nullopt;
    // An unlisted use is treated as buying goods.
    default:
      return Admission{SCR_TENANT_USE_BUYITEM, TenantData::GOALPOS_TENANTUSE_BUYITEM};
  }
}

void ShopVisit::Enter(int place) {
  // The place is marked with the customer's id, and Proc_goUseSpace finds it again by that id.
  Shop().userSpace[place] = customer_.id;
  if (const std::optional<Admission> admission = AdmissionOfModel()) {
    SetGoal(admission->firstGoal);
    customer_.AddCommand(admission->command, at_);
  }
  Prepare_inTenant();
  // This removes entry 0, so Enter may be called for the head of the line alone.
  LeaveLine(cell_.procession, 0);
}

// Frees the customer's use place.
void ShopVisit::Proc_goUseSpace() {
  std::ranges::replace(Shop().userSpace, customer_.id, TenantData::USER_NONE);
}

}  // namespace game
