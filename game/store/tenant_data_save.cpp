// A shop's save record: always 569 bytes, without a version or a length.

#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/sale_data.h"
#include "game/core/data/service_data.h"
#include "game/store/define.h"
#include "game/store/save_fields.h"
#include "game/store/tenant_data.h"

namespace game {
namespace {

constexpr int kNoSale = -1;

// Stores the four reports side by side, month by month, not one report after another.
// report_month_plus sets the bounds for all four, so the others need at least its length.
void InterleavedReports(auto& fields, auto& shop) {
  for (int year = 0; year < shop.report_month_plus.Length(); ++year) {
    for (int month = 0; month < shop.report_month_plus[year].Length(); ++month) {
      fields(shop.report_month_plus[year][month], shop.report_month_minus[year][month],
             shop.report_month_heart[year][month], shop.report_month_customer[year][month]);
    }
  }
}

// The single list for both directions: a const shop is written, a mutable one is read. The order
// and the choice between Shorts and the plain call are the format, and with no version in the
// record, changing either would misread existing saves.
void SavedFields(auto&& fields, auto& shop) {
  fields.Shorts(shop.tenant_lv);
  fields(shop.tenant_numCustomer);
  fields.Shorts(shop.tenant_bonusParam, shop.quality, shop.serving, shop.topic, shop.romance);
  fields.Shorts(shop.income, shop.upkeep, shop.stock_max, shop.stock, shop.heart, shop.bonus_num);
  InterleavedReports(fields, shop);
  fields.Shorts(shop.number_shop, shop.service_id, shop.num_serviceEquip);
  fields(shop.service_onOff, shop.service_challengeNum, shop.flg_spFloor, shop.flg_equipBonus);
  fields.Shorts(shop.slot_release, shop.slot_point, shop.service_knowhow, shop.slot_Lv);
  fields.Shorts(shop.service_challenge_points);
  fields(shop.slot_new_mark, shop.flag_, shop.open_cnt, shop.bonus_cnt, shop.heart_gauge_cnt);
  fields(shop.slotPoint_gauge_cnt, shop.heart_value, shop.saleId_, shop.sale_duration_cnt);
  fields(shop.bonus_lv, shop.bonus_duration_cnt, shop.bonus_value);
  fields.Shorts(shop.regiUseCustomerId, shop.userSpace);
  fields(shop.monthly_profit_cnt);
}

}  // namespace

void TenantData::Serialize(OutputStream& out) const { SavedFields(FieldWriter(out), *this); }

// Older saves may hold a released slot whose service was named only once its list was shown.
void TenantData::Deserialize(InputStream& in) {
  SavedFields(FieldReader(in), *this);
  // Outside a sale a leftover saleId_ is not checked.
  if (Check(FLG_ON_SALE)) RequireSavedId(saleId_, Data::saleData(), "sale", kNoSale);
  // They pick the frames of the opening's and the topic bonus's effects.
  RequireSavedRange(open_cnt, 0, Define::MAX_OPEN_FRAME, "opening's count");
  RequireSavedRange(bonus_cnt, 0, Define::MAX_TOPIC_BONUS_FRAME, "topic bonus's count");
  const Array<int>& offered = Model().service_id;
  // Stops at the shorter of the two arrays, so a model offering fewer services leaves the
  // remaining slots as they were read.
  for (int slot = 0; slot < service_id.Length() && slot < offered.Length(); ++slot) {
    // One bit per slot: a slot_release of 5 is binary 101 and releases slots 0 and 2. A released
    // slot that already has a service keeps it.
    const bool released = (slot_release & (1 << slot)) != 0;
    if (released && service_id[slot] == ServiceData::SERVICE_ID_NONE) {
      service_id[slot] = offered[slot];
    }
  }
}

}  // namespace game
