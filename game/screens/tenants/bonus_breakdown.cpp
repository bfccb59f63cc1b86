/*
 * Lists the sources of a shop's bonuses, each with a title and the values it adds, for showing to
 * the player. ListBonusSources starts with an empty list and passes it through one helper per kind
 * of source; a helper appends its entries or leaves the list alone. The helpers read the bonuses
 * from the shop's flags and offsets, the data tables and the store, and change none of them.
 */
#include "game/screens/tenants/bonus_breakdown.h"

#include "game/building/tenant.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/clerk_data.h"
#include "game/core/data/data.h"
#include "game/core/data/sp_floor_data.h"
#include "game/screens/runtime/form_texts.h"
#include "game/store/floor_bonus.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"

namespace game {
namespace {

using Sources = std::vector<BonusSource>;
using Gain = BonusSource::Gain;

constexpr int kQuality = TenantData::PID_QUALITY;
constexpr int kTopic = TenantData::PID_TOPIC;
constexpr int kIncome = TenantData::PID_INCOME;

// The shift is done before the mask: for bits 5, index 2 gives 5 >> 2 = 1, so the bit is set. The
// index must be from 0 to 63.
bool HasBit(int64_t bits, int index) { return (bits >> index & 1) != 0; }

// English needs the blank that Japanese does without.
String BonusNamed(const char* cause) {
  return FormTexts::LT(cause) + (FormTexts::Jp() ? "" : " ") + FormTexts::LT("ﾎﾞｰﾅｽ");
}

void AddSpecialFloors(const TenantData& shop, Sources& sources) {
  constexpr size_t kFewestShown = 2;
  for (const SpFloorData& spFloor : Data::spFloorData()) {
    if (!HasBit(shop.flg_spFloor, spFloor.id_)) continue;
    std::vector<Gain> gains = {
        {kQuality, spFloor.quality_}, {kTopic, spFloor.topic_}, {kIncome, spFloor.income_}};
    // Values below 1 are left out, unlike in the other helpers.
    std::erase_if(gains, [](const Gain& gain) { return gain.value < 1; });
    // The list is filled up with default gains to at least two. A floor with quality 5 and no
    // topic or income gives one real gain and one default one.
    if (gains.size() < kFewestShown) gains.resize(kFewestShown);
    sources.push_back({FormTexts::LT(spFloor.name_), gains});
  }
}

void AddFloorClerk(const TenantData& shop, Sources& sources) {
  const int clerkId = Store().GetClerkIdFromFloor(shop.parent->floor);
  // This has to come before the lookup, since the id is used as an index into the clerk table.
  if (clerkId == PlayerData::CLERK_ID_NONE) return;
  const ClerkData& clerk = Data::clerkData()[clerkId];
  // A clerk counts only for shops of the kind that clerk favours.
  if (clerk.bonus_tenantKind_ != shop.Model().kind_) return;
  sources.push_back({BonusNamed("店員"), {{kQuality, clerk.bonus_param_}}});
}

void AddSale(const TenantData& shop, Sources& sources) {
  if (!shop.Check(TenantData::FLG_ON_SALE)) return;
  // The income offset is stored with the opposite sign, so 10 is listed as -10. Offsets of 0 are
  // listed as well.
  sources.push_back({BonusNamed("ｲﾍﾞﾝﾄ"),
                     {{kQuality, shop.saleQualityOffset},
                      {kTopic, shop.saleTopicOffset},
                      {kIncome, -shop.saleIncomeOffset},
                      {TenantData::PID_STOCKMAX, shop.saleStockOffset}}});
}

void AddFacilities(const TenantData& shop, Sources& sources) {
  const int floor = shop.parent->floor;
  for (int index = 0; index < Store().equipBuild_v.Size(); ++index) {
    // The flag's bits follow the positions in equipBuild_v, so a bit means something only as long
    // as that order is kept.
    if (!HasBit(shop.flg_equipBonus, index)) continue;
    const ChipModelData& facility = Store().GetEquipBuildModel(index);
    sources.push_back({AppData::GetFloorText(floor) + " " + FormTexts::LT(facility.name_),
                       {{kTopic, FloorBonus::BestTopicOf(facility, floor)}}});
  }
}

void AddLikedFloors(const TenantData& shop, Sources& sources) {
  const int floor = shop.parent->floor;
  const int value = Define::FLOOR_BOUNUS_LIKE[floor];
  const BonusSource liked = {FormTexts::LT("<0>相性抜群", AppData::GetFloorText(floor)),
                             {{kQuality, value}, {kTopic, value}}};
  // The same entry is inserted once per match: two matches give two equal lines, and none adds
  // nothing.
  sources.insert(sources.end(), FloorBonus::TimesLiked(shop.Model(), floor), liked);
}

void AddHeight(const TenantData& shop, Sources& sources) {
  constexpr FixedArray kTierNames{"高層", "中層", "地下"};
  if (shop.Model().kind_ == ChipModelData::KIND_FACILITY) return;
  const FloorBonus::Tier tier = FloorBonus::TierOf(shop.parent->floor);
  // Street level must leave before the lookups below, because the tier is the index into both the
  // names and the bonus table, and there are names for only three tiers.
  if (tier == FloorBonus::STREET_LEVEL) return;
  sources.push_back({BonusNamed(kTierNames[tier]), {{kTopic, Define::FLOOR_BOUNUS_FLOOR[tier]}}});
}

}  // namespace

// The order of the calls is the order of the entries in the result. The shop's parent must be set,
// since several helpers read the floor through it.
Sources ListBonusSources(const TenantData& shop) {
  Sources sources;
  AddSpecialFloors(shop, sources);
  AddFloorClerk(shop, sources);
  AddSale(shop, sources);
  AddFacilities(shop, sources);
  AddLikedFloors(shop, sources);
  AddHeight(shop, sources);
  return sources;
}

}  // namespace game
