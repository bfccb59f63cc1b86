// Packing a game into its slot, and loading it back.

#include <fmt/format.h>

#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/log.h"
#include "framework/codec/property.h"
#include "framework/io/record_store.h"
#include "framework/language/language.h"
#include "framework/native/pelmo_plugin.h"
#include "game/building/camera.h"
#include "game/building/tenant_map.h"
#include "game/core/app_data.h"
#include "game/core/data/data.h"
#include "game/core/data/event_data.h"
#include "game/core/lib_drawing.h"
#include "game/core/screen_bridge.h"
#include "game/core/stream_util2.h"
#include "game/customers/character_manager.h"
#include "game/online/pelmo_service.h"
#include "game/store/player_data.h"
#include "game/store/rival.h"
#include "game/vehicles/vehicle_manager.h"

namespace game {
namespace {

// Turns the running game into one record per slot and back again. A save goes from OnSaveGame
// through PackAndStore, whose steps stamp the version, ask PackSave for the blocks and hand the
// finished record to StoreGame. A load resets the game, replaces save_, and lets RestoreBlocks
// feed the tables first and the owners after them. Both directions share GetDataList and kOwners,
// so a block added there is written and read alike. Beside the records, the system save keeps a
// short summary of each slot, which can be rebuilt from the records.
constexpr int kSaveVersion = 1;
constexpr int kLongToast = 1;
constexpr const char* kAutoSaveFailed =
    "自動セーブに失敗しました。\nディスクの空きと書き込み権限を\n確かめてください。";
// Delay ids from here on do not stand for events, so GetDelayScript finds no script for them.
constexpr int kFirstNonEventDelayId = 1000;

// A block of the save that is not a table's, and how its owner writes and reads it.
struct Owner {
  // The key in the save, which PackSave compares with the block it is asked for.
  int block = 0;
  void (*write)(OutputStream&) = nullptr;
  void (*read)(InputStream&) = nullptr;
};

// The lambdas capture nothing and so convert to plain function pointers, which lets kOwners be a
// constexpr table. The singleton is looked up at the call, not when the table is built.
template <typename Instance>
constexpr Owner OwnedBy(int block) {
  return {block, [](OutputStream& out) { Instance::GetInstance().Serialize(out); },
          [](InputStream& in) { Instance::GetInstance().Deserialize(in); }};
}

void WriteDelayEvents(OutputStream& out) { DelayEvent::SerializeList(out, App().delayEvents_); }

void ReadDelayEvents(InputStream& in) { App().delayEvents_ = DelayEvent::DeserializeList(in); }

// The game's saves keep the online client's slot empty; a block that another build wrote is still
// handed to the client.
void WriteNoOnlineBlock(OutputStream& /*out*/) {}

void ReadOnlineBlock(InputStream& in) {
  PelmoService::GetInstance().LoadGame(StreamUtil::Read(in));
}

// In reading order, which matters: the store's block refers to the building's shops.
constexpr Owner kOwners[] = {
    OwnedBy<TenantMap>(SAVEB::DEPART),
    OwnedBy<PlayerData>(SAVEB::PLAYERDATA),
    OwnedBy<CharacterManager>(SAVEB::CUSTOMER_OBJ),
    OwnedBy<Camera>(SAVEB::CAMERA),
    OwnedBy<VehicleManager>(SAVEB::VEHICLE),
    {SAVEB::DELAY_EVENTS, WriteDelayEvents, ReadDelayEvents},
    OwnedBy<Rival>(SAVEB::RIVAL),
    {SAVEB::PELMO_SERVICE, WriteNoOnlineBlock, ReadOnlineBlock},
    {SAVEB::INFOBAR, MainScreen::SerializeInfoBars, MainScreen::DeserializeInfoBars},
};

// A 16-bit count, then for each record its 16-bit index and its bytes behind their length.
void WriteTable(OutputStream& out, const TableBase& table) {
  StreamUtil::WriteShort(out, static_cast<int>(table.Records().size()));
  ByteArrayOutputStream progress;
  for (BaseData* record : table.Records()) {
    // One buffer serves all records, so it must be emptied before each, or a record would also
    // carry the bytes of those before it.
    progress.Reset();
    record->Serialize(progress);
    StreamUtil::WriteShort(out, record->id_);
    StreamUtil::WriteBlock(out, progress.ToByteArray());
  }
}

// Skips the records that the table no longer has.
void ReadTable(InputStream& in, const TableBase& table, bool share) {
  const int count = StreamUtil::ReadShort(in);
  for (int i = 0; i < count; ++i) {
    BaseData* record = table.Find(StreamUtil::ReadShort(in));
    // Read before the test for a missing record: the block has to leave the stream either way, or
    // the next index would be taken from the middle of it.
    ByteArrayInputStream progress(Deref(StreamUtil::ReadBlock(in)));
    if (!record) continue;
    // Shared data skips Deserialized(), which runs only for a game that is being restored.
    if (share) {
      record->DeserializeShare(progress);
    } else {
      record->Deserialize(progress);
      record->Deserialized();
    }
    // Bytes left over mean that the record's reader and the writer of this block disagree about
    // the layout, so the load stops instead of going on with doubtful values.
    if (progress.Available() > 0)
      throw IOException(String("Record ") + record->id_ + " is too long.");
  }
}

// Slots count from 0, and the record numbers of one kind have to be consecutive: manual slot 1 is
// SAVE1 + 1.
int RecordOf(int slot, bool isAuto) { return (isAuto ? RSSYS::AUTO1 : RSSYS::SAVE1) + slot; }

constexpr int kSlots = RSSYS::SAVE2 - RSSYS::SAVE1 + 1;
// Cannot be mistaken for a real date, since DateCode gives no negative number for a calendar that
// counts upwards from 0.
constexpr int kNoDate = -1;

// Year 3, month 4, week 2 gives 30402. Codes compare in calendar order as long as month and week
// stay below 100.
int DateCode(int year, int month, int week) { return year * 10000 + month * 100 + week; }

int DateCode(const CElapsedTime& calendar) {
  return DateCode(calendar.GetYear(), calendar.GetMonth(), calendar.GetWeek());
}

}  // namespace

// What the slot screen shows of a save. It is taken when the game is packed, because the game goes
// on while an automatic save is being written.
struct AppData::SlotSummary {
  int slot = 0;
  bool isAuto = false;
  // Packed by DateCode.
  int date = 0;
  int64_t money = 0;
  String name;
};

// Pairs each table with its block. Besides saving and loading, the resets and the start of a new
// game take their records from this list, so a table left out of it is neither stored nor cleared
// by them.
Array<AppData::DataList> AppData::GetDataList() {
  return {
      {Data::CUSTOMER, SAVEB::CUSTOMERDATA},
      {Data::AREA, SAVEB::APART},
      {Data::EVENT, SAVEB::EVENT},
      {Data::QUESTIONNAIRE, SAVEB::QUESTIONNAIRE},
      {Data::CHIP_MODEL, SAVEB::CHIPMODEL},
      {Data::TUTORIAL, SAVEB::TUTORIAL},
      {Data::VIP, SAVEB::VIP},
  };
}

void AppData::OnSaveGame(bool isAuto) {
  isAutoSave = isAuto;
  try {
    PackAndStore(isAuto);
    Save().SetBin(SAVEB::DELAY_EVENTS, PackSave(SAVEB::DELAY_EVENTS));
    Log::Info(String("■AppData saveGame() 遅延イベント_size = ") +
              Save().GetBin(SAVEB::DELAY_EVENTS).Length());
  } catch (const std::bad_alloc&) {
    Log::Info("------ oom save ------");
    Lib::AllUnuseImage();
    PackAndStore(isAuto);
  }
}

void AppData::PackAndStore(bool isAuto) {
  const std::shared_ptr<Property> tree = Save().Tree();
  // Shared by two steps: prePack fills it and postSave reads it. The shared pointer keeps it alive
  // when the steps outlast this call.
  const auto summary = std::make_shared<SlotSummary>();
  SaveSteps steps;
  steps.prePack = [this, tree, summary, isAuto] {
    // Written into the tree itself, so the version becomes part of the record that is packed from
    // it.
    tree->ints[SAVEI::SAVEDATA_VERSION] = kSaveVersion;
    *summary = {currentSaveSlot_, isAuto, DateCode(CElapsedTime::GetInstance()), GetMoney(),
                Save().GetString(SAVES::NAME)};
  };
  steps.pack = [this](int block) { return PackSave(block); };
  steps.postSave = [this, summary](const Bytes& record) { StoreGame(record, *summary); };
  SaveGame(isAuto, *tree, std::move(steps), Config::DEBUG);
}

// The bytes of one block, from its owner or its table. An id that neither list knows gives an
// empty block.
Bytes AppData::PackSave(int id) {
  ByteArrayOutputStream out;
  for (const Owner& owner : kOwners) {
    if (owner.block == id) owner.write(out);
  }
  for (const DataList& list : GetDataList()) {
    if (list.block == id) WriteTable(out, Data::GetData(list.table));
  }
  return out.ToByteArray();
}

// Runs on the worker of an automatic save.
void AppData::StoreGame(const Bytes& record, const SlotSummary& summary) {
  Log::Info(String("save data version = ") + kSaveVersion);
  try {
    RecordStore::WriteRecord(RS_SYSTEM, RecordOf(summary.slot, summary.isAuto), record);
  } catch (const IOException&) {
    // Only an automatic save is reported from here. The exception goes on in both cases, so
    // whoever started the save still learns that it failed.
    if (summary.isAuto) CallOnUiThread([this] { TellOfAFailedAutoSave(); });
    throw;
  }
  CallOnUiThread([&] {
    // A written save of either kind clears the mark, so a later failure is announced again.
    hasToldOfAFailedAutoSave_ = false;
    WriteSlotSummary(summary);
    const int size = record.Length();
    Log::Info(fmt::format("save:{}byte ({}.{}kb)", size, size / 1024, size % 1024 * 100 / 1024));
    Log::Info(String("save count max = ") + ++saveLine_);
  });
}

// The player would otherwise believe the game saved. The game plays on, and the next automatic
// save tries again; the player hears of it once until a save is written.
void AppData::TellOfAFailedAutoSave() {
  // Sets the mark and tests its old value in one step: the first failure finds false and shows the
  // message, the following ones find true and return.
  if (std::exchange(hasToldOfAFailedAutoSave_, true)) return;
  PelmoPlugin::ShowToast(Language::LT(kAutoSaveFailed), kLongToast);
}

void AppData::WriteSlotSummary(const SlotSummary& summary) {
  SetSlotSummary(summary);
  SaveSystem();
}

// Changes only the values in memory. WriteSlotSummary is the variant that also writes the system
// save.
void AppData::SetSlotSummary(const SlotSummary& summary) {
  const int dates = summary.isAuto ? SYSSAVEI::AUTO1_DATE : SYSSAVEI::SAVE1_DATE;
  const int monies = summary.isAuto ? SYSSAVES::AUTO1_MONEY : SYSSAVES::SAVE1_MONEY;
  const int names = summary.isAuto ? SYSSAVES::AUTO1_NAME : SYSSAVES::SAVE1_NAME;
  SetSysInt(dates + summary.slot, summary.date);
  SetSysString(monies + summary.slot, String::ValueOf(summary.money));
  SetSysString(names + summary.slot, summary.name);
}

// Nothing for an empty slot, and for a game that does not load, which the slot screen then offers
// to start over.
std::optional<AppData::SlotSummary> AppData::ReadSlotSummary(int slot, bool isAuto) const {
  // Assigned only after the record has been both read and decoded, so a failure on the way leaves
  // it empty.
  std::optional<SlotSummary> summary;
  Guarded("reading a saved game's summary", [&] {
    const Bytes record = RecordStore::ReadRecord(RS_SYSTEM, RecordOf(slot, isAuto));
    if (!record.IsEmpty()) summary = SummaryOf(slot, isAuto, record);
  });
  return summary;
}

AppData::SlotSummary AppData::SummaryOf(int slot, bool isAuto, const Bytes& record) {
  // A property of its own, so looking into another slot leaves the running game's save_ alone.
  MySecureProperty save;
  save.Load(record);
  const int64_t ticks = save.GetLong(SAVEL::ELAPSED_TIME);
  const int date =
      DateCode(save.GetInt(SAVEI::YEAR), CElapsedTime::MonthAt(ticks), CElapsedTime::WeekAt(ticks));
  return {slot, isAuto, date, save.GetLong(SAVEL::MONEY), save.GetString(SAVES::NAME)};
}

void AppData::SetSlotSummaryFromRecord(int slot, bool isAuto, const Bytes& record) {
  // Only the date is reset. The money and name of the slot's former game stay stored, so kNoDate
  // is what marks a slot as empty.
  if (record.IsEmpty()) {
    const int dates = isAuto ? SYSSAVEI::AUTO1_DATE : SYSSAVEI::SAVE1_DATE;
    SetSysInt(dates + slot, kNoDate);
    return;
  }
  SetSlotSummary(SummaryOf(slot, isAuto, record));
}

// Goes through the manual and then the automatic records and gives whether any of them holds a
// game that loads. It does not call SaveSystem itself; the new summaries are in memory when it
// returns.
bool AppData::RebuildSlotSummaries() {
  bool anyGame = false;
  for (const bool isAuto : {false, true}) {
    for (int slot = 0; slot < kSlots; ++slot) {
      const std::optional<SlotSummary> summary = ReadSlotSummary(slot, isAuto);
      const int dates = isAuto ? SYSSAVEI::AUTO1_DATE : SYSSAVEI::SAVE1_DATE;
      // Cleared first, so that a slot without a readable game does not keep the date of an older
      // summary.
      SetSysInt(dates + slot, kNoDate);
      if (summary) SetSlotSummary(*summary);
      anyGame = anyGame || summary;
    }
  }
  if (anyGame) FlagOn(FLAG_SAVE_EXIST);
  return anyGame;
}

void AppData::LoadGame(int slot, bool isAuto) {
  ResetGameState();
  Log::Info(String("Load Slot : ") + slot);
  BeginSlot(slot);

  const Bytes record = RecordStore::ReadRecord(RS_SYSTEM, RecordOf(slot, isAuto));
  // Must be in place before RestoreBlocks, which takes the blocks through Save().
  save_ = std::make_unique<MySecureProperty>();
  save_->Load(record);
  Log::Info(String("セーブデータバージョン = ") + save_->GetInt(SAVEI::SAVEDATA_VERSION));

  RestoreBlocks();
  // Last, because RestoreBlocks still reads the packed blocks. Afterwards the live objects hold
  // that progress, and PackSave builds the blocks anew from them.
  save_->Tree()->DisposeBin();
}

void AppData::RestoreBlocks() {
  DeserializeData(GetDataList(), Save(), false);
  for (const Owner& owner : kOwners) {
    ByteArrayInputStream in(Save().GetBin(owner.block));
    owner.read(in);
  }
}

void AppData::DeserializeData(const Array<DataList>& lists, const MySecureProperty& save,
                              bool share) {
  Log::Info("DESERIALIZE DATA !!!");
  for (const DataList& list : lists) {
    try {
      ByteArrayInputStream in(save.GetBin(list.block));
      ReadTable(in, Data::GetData(list.table), share);
    } catch (const Exception&) {
      // Names the table that failed, which the exception alone may not tell. Tables earlier in the
      // list have already been changed by then.
      Log::Println(String("data type = ") + Data::FileName(list.table));
      throw;
    }
  }
}

void AppData::SerializeScripts(OutputStream& stream, const Vector<Array<int>>& scripts) {
  StreamUtil2::WriteDoubleIntArray(stream, scripts.ToArray());
}

Vector<Array<int>> AppData::DeserializeScripts(InputStream& stream) {
  return Vector<Array<int>>(StreamUtil2::ReadDoubleIntArray(stream));
}

// Gives null for an id without an event. Otherwise the pointer leads into the event table itself,
// which is what GetDelayId needs to find the way back.
const ScriptLines* AppData::GetDelayScript(int id) {
  const EventData* event = id < kFirstNonEventDelayId ? Data::eventData().Find(id) : nullptr;
  return event ? &event->execsScript_ : nullptr;
}

int AppData::GetDelayId(const ScriptLines& script) {
  for (const EventData& event : Data::eventData()) {
    // Compares addresses, not contents: a copy of an event's script gives -1 even when its lines
    // are equal.
    if (&event.execsScript_ == &script) return event.id_;
  }
  Log::Info("getDelayId:-1");
  return -1;
}

}  // namespace game
