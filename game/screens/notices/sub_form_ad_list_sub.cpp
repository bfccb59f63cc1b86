/*
 * Runs one list screen for two uses: switching the store's advertisements, with no tenant, and
 * switching or developing the services of one shop. The type given to the constructor decides
 * which. Refresh rebuilds the rows and the summary from the store's data in the constructor, in
 * every update and after each button press, and the widgets read them through bindings. Buttons
 * arrive in OnTouchCustom as a base key plus the row's number, so a row's position has to match
 * its advertisement in the unlocked list or its slot in the shop.
 */
#include "game/screens/notices/sub_form_ad_list_sub.h"

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/building/tenant.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/event_data.h"
#include "game/core/data/service_data.h"
#include "game/core/util.h"
#include "game/screens/notices/ad_icon.h"
#include "game/screens/notices/sub_form_ad_info_sub.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/runtime/window_parts.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "game/store/store_commands.h"
#include "game/store/tenant_data.h"
#include "res/com.h"
#include "res/game.h"
#include "res/gauge.h"

namespace game {
namespace {

using namespace ui;

// This and the next are base keys, to which the row is added: row 3's switch is kSwitch + 3.
// OnTouchCustom takes every key from kMoreInfo upwards for an information button, so the switch
// keys have to stay below it.
constexpr CUSTOM_KEY_ID kSwitch = CUSTOM_KEY_ID::SERVICE_0;
constexpr CUSTOM_KEY_ID kMoreInfo = CUSTOM_KEY_ID::MORE_INFO;
constexpr int kIconSize = 32;
constexpr int kFullPercent = 100;

// Only for the service list; the advertisement list is made with a null tenant.
TenantData& ShopOf(const Tenant* tenant) { return Deref(Deref(tenant).tenantData); }

// The shift binds tighter than the &. Bits 5, binary 101, hold slots 0 and 2 but not 1.
bool HasSlot(int slotBits, int slot) { return (slotBits >> slot & 1) != 0; }

const ServiceData& ServiceOf(const TenantData& shop, int slot) {
  return Data::serviceData()[shop.Model().service_id[slot]];
}

const char* SwitchText(bool isOn) { return isOn ? "ON" : "OFF"; }

// The cost turns red only when the player has fewer hearts than it; having exactly enough counts
// as sufficient.
String GetRequireHeartText(const ServiceData& service) {
  const String cost = String::ValueOf(service.challenge_cost_);
  const bool isShort = App().GetHeart() < service.challenge_cost_;
  return "<pic=pic_icon_heart> x " + (isShort ? "<co=ff0000>" + cost + "</co>" : cost);
}

void DrawDevelopmentRing(Graphics& g, int x, int y, int percent) {
  constexpr int kTop = 90;
  constexpr int kFullTurn = 360;
  constexpr int kThickness = 6;
  constexpr int kDisc = kIconSize - 2 * kThickness;
  // 25 percent becomes a sweep of 90 degrees.
  const int sweep = Util::RateConvert(percent, 0, kFullPercent, 0, kFullTurn, true);
  g.SetColor(25, 242, 86);
  g.DrawArc(x, y, kIconSize, kIconSize, kTop, sweep, kThickness);
  g.SetColor(193, 198, 194);
  g.DrawArc(x, y, kIconSize, kIconSize, 0, kFullTurn);
  // The disc is inset by the ring's thickness on each side, 32 - 12 = 20 across, so it leaves the
  // ring uncovered.
  g.FillArc(x + kThickness, y + kThickness, kDisc, kDisc, 0, kFullTurn, Rgb(202, 248, 243));
  g.SetColor(kBlack);
  g.PushFont(10);
  g.DrawString(String::ValueOf(percent) + "%", x + kIconSize / 2, y + kIconSize / 2,
               Anchor::Center);
  g.PopFont();
}

}  // namespace

// A tenant is required unless the type shows advertisements. The unlocked ids are gathered once,
// here, and keep their order while the form lives, which lets a row number serve as an index into
// them.
SubFormAdListSub::SubFormAdListSub(SERVICE_TYPE type, Tenant* tenant)
    : serviceType_(type), tmp_tenant(tenant) {
  if (ShowsAds()) {
    titleName_ = "広告宣伝";
    subTitleName_ = "方針の切り替え";
    Store().ClearNewMark(PlayerData::NEWMARK_AD);
    const Array<bool> unlocked = AppData::getAdvertiseUnlockList();
    for (int id = 0; id < unlocked.Length(); ++id) {
      if (unlocked[id]) adUnlockIdList.Add(id);
    }
  } else {
    titleName_ = "サービスの導入";
    subTitleName_ = Deref(tenant).GetTenantDetailName();
  }
  // Fills the rows and the summary before the first update.
  Refresh();
}

Layout SubFormAdListSub::Describe() {
  const auto showsAds = [this] { return ShowsAds(); };
  // These bindings take a row's number and read the current rows_, so the layout stays valid when
  // Refresh replaces the rows.
  const auto hasButton = Column(&rows_, &Row::showButton);
  const auto percent = Column(&rows_, &Row::discoverPercent);

  Widget button = Animation(TopLeft(157, 5, 50, 24), RESGAME_SEB::BUTTON_S,
                            {.frame = Column(&rows_, &Row::isOn)});
  button.If(hasButton).Button(kSwitch);
  button.Add(TextBox(Center(0, 0, 46, 12), Column(&rows_, &Row::buttonText), {.color = kTextBlue}));
  // The meter stands where the button would and shows only while the button does not. The cast
  // keeps the fraction: 40 percent gives 0.4, where integer division would give 0.
  Widget discovery = Meter(TopLeft(159, 7, 44, 14), RESGAUGE_IMG::GAUGE_SERVICE2, [=](int row) {
    return static_cast<float>(percent(row)) / kFullPercent;
  });
  discovery.If(Not(hasButton)).Add(Label(Top(0, 19), Filled("<0>%", {percent}), {.font = 10}));

  const auto serviceIcon = Column(&rows_, &Row::serviceIcon);
  const Place icon = TopLeft(1, 1, kIconSize, kIconSize);
  Widget row = RuledRow();
  // The explanation starts at x 38. For advertisements it is 93 wide and ends at 131, clear of the
  // information icon at 138; services have no such icon, so it may run to 153, just short of the
  // button.
  row.With({
      Picture(TopLeft(138, 20, 12, 12), RESCOM_IMG::ICON_INFO).If(showsAds).Button(kMoreInfo),
      button,
      TextBox(TopLeft(38, 4, 115, 12), Column(&rows_, &Row::name), {.anchor = Anchor::Left}),
      TextBox(TopLeft(38, 20, ShowsAds() ? 93 : 115, 10), Column(&rows_, &Row::explain),
              {.font = 8, .color = kTextBlue, .anchor = Anchor::Left}),
      Animation(icon, RESGAME_SEB::AD_ICON, {.frame = serviceIcon}).If([=](int index) {
        return serviceIcon(index) != Row::kNone;
      }),
      discovery,
      Hook(icon, this, &SubFormAdListSub::OnDrawIcon).Clip(false),
  });

  Widget window = Window(RESCOM_IMG::WINDOW_BASE2, {0, 20, 240, 216}, &titleName_,
                         {.cancelButton = true, .keepsMoneyInSight = true});
  // A wide view is only as high as the frame, whose foot would be cut off below it.
  window.Landscape(0, 0);
  window.With({
      HintBar(&summary_, {.font = 10, .anchor = Anchor::Left}),
      Headline(&subTitleName_, ShowsAds() ? 130 : 178),
      FramedList({.count = CountOf(&rows_), .selectFrame = false, .autoChoose = true}, row),
      TextBox(Center(0, 0, 200, 12), "ｻﾋﾞｰｽがありません。").If([this] {
        return !ShowsAds() && rows_.IsEmpty();
      }),
  });
  return {.widgets = {window}};
}

// Clearing hasPressed_ here limits its effect to the time between two updates.
void SubFormAdListSub::OnUpdate() {
  CountFrame(frame_);
  hasPressed_ = false;
  Refresh();
  // Leaving the advertisements brings back the action menu, without its opening animation; the
  // service list does not do this.
  if (ShowsAds() && AppData::IsPushSoftLabel(SoftLabel::MODORU)) {
    Pop();
    Push(Screens::ActionMenu(/*noAnim=*/true));
  }
}

// A child screen may have developed a service, so the rows are read anew in every update.
void SubFormAdListSub::Refresh() {
  rows_ = {};
  if (ShowsAds()) {
    for (const int adId : adUnlockIdList) rows_.Add(AdRow(adId));
    summary_ = AdSummary();
    return;
  }
  TenantData& shop = ShopOf(tmp_tenant);
  // Shows the slots below the shop's level and the one that comes next, but no more than the shop
  // can hold: level 2 of 6 gives 3 rows, level 6 of 6 gives 6.
  const int slots = std::min(shop.slot_Lv + 1, shop.num_serviceEquip);
  for (int slot = 0; slot < slots; ++slot) rows_.Add(ServiceRow(slot));
  summary_ = ServiceSummary();
  shop.SetParamData();
}

SubFormAdListSub::Row SubFormAdListSub::AdRow(int adId) const {
  const AdData& ad = Data::adData()[adId];
  const bool isOn = Store().flg_adverUse[adId];
  return {ad.name_, LT("維持費") + " : " + YEN(ad.upkeep_), SwitchText(isOn), isOn};
}

SubFormAdListSub::Row SubFormAdListSub::ServiceRow(int slot) {
  TenantData& shop = ShopOf(tmp_tenant);
  const ServiceData& service = ServiceOf(shop, slot);
  // A released slot is switched on and off; one not yet released shows its price in hearts
  // instead.
  if (HasSlot(shop.slot_release, slot)) {
    const bool isOn = shop.service_onOff[slot];
    return {.name = service.name_,
            .explain = service.explain_,
            .buttonText = SwitchText(isOn),
            .isOn = isOn,
            .serviceIcon = service.kind_};
  }
  Row row = {service.name_, "未導入", GetRequireHeartText(service)};
  // Only the slot at the shop's level gathers points, and only if the model has room for it. With
  // 20 points of a needed 50 the meter shows 40 percent; at 50 the button takes its place. Other
  // unreleased rows keep the row's default values here.
  if (slot == shop.slot_Lv && slot < shop.Model().num_itemEquip) {
    const int needed = Define::SLOT_TORELEASE_VALUE[slot];
    row.showButton = shop.slot_point >= needed;
    row.discoverPercent = Util::RateConvert(shop.slot_point, 0, needed, 0, kFullPercent, true);
  }
  return row;
}

// Adds up the upkeep of every advertisement in use, going through the whole table rather than the
// rows. A total of zero gives the general hint about monthly costs.
String SubFormAdListSub::AdSummary() const {
  int upkeep = 0;
  for (const AdData& ad : Data::adData()) {
    if (Store().flg_adverUse[ad.id_]) upkeep += ad.upkeep_;
  }
  if (upkeep <= 0) return "宣伝は毎月費用が発生します。";
  return LT("来月の2週目始まりに<0>かかります。", YEN(upkeep));
}

String SubFormAdListSub::ServiceSummary() const {
  constexpr int kMostShown = 9999;
  const TenantData& shop = ShopOf(tmp_tenant);
  int topic = 0;
  int quality = 0;
  int stock = 0;
  int upkeep = 0;
  // Goes through all the slots that the shop can hold, not just the rows shown, and counts those
  // switched on. The three qualities stop at 9999 after each addition; the upkeep has no such
  // limit.
  for (int slot = 0; slot < shop.num_serviceEquip; ++slot) {
    if (!shop.service_onOff[slot]) continue;
    const ServiceData& service = ServiceOf(shop, slot);
    topic = std::min(topic + service.topic_, kMostShown);
    quality = std::min(quality + service.quality_, kMostShown);
    stock = std::min(stock + service.stockMax_, kMostShown);
    upkeep += service.upkeep_;
  }
  return LT("評判") + "+" + topic + " " + LT("品質") + "+" + quality + " " + LT("在庫") + "+" +
         stock + " " + LT("維持費") + "+" + upkeep;
}

// With the focus on a row's button, the select key has already pressed that button.
bool SubFormAdListSub::OnTouch(Key::ID key) {
  // OnTouchCustom sets hasPressed_. Without this check the select key could press one button
  // twice, and a switch would end up where it began.
  if (key != Key::SELECT || hasPressed_) return false;
  const int row = GetList().GetSelectId();
  if (rows_.HasIndex(row) && rows_[row].showButton) OnTouchCustom(kSwitch + row);
  return false;
}

// The base key is taken off again to get the row. The final Refresh makes the new state show at
// once instead of at the next update.
bool SubFormAdListSub::OnTouchCustom(CUSTOM_KEY_ID key) {
  hasPressed_ = true;
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  if (key >= kMoreInfo) {
    Push(std::make_shared<SubFormAdInfoSub>(adUnlockIdList[key - kMoreInfo]));
  } else if (ShowsAds()) {
    StoreCommands::SwitchAdvertisement(adUnlockIdList[key - kSwitch]);
  } else {
    PressService(key - kSwitch);
  }
  Refresh();
  return false;
}

// A released slot is just switched. An unreleased one needs a clerk on the shop's floor: without
// one an event is run instead, and the slot's new mark stays.
void SubFormAdListSub::PressService(int slot) {
  TenantData& shop = ShopOf(tmp_tenant);
  if (HasSlot(shop.slot_release, slot)) {
    StoreCommands::SwitchService(shop, slot);
  } else if (Store().GetClerkIdFromFloor(tmp_tenant->floor) == PlayerData::CLERK_ID_NONE) {
    ScriptEvent::ExecEvent(EventData::EVENT_NO_CLERK);
  } else {
    // Clears this slot's bit alone: for slot 2 the mask is ~4. It happens before the confirmation
    // opens, so the mark goes whatever is chosen there.
    shop.slot_new_mark &= ~(1 << slot);
    Push(Screens::TenantServiceConfirm(*tmp_tenant, slot));
  }
}

void SubFormAdListSub::OnDrawIcon(Graphics& g, int x, int y, int row) {
  if (ShowsAds()) return DrawAdIcon(g, Data::adData()[adUnlockIdList[row]], x, y, kIconSize);
  const TenantData& shop = ShopOf(tmp_tenant);
  // A released service has its icon drawn by the row's animation, and a slot still short of points
  // has none, so the ring is left for slots ready to be developed.
  if (HasSlot(shop.slot_release, row) || !rows_[row].showButton) return;
  DrawDevelopmentRing(g, x, y, shop.service_challenge_points[row]);
  if (!HasSlot(shop.slot_new_mark, row)) return;
  // The frame counter is wrapped to the animation's length, so the mark keeps repeating.
  const int frames = Deref(Res::GetSeb(RESGAME_SEB::NEWMARK00)).GetMaxFrame();
  App().resGame().DrawSeb(g, x, y, RESGAME_SEB::NEWMARK00, Mod(frame_, frames));
}

FormPtr Screens::Advertisements() {
  return std::make_shared<SubFormAdListSub>(SubFormAdListSub::SERVICE_TYPE::AD, nullptr);
}

// The form keeps the tenant's address, so the tenant has to outlive it.
FormPtr Screens::TenantServices(Tenant& origin) {
  return std::make_shared<SubFormAdListSub>(SubFormAdListSub::SERVICE_TYPE::SERVICE_CHANGE,
                                            &origin);
}

}  // namespace game
