// The migration screen's worker: one request sequence for each thread mode. Its value is the
// thread's result, which the screen's update takes over once the state word has left RUN.

#include "framework/base/boxed_values.h"
#include "framework/base/errors.h"
#include "framework/codec/property.h"
#include "framework/codec/stream_util.h"
#include "framework/io/record_store.h"
#include "framework/online/http.h"
#include "framework/online/pelmo_base.h"
#include "game/core/app_data.h"
#include "game/core/my_secure_property.h"
#include "game/core/save_slots.h"
#include "game/online/migration/migration_form.h"
#include "game/online/migration/pelmo_account_connect.h"

namespace game {
namespace {

// The account's record and the server's own time of the data may differ by this much.
constexpr int64_t kTimeStampTolerance = 59;
// The system save and the four game saves.
constexpr int kRecordsSent = RSSYS::AUTO2 + 1;

// The payload is a run of blocks, one a record: the system save first, then the game saves by
// their record numbers. A receiver that reads only the first block still takes the system save.
Bytes Payload(const std::vector<Bytes>& records) {
  ByteArrayOutputStream out;
  for (const Bytes& record : records) StreamUtil::WriteBlock(out, record);
  return out.ToByteArray();
}

Array<Bytes> Blocks(const Bytes& payload) {
  ByteArrayInputStream in(payload);
  std::vector<Bytes> blocks;
  while (in.Available() > 0) blocks.push_back(StreamUtil::ReadBlock(in).value_or(Bytes()));
  in.Close();
  return Array<Bytes>(blocks.begin(), blocks.end());
}

// Received records replace this device's only when each loads: the system save must be there,
// and a game save may be empty, for a slot that the sender did not use.
void CheckReceivedRecords(const Array<Bytes>& blocks) {
  if (blocks.Length() == 0 || blocks[0].Length() == 0) {
    throw InvalidOperationException("the received data holds no system save");
  }
  CheckWholeImage(blocks[0]);
  for (int record = RSSYS::SAVE1; record < std::min<int>(blocks.Length(), kRecordsSent); ++record) {
    if (blocks[record].IsEmpty()) continue;
    CheckWholeImage(blocks[record]);
    MySecureProperty game;
    game.Load(blocks[record]);
  }
}

}  // namespace

void MigrationForm::Run() {
  try {
    thResult_ = RunSequence();
    SetSoftLabel();
    thState_.store(THSTATE_SUCCEED, std::memory_order_release);
  } catch (const std::exception& error) {
    thException_ = std::current_exception();
    thError_ = ExceptionText(error);
    thHttpErrorCode_ = Http::GetErrorCode();
    thHttpErrorText_ = Http::GetErrorText();
    thState_.store(THSTATE_FAILURE, std::memory_order_release);
  }
  threadRunning_.store(false, std::memory_order_release);
}

std::any MigrationForm::RunSequence() {
  switch (thMode_) {
    case THMODE_MIG_START:
      return SendSystemSave();
    case THMODE_MIG_READ:
      return ReceiveSave(std::any_cast<String>(thArguments_));
    case THMODE_MIG_CANCEL:
      return PelmoBase::GetInstance().ConnectMigrationCancel(std::any_cast<String>(thArguments_));
    case THMODE_MIG_STATE:
      return PelmoBase::GetInstance().ConnectMigrationState(std::any_cast<String>(thArguments_));
    case THMODE_MIG_ACCOUNTT:
      return CheckAccount();
    default:
      return {};
  }
}

// A missing record travels as an empty block.
String MigrationForm::SendSystemSave() {
  std::vector<Bytes> records;
  for (int record = RSSYS::SYSSAVE; record < kRecordsSent; ++record) {
    records.push_back(RecordStore::ReadRecord(AppData::RS_SYSTEM, record));
  }
  const std::optional<String> code =
      PelmoBase::GetInstance().ConnectMigrationStart(Payload(records));
  if (!code) throw InvalidOperationException("no data code while offline");
  PelmoAccountConnect::GetInstance().SendPelmoAccountMigData(*code);
  return *code;
}

// The data is checked before the server is told that it was taken, so that a cut or garbled
// reply leaves it waiting there and this device's save as it was.
Array<Bytes> MigrationForm::ReceiveSave(const String& code) {
  PelmoBase& client = PelmoBase::GetInstance();
  const std::optional<Bytes> payload = client.ConnectMigrationRead(code);
  if (!payload) throw InvalidOperationException("no migration data while offline");
  Array<Bytes> blocks = Blocks(*payload);
  CheckReceivedRecords(blocks);
  client.ConnectMigrationComplete(code);
  return blocks;
}

// The data that the player's web account links to, when the server still keeps it as sent.
std::any MigrationForm::CheckAccount() {
  const std::optional<Array<String>> record =
      PelmoAccountConnect::GetInstance().GetPelmoAccountMigData();
  if (!record) return {};
  const int userId = JInteger::ParseInt((*record)[0]);
  const String code = (*record)[1];
  const int64_t timeStamp = JLong::ParseLong((*record)[2]);
  const int64_t kept = PelmoBase::GetInstance().ConnectMigrationCheck(code, userId);
  if (kept <= 0) return {};
  if (std::llabs(timeStamp - kept) > kTimeStampTolerance) return {};
  return Array<String>{String::ValueOf(userId), code, String::ValueOf(kept)};
}

}  // namespace game
