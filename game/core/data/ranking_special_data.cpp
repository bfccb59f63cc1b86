/*
 * Reads two conditions of three columns each (rank, specific, complete number), then the reward's
 * type, id and value.
 */
#include "game/core/data/ranking_special_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void RankingSpecialData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, condition_1_rank_, condition_1_specific_, condition_1_complete_num_,
            condition_2_rank_, condition_2_specific_, condition_2_complete_num_, reward_type_,
            rewardId_, reward_value_);
}

}  // namespace game
