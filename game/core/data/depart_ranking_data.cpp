/*
 * Loads up to three conditions for a level and lets callers loop over them, as one index gives the
 * matching type and value from the two getters.
 */
#include "game/core/data/depart_ranking_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void DepartRankingData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, condition1_, condition1_value_, condition2_, condition2_value_, condition3_,
            condition3_value_, condition_tenantId_);
}

namespace {

// Counts from 0, so index 2 gives the third condition and index 3 gives -1.
int PickCondition(int index, const Array<int>& values) {
  return index >= 0 && index < values.Length() ? values[index] : -1;
}

}  // namespace

int DepartRankingData::GetConditionType(int index) const {
  return PickCondition(index, {condition1_, condition2_, condition3_});
}

int DepartRankingData::GetConditionValue(int index) const {
  return PickCondition(index, {condition1_value_, condition2_value_, condition3_value_});
}

}  // namespace game
