// The record that belongs to the installation: settings, slot summaries, scores and the error log.

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/swallow.h"
#include "framework/codec/property.h"
#include "framework/io/record_store.h"
#include "game/core/app_data.h"
#include "game/core/screen_bridge.h"
#include "game/online/pelmo_service.h"

namespace game {
namespace {

// Keeps the installation's settings in one property tree, which the getters and setters reach by
// slot number. LoadSystem fills it from the stored record, else from that record's copy, else with
// defaults, and in the last two cases rebuilds the slot summaries from the games.
// InitSystemSaveData puts a new tree in place, so it or a load has to come before the accessors.
// OnSaveSystem writes the whole tree back under a lock.
constexpr int kErrorLogLength = 8192;

constexpr const char* kRestoredFromCopy =
    "設定データが読み込めず、<br>前回の控えから元に戻しました。";
constexpr const char* kRebuiltFromGames =
    "設定データが読み込めず、<br>セーブデータの一覧を作り直しました。<br>"
    "設定とハイスコアは初期化されました。";
constexpr int kMostWebPagesRead = 999;

Property DefaultSystemSave() {
  constexpr int kNoDate = -1;
  Property tree;

  tree.ints = Array<int>(SYSSAVEI::END);
  tree.ints[SYSSAVEI::VER] = AppData::APPLI_VERSION;
  // -1 marks a slot without a date. The loop counts on the ids from SAVE1_DATE to AUTO2_DATE being
  // consecutive.
  for (int slot = SYSSAVEI::SAVE1_DATE; slot <= SYSSAVEI::AUTO2_DATE; ++slot)
    tree.ints[slot] = kNoDate;
  tree.ints[SYSSAVEI::PADMODE] = 1;
  ScreenRuntime::PutSettingDefaults(tree.ints);

  tree.lngs = Array<int64_t>(SYSSAVEL_END);
  tree.lngs[SYSSAVEL_STAMINA_NOW] = 10;
  tree.lngs[SYSSAVEL_SAVE_DATE] = kNoDate;

  tree.strs = Array<String>(SYSSAVES::END, "");
  for (const int slot : {SYSSAVES::HIGHSCORE_NAME, SYSSAVES::MONEY_HIGHSCORE_NAME}) {
    tree.strs[slot] = "記録がありません";
  }
  for (const int slot : {SYSSAVES::SAVE1_MONEY, SYSSAVES::SAVE2_MONEY, SYSSAVES::AUTO1_MONEY,
                         SYSSAVES::AUTO2_MONEY}) {
    tree.strs[slot] = "0";
  }

  tree.bins = Array<std::optional<Bytes>>(SYSSAVEB::MAX, Bytes());
  return tree;
}

bool IsSecondHalfOfPair(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// At most `length` units from the end, without cutting a character in two.
String Tail(const String& text, int length) {
  if (text.Length() <= length) return text;
  const int start = text.Length() - length;
  // A cut inside a surrogate pair drops the second half too: 8193 units cut to 8192 start at 1, or
  // at 2 when unit 1 is a second half, which leaves 8191.
  return text.Substring(IsSecondHalfOfPair(text[start]) ? start + 1 : start);
}

}  // namespace

int AppData::GetSysInt(int slot) const { return SysSave().ints[slot]; }

void AppData::SetSysInt(int slot, int value) { SysSave().ints[slot] = value; }

int64_t AppData::GetSysLong(int slot) const { return SysSave().lngs[slot]; }

void AppData::SetSysLong(int slot, int64_t value) { SysSave().lngs[slot] = value; }

String AppData::GetSysString(int slot) const { return SysSave().strs[slot]; }

void AppData::SetSysString(int slot, const String& value) { SysSave().strs[slot] = value; }

const Bytes& AppData::GetSysBin(int slot) const {
  static const Bytes kNothing;
  const std::optional<Bytes>& bytes = SysSave().bins[slot];
  return bytes ? *bytes : kNothing;
}

void AppData::SetSysBin(int slot, Bytes value) { SysSave().bins[slot] = std::move(value); }

void AppData::InitSystemSaveData() {
  sysSave_ = std::make_shared<Property>(DefaultSystemSave());
  if (!Jp()) SetSysInt(SYSSAVEI::CURRENCY, 1);
  if (Config::MUTE_SE && platform_.StartsWith("ap")) SetSysInt(SYSSAVEI::SE_LEVEL, 0);
}

bool AppData::LoadSystem() {
  const RecordStore store = RecordStore::OpenRecordStore(RS_SYSTEM);
  const RecordFound record = LoadSystemFrom([&] { return store.ReadRecord(RSSYS::SYSSAVE); });
  if (record == RecordFound::kWhole) {
    // Copied only after the record has loaded whole, so a damaged one never replaces a good copy.
    Guarded("keeping a copy of the system save", [&] { store.KeepCopy(RSSYS::SYSSAVE); });
    return true;
  }

  if (record == RecordFound::kDamaged) {
    Guarded("setting aside what blocks the system save",
            [&] { store.SetAsideWhatBlocks(RSSYS::SYSSAVE); });
  }
  const bool fromCopy =
      LoadSystemFrom([&] { return store.ReadCopy(RSSYS::SYSSAVE); }) == RecordFound::kWhole;
  // A failed read may have left the tree half loaded, and an empty one did not touch it, so the
  // defaults are set anew.
  if (!fromCopy) InitSystemSaveData();
  // Comes after the tree is settled, since the summaries are stored in it.
  const bool hasGames = RebuildSlotSummaries();
  // No record, no copy and no games is a plain first run and sets no notice; a damaged record
  // always sets one.
  if (record == RecordFound::kDamaged || fromCopy || hasGames) {
    systemRecordNotice_ = fromCopy ? kRestoredFromCopy : kRebuiltFromGames;
    Log::Info(String("system save mended: ") + (fromCopy ? "from its copy" : "from the games"));
  }
  // With nothing to mend it from, a first run begins, or completes one that was cut short.
  return fromCopy || hasGames;
}

// A damaged record is logged, and counts as one that is not there.
AppData::RecordFound AppData::LoadSystemFrom(const std::function<Bytes()>& read) {
  try {
    const Bytes record = read();
    if (record.IsEmpty()) return RecordFound::kNothing;
    InitSystemSaveData();
    SysSave().Load(record);
    return RecordFound::kWhole;
  } catch (const std::exception& error) {
    // An exception from read() ends here too, so a read that fails counts as damage, not as
    // absence.
    Swallow("reading the system save", error);
    return RecordFound::kDamaged;
  }
}

void AppData::OnSaveSystem() {
  const std::lock_guard lock(SaveSystemLockObj_);
  PelmoService& online = PelmoService::GetInstance();
  // Has to precede ToByteArray, or the record would lack the current online state. Until the
  // service is initialised, the bytes already in the slot are written back.
  if (online.IsInit()) SetSysBin(SYSSAVEB::PELMO_SERVICE, online.Write());
  const Bytes record = SysSave().ToByteArray();
  Log::Info(String("system save size = ") + record.Length() + "byte");
  RecordStore::WriteRecord(RS_SYSTEM, RSSYS::SYSSAVE, record);
}

void AppData::AddErrorLog(const String& log) {
  // The new text is joined on before the cut, so the oldest text is what goes.
  SetSysString(SYSSAVES::ERROR, Tail(GetSysString(SYSSAVES::ERROR) + log, kErrorLogLength));
  Guarded("AppData::AddErrorLog", [this] { SaveSystem(); });
  Log::Info(log);
}

int AppData::AddReadWeb(int add) {
  // 998 plus 5 stays at 999, and a negative add stops at 0.
  SetSysInt(SYSSAVEI::READ_WEB_PAGE, Clamp(GetReadWeb() + add, 0, kMostWebPagesRead));
  return GetReadWeb();
}

void AppData::AddReport(int type, int index, int add) {
  for (auto& period : recordReports_) period[type][index] += add;
}

}  // namespace game
