// Requests that need not succeed at once: queued with limits on tries and age, kept in the system
// save, and replayed after a login. Also the per-thread connection objects.

#include "framework/app/application.h"
#include "framework/base/clock_time.h"
#include "framework/base/log.h"
#include "framework/base/swallow.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/notify_manager.h"
#include "framework/online/pelmo_base.h"

namespace fw {
namespace {

constexpr int kDefaultTries = 2;
constexpr int kDefaultDays = 1;
constexpr int kMostLimit = 100;
constexpr int64_t kDayMillis = 86'400'000;
constexpr int kErrorMaintenance = 2;

int Limited(int limit) { return std::min(limit, kMostLimit); }

}  // namespace

PelmoBase::ConnectObject::ConnectObject(PelmoBase& base, JThread thread)
    : HttpObject(Http::IsRetryEnable()), thread_(std::move(thread)), base_(&base) {
  const std::lock_guard lock(base.connectsLock_);
  base.connects_.push_back(this);
}

PelmoBase::ConnectObject::~ConnectObject() { Dispose(); }

void PelmoBase::ConnectObject::Dispose() {
  if (!base_) return;
  base_->Unregister(*this);
  base_ = nullptr;
}

void PelmoBase::Unregister(ConnectObject& object) {
  const std::lock_guard lock(connectsLock_);
  std::erase(connects_, &object);
}

std::unique_ptr<PelmoBase::ConnectObject> PelmoBase::ReadyConnection() {
  return std::make_unique<ConnectObject>(*this, JThread::CurrentThread());
}

HttpObject* PelmoBase::FindConnection() {
  const std::lock_guard lock(connectsLock_);
  for (ConnectObject* object : connects_) {
    if (JThread::IsCurrentThread(object->Thread())) return object;
  }
  return nullptr;
}

void PelmoBase::ConnectAsync(const String& cgi, const std::optional<Bytes>& send) {
  ConnectAsync(cgi, send, kDefaultTries, kDefaultDays);
}

void PelmoBase::ConnectAsync(const String& cgi, const std::optional<Bytes>& send, int count,
                             int day) {
  PelmoBase& client = GetInstance();
  ConnectTask task{.url_ = client.MakeUrl(cgi, send), .send_ = send};
  task.countMax_ = Limited(count);
  task.dayMax_ = Limited(day);
  task.time_ = ClockTime::GetTime();
  const std::lock_guard lock(client.connectTaskListLock_);
  client.connectTaskList_.push_back(std::move(task));
}

// A failing task moves behind the others, and one failure ends the run.
void PelmoBase::ExecuteConnectTask() {
  if (!login_) return;
  const std::lock_guard run(ExecuteConnectTask_Lock);
  while (true) {
    std::optional<ConnectTask> task;
    {
      const std::lock_guard lock(connectTaskListLock_);
      if (connectTaskList_.empty()) return;
      task = std::move(connectTaskList_.front());
      connectTaskList_.erase(connectTaskList_.begin());
    }
    if (!SendTask(*task)) return;
  }
}

bool PelmoBase::SendTask(ConnectTask& task) {
  ++task.count_;
  String url = task.url_;
  if (!url.Contains("&userid=")) url += "&userid=" + GetUserId();
  try {
    HttpConnect(url, task.send_, true);
    return true;
  } catch (const std::exception& error) {
    Log::Info("PelmoBase::ExecuteConnectTask", error);
  }
  if (Http::GetErrorCode() == kErrorMaintenance) {
    --task.count_;
    PutTaskBack(std::move(task));
    return false;
  }
  const int64_t ageDays = (ClockTime::GetTime() - task.time_) / kDayMillis;
  const bool tooOld = task.dayMax_ != -1 && ageDays >= task.dayMax_;
  const bool triedOut = task.countMax_ != -1 && task.count_ >= task.countMax_;
  if (!tooOld && !triedOut) PutTaskBack(std::move(task));
  return false;
}

void PelmoBase::PutTaskBack(ConnectTask task) {
  const std::lock_guard lock(connectTaskListLock_);
  connectTaskList_.push_back(std::move(task));
}

void PelmoBase::ExecuteAsyncConnects() {
  Guarded("PelmoBase::ExecuteAsyncConnects", [] { GetInstance().ExecuteConnectTask(); });
}

int PelmoBase::GetAsyncConnectNum() const {
  const std::lock_guard lock(connectTaskListLock_);
  return static_cast<int>(connectTaskList_.size());
}

// The device's push id goes to the server once per run, and again whenever it changes. An id
// whose registration fails is not remembered, so the next exchange tries again.
void PelmoBase::RegisterPushId() {
  const NotifyManager* notify = NotifyManager::GetInstance();
  if (!notify || !notify->IsPushEnable()) return;
  const String id = PelmoPlugin::GetGCMRegistrationId();
  if (id.IsNull() || id.IsEmpty() || id == gcmId_) return;
  ConnectNotificationRegist(id);
  gcmId_ = id;
}

void PelmoBase::Connected(const String& /*cgi*/, const std::optional<Bytes>& /*send*/,
                          bool /*split*/) {
  Guarded("PelmoBase::Connected push id", [this] { RegisterPushId(); });
  Guarded("PelmoBase::Connected counters", [this] { ConnectAccessCounter(); });
  Guarded("PelmoBase::Connected queue", [this] { ExecuteConnectTask(); });
}

}  // namespace fw
