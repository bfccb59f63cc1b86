// Applying a downloaded save. The whole file is read and every record in it is loaded once before
// anything is written, so a cut or garbled download leaves the saves as they were.

#include "framework/app/dialog.h"
#include "framework/base/log.h"
#include "framework/base/swallow.h"
#include "framework/codec/property.h"
#include "framework/io/record_store.h"
#include "game/core/app_data.h"
#include "game/core/save_slots.h"
#include "game/screens/boot/sp_form.h"
#include "game/screens/runtime/form_manager.h"

namespace game {
namespace {

constexpr const char* kFailed = "失敗";
constexpr const char* kRetryQuestion = "エラーが発生しました\nリトライしますか？";
constexpr int kSlotsPerKind = 2;

// The slot that a record of the save store holds, if any.
struct SlotOfRecord {
  int slot = 0;
  bool isAuto = false;
};

std::optional<SlotOfRecord> SlotOf(int record) {
  if (record >= RSSYS::SAVE1 && record < RSSYS::SAVE1 + kSlotsPerKind) {
    return SlotOfRecord{record - RSSYS::SAVE1, false};
  }
  if (record >= RSSYS::AUTO1 && record < RSSYS::AUTO1 + kSlotsPerKind) {
    return SlotOfRecord{record - RSSYS::AUTO1, true};
  }
  return std::nullopt;
}

}  // namespace

void SpForm::FinishDownload() {
  if (!succeed_ && errorCode_ == kNoSuchData) {
    Dialog::Show(Dialog::DIALOG_INFO, kFailed, "該当するデータが存在しません。");
    return ChangeState(STATE_MAIN);
  }
  if (!succeed_) return ShowDialog(LT(kRetryQuestion));
  planned_ = false;
  switch (Restore()) {
    case Restored::kNothing:
      Dialog::Show(Dialog::DIALOG_INFO, kFailed, "ファイルが見つかりません。");
      return ChangeState(STATE_MAIN);
    case Restored::kFailed:
      Dialog::Show(Dialog::DIALOG_INFO, kFailed, "読み込みに失敗しました。");
      return ChangeState(STATE_MAIN);
    case Restored::kApplied:
      Dialog::Show(Dialog::DIALOG_INFO, "完了", LT("受信完了しました。<0>", " "));
      Pop();
      return;
    case Restored::kAppliedToEnd:
      Dialog::Show(Dialog::DIALOG_INFO, "完了",
                   LT("受信完了しました。<0>", LT("\nｱﾌﾟﾘを終了します")));
      formMan_->RemoveAllForms();
      return;
  }
}

SpForm::Restored SpForm::Restore() {
  const Bytes file = std::exchange(recv_, Bytes());
  SupportPackage::Download download;
  try {
    const RecordStore store = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
    download = SupportPackage::Read(file, store.GetNumRecords());
  } catch (const std::exception& error) {
    Swallow("checking a downloaded save", error);
    return Restored::kFailed;
  }
  using Form = SupportPackage::Download::Form;
  switch (download.form) {
    case Form::kEmpty:
      return Restored::kNothing;
    case Form::kSlot:
      return RestoreSlot(download.records.front());
    case Form::kAllRecords:
      return RestoreAllRecords(download.records);
    case Form::kWhole:
      // The scratch pads keep nothing on this platform.
      return Restored::kAppliedToEnd;
    case Form::kNone:
      break;
  }
  return Restored::kApplied;
}

// Whatever slot it was sent from, a single game comes back as manual slot 1.
SpForm::Restored SpForm::RestoreSlot(const Bytes& record) {
  try {
    RecordStore::WriteRecord(AppData::RS_SYSTEM, RSSYS::SAVE1, record);
  } catch (const std::exception& error) {
    Swallow("writing a downloaded save", error);
    return Restored::kFailed;
  }
  if (HasSystemSave()) {
    Guarded("the summary of a downloaded save", [&] {
      apdat_->SetSlotSummaryFromRecord(0, false, record);
      apdat_->SaveSystem();
    });
  }
  return Restored::kApplied;
}

SpForm::Restored SpForm::RestoreAllRecords(const std::vector<Bytes>& records) {
  const int answer =
      Dialog::Show(Dialog::DIALOG_YESNOCANCEL, "ﾒｯｾｰｼﾞ", "システムデータも上書きしますか");
  const bool replaceSystem = answer == Dialog::BUTTON_YES;
  try {
    const RecordStore store = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
    WriteGameRecords(store, records);
    if (replaceSystem || !HasSystemSave()) {
      store.WriteRecord(RSSYS::SYSSAVE, records.front());
    } else {
      KeepTheDevicesSystemSave(store);
    }
  } catch (const std::exception& error) {
    Swallow("writing downloaded records", error);
    return Restored::kFailed;
  }
  return Restored::kAppliedToEnd;
}

// Each game's slot summary follows its record; an empty record empties the slot.
void SpForm::WriteGameRecords(const RecordStore& store, const std::vector<Bytes>& records) {
  const int count = static_cast<int>(records.size());
  for (int record = RSSYS::SAVE1; record < count; ++record) {
    store.WriteRecord(record, records[record]);
    const std::optional<SlotOfRecord> slot = SlotOf(record);
    if (!slot || !HasSystemSave()) continue;
    Guarded("the summary of a downloaded record",
            [&] { apdat_->SetSlotSummaryFromRecord(slot->slot, slot->isAuto, records[record]); });
  }
  if (!HasSystemSave()) return;
  try {
    apdat_->SaveSystem();
  } catch (const std::exception& error) {
    Log::Println(String("saving the system data: ") + ExceptionText(error));
  }
}

// The device's settings stay, with the new summaries and its own online account.
void SpForm::KeepTheDevicesSystemSave(const RecordStore& store) {
  const Bytes online = apdat_->GetSysBin(SYSSAVEB::PELMO_SERVICE);
  apdat_->LoadSystem();
  apdat_->SetSysBin(SYSSAVEB::PELMO_SERVICE, online);
  const Bytes system = apdat_->SysSave().ToByteArray();
  store.WriteRecord(RSSYS::SYSSAVE, system);
  Log::Info(String("system save size = ") + system.Length() + "byte");
}

}  // namespace game
