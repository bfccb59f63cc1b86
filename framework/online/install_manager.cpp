/*
 * Runs the install-bonus flow and keeps its outcome in fields that are saved and loaded as a
 * block. A worker calls LaunchBonusFlow, which packs the fields for the plug-in, blocks on the
 * helper, and passes the answer to the UI thread. There ApplyResult leads through
 * ExecuteApplyBonus to Provisioning, which updates the receipt time, state, install list and game
 * states. A system save follows on success and failure alike, and the next flow sends the updated
 * fields back.
 */
#include "framework/online/install_manager.h"

#include "framework/base/config.h"
#include "framework/base/errors.h"
#include "framework/base/hooks.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/codec/intent_util.h"
#include "framework/codec/stream_util.h"
#include "framework/form/form_manager_base.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/pelmo_base.h"

namespace fw {
namespace {

constexpr int kBootWaitMillis = 1000;
// Zero announces a table and one its absence, the reverse of a usual presence flag.
constexpr uint8_t kRateTableFollows = 0;
constexpr uint8_t kNoRateTable = 1;
constexpr uint8_t kSendDataMark = 1;

std::unique_ptr<InstallManager> instance_;

Bytes Written(const std::function<void(OutputStream&)>& write) {
  ByteArrayOutputStream stream;
  write(stream);
  return stream.ToByteArray();
}

void WriteInstallList(OutputStream& stream,
                      const std::vector<InstallManager::InstallDataInfo>& list) {
  // This count takes two bytes, unlike the four-byte count of the game states, and ReadInstallList
  // reads it unsigned.
  StreamUtil::WriteShort(stream, static_cast<int>(list.size()));
  for (const InstallManager::InstallDataInfo& info : list) {
    StreamUtil::WriteInt(stream, info.gid_);
    StreamUtil::WriteLong(stream, info.gottenTime_);
  }
}

std::vector<InstallManager::InstallDataInfo> ReadInstallList(InputStream& stream) {
  const int count = StreamUtil::ReadUnsignedShort(stream);
  std::vector<InstallManager::InstallDataInfo> list;
  for (int i = 0; i < count; ++i) {
    InstallManager::InstallDataInfo info;
    info.gid_ = StreamUtil::ReadInt(stream);
    info.gottenTime_ = StreamUtil::ReadLong(stream);
    list.push_back(info);
  }
  return list;
}

// The table {{0, 100}, {100, 300}} becomes the byte 0, the row count 2, then 2, 0, 100 and 2, 100,
// 300, which is 29 bytes. Each row carries its own length, so rows may differ in size. No table is
// the single byte 1.
void WriteRateTable(OutputStream& stream, const std::optional<InstallManager::RateTable>& table) {
  if (!table) {
    StreamUtil::WriteByte(stream, kNoRateTable);
    return;
  }
  StreamUtil::WriteByte(stream, kRateTableFollows);
  StreamUtil::WriteInt(stream, static_cast<int>(table->size()));
  for (const std::vector<int>& row : *table) {
    StreamUtil::WriteInt(stream, static_cast<int>(row.size()));
    for (const int value : row) StreamUtil::WriteInt(stream, value);
  }
}

}  // namespace

InstallManager::InstallManager() = default;
InstallManager::~InstallManager() = default;

InstallManager* InstallManager::GetInstance() { return instance_.get(); }

// Destroys the previous manager, so a pointer taken from GetInstance earlier must not be used
// after this.
void InstallManager::SetInstance(std::unique_ptr<InstallManager> instance) {
  instance_ = std::move(instance);
}

Property InstallManager::DefaultSave() {
  return Property({}, Array<int>(INSTALLSAVEI_NUM), {}, {},
                  Array<std::optional<Bytes>>(INSTALLSAVEB_NUM, Bytes()));
}

std::optional<InstallManager::RateTable> InstallManager::GetBonusItemRateTable() const {
  constexpr int kSingleRateLayout = LAYOUT_5;
  if (LAYOUT_ID == kSingleRateLayout) return RateTable{{100}};
  return RateTable{{0, 100}, {100, 300}};
}

void InstallManager::Init() {
  installSave_ = DefaultSave();
  hasReceivedToday_ = NO;
  lastReceivedTimeMillis_ = 0;
  // A running flow holds a reference to this helper, so Init must not run before the flow has
  // ended.
  helper_.reset();
  ibResult_.reset();
  ibBonus_.reset();
  state_ = STATE_NONE;
  installList_.clear();
  gameAppliStateList_.clear();
}

// ---- The save blocks ----

void InstallManager::Load(const Bytes& data) {
  installSave_ = DefaultSave();
  installSave_.Load(data);
  const Bytes record = installSave_.bins[INSTALLSAVEB_INSTALL_BONUS].value_or(Bytes());
  // An empty slot, as in the default save, leaves the fields as they stand instead of resetting
  // them.
  if (!record.IsEmpty()) ReadRecord(record);
  const Bytes states = installSave_.bins[INSTALLSAVEB_GAME_APPLI_STATE_LIST].value_or(Bytes());
  if (!states.IsEmpty()) {
    ByteArrayInputStream stream(states);
    gameAppliStateList_ = ReadGameAppliStates(stream);
  }
}

void InstallManager::ReadRecord(const Bytes& record) {
  ByteArrayInputStream stream(record);
  hasReceivedToday_ = StreamUtil::ReadUnsignedByte(stream);
  lastReceivedTimeMillis_ = StreamUtil::ReadLong(stream);
  state_ = StreamUtil::ReadInt(stream);
  installList_ = ReadInstallList(stream);
}

// Gives 15 bytes plus 12 per install record, so two records make 39. ReadRecord takes the fields
// in the same order.
Bytes InstallManager::WriteRecord() const {
  return Written([&](OutputStream& stream) {
    StreamUtil::WriteByte(stream, hasReceivedToday_);
    StreamUtil::WriteLong(stream, lastReceivedTimeMillis_);
    StreamUtil::WriteInt(stream, state_);
    WriteInstallList(stream, installList_);
  });
}

Bytes InstallManager::Write() {
  PelmoBase& client = PelmoBase::GetInstance();
  if (!client.Check(FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA)) {
    client.On(FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA);
  }
  // Between saves the fields are current and the slots may be old, so both slots are refilled
  // before the tree is turned into bytes.
  installSave_.bins[INSTALLSAVEB_INSTALL_BONUS] = WriteRecord();
  installSave_.bins[INSTALLSAVEB_GAME_APPLI_STATE_LIST] =
      Written([&](OutputStream& stream) { WriteGameAppliStates(stream, gameAppliStateList_); });
  return installSave_.ToByteArray();
}

Bytes InstallManager::WriteGame() {
  PelmoBase& client = PelmoBase::GetInstance();
  if (!client.Check(FLAG_INSTALL_BONUS_GAME_SAVE_DATA)) {
    client.On(FLAG_INSTALL_BONUS_GAME_SAVE_DATA);
  }
  return Bytes();
}

// ---- The flow ----

// The worker only waits on the plug-in: the fields are read for the send data, and written with
// the answer, on the UI thread, where a system save may read them at any time.
bool InstallManager::LaunchBonusFlow() {
  PelmoBase& client = PelmoBase::GetInstance();
  // Fetched on the UI thread because the first call creates the helper and clears ibResult_.
  IbHelper& helper = *CallOnUiThread([this] { return &GetIbHelper(); });
  client.SetReserveSaveEnable(false);
  try {
    CloseCompanionClub();
    const String packed = CallOnUiThread([this] { return StartFlow(); });
    FlowAnswer answer;
    // The helper calls the listener before it returns, so the local answer is still alive when it
    // is filled through the reference.
    helper.LaunchBonusFlow(packed, REQUEST_CODE, [&answer](const auto& result, const auto& bonus) {
      answer = {result, bonus};
    });
    const bool applied = CallOnUiThread([this, &answer] { return TakeAnswer(answer); });
    SaveAndEnableReserves();
    return applied;
  } catch (...) {
    SaveAndEnableReserves();
    throw;
  }
}

// Clears the last flow's answer and packs what the plug-in is told of the game.
String InstallManager::StartFlow() {
  ibResult_.reset();
  ibBonus_.reset();
  return IntentUtil::PackSendData(WriteSendData());
}

bool InstallManager::TakeAnswer(const FlowAnswer& answer) {
  ibResult_ = answer.result;
  ibBonus_ = answer.bonus;
  // A missing result ends as false, not as an exception.
  return ibResult_ && ApplyResult();
}

// A bonus that came with a failure is still recorded; without one the failure goes on.
bool InstallManager::ApplyResult() {
  // Success without a bonus also returns true; ExecuteApplyBonus then records nothing.
  if (ibResult_->IsSuccess()) {
    ExecuteApplyBonus(ibBonus_);
    return true;
  }
  const IOException failure(ibResult_->GetResponse() + String(",") + ibResult_->GetMessage());
  if (ibResult_->GetResponse() == IbHelper::IBHELPER_ACTIVITY_NOT_FOUND_EXCEPTION) {
    FormManagerBase::GetInstance().Push(MakeScreen(Screen::NoInstall));
  }
  if (!ibBonus_) throw failure;
  ExecuteApplyBonus(ibBonus_);
  return true;
}

// The club's screen, when it was still open, is closed behind a short wait of our own.
void InstallManager::CloseCompanionClub() {
  if (!PelmoPlugin::ClosePelmoClub()) return;
  FormManagerBase& forms = FormManagerBase::GetInstance();
  forms.Push(MakeScreen(Screen::BootWait));
  // Draws the wait screen before the sleep, so that it is up while this worker stands still.
  CallOnUiThread([&forms] { forms.DrawAllForms(/*flush=*/true); });
  JThread::Sleep(kBootWaitMillis);
  CloseBootWait();
  forms.Pop();
}

void InstallManager::SaveAndEnableReserves() {
  PelmoBase& client = PelmoBase::GetInstance();
  // Saves on the UI thread, where the flow also writes the fields, and before reserve saves are
  // enabled again.
  CallOnUiThread([&client] { client.Save(); });
  client.SetReserveSaveEnable(true);
}

bool InstallManager::ExecuteApplyBonus(const std::shared_ptr<BonusItem>& bonus) {
  if (!bonus) return true;
  // Changes the shared item itself, so Provisioning sees the lowered value: with BONUS_MAX at 100,
  // 250 becomes 100 and 40 stays.
  bonus->ClampBonusValue(BONUS_MAX);
  Provisioning(bonus);
  return true;
}

void InstallManager::Provisioning(const std::shared_ptr<BonusItem>& bonus) {
  // Compares pointers, so an equal copy is ignored, and so is a second call with the same item,
  // since ibBonus_ is cleared at the end.
  if (!bonus || bonus != ibBonus_) return;
  // An older bonus can't move the latest receipt back: 5000 stays when 3000 arrives.
  // RecordInstall, in contrast, takes the new time as it comes.
  lastReceivedTimeMillis_ = std::max(lastReceivedTimeMillis_, bonus->GetReceivedTimeMillis());
  // Follows only moves between STATE_NONE and STATE_RECEIVE: 0 with a bonus state of -1 becomes
  // -1, and -1 with 0 becomes 0. A stored STATE_PROVISION stays.
  if (state_ == STATE_RECEIVE && bonus->GetState() == STATE_NONE)
    state_ = STATE_NONE;
  else if (state_ == STATE_NONE && bonus->GetState() == STATE_RECEIVE)
    state_ = STATE_RECEIVE;
  RecordInstall(bonus->GetInstallDataGid(), bonus->GetReceivedTimeMillis());
  gameAppliStateList_ = bonus->GetGameAppliStateList();
  // Has to stay last: ApplyResult passes ibBonus_ itself by reference, so bonus turns null here as
  // well.
  ibBonus_.reset();
}

// Updates a known game's record in place, which keeps one record per game id as long as the loaded
// list has no duplicates.
void InstallManager::RecordInstall(int gid, int64_t gottenTime) {
  for (InstallDataInfo& info : installList_) {
    if (info.gid_ == gid) {
      info.gottenTime_ = gottenTime;
      return;
    }
  }
  installList_.push_back({gid, gottenTime});
}

// The pointer leads into installList_, so use it before the list changes; an added record may move
// the elements.
const InstallManager::InstallDataInfo* InstallManager::SearchInstallDataInfo(int gid) const {
  for (const InstallDataInfo& info : installList_) {
    if (info.gid_ == gid) return &info;
  }
  return nullptr;
}

Bytes InstallManager::WriteSendData() const {
  // The fields carry no tags, so their order and widths are the format that the plug-in reads.
  const Bytes data = Written([&](OutputStream& stream) {
    StreamUtil::WriteInt(stream, Config::PID);
    StreamUtil::WriteString(stream, PelmoPlugin::GetPackageName());
    WriteRateTable(stream, GetBonusItemRateTable());
    StreamUtil::WriteString(stream, BONUS_NAME);
    StreamUtil::WriteByte(stream, hasReceivedToday_);
    StreamUtil::WriteLong(stream, lastReceivedTimeMillis_);
    StreamUtil::WriteInt(stream, LAYOUT_ID);
    StreamUtil::WriteByte(stream, kSendDataMark);
    StreamUtil::WriteInt(stream, state_);
    StreamUtil::WriteInt(stream, BONUS_MAX);
    WriteInstallList(stream, installList_);
    WriteGameAppliStates(stream, gameAppliStateList_);
  });
  LogDebug("[writeSendData] GameDataRecord.Data size is " + String::ValueOf(data.Length()) +
           "bytes.");
  return data;
}

IbHelper& InstallManager::GetIbHelper() {
  if (!helper_) {
    helper_ = std::make_unique<IbHelper>();
    helper_->EnableDebugLogging(Config::PRINT);
    ibResult_.reset();
  }
  return *helper_;
}

void InstallManager::LogDebug(const String& text) const {
  if (Config::PRINT) Log::Info("InstallManager: " + text);
}

void InstallManager::LogError(const String& text) const {
  if (Config::PRINT) Log::Error("InstallManager error: " + text);
}

}  // namespace fw
