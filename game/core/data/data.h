#pragma once

#include "game/core/data/table.h"

namespace fw {
class JarInflater;
}

namespace game {

class AdData;
class AreaData;
class BalloonData;
class ChipModelData;
class ClerkData;
class ClerkSkillData;
class CustomerData;
class DepartRankingData;
class EventData;
class EventMsgData;
class GorraxShopData;
class JobData;
class ManualData;
class MenuData;
class NewsData;
class OpponentData;
class PopupData;
class QuestionnaireData;
class RankingEvaData;
class RankingSlotData;
class RankingSpecialData;
class RivalData;
class SaleData;
class SalesBonusData;
class ServiceData;
class SpFloorData;
class SpecialCustomerData;
class TalkData;
class TenantBonusData;
class ThumbnailData;
class TutorialData;
class VipData;

// The master data: 32 tables of records, indexed by id. A reload replaces every record, so no
// pointer to one may outlive a boot. Include a record's own header to use it, or all_data.h.
namespace Data {

// The tables in load order.
enum Index : int {
  SPECIAL_CUSTOMER,
  THUMBNAIL,
  POPUP,
  AREA,
  GORRAX_SHOP,
  EVENT,
  MANUAL,
  BALLOON,
  JOB,
  MENU,
  TALK,
  RIVAL,
  SERVICE,
  CUSTOMER,
  TENANT_BONUS,
  CLERK,
  RANKING_SPECIAL,
  SP_FLOOR,
  DEPART_RANKING,
  TUTORIAL,
  CHIP_MODEL,
  RANKING_EVA,
  AD,
  CLERK_SKILL,
  EVENT_MSG,
  RANKING_SLOT,
  NEWS,
  QUESTIONNAIRE,
  OPPONENT,
  SALE,
  VIP,
  SALES_BONUS,
  num
};

TableBase& GetData(int index);

// Builds all tables from the archive's files, adding 1 to count after each. A bad line throws an
// error that names its file and line.
void Load(JarInflater& jar, int& count);
// The same from the lines of each table, in load order.
void Load(const Array<Array<String>>& data, int& count);
// Builds one table from the text of its file.
void LoadTable(int index, const String& text);
const char* FileName(int index);

// Calls NewGame on every record of every table.
void InitAllData();

inline Table<SpecialCustomerData> specialCustomerData() {
  return Table<SpecialCustomerData>(GetData(SPECIAL_CUSTOMER));
}
inline Table<ThumbnailData> thumbnailData() { return Table<ThumbnailData>(GetData(THUMBNAIL)); }
inline Table<PopupData> popupData() { return Table<PopupData>(GetData(POPUP)); }
inline Table<AreaData> areaData() { return Table<AreaData>(GetData(AREA)); }
inline Table<GorraxShopData> gorraxShopData() {
  return Table<GorraxShopData>(GetData(GORRAX_SHOP));
}
inline Table<EventData> eventData() { return Table<EventData>(GetData(EVENT)); }
inline Table<ManualData> manualData() { return Table<ManualData>(GetData(MANUAL)); }
inline Table<BalloonData> balloonData() { return Table<BalloonData>(GetData(BALLOON)); }
inline Table<JobData> jobData() { return Table<JobData>(GetData(JOB)); }
inline Table<MenuData> menuData() { return Table<MenuData>(GetData(MENU)); }
inline Table<TalkData> talkData() { return Table<TalkData>(GetData(TALK)); }
inline Table<RivalData> rivalData() { return Table<RivalData>(GetData(RIVAL)); }
inline Table<ServiceData> serviceData() { return Table<ServiceData>(GetData(SERVICE)); }
inline Table<CustomerData> customerData() { return Table<CustomerData>(GetData(CUSTOMER)); }
inline Table<TenantBonusData> tenantBonusData() {
  return Table<TenantBonusData>(GetData(TENANT_BONUS));
}
inline Table<ClerkData> clerkData() { return Table<ClerkData>(GetData(CLERK)); }
inline Table<RankingSpecialData> rankingSpecialData() {
  return Table<RankingSpecialData>(GetData(RANKING_SPECIAL));
}
inline Table<SpFloorData> spFloorData() { return Table<SpFloorData>(GetData(SP_FLOOR)); }
inline Table<DepartRankingData> departRankingData() {
  return Table<DepartRankingData>(GetData(DEPART_RANKING));
}
inline Table<TutorialData> tutorialData() { return Table<TutorialData>(GetData(TUTORIAL)); }
inline Table<ChipModelData> chipModelData() { return Table<ChipModelData>(GetData(CHIP_MODEL)); }
inline Table<RankingEvaData> rankingEvaData() {
  return Table<RankingEvaData>(GetData(RANKING_EVA));
}
inline Table<AdData> adData() { return Table<AdData>(GetData(AD)); }
inline Table<ClerkSkillData> clerkSkillData() {
  return Table<ClerkSkillData>(GetData(CLERK_SKILL));
}
inline Table<EventMsgData> eventMsgData() { return Table<EventMsgData>(GetData(EVENT_MSG)); }
inline Table<RankingSlotData> rankingSlotData() {
  return Table<RankingSlotData>(GetData(RANKING_SLOT));
}
inline Table<NewsData> newsData() { return Table<NewsData>(GetData(NEWS)); }
inline Table<QuestionnaireData> questionnaireData() {
  return Table<QuestionnaireData>(GetData(QUESTIONNAIRE));
}
inline Table<OpponentData> opponentData() { return Table<OpponentData>(GetData(OPPONENT)); }
inline Table<SaleData> saleData() { return Table<SaleData>(GetData(SALE)); }
inline Table<VipData> vipData() { return Table<VipData>(GetData(VIP)); }
inline Table<SalesBonusData> salesBonusData() {
  return Table<SalesBonusData>(GetData(SALES_BONUS));
}

}  // namespace Data
}  // namespace game
