/*
 * Fills a job record from its id and name columns.
 */
#include "game/core/data/job_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void JobData::ReadColumns(StringArrayStream& line) { line.Read(id_, jobName_); }

}  // namespace game
