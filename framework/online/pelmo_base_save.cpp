// The client's blocks in the system save and in a game save. Integers are big-endian; a text is a
// 4-byte length (-1 for none) and its UTF-8.
//
// System block:
//   1 byte version (1; 0 lacks the second reserved long)  text user id  text friend id
//   1 byte account type  int start count  long reserved  int system flags  [long reserved]
//   1 byte n, n x (text name, long value): common counters; the same for the user counters
//   int n, n queued requests; then the game's own part
// Game block: int game flags, then the game's own part.

#include "framework/base/scope_exit.h"
#include "framework/codec/stream_util.h"
#include "framework/online/pelmo_base.h"

namespace fw {
namespace {

constexpr int kBlockVersion = 1;
constexpr int kMostCounters = 127;  // the count is one signed byte

void WriteCounters(OutputStream& stream, const PelmoBase::AccessCounts& counters) {
  const int count = std::min(static_cast<int>(counters.size()), kMostCounters);
  StreamUtil::WriteByte(stream, count);
  for (int i = 0; i < count; ++i) {
    StreamUtil::WriteString(stream, counters[i].name_);
    StreamUtil::WriteLong(stream, counters[i].value_);
  }
}

// A negative count reads as none.
PelmoBase::AccessCounts ReadCounters(InputStream& stream) {
  PelmoBase::AccessCounts counters;
  const int count = StreamUtil::ReadByte(stream);
  for (int i = 0; i < count; ++i) {
    PelmoBase::AccessCount counter{.name_ = StreamUtil::ReadString(stream)};
    counter.value_ = StreamUtil::ReadLong(stream);
    counters.push_back(std::move(counter));
  }
  return counters;
}

}  // namespace

void PelmoBase::ConnectTask::Write(OutputStream& stream) const {
  StreamUtil::WriteString(stream, url_);
  StreamUtil::WriteBoolean(stream, send_.has_value());
  if (send_) StreamUtil::WriteBlock(stream, *send_);
  StreamUtil::WriteLong(stream, time_);
  StreamUtil::WriteByte(stream, count_);
  StreamUtil::WriteByte(stream, dayMax_);
  StreamUtil::WriteByte(stream, countMax_);
}

PelmoBase::ConnectTask PelmoBase::ConnectTask::Read(InputStream& stream) {
  ConnectTask task{.url_ = StreamUtil::ReadString(stream)};
  if (StreamUtil::ReadBoolean(stream)) task.send_ = Deref(StreamUtil::ReadBlock(stream));
  task.time_ = StreamUtil::ReadLong(stream);
  task.count_ = StreamUtil::ReadByte(stream);
  task.dayMax_ = StreamUtil::ReadByte(stream);
  task.countMax_ = StreamUtil::ReadByte(stream);
  return task;
}

void PelmoBase::Load(const Bytes& data) {
  if (data.IsEmpty()) return;
  ByteArrayInputStream stream(data);
  ScopeExit close([&stream] { stream.Close(); });
  ReadSystemBlock(stream);
}

void PelmoBase::ReadSystemBlock(InputStream& stream) {
  const int version = StreamUtil::ReadByte(stream);
  String userId = StreamUtil::ReadString(stream);
  String friendId = StreamUtil::ReadString(stream);
  accountType_ = StreamUtil::ReadByte(stream);
  startCount_ = StreamUtil::ReadInt(stream);
  StreamUtil::ReadLong(stream);
  flag_ = StreamUtil::ReadInt(stream);
  if (version >= 1) StreamUtil::ReadLong(stream);
  AccessCounts common = ReadCounters(stream);
  AccessCounts user = ReadCounters(stream);
  const int taskCount = StreamUtil::ReadInt(stream);
  std::vector<ConnectTask> tasks;
  for (int i = 0; i < taskCount; ++i) tasks.push_back(ConnectTask::Read(stream));
  {
    const std::lock_guard lock(fieldsLock_);
    userId_ = std::move(userId);
    friendId_ = std::move(friendId);
    accessCounter_ = std::move(common);
    userCounter_ = std::move(user);
  }
  {
    const std::lock_guard lock(connectTaskListLock_);
    connectTaskList_ = std::move(tasks);
  }
  OnLoad(stream);
}

Bytes PelmoBase::Write() {
  if (!init_) return Bytes();
  ByteArrayOutputStream stream;
  ScopeExit close([&stream] { stream.Close(); });
  WriteSystemBlock(stream);
  return stream.ToByteArray();
}

void PelmoBase::WriteSystemBlock(OutputStream& stream) {
  constexpr int64_t kReserved = 0;
  StreamUtil::WriteByte(stream, kBlockVersion);
  {
    const std::lock_guard lock(fieldsLock_);
    StreamUtil::WriteString(stream, userId_);
    StreamUtil::WriteString(stream, friendId_);
  }
  StreamUtil::WriteByte(stream, accountType_);
  StreamUtil::WriteInt(stream, startCount_);
  StreamUtil::WriteLong(stream, kReserved);
  StreamUtil::WriteInt(stream, flag_ & kSystemFlags);
  StreamUtil::WriteLong(stream, kReserved);
  {
    const std::lock_guard lock(fieldsLock_);
    WriteCounters(stream, accessCounter_);
    WriteCounters(stream, userCounter_);
  }
  {
    const std::lock_guard lock(connectTaskListLock_);
    StreamUtil::WriteInt(stream, static_cast<int>(connectTaskList_.size()));
    for (const ConnectTask& task : connectTaskList_) task.Write(stream);
  }
  OnWrite(stream);
}

void PelmoBase::LoadGame(const Bytes& data) {
  RefreshOfferWallBalance();
  if (!data.IsEmpty()) {
    ByteArrayInputStream stream(data);
    ScopeExit close([&stream] { stream.Close(); });
    const int gameFlags = StreamUtil::ReadInt(stream);
    flag_ = gameFlags | (flag_ & kSystemFlags);
    OnLoadGame(stream);
  }
  GetInstance().SetGameState(true);
}

Bytes PelmoBase::WriteGame() {
  ByteArrayOutputStream stream;
  ScopeExit close([&stream] { stream.Close(); });
  StreamUtil::WriteInt(stream, flag_ & ~kSystemFlags);
  OnWriteGame(stream);
  return stream.ToByteArray();
}

}  // namespace fw
