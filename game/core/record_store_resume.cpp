/*
 * Makes room for a failed write by disposing of the common resources while the stream is flushed
 * again.
 */
#include "game/core/record_store_resume.h"

#include "framework/base/log.h"
#include "framework/codec/data_streams.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"

namespace game {

bool RecordStoreResume::OnWriteRecordError(DataOutputStream& dos, const std::exception& /*err*/) {
  Log::Info("書き込み失敗:step-0");
  const std::shared_ptr<ResourceManager> released = App().resCom_;
  if (!released) return false;

  // Runs on leaving the function, after the flush, so the memory stays free during the retry and
  // the set is reloaded whether or not that succeeds.
  const ScopeExit reload([&] {
    Guarded("RecordStoreResume reload", [&] { released->Load(AppData::RS_RESOURCE, RSRES::COM); });
  });
  released->Dispose();
  return Guarded("RecordStoreResume flush", [&] { dos.Flush(); });
}

}  // namespace game
