/*
 * Loads a sale's columns and answers questions about its season bonus. The bonus type picks the
 * label, while the bonus applies only when the sale's season equals the one that the game clock
 * reports.
 */
#include "game/core/data/sale_data.h"

#include "framework/language/language.h"
#include "game/core/string_array_stream.h"
#include "game/store/elapsed_time.h"

namespace game {

void SaleData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, name_, res_, img_, pattern_, topic_, quality_, income_, stock_, fever_, dPoint_,
            season_id_, season_bonus_type_, season_bonus_);
}

String SaleData::GetSeasonBonusText() const {
  // In the order of the SB_ constants: type 4, SB_QUALITY, gives the fifth label.
  static constexpr const char* kLabels[] = {
      "ポイント",           "ｻｰﾋﾞｽ導入成功率UP", "価格",
      "評判アップ",         "品質アップ",        "在庫量アップ",
      "ハート取得量アップ", "維持費ダウン",      "レベルアップ費用ダウン"};
  // Keeps a type outside 0 to 8 from indexing past the labels.
  if (season_bonus_type_ < SB_DPOINT || season_bonus_type_ > SB_LVUP) return "";
  return Language::LT(kLabels[season_bonus_type_]);
}

bool SaleData::CheckSeasonBonus() const {
  return season_id_ == CElapsedTime::GetInstance().GetSeasonId(0);
}

}  // namespace game
