// A shop's working parameters, recomputed from its model and every bonus that applies to it.

#include <algorithm>

#include "game/building/tenant.h"
#include "game/core/data/all_data.h"
#include "game/core/util.h"
#include "game/store/floor_bonus.h"
#include "game/store/model_in_hand.h"
#include "game/store/player_data.h"
#include "game/store/tenant_data.h"
#include "res/com.h"

namespace game {
namespace {

constexpr int kMaxStock = 999;

// Treats the bits as 64 wide, so index has to lie between 0 and 63.
bool HasBit(int64_t bits, int index) { return (bits >> index & 1) != 0; }

// The product is formed in int, and the division in float leaves a single rounding for the end: 15
// percent of 250 arrives there as 37.5.
int PercentOf(int value, int percent) { return RoundHalfEven(value * percent / 100.0f); }

// Assigns where the later steps add, so it has to run first. That is also why recomputing a shop
// doesn't pile up its bonuses, bonus_num included.
void StartFromLevelCurves(TenantData& shop) {
  const ChipModelData& model = shop.Model();
  const auto atLevel = [&](const Array<int>& curve) {
    return Util::RateConvert(shop.tenant_lv, 0, Define::TENANT_LV_MAX - 1, curve[0], curve[1],
                             true);
  };
  shop.bonus_num = 0;
  shop.num_serviceEquip = model.num_itemEquip;
  shop.quality = atLevel(model.quality_);
  shop.topic = atLevel(model.topic_);
  shop.income = atLevel(model.income_);
  shop.upkeep = atLevel(model.upkeep_);
  shop.stock_max = atLevel(model.stock_);
  shop.heart = atLevel(model.heart_);
}

void AddAllocatedPoints(TenantData& shop) {
  shop.quality += shop.tenant_bonusParam[TenantData::BONUSP_QUALITY];
  shop.topic += shop.tenant_bonusParam[TenantData::BONUSP_TOPIC];
  shop.stock_max += shop.tenant_bonusParam[TenantData::BONUSP_STOCKMAX];
  shop.heart += shop.tenant_bonusParam[TenantData::BONUS_HEART_GAUGE];
}

// The bit tested is the floor's id_. Negative figures are taken as 0, so a floor with quality 5
// and topic -3 adds 5 and 0, and still counts as one bonus.
void AddSpecialFloors(TenantData& shop) {
  for (const SpFloorData& spFloor : Data::spFloorData()) {
    if (!HasBit(shop.flg_spFloor, spFloor.id_)) continue;
    shop.quality += std::max(spFloor.quality_, 0);
    shop.topic += std::max(spFloor.topic_, 0);
    shop.income += std::max(spFloor.income_, 0);
    ++shop.bonus_num;
  }
}

void AddFloorClerk(TenantData& shop) {
  const int clerkId = PlayerData::GetInstance().GetClerkIdFromFloor(shop.parent->floor);
  if (clerkId == PlayerData::CLERK_ID_NONE) return;
  const ClerkData& clerk = Data::clerkData()[clerkId];
  if (clerk.bonus_tenantKind_ != shop.Model().kind_) return;
  shop.quality += clerk.bonus_param_;
  ++shop.bonus_num;
}

void AddFacilities(TenantData& shop) {
  const PlayerData& store = PlayerData::GetInstance();
  for (int index = 0; index < store.equipBuild_v.Size(); ++index) {
    // Here the bit is the position in equipBuild_v, so reordering that list changes which facility
    // each bit means.
    if (!HasBit(shop.flg_equipBonus, index)) continue;
    shop.topic += FloorBonus::BestTopicOf(store.GetEquipBuildModel(index), shop.parent->floor);
    ++shop.bonus_num;
  }
}

// The facility matches itself once it is listed in tenantData_v, so a count of 1 means it has no
// twin on the floor. A second one makes it 2 and the answer false.
bool WasJustBuiltAsFirstOnItsFloor(const TenantData& facility) {
  const Tenant& origin = *facility.parent;
  const auto isAlike = [&](const TenantDataPtr& shop) {
    return shop->parent->floor == origin.floor && shop->parent->chip_tenant == origin.chip_tenant;
  };
  return facility.Model().id_ == InHand().buildId &&
         std::ranges::count_if(PlayerData::GetInstance().tenantData_v, isAlike) == 1;
}

void AddFavouriteFloors(TenantData& shop) {
  const int floor = shop.parent->floor;
  const int times = FloorBonus::TimesLiked(shop.Model(), floor);
  shop.quality += times * Define::FLOOR_BOUNUS_LIKE[floor];
  shop.topic += times * Define::FLOOR_BOUNUS_LIKE[floor];
  shop.bonus_num += times;
}

void AddFloorHeight(TenantData& shop) {
  const FloorBonus::Tier tier = FloorBonus::TierOf(shop.parent->floor);
  if (tier == FloorBonus::STREET_LEVEL || shop.Model().kind_ == ChipModelData::KIND_FACILITY)
    return;
  shop.topic += Define::FLOOR_BOUNUS_FLOOR[tier];
  ++shop.bonus_num;
}

void AddServices(TenantData& shop) {
  // Relies on num_serviceEquip as StartFromLevelCurves has just set it. The test for an empty slot
  // comes before the lookup because the id indexes the table.
  for (int slot = 0; slot < shop.num_serviceEquip; ++slot) {
    if (shop.service_id[slot] == ServiceData::SERVICE_ID_NONE || !shop.service_onOff[slot])
      continue;
    const ServiceData& service = Data::serviceData()[shop.service_id[slot]];
    shop.quality += service.quality_;
    shop.topic += service.topic_;
    shop.income += service.income_;
    shop.upkeep += service.upkeep_;
    shop.stock_max += service.stockMax_;
  }
}

void ApplySale(TenantData& shop, const SaleData& sale) {
  const bool inSeason = sale.CheckSeasonBonus();
  const auto seasonBonus = [&](int type) {
    return inSeason && sale.season_bonus_type_ == type ? sale.season_bonus_ : 0;
  };
  // An income bonus of the season softens the price cut: income 200 with a cut of 30 and a bonus
  // of 10 loses 20 percent, which is 40. The clamp stops a bonus larger than the cut from raising
  // the income.
  const int priceCut = std::clamp(sale.income_ - seasonBonus(SaleData::SB_INCOME), 0, 100);
  // The offsets are worked out before any is applied, so both percentages refer to the values
  // before the sale.
  shop.saleIncomeOffset = PercentOf(shop.income, priceCut);
  shop.saleUpkeepOffset = PercentOf(shop.upkeep, seasonBonus(SaleData::SB_UPKEEP));
  shop.saleQualityOffset = sale.quality_ + seasonBonus(SaleData::SB_QUALITY);
  shop.saleTopicOffset = sale.topic_ + seasonBonus(SaleData::SB_TOPIC);
  shop.saleStockOffset = sale.stock_ + seasonBonus(SaleData::SB_STOCK);

  shop.income -= shop.saleIncomeOffset;
  shop.upkeep -= shop.saleUpkeepOffset;
  shop.quality += shop.saleQualityOffset;
  shop.topic += shop.saleTopicOffset;
  shop.stock_max += shop.saleStockOffset;
}

}  // namespace

int TenantData::Shown(int value, bool capped) {
  return capped ? std::min(value, Define::MAX_TENANT_PARAM) : value;
}

// The order decides the result: flat bonuses come first, the topic multiplier acts on their sum,
// and the sale comes last, so its topic is not multiplied. With a multiplier of 2, topic 40 and a
// sale worth 5 would give 85, not 90.
void TenantData::SetParamData(const TenantData* newFacility) {
  StartFromLevelCurves(*this);
  AddAllocatedPoints(*this);
  AddSpecialFloors(*this);
  AddFloorClerk(*this);
  AddFacilities(*this);
  AddFavouriteFloors(*this);
  AddFloorHeight(*this);
  AddServices(*this);
  if (Check(FLG_TOPIC_BONUS)) topic *= Define::TOPIC_BONUS_MULTIPLIER;
  if (const SaleData* sale = RunningSale()) ApplySale(*this, *sale);
  // Cuts stock down when its limit has shrunk, but doesn't refill it when the limit grows.
  stock = std::min({stock, stock_max, kMaxStock});

  // A null newFacility just skips the effect, which plays on this shop's tenant and not on the
  // facility's.
  if (newFacility && WasJustBuiltAsFirstOnItsFloor(*newFacility)) {
    parent->StartBonusEffect(RESCOM_IMG::EF_TENANTTOPICUP, 0);
  }
}

}  // namespace game
