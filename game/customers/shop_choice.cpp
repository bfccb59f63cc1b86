// Which places a character considers, and in what order.

#include "game/core/data/vip_data.h"
#include "game/customers/character_kit.h"

namespace game {

using namespace character_kit;

namespace {

using Tenants = RoutePlanner::Tenants;

// Indexed by the number of floors between shop and customer. The last entry also serves for
// greater distances.
constexpr FixedArray kPercentByFloorsAway{120, 100, 80, 60, 50};
constexpr int kFavouriteBonus = 30;
constexpr int kVipScore = 9999;
constexpr int kSteepestLossOfInterest = 50;

// Requiring the origin cell makes a shop that spans several cells one candidate instead of
// several.
bool IsOpenShop(const Tenant& cell) {
  return cell.flg_business && cell.IsWalkable() && cell.IsOrigin() &&
         cell.HasType(Tenant::TYPE_TENANT) && cell.ch_movingGround && cell.construction_cnt <= 0;
}

// A hopping customer works its way back toward the ground floor.
PlayerData::FloorRange FloorsToSearch(int route_mode, const Character& human) {
  // A clerk is held to its work floors whatever the mode. The range of a hopping customer includes
  // both ends: from two floors above the ground floor it covers three floors.
  if (human.IsClerk()) return PlayerData::GetClerkWorkFloor(human.id);
  if (route_mode != RoutePlanner::ROUTE_MODE_HASHIGO) return {0, FLOOR_MAX - 1};
  return {std::min(OFF_GFLOOR, human.address.y), std::max(OFF_GFLOOR, human.address.y)};
}

bool IsWhatVipCameFor(const Tenant& shop, const CustomerData& kind) {
  const int challenge = Store().now_vipChallengeId;
  return challenge != VipData::VIP_NONE && kind.Check(CustomerData::FLAG_VIP) &&
         shop.chip_tenantId == Data::vipData()[challenge].appear_requireTenant_;
}

// The order of the steps matters: distance scales the topic score, the favourite bonus is added at
// full value, and each matching hobby then multiplies the sum. A topic score of 60 two floors away
// becomes 60 * 80 / 100 = 48, and one favourite entry lifts it to 78.
int Appeal(const Tenant& shop, int route_mode, const Character& human) {
  const CustomerData& kind = human.Kind();
  if (IsWhatVipCameFor(shop, kind)) {
    Trace(kVipScore);
    return kVipScore;
  }

  int score = Util::ConvertGameEva(ShopOf(shop).GetTopic());
  if (route_mode != RoutePlanner::ROUTE_MODE_GO) {
    const int floorsAway = std::abs(shop.floor - human.address.y);
    score =
        score * kPercentByFloorsAway[std::min(floorsAway, kPercentByFloorsAway.Length() - 1)] / 100;
  }
  score += kFavouriteBonus * std::ranges::count(kind.toRegular_kind, shop.Model().id_);
  const int hobbies = std::min(kind.hobby_.Length(), Define::HOBBY_TOPIC_RATE.Length());
  for (int rank = 0; rank < hobbies; ++rank) {
    if (kind.hobby_[rank] == shop.Model().kind_) score *= Define::HOBBY_TOPIC_RATE[rank];
  }
  return score;
}

// The larger of the first two keys that differ; none when all are equal.
std::optional<int> Pivot(const Tenants& a, int i, int j) {
  // Taking the larger of two different keys leaves at least one key below the pivot and one not
  // below it, so both parts of the split have entries and QuickSort ends.
  const int first = a[i]->temp_param1;
  for (int k = i + 1; k <= j; ++k) {
    if (a[k]->temp_param1 != first) return std::max(first, a[k]->temp_param1);
  }
  return std::nullopt;
}

// Gives the first of the entries whose keys are not below the pivot.
int Partition(Tenants& a, int i, int j, int pivot) {
  int left = i;
  int right = j;
  // With keys 5, 2, 9 and pivot 5, left stays at 0 and right stops at 1. The swap gives 2, 5, 9,
  // and 1 is returned. Equal keys can change places.
  while (left <= right) {
    while (left <= j && a[left]->temp_param1 < pivot) ++left;
    while (right >= i && a[right]->temp_param1 >= pivot) --right;
    if (left > right) break;
    std::swap(a[left++], a[right--]);
  }
  return left;
}

}  // namespace

const Tenants& RoutePlanner::GetGoingTenantNew(int route_mode, Character& human) {
  // Callers get a reference to this member, so the next call overwrites what an earlier one
  // returned.
  goingTenants_.Clear();
  if (route_mode == ROUTE_MODE_RETURN) {
    GatherEntrances();
    GetTenantDistantOrder(goingTenants_, human);
  } else {
    GatherShops(route_mode, human);
    PreferSale();
    GetTenantTopicOrder(goingTenants_, route_mode, human);
  }
  if (goingTenants_.IsEmpty() && human.IsClerk())
    human.tuseHNum_l.Clear();  // begins its round anew
  return goingTenants_;
}

void RoutePlanner::GatherEntrances() {
  for (Tenant& cell : Building().tenant[OFF_GFLOOR]) {
    if (cell.HasType(Tenant::TYPE_ENTRANCE) && cell.IsOrigin()) goingTenants_.Add(&cell);
  }
}

void RoutePlanner::GatherShops(int route_mode, const Character& human) {
  const PlayerData::FloorRange floors = FloorsToSearch(route_mode, human);
  for (int floor = std::max(floors.first, 0); floor <= std::min(floors.last, FLOOR_MAX - 1);
       ++floor) {
    // Shops already visited are skipped just on the floor where the customer stands; on other
    // floors they remain candidates.
    const bool avoidsRepeats = route_mode == ROUTE_MODE_HASHIGO && floor == human.address.y;
    for (Tenant& cell : Building().tenant[floor]) {
      if (!IsOpenShop(cell)) continue;
      if (avoidsRepeats && human.tuseHNum_l.Contains(cell.house_number)) {
        Trace(human.id, " : ", human.Kind().baseName_, " DON'T GO TO SAME TENANT (",
              cell.Model().name_, ") IN THE SAME FLOOR");
      } else {
        goingTenants_.Add(&cell);
      }
    }
  }
}

// Sometimes the first shop with a sale becomes the only candidate.
void RoutePlanner::PreferSale() {
  const auto onSale = std::ranges::find_if(
      goingTenants_, [](const Tenant* shop) { return ShopOf(*shop).sale_duration_cnt >= 1; });
  if (onSale == goingTenants_.end() || !Chance(CharacterTuning::DECIDE_SALETENANT_RATE)) return;
  // The pointer is copied out before Clear, which invalidates the iterator.
  Tenant* const shop = *onSale;
  goingTenants_.Clear();
  goingTenants_.Add(shop);
}

// Each shop draws a number below its appeal, and the highest draw comes first.
void RoutePlanner::GetTenantTopicOrder(Tenants& tenants, int route_mode, const Character& human) {
  for (Tenant* shop : tenants) {
    const int appeal = Appeal(*shop, route_mode, human);
    // QuickSort is ascending, so the draw is negated: an appeal of 10 gives a key from -9 to 0. An
    // appeal below 1 is not drawn but simply negated, so -5 becomes 5 and lands behind the drawn
    // shops.
    shop->temp_param1 = appeal >= 1 ? -Util::Random(appeal) : -appeal;
  }
  QuickSort(tenants, 0, tenants.Size() - 1);
}

void RoutePlanner::GetTenantDistantOrder(Tenants& tenants, const Character& human) {
  for (Tenant* tenant : tenants) {
    tenant->temp_param1 = TenantMap::GetDisAddress(tenant->house_number, human.address.x);
  }
  QuickSort(tenants, 0, tenants.Size() - 1);
}

void RoutePlanner::GetTenantRandomOrder(Tenants& tenants) {
  Tenants left = std::exchange(tenants, {});
  while (!left.IsEmpty()) {
    const int pick = Util::Random(left.Size());
    tenants.Add(left[pick]);
    left.RemoveElementAt(pick);
  }
}

void RoutePlanner::QuickSort(Tenants& a, int i, int j) {
  // Recurses into the lower part and loops on the upper. An empty list arrives with j = -1 and is
  // left alone.
  while (i < j) {
    const std::optional<int> pivot = Pivot(a, i, j);
    if (!pivot) return;
    const int split = Partition(a, i, j, *pivot);
    QuickSort(a, i, split - 1);
    i = split;
  }
}

bool RoutePlanner::Ch_goHashigo(Character& human) {
  if (human.hashigo_rate <= 0 || !Chance(human.hashigo_rate)) return false;
  const CustomerData& kind = human.Kind();
  const int keenness = kind.appearRate + EconomyBonus(Define::BUSINESS_HASHIGO_BONUS);
  // A keenness of 85 costs 15 points, 120 still costs 1, and 20 costs 50 rather than 80. The rate
  // may drop below zero, which the first test of the next call takes as a no.
  const int loss = std::clamp(100 - keenness, 1, kSteepestLossOfInterest);
  Trace(kind.baseName_, " Current rate : ", human.hashigo_rate, " Offset rate : ", loss);
  human.hashigo_rate -= loss;
  Trace(kind.baseName_, " hashigo rate: ", human.hashigo_rate);
  return true;
}

}  // namespace game
