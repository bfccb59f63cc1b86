#pragma once

#include "framework/io/record_store.h"
#include "game/core/prelude.h"

namespace game {

// Rescues a record's write that failed for lack of memory: it lets go of the common resource set,
// tries again, and loads the set anew. Install it with RecordStore::SetListener.
class RecordStoreResume : public RecordStoreListener {
 public:
  // True when the write could be completed.
  bool OnWriteRecordError(DataOutputStream& dos, const std::exception& err) override;
};

}  // namespace game
