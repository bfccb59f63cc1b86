#include "framework/promotion/lobi_manager.h"

#include "framework/base/config.h"
#include "framework/base/jlocale.h"
#include "framework/base/log.h"
#include "framework/codec/intent_util.h"
#include "framework/codec/stream_util.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/pelmo_base.h"

namespace fw {
namespace {

std::unique_ptr<LobiManager> instance_;

}  // namespace

LobiManager::LobiManager() : country_(JLocale::GetDefault().GetCountry()) {}

LobiManager* LobiManager::GetInstance() { return instance_.get(); }

void LobiManager::SetInstance(std::unique_ptr<LobiManager> instance) {
  instance_ = std::move(instance);
}

bool LobiManager::IsEnabled() const { return IsGlobal() || country_ == "JP"; }

Bytes LobiManager::WriteSendData(int type, int number) const {
  ByteArrayOutputStream stream;
  StreamUtil::WriteInt(stream, Config::PID);
  StreamUtil::WriteLong(stream, number);
  if (type == TYPE_RANKING) {
    const ScoreLists lists = GetScoreList();
    StreamUtil::WriteInt(stream, static_cast<int>(lists.size()));
    for (const std::vector<int64_t>& list : lists) {
      StreamUtil::WriteInt(stream, static_cast<int>(list.size()));
      for (const int64_t value : list) StreamUtil::WriteLong(stream, value);
    }
  }
  return stream.ToByteArray();
}

void LobiManager::Open(int type, int number) {
  if (!IsEnabled()) return;
  PelmoBase::GetInstance().SaveAll();
  try {
    const String data = IntentUtil::PackSendData(WriteSendData(type, number));
    PelmoPlugin::LaunchLobi(data, type, number);
  } catch (const std::exception& error) {
    Log::Info("LobiManager: Open Lobi failed.");
    Log::Info(error);
  }
}

}  // namespace fw
