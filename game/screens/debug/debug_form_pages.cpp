// The debug menu's other pages: talks, events and unlocks; the character viewer's choices; the
// economy and the weather; people's movement; and the fever.

#include <algorithm>

#include "framework/media/resource_manager.h"
#include "game/building/tenant.h"
#include "game/core/app_data.h"
#include "game/core/data/all_data.h"
#include "game/core/screen_bridge.h"
#include "game/customers/character_manager.h"
#include "game/screens/debug/debug_form.h"
#include "game/store/player_data.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/rival.h"
#include "game/store/script_event.h"
#include "game/store/tenant_data.h"
#include "res/chara.h"
#include "res/clerk.h"

namespace game {
namespace {

// Added modulo the list's length in Wrap, so on a list shorter than this the jump still lands
// inside it.
constexpr int kBigStep = 50;       // key 1 on the long lists
constexpr int kFirstCustomer = 1;  // record 0 is not a customer of the store
// The clerk row adds 1 to its choice, so choices 0 to 25 reach records 1 to 26, and the clerk
// table must hold at least 27 records.
constexpr int kLastClerkChoice = 25;
constexpr int kRegularKinds = 3;
constexpr int kEventAllRegular = 15;
constexpr int kEventAllSatisfied = 16;
constexpr int kEventVipChallenge = 42;
constexpr int kMostAreaLevel = 9;
constexpr int kClerkAnimations = 12;  // CH_WAIT_RIGHT to CH_REGISTER_RIGHT_U
constexpr int kBackgrounds = 3;
constexpr int kMostEconomy = 100;
constexpr int kEconomyPerGrade = 20;
constexpr int kTopGrade = 4;
constexpr int kLastWeather = 3;
constexpr int kMostWeatherSpeed = 100;
constexpr int kFewestHopRate = 1;
constexpr int kMostHopRate = 200;
constexpr float kSpeedStep = 0.1f;
constexpr float kMostSpeed = 99.0f;
constexpr int kMostDuration = 9999;

// The fixed figures of the information rows.
constexpr int kShopAverageMultiplier = 10;
// These constants feed nothing but the label texts. DeriveBonuses has its own literal 2 for the
// top bonus, so a change here alters what the page prints and not what it computes.
constexpr int kMostEconomyBonus = 2;
constexpr int kMostWeatherBonus = 2;
constexpr int kFeverAppearBonus = 20;
constexpr int kFeverMostTogether = 2;
constexpr int kFeverSpeedBonus = 25;
constexpr int kFeverHeartGaugeCut = 20;

// The index is the regular_info value that SetRegularLevel writes, 0 to 2. On page 4 the same
// index picks the column of the speed and duration tables, so the order of these names must not
// change.
constexpr const char* kRegularText[kRegularKinds] = {"一見", "常連", "満足"};
constexpr const char* kDayNight[2] = {"昼", "夜"};
// Indexed directly by now_weather, so its four entries have to agree with kLastWeather, which caps
// that value at 3.
constexpr const char* kWeatherNames[4] = {"晴れ", "曇り", "雨", "雪"};

String OutOf(int value, int most) { return String::ValueOf(value) + "/" + String::ValueOf(most); }

const char* Either(const char* japanese, const char* english) {
  return DebugForm::showEN() ? english : japanese;
}

// Left, right and key 1 over a list of `count`.
int Wrap(int value, const DebugForm::Keys& keys, int count, bool bigSteps = false) {
  // An empty list yields 0 here, before any modulo by zero can happen.
  if (count <= 0) return 0;
  // Adding count - 1 instead of subtracting 1 keeps the left operand from going negative: from 0
  // in a list of 12 it gives 11. Left and right in the same frame cancel out.
  if (keys.left) value = (value + count - 1) % count;
  if (keys.right) value = (value + 1) % count;
  // In a list of 120, key 1 at 90 gives 140 % 120 = 20. There is no big step backwards.
  if (bigSteps && keys.key1) value = (value + kBigStep) % count;
  return value;
}

// Gives -1, 0 or 1; both keys together give 0, so callers can add the result without testing the
// keys first.
int Step(const DebugForm::Keys& keys) { return (keys.right ? 1 : 0) - (keys.left ? 1 : 0); }

String OneDecimal(float value) {
  // Rounds half away from zero to whole tenths, which hides the drift that repeated float steps of
  // 0.1 build up: 1.25 becomes 13 tenths and prints as 1.3.
  const int tenths = static_cast<int>(value * 10.0f + (value >= 0 ? 0.5f : -0.5f));
  // The remainder takes the sign of the dividend, so without abs a value of -25 tenths would print
  // a second minus sign after the point.
  return String::ValueOf(tenths / 10) + "." + String::ValueOf(std::abs(tenths % 10));
}

}  // namespace

// Pop comes before either push. Several handlers go on reading members after Pop, so it has to
// leave this object alive until the handler returns.
void DebugForm::CloseAndPush(const FormPtr& screen, bool aboveMenu) {
  Pop();
  if (aboveMenu) {
    FormBase::Push(screen);
  } else {
    // This way the screen lands directly above the store, which the news row relies on to stack
    // two screens.
    AppData::Push(screen);
  }
}

// --- The event page ---

std::vector<DebugForm::ItemData> DebugForm::GetEventText() {
  // The texts are rebuilt from the tables on each call, and the names are looked up whichever row
  // is chosen, so all the counters used below must be valid indexes even while another row is
  // selected.
  const int customers = Data::customerData().Length();
  const int models = Data::chipModelData().Length();
  const int requests = Data::questionnaireData().Length();
  // Choice 0 names record 1, because record 0 is skipped. The min keeps the lookup inside the
  // table if the counter is larger than this list, as the counters are plain ints with no range of
  // their own.
  const String customer = Data::customerData()[std::min(1 + select_tmp4, customers - 1)].baseName_;
  const String comer = Data::customerData()[std::min(1 + select_tmp10, customers - 1)].baseName_;
  // There is no bound here, unlike the customer names; the lookup depends on UpdateEvent keeping
  // the choice within 0 to kLastClerkChoice.
  const String clerk = Data::clerkData()[1 + select_tmp7].name_;
  const String model = Data::chipModelData()[select_tmp5].name_;
  const String area = Data::areaData()[select_tmp12].name_;
  // The order must match ITEM_EVENT, since UpdateEvent switches on the row number. A row added to
  // one and not the other would shift the action of each row after it.
  return {
      PageRow(),
      {Either("会話ダイアログ表示", "Show Dialog"),
       OutOf(select_tmp1, Data::talkData().Length() - 1)},
      {Either("イベント表示", "Show Event"), OutOf(select_tmp6, Data::eventData().Length() - 1)},
      {Either("イベントMsg表示", "Show Event Msg"),
       OutOf(select_tmp13, Data::eventMsgData().Length() - 1)},
      {Either("ニュース表示", "Show News"), OutOf(select_tmp2, Data::newsData().Length() - 1)},
      {Either("VIPﾁｬﾚﾝｼ発見", "VIP challange"), OutOf(select_tmp11, Data::vipData().Length() - 1)},
      {showEN() ? String("Unlock customer") : String("客解放: ") + customer,
       OutOf(select_tmp4, customers - 2)},
      {showEN() ? String("Force customer come") : String("客来店させ: ") + comer,
       OutOf(select_tmp10, customers - 2)},
      {Either("発見した客常連LV", "Found customer regular LV"), kRegularText[select_tmp8]},
      {Either("発見した客品質ゲージ", "Found customer quality gauge"),
       OutOf(select_tmp9, CustomerData::QUALITY_MAX_LV)},
      {showEN() ? String("Unlock clerk") : String("店員解放: ") + clerk,
       OutOf(select_tmp7, kLastClerkChoice)},
      {showEN() ? String("Unlock tenant") : String("ﾃﾅﾝﾄ解放: ") + model,
       OutOf(select_tmp5, models - 1)},
      {Either("全客解放", "Unlock all customer"), ""},
      {Either("全ﾃﾅﾝﾄ解放", "Unlock all tenant"), ""},
      {Either("全ｱﾝｹｰﾄ解放", "Unlock all request"), ""},
      {Either("ｱﾝｹｰﾄ達成", "Complete request"),
       OutOf(Data::questionnaireData()[select_tmp3].id_, requests - 1)},
      {Either("全メニュー解放", "Unlock all menu"), ""},
      {Either("ライバルを出現", "Rival appear "), ""},
      {Either("全体テナントボーナスLV.Up", "All tenant bonus Lv.Up"), ""},
      {Either("全体テナントサービスLV.MAX", "All tenant's service Lv.Max"), ""},
      {Either("地域LVMAX", "Area LV MAXs"), area},
  };
}

// Each case turns its choice first and tests select afterwards, so when both arrive in one frame
// the action uses the new choice. The page row has no case and falls to the default.
void DebugForm::UpdateEvent(const Keys& keys) {
  PlayerData& store = *p_data;
  const int customers = Data::customerData().Length();
  switch (select_) {
    case SHOW_DIALOG:
      select_tmp1 = Wrap(select_tmp1, keys, Data::talkData().Length(), true);
      if (keys.select) CloseAndPush(Screens::Talk(select_tmp1, "DUMMY"), true);
      break;
    case SHOW_EVENT:
      select_tmp6 = Wrap(select_tmp6, keys, Data::eventData().Length(), true);
      if (keys.select) {
        // The menu is popped before the event runs, so screens the event may push are not above
        // the menu when it goes.
        Pop();
        ScriptEvent::ExecEvent(select_tmp6);
      }
      break;
    case SHOW_EVENT_MSG:
      select_tmp13 = Wrap(select_tmp13, keys, Data::eventMsgData().Length());
      if (keys.select) CloseAndPush(Screens::EventMessage(select_tmp13, "<DUMMY>"), false);
      break;
    case SHOW_NEWS:
      select_tmp2 = Wrap(select_tmp2, keys, Data::newsData().Length());
      if (keys.select) {
        // Each is pushed directly above the store, so the intro comes up over the paper.
        CloseAndPush(Screens::News(select_tmp2, apdat_->Save().GetString(SAVES::NAME)), false);
        AppData::Push(Screens::BeforeNews());
      }
      break;
    case VIP_CHALLENGE:
      select_tmp11 = Wrap(select_tmp11, keys, Data::vipData().Length());
      if (keys.select) StartVipChallenge();
      break;
    case UNLOCK_CHARA:
      // Clamped, not wrapped, so the list stops at its ends. With 50 customers the choice runs
      // from 0 to 48 and reaches records 1 to 49. The table needs at least two records, as clamp
      // requires its upper bound not to be below the lower.
      select_tmp4 = std::clamp(select_tmp4 + Step(keys), 0, customers - 2);
      if (keys.select) {
        store.DiscovertCustomer(Data::customerData()[1 + select_tmp4]);
        // Discovery comes before the welcome screen, which is handed the record's index and not
        // the raw choice, hence the same 1 + as the line above.
        CloseAndPush(Screens::Welcome(Screens::WELCOME_CUSTOMER, 0, 1 + select_tmp4), true);
      }
      break;
    case FORCE_COME_CHARA:
      select_tmp10 = std::clamp(select_tmp10 + Step(keys), 0, customers - 2);
      if (keys.select) {
        Pop();
        // Needs no discovery: unlike the row above, nothing here marks the customer as found.
        AppData::ForceAppear(1 + select_tmp10);
      }
      break;
    case CUSTOMER_REGULAR:
      select_tmp8 = Wrap(select_tmp8, keys, kRegularKinds);
      if (keys.select) SetRegularLevel();
      break;
    case CUSTOMER_GAUGE:
      select_tmp9 = std::clamp(select_tmp9 + Step(keys), 0, CustomerData::QUALITY_MAX_LV);
      if (keys.select) SetQuality();
      break;
    case UNLOCK_CLERK:
      select_tmp7 = std::clamp(select_tmp7 + Step(keys), 0, kLastClerkChoice);
      if (keys.select) {
        store.DiscoverClerk(Data::clerkData()[1 + select_tmp7]);
        CloseAndPush(Screens::Welcome(Screens::WELCOME_CLERK, 0, 1 + select_tmp7), true);
      }
      break;
    case UNLOCK_TENANT:
      select_tmp5 = Wrap(select_tmp5, keys, Data::chipModelData().Length(), true);
      if (keys.select) {
        Pop();
        // Passing discover makes UnlockModel call DiscoverTenant first; the copy owed on the next
        // line is in addition to the raised building limit.
        UnlockModel(Data::chipModelData()[select_tmp5], /*discover=*/true);
        store.OweTenantCopies(select_tmp5, 1);
        FormBase::Push(Screens::TenantGained(select_tmp5));
      }
      break;
    case UNLOCK_ALL_CUSTOMER:
      // Rows without a value leave at once unless select is pressed, so left and right do nothing
      // on them.
      if (!keys.select) break;
      for (CustomerData& customer : Data::customerData()) store.DiscovertCustomer(customer);
      for (VipData& vip : Data::vipData()) {
        store.vip_find[vip.id_] = true;
        store.now_vipChallengeId = -1;
        // Clearing the flag is what ends a VIP for good: StartVipChallenge later finds it missing
        // and answers with a dialog. The running challenge is reset to -1 as well, so none stays
        // bound to a customer who is no longer a VIP.
        Data::customerData()[vip.vip_charaId_].flag_ &= ~CustomerData::FLAG_VIP;
      }
      Pop();
      break;
    case UNLOCK_ALL_TENANT:
      if (!keys.select) break;
      Pop();
      for (ChipModelData& model : Data::chipModelData()) {
        // Models of this category are passed over entirely: they are neither marked as found nor
        // given a higher limit.
        if (model.category_ == ChipModelData::CATEGORY_OTHER) continue;
        store.chipModel_find[model.id_] = true;
        // The found flag was set directly on the line above, so DiscoverTenant is left out here
        // and only the building limit and the shop's stock change.
        UnlockModel(model, /*discover=*/false);
      }
      break;
    case UNLOCK_ALL_QUESTIONNAIRE:
      if (!keys.select) break;
      for (QuestionnaireData& request : Data::questionnaireData()) {
        // Disabled requests stay hidden, and those already found are skipped so that they do not
        // get the new mark a second time.
        if (!request.Check(QuestionnaireData::FLG_ENABLE) || request.isFound()) continue;
        request.ChangeState(BaseData::STATE_FOUND);
        request.flagCheck_ |= QuestionnaireData::FLG_NEW;
      }
      // The list of unfinished requests is rebuilt after the loop, once all the states it depends
      // on have changed.
      QuestionnaireManager::GetInstance().CreateUnFinishQuestionnaireList();
      Pop();
      break;
    case COMPLETE_QUESTIONNAIRE: {
      select_tmp3 = Wrap(select_tmp3, keys, Data::questionnaireData().Length(), true);
      if (!keys.select) break;
      Pop();
      QuestionnaireData& request = Data::questionnaireData()[select_tmp3];
      // A request must be found before it can count as completed, so one still hidden is moved to
      // the found state first.
      if (!request.isFound()) request.ChangeState(BaseData::STATE_FOUND);
      request.flagCheck_ |= QuestionnaireData::FLG_COMPLETED | QuestionnaireData::FLG_NEW;
      break;
    }
    case UNLOCK_ALL_MENU:
      if (!keys.select) break;
      for (int menu = 0; menu < Data::menuData().Length(); ++menu) store.menu_find[menu] = true;
      Pop();
      break;
    case RIVAL_APPEAR: {
      if (!keys.select) break;
      Pop();
      Rival& rival = Rival::GetInstance();
      // In any other mode the rival is already active, and select does no more than close the
      // menu.
      if (rival.mode_ == Rival::MODE_SLEEP || rival.mode_ == Rival::MODE_NOTAPPEAR) rival.Appear();
      break;
    }
    case TENANT_BONUS_LVUP:
      if (!keys.select) break;
      for (const TenantDataPtr& shop : store.tenantData_v) {
        // The level itself is not touched: only the flag for a pending rise is set, and only on
        // shops below the maximum that do not carry it yet. Selecting the row twice before the
        // flag is consumed therefore gives one rise.
        const bool canRise = shop->bonus_lv < TenantData::MAX_BONUS_LV;
        if (canRise && (shop->flag_ & TenantData::FLG_BONUS_LV_UP) == 0) {
          shop->flag_ |= TenantData::FLG_BONUS_LV_UP;
        }
      }
      Pop();
      break;
    case TENANT_SERVICE_MAX:
      if (!keys.select) break;
      for (const TenantDataPtr& shop : store.tenantData_v) {
        const int slots = shop->Model().num_itemEquip;
        shop->slot_Lv = slots;
        for (int slot = 0; slot < slots; ++slot) {
          // One bit stands for each slot, so a shop with 3 slots gets bits 1, 2 and 4, together 7.
          // Bits above the model's slot count keep their values, and the count must stay below the
          // width of an int.
          shop->slot_release |= 1 << slot;
          shop->service_id[slot] = shop->Model().service_id[slot];
          // Clears the new mark of the same slot, so services released this way are not announced
          // as new.
          shop->slot_new_mark &= ~(1 << slot);
        }
      }
      Pop();
      break;
    case AREA_LV_MAX:
      select_tmp12 = Wrap(select_tmp12, keys, Data::areaData().Length());
      if (keys.select) {
        Data::areaData()[select_tmp12].area_lv = kMostAreaLevel;
        Pop();
      }
      break;
    default:
      break;
  }
}

// A vehicle stop may be built once; any other model as often as its maximum allows, and it leaves
// the special shop's stock.
void DebugForm::UnlockModel(ChipModelData& model, bool discover) {
  if (discover) p_data->DiscoverTenant(model);
  // Read after DiscoverTenant, so any change that call makes to the count is included in the
  // differences below.
  const int buildable = model.GetMaxBuildableNum();
  if (model.type_ == Tenant::TYPE_VEHICLE) {
    // The method is given a difference and not a target: at a count of 0 this passes 1, and at 3
    // it passes -2.
    model.OffsetMaxAdditionBuildableNum(1 - buildable);
    // Returning here leaves a vehicle stop's entry in the special shop's stock as it was.
    return;
  }
  // With a maximum of 5 and a current count of 2, the offset is 3.
  model.OffsetMaxAdditionBuildableNum(model.max_buildable_num_ - buildable);
  p_data->chipModel_store[model.id_] = false;
}

void DebugForm::StartVipChallenge() {
  Pop();
  // The choice and vip.id_ are used interchangeably below, both as table indexes, so each record's
  // id_ must equal its position in the table.
  VipData& vip = Data::vipData()[select_tmp11];
  CustomerData& customer = Data::customerData()[vip.vip_charaId_];
  for (Character& person : CharacterManager::GetInstance().chara_) {
    // People without a customer record are passed over; the null test has to come before Check.
    // VIPs already present are removed even when the chosen one turns out to be no longer a VIP.
    if (person.flg_exist && person.c_data && person.c_data->Check(CustomerData::FLAG_VIP)) {
      person.flg_exist = false;
    }
  }
  // The flag is cleared by the row that unlocks all customers, among others possible. Nothing
  // about the challenge has been changed at this point, so leaving here keeps now_vipChallengeId
  // as it was.
  if (!customer.Check(CustomerData::FLAG_VIP)) {
    FormBase::Push(Screens::OkDialog("このVIPはもう一見になった"));
    return;
  }
  AppData::Push(Screens::VipChallenge(vip.id_));
  vip.ChangeState(BaseData::STATE_FOUND);
  AppData::ForceAppear(Data::vipData()[vip.id_].vip_charaId_);
  // Set only after the checks above have passed, so a refused VIP never replaces the running
  // challenge.
  p_data->now_vipChallengeId = select_tmp11;
  vip.reAppear_time = -1;
  ScriptEvent::ExecEvent(kEventVipChallenge, customer.baseName_);
}

void DebugForm::SetRegularLevel() {
  PlayerData& store = *p_data;
  Table<CustomerData> customers = Data::customerData();
  bool allRegular = true;
  bool allSatisfied = true;
  for (int i = kFirstCustomer; i < customers.Length(); ++i) {
    CustomerData& customer = customers[i];
    // Customers not found yet keep their level, which matters for the checks below.
    if (store.customer_find[customer.id_]) customer.regular_info = select_tmp8;
  }
  for (int i = kFirstCustomer; i < customers.Length(); ++i) {
    // The test covers unfound customers too, so a single one left at level 0 holds both events
    // back.
    allRegular = allRegular && customers[i].regular_info != 0;
    // Satisfied means level 2. Setting 2 on a fully discovered table makes both results true, and
    // both events then run on the same select, the regular one first.
    allSatisfied = allSatisfied && customers[i].regular_info > 1;
  }
  const String name = apdat_->Save().GetString(SAVES::NAME);
  // The flag is raised before the event runs and is not cleared here when levels are lowered, so
  // going up and down again does not repeat the event.
  if (allRegular && (store.flg_eventAct3 & PlayerData::EVENT_ACT3_ALLREGULAR) == 0) {
    store.flg_eventAct3 |= PlayerData::EVENT_ACT3_ALLREGULAR;
    ScriptEvent::ExecEvent(kEventAllRegular, name);
  }
  if (allSatisfied && (store.flg_eventAct3 & PlayerData::EVENT_ACT3_ALLSATISFY) == 0) {
    store.flg_eventAct3 |= PlayerData::EVENT_ACT3_ALLSATISFY;
    ScriptEvent::ExecEvent(kEventAllSatisfied, name);
  }
  Pop();
}

void DebugForm::SetQuality() {
  Table<CustomerData> customers = Data::customerData();
  for (int i = kFirstCustomer; i < customers.Length(); ++i) {
    CustomerData& customer = customers[i];
    // As with the regular level, only customers already found are changed.
    if (!p_data->customer_find[customer.id_]) continue;
    customer.quality_lv = select_tmp9;
    // Progress toward the next level starts over, so the gauge shows exactly the chosen level.
    customer.param_quality = 0;
    // Level 0 is a full reset: the pending level-up and the registered reward belong to levels
    // that are now gone, while other levels leave both as they are.
    if (select_tmp9 == 0) {
      customer.isQLv_Up = false;
      customer.regist_reward_value = 0;
    }
  }
  Pop();
}

// --- The character page ---

std::vector<DebugForm::ItemData> DebugForm::GetCharaText() {
  return {
      PageRow(),
      {Either("お客id", "Customer ID"), String::ValueOf(charaId)},
      {Either("お客アニメーション", "Customer Animation"), RESCHARA_SEB::NameOf(charaSeb)},
      {Either("店員id", "Clerk ID"), String::ValueOf(clerkId)},
      {Either("店員アニメーション", "Clerk Animation"), RESCLERK_SEB::NameOf(clerkSeb)},
      {Either("背景", "BG"), String::ValueOf(charaBackground)},
  };
}

void DebugForm::UpdateChara(const Keys& keys) {
  switch (select_) {
    case CHARA_ID:
      charaId = Wrap(charaId, keys, Data::customerData().Length());
      break;
    case CHARA_ANIM:
      // The last entry of the animation table is left out of the choice: with 20 entries it runs
      // from 0 to 18.
      charaSeb = Wrap(charaSeb, keys, apdat_->resChara().seb.Length() - 1);
      break;
    case CLERK_ID:
      clerkId = Wrap(clerkId, keys, Data::clerkData().Length());
      break;
    case CLERK_ANIM:
      // Limited to the first twelve by a constant and not by the table's length, as the customers'
      // row above is.
      clerkSeb = Wrap(clerkSeb, keys, kClerkAnimations);
      break;
    case BACKGROUND:
      charaBackground = Wrap(charaBackground, keys, kBackgrounds);
      break;
    default:
      break;
  }
}

// --- Page 3: the economy and the weather ---

void DebugForm::DeriveBonuses() {
  // Fills three fields from the store's economy and weather. It has to run after either changes
  // and before GetPage3Text, which prints the fields without deriving them again.
  const int economy = p_data->business_value;
  // Each 20 points make a grade: 59 gives 2, 79 gives 3 and 80 gives 4. The test for the maximum
  // keeps 100 from becoming grade 5, which would lie past the top.
  businessGrade = economy >= kMostEconomy ? kTopGrade : economy / kEconomyPerGrade;
  if (economy >= kMostEconomy || businessGrade == kTopGrade) {
    businessBonus = 2;
  } else {
    // So an economy of 60 to 79 adds 1, below 60 adds nothing, and 80 or more has already taken
    // the 2 above.
    businessBonus = businessGrade == 3 ? 1 : 0;
  }
  const int weather = p_data->now_weather;
  // Clear weather adds 2, clouds 1, rain and snow nothing.
  weatherBonus = weather == 0 ? 2 : weather == 1 ? 1 : 0;
}

std::vector<DebugForm::ItemData> DebugForm::GetPage3Text() {
  // The grade comes from the derived field while the number beside it is read live, so the two
  // agree only when DeriveBonuses has run since the last change.
  const String grade = PlayerData::businessText[businessGrade];
  const auto& speeds = PlayerData::WEATHER_SPEED;
  return {
      PageRow(),
      {String("景気 (") + grade + ") : ", String::ValueOf(p_data->business_value)},
      {"現在の天気", kWeatherNames[p_data->now_weather]},
      {String("店舗平均に乗数 : ") + kShopAverageMultiplier + "%", ""},
      {String("景気から最大ボーナス数 : ") + kMostEconomyBonus, ""},
      {String("天気から最大ボーナス数 : ") + kMostWeatherBonus, ""},
      {String("現在景気ボーナス 1月最大出現数 ボーナス : +") + businessBonus, ""},
      {String("現在天気ボーナス 1月最大出現数 ボーナス : +") + weatherBonus, ""},
      {"雲の作成(毎nﾌﾚｰﾑ)", String::ValueOf(speeds[1])},
      {"雨の作成(毎nﾌﾚｰﾑ)", String::ValueOf(speeds[2])},
      {"雪の作成(毎nﾌﾚｰﾑ)", String::ValueOf(speeds[3])},
  };
}

void DebugForm::UpdatePage3(const Keys& keys) {
  PlayerData& store = *p_data;
  const int step = Step(keys);
  switch (select_) {
    case NOW_ECONOMY:
      store.business_value = std::clamp(store.business_value + step, 0, kMostEconomy);
      break;
    case NOW_WEATHER:
      // Without this test, resting on the row would overwrite next_weather with the current
      // weather with no key pressed.
      if (keys.left || keys.right) {
        store.now_weather = std::clamp(store.now_weather + step, 0, kLastWeather);
        // The coming weather is set to the same value, so the choice is not replaced by one that
        // was already decided.
        store.next_weather = store.now_weather;
      }
      break;
    case CLOUD_SPEED:
    case RAIN_SPEED:
    case SNOW_SPEED: {
      // The three rows map to entries 1, 2 and 3 of the table, entry 0 being clear weather. The
      // rows must stay next to each other in ITEM_PAGE3, in the order of the weather values.
      int& speed = PlayerData::WEATHER_SPEED[select_ - CLOUD_SPEED + 1];
      // The number is an interval in frames, so a larger one means fewer drops or flakes, and the
      // floor of 1 keeps it from reaching zero.
      speed = std::clamp(speed + step, 1, kMostWeatherSpeed);
      break;
    }
    default:
      break;
  }
}

// --- Page 4: people's movement ---

std::vector<DebugForm::ItemData> DebugForm::GetPage4Text() {
  // This page uses two counters that hold other choices on other pages, such as the dialog number.
  // They must be back within 0 to 2 and 0 to 1 before the rows are built, or the name lookups
  // below run past their arrays.
  const bool night = select_tmp2 == 1;
  const int kind = select_tmp1;
  const auto& rates = CharacterManager::HASHIGO_RATE;
  // Picks the table by time of day and the column by kind of customer, the same way SpeedRow does,
  // so the text shows the very number the keys change.
  const auto speed = [&](const FixedArray<float, 4>& day, const FixedArray<float, 4>& late) {
    return OneDecimal(night ? late[kind] : day[kind]);
  };
  const auto duration = [&](const FixedArray<int, 4>& day, const FixedArray<int, 4>& late) {
    return String::ValueOf(night ? late[kind] : day[kind]);
  };
  using C = CharacterManager;
  return {
      PageRow(),
      {"お客id", String::ValueOf(charaId)},
      {"はしごの確率：一見", String::ValueOf(rates[0]) + "%"},
      {"はしごの確率：常連", String::ValueOf(rates[1]) + "%"},
      {"はしごの確率：満足", String::ValueOf(rates[2]) + "%"},
      {"客常連度:", kRegularText[kind]},
      {"時間", kDayNight[select_tmp2]},
      {"速度：通路", speed(C::human_vx, C::night_human_vx)},
      {"速度：行列 テナントIN", speed(C::V_TENANT_IN, C::night_V_TENANT_IN)},
      {"速度：テナント出る", speed(C::V_TENANT_OUT, C::night_V_TENANT_OUT)},
      {"利用期間：階段", duration(C::time_stair, C::night_time_stair)},
      {"利用期間：ｴｽｶﾚｰﾀ", duration(C::time_escalator, C::night_time_escalator)},
      {"登る期間：ｴﾚﾍﾞｰﾀ", duration(C::time_elevator, C::night_time_elevator)},
  };
}

void DebugForm::UpdatePage4(const Keys& keys) {
  using C = CharacterManager;
  switch (select_) {
    case PAGE4_CHARA_ID:
      // The same field as on the character viewer's page, so a customer chosen on one is the
      // choice on the other.
      charaId = Wrap(charaId, keys, Data::customerData().Length());
      break;
    case HASHIGO_POP_ITIGEN:
    case HASHIGO_POP_REGULAR:
    case HASHIGO_POP_SATISFY: {
      // The first of the three rows maps to entry 0, so they must stay consecutive and in the
      // order first-time, regular, satisfied.
      int& rate = C::HASHIGO_RATE[select_ - HASHIGO_POP_ITIGEN];
      // A rate can rise past 100, up to 200, and cannot be switched off entirely, since its floor
      // is 1.
      rate = std::clamp(rate + Step(keys), kFewestHopRate, kMostHopRate);
      break;
    }
    case CUSTOMER_REGULAR_TYPE:
      select_tmp1 = Wrap(select_tmp1, keys, kRegularKinds);
      break;
    case DAY_NIGHT:
      select_tmp2 = Wrap(select_tmp2, keys, 2);
      break;
    case CUSTOMER_SPD_VX:
      return SpeedRow(C::human_vx, C::night_human_vx, keys);
    case CUSTOMER_SPD_TENANT_IN:
      return SpeedRow(C::V_TENANT_IN, C::night_V_TENANT_IN, keys);
    case CUSTOMER_SPD_TENANT_OUT:
      return SpeedRow(C::V_TENANT_OUT, C::night_V_TENANT_OUT, keys);
    case CUSTOMER_SPD_STAIR:
      return DurationRow(C::time_stair, C::night_time_stair, keys);
    case CUSTOMER_SPD_ESCALATOR:
      return DurationRow(C::time_escalator, C::night_time_escalator, keys);
    case CUSTOMER_SPD_ELEVATOR:
      return DurationRow(C::time_elevator, C::night_time_elevator, keys);
    default:
      break;
  }
}

void DebugForm::SpeedRow(FixedArray<float, 4>& day, FixedArray<float, 4>& night, const Keys& keys) {
  // A reference into the shared table, so the change applies at once and to all customers of that
  // kind, not just the one shown. The tables have four columns, and this page reaches the first
  // three.
  float& speed = (select_tmp2 == 1 ? night : day)[select_tmp1];
  // The floor stops a step from making the speed negative: 0.05 goes to 0 and not to -0.05.
  if (keys.left) speed = std::max(speed - kSpeedStep, 0.0f);
  if (keys.right) speed = std::min(speed + kSpeedStep, kMostSpeed);
}

void DebugForm::DurationRow(FixedArray<int, 4>& day, FixedArray<int, 4>& night, const Keys& keys) {
  int& duration = (select_tmp2 == 1 ? night : day)[select_tmp1];
  // Durations are whole numbers and move by 1 for each key press read, with 0 allowed.
  duration = std::clamp(duration + Step(keys), 0, kMostDuration);
}

// --- Page 5: the fever ---

std::vector<DebugForm::ItemData> DebugForm::GetPage5Text() {
  return {
      PageRow(),
      {Either("フィーバー発動", "Activate Fever"), ""},
      {String("ﾌｨｰﾊﾞ:出現確率ﾎﾞｰﾅｽ :　") + kFeverAppearBonus + "%", ""},
      {String("ﾌｨｰﾊﾞ:同時出現数ﾎﾞｰﾅｽ : 1 ～ ") + kFeverMostTogether + " 人", ""},
      {String("ﾌｨｰﾊﾞ:キャラｽﾋﾟｰﾄﾞﾎﾞｰﾅｽ : ") + kFeverSpeedBonus + "%", ""},
      {String("ﾌｨｰﾊﾞ:ハートゲージMAX値を減らす : ") + kFeverHeartGaugeCut + "%", ""},
  };
}

void DebugForm::UpdatePage5(const Keys& keys) {
  // Only the first row acts; the others print fixed figures and ignore the keys.
  if (select_ != FEVER_ENABLE || !keys.select) return;
  Pop();
  p_data->flg_fever = 1;
  // The counter belongs to the class and not to this store object, so it is reset explicitly;
  // otherwise the new fever would carry on from the previous count.
  PlayerData::fever_cnt = 0;
  p_data->flg_play_mae_bgm = true;
}

}  // namespace game
