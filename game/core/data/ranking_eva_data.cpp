/*
 * Reads a ranking step's targets first, then its number of competitors and its three rewards.
 */
#include "game/core/data/ranking_eva_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void RankingEvaData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, eva_income_, eva_heart_, eva_customer_, competitor_num_, reward_tenant_,
            reward_money, reward_heart);
}

}  // namespace game
