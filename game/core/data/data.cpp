/*
 * Builds the master-data tables from text, one record object for each non-empty line. Both Load
 * functions and LoadTable end in LoadData, which has ReadRecord create and check each record and
 * then hands the whole set to the table from GetData. A table's index ties its file name, its
 * record class and its storage together, so kSources must keep the order of Index. InitAllData
 * belongs after loading, because NewGame can read columns.
 */
#include "game/core/data/data.h"

#include "framework/base/string_util.h"
#include "framework/codec/jar_inflater.h"
#include "game/core/data/all_data.h"

namespace game::Data {
namespace {

// A plain function pointer serves as the factory, which lets the whole source list be a
// compile-time constant.
struct TableSource {
  const char* file = nullptr;
  std::unique_ptr<BaseData> (*makeRecord)() = nullptr;
};

template <typename Record>
constexpr TableSource Source(const char* file) {
  // The lambda captures nothing, so it converts to that pointer. The record is later destroyed
  // through BaseData, which relies on the base's virtual destructor.
  return {file, []() -> std::unique_ptr<BaseData> { return std::make_unique<Record>(); }};
}

// In the order of Index.
constexpr FixedArray<TableSource, num> kSources{{
    Source<SpecialCustomerData>("SpecialCustomer.txt"),
    Source<ThumbnailData>("Thumbnail.txt"),
    Source<PopupData>("Popup.txt"),
    Source<AreaData>("Area.txt"),
    Source<GorraxShopData>("GorraxShop.txt"),
    Source<EventData>("Event.txt"),
    Source<ManualData>("Manual.txt"),
    Source<BalloonData>("Balloon.txt"),
    Source<JobData>("Job.txt"),
    Source<MenuData>("Menu.txt"),
    Source<TalkData>("Talk.txt"),
    Source<RivalData>("Rival.txt"),
    Source<ServiceData>("Service.txt"),
    Source<CustomerData>("Customer.txt"),
    Source<TenantBonusData>("TenantBonus.txt"),
    Source<ClerkData>("Clerk.txt"),
    Source<RankingSpecialData>("RankingSpecial.txt"),
    Source<SpFloorData>("SpFloor.txt"),
    Source<DepartRankingData>("DepartRanking.txt"),
    Source<TutorialData>("Tutorial.txt"),
    Source<ChipModelData>("ChipModel.txt"),
    Source<RankingEvaData>("RankingEva.txt"),
    Source<AdData>("Ad.txt"),
    Source<ClerkSkillData>("ClerkSkill.txt"),
    Source<EventMsgData>("EventMsg.txt"),
    Source<RankingSlotData>("RankingSlot.txt"),
    Source<NewsData>("News.txt"),
    Source<QuestionnaireData>("Questionnaire.txt"),
    Source<OpponentData>("Opponent.txt"),
    Source<SaleData>("Sale.txt"),
    Source<VipData>("Vip.txt"),
    Source<SalesBonusData>("SalesBonus.txt"),
}};

// A save stores a record's index in 16 bits; the limit also keeps a typo from filling the memory.
constexpr int kLargestId = std::numeric_limits<int16_t>::max();

// Expects a non-empty line: Load would skip an empty one and leave id_ at -1, which the range
// check refuses.
std::unique_ptr<BaseData> ReadRecord(const TableSource& source, const String& line,
                                     int lineNumber) {
  try {
    std::unique_ptr<BaseData> record = source.makeRecord();
    record->Load(line);
    // Ids from 0 to 32767 pass; 32768 no longer fits the 16 bits.
    if (record->id_ < 0 || record->id_ > kLargestId) {
      throw FormatException(String("The id ") + record->id_ + " is out of range.");
    }
    return record;
  } catch (const Exception& error) {
    throw FormatException(String(source.file) + ", line " + lineNumber + ": " + error.Message());
  }
}

// Empty lines are no records, but they count in the line numbers of error messages.
void LoadData(int index, const Array<String>& lines) {
  std::vector<std::unique_ptr<BaseData>> records;
  for (int i = 0; i < lines.Length(); ++i) {
    if (!lines[i].IsEmpty()) records.push_back(ReadRecord(kSources[index], lines[i], i + 1));
  }
  // Reached only after every line has been read, so a bad line throws while the table still has
  // its former contents. Ownership of the records passes to the table.
  GetData(index).AdjustData(std::move(records));
}

}  // namespace

TableBase& GetData(int index) {
  // Created on the first call and kept until the program ends, so every caller with the same index
  // shares one table. The index must be from 0 to num - 1.
  static FixedArray<TableBase, num> tables;
  return tables[index];
}

const char* FileName(int index) { return kSources[index].file; }

void Load(JarInflater& jar, int& count) {
  for (int index = 0; index < num; ++index) {
    const std::optional<Array<String>> lines = StringUtil::LoadStringArray(jar, FileName(index));
    // Stops at the first missing file; tables with a lower index stay loaded.
    if (!lines) throw IOException(String(FileName(index)) + " is missing.");
    LoadData(index, *lines);
    // Counts finished tables on top of the caller's starting value, and is not advanced for one
    // that fails.
    ++count;
  }
}

void Load(const Array<Array<String>>& data, int& count) {
  for (int index = 0; index < num; ++index) {
    // The outer array needs an entry for each index, in the order of Index.
    LoadData(index, data[index]);
    ++count;
  }
}

// Replaces a single table. A newline at the end of the text does no harm, as the empty last piece
// is skipped.
void LoadTable(int index, const String& text) { LoadData(index, text.Split(u'\n')); }

void InitAllData() {
  for (int index = 0; index < num; ++index) {
    // Progress that a record's NewGame does not set stays as it was, since ResetProgress is not
    // called here.
    for (BaseData* record : GetData(index).Records()) record->NewGame();
  }
}

}  // namespace game::Data
