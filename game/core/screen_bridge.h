#pragma once

// What the application, the drawing helpers of game/core and the saves need of the screens, and
// what the screens share of the main screen. The first is asked of the installed screen host; the
// rest is implemented in game/screens, so that nothing below them includes a screen's header. The
// simulation tells the screens what to show through its viewer (game/store/store_viewer.h), not
// through this.

#include <memory>
#include <vector>

#include "framework/base/vector3d.h"
#include "game/building/address.h"
#include "game/core/draw_layers.h"
#include "game/core/main_state.h"
#include "game/core/prelude.h"
#include "game/core/screen_host.h"
#include "game/store/store_notice.h"

namespace game {

class Tenant;
class VipData;

// Each function makes a screen without opening it. Open it with `AppData::Push` (above the running
// screen) or `MainScreen::Push`. A null `args` stands for no arguments.
namespace Screens {

// Talks and messages.
FormPtr Talk(int talkId, const String& args = String());
FormPtr TalkBy(int charaType, int charaId, int talkId, const String& args = String());
FormPtr Wait(int frames);
FormPtr OkDialog(const String& text);
FormPtr EventMessage(int messageId, const String& args);
FormPtr EventMessageWithAmount(int messageId, int amount);
FormPtr BeforeNews();
FormPtr News(int newsId, const String& args);

// Notices of something gained.
enum WelcomeType : int { WELCOME_CUSTOMER = 0, WELCOME_CLERK = 1, WELCOME_VIP = 2 };
FormPtr Welcome(WelcomeType type, int introducerId, int newcomerId);
FormPtr TenantGained(int modelId);  // the copies that the store owes of it
FormPtr TenantIntroduced(int modelId, const String& customerName);
FormPtr RegularUp(int customerId);
FormPtr Reward(int rewardType, int value);

// Shops.
FormPtr TenantInfo(Tenant& origin);
FormPtr TenantLevelUp(Tenant& origin);
FormPtr VehicleArea(Tenant& origin);
FormPtr SpFloor(int spFloorId, bool showEffect);
FormPtr MerchantShop();

// The store's standing.
using game::RankUpMode;
using enum game::RankUpMode;
FormPtr RankUp(RankUpMode mode);
FormPtr SaleBattleResult();
FormPtr RivalInfo(bool justAppeared);
FormPtr RivalEscape();

// VIPs.
FormPtr VipChallenge(int vipId);
FormPtr VipHospitality(int vipId);
FormPtr VipSuccess(VipData& vip);

// The main screen's menus, and what they lead to.
FormPtr SystemMenu(bool noAnim);
FormPtr InfoMenu(bool noAnim);
FormPtr ActionMenu(bool noAnim);
FormPtr Requests();
FormPtr BuildMenu();
FormPtr Contractor(bool shortCut);
FormPtr SaleEventPicker();
FormPtr SaveDialog();
FormPtr DestroyDialog(int x, int y, int tenantModelId, int stepModelId);
FormPtr Manual();

// Opened by the calendar.
FormPtr SpFloorMerchant();
FormPtr AnnualReport();
FormPtr NextRanking();
FormPtr SaleRanking();

}  // namespace Screens

// What the application and the drawing helpers need of the screens' runtime, from the installed
// host (game/core/screen_host.h).
namespace ScreenRuntime {

inline FormManagerBase& Manager() { return ScreenHost::Installed().Manager(); }
inline void SetUpSurfaces() { ScreenHost::Installed().SetUpSurfaces(); }
inline void CreateTopForms(AppData& app) { ScreenHost::Installed().CreateTopForms(app); }
inline FormPtr Boot() { return ScreenHost::Installed().Boot(); }
inline SurfaceBase& View() { return ScreenHost::Installed().View(); }
inline bool IsMenu(const FormBase& subScreen) { return ScreenHost::Installed().IsMenu(subScreen); }
inline String SoftLabelText(int softLabel) {
  return ScreenHost::Installed().SoftLabelText(softLabel);
}
inline void AddButtonTouch(int x, int y, int width, int height, int buttonId) {
  ScreenHost::Installed().AddButtonTouch(x, y, width, height, buttonId);
}
inline int SideSoftKeyWidth() { return ScreenHost::Installed().SideSoftKeyWidth(); }
inline int BlurFrame() { return ScreenHost::Installed().BlurFrame(); }
inline bool ShowsCharacterInfo() { return ScreenHost::Installed().ShowsCharacterInfo(); }

// Writes the first value of each setting that the system save keeps into its ints. The settings'
// table is data, not a screen, so this is implemented by it directly rather than by the host.
void PutSettingDefaults(Array<int>& systemInts);

}  // namespace ScreenRuntime

// The fields of the main screen that the simulation reads or writes. `SelectForm` inherits them;
// they are usable from its construction on.
struct MainScreenFields {
  int skyAlpha = 255;  // the evening's darkness
  int scale_ = 50;     // zoom, in percent
  bool isShowSelectTenaneRect_ = false;
  bool showTenantInfo = false;
  int tenantInfo_cnt = 0;
  std::vector<Vector3D> focus_cam_pos_list;  // camera positions still to visit
};

namespace MainScreen {

MainScreenFields& Fields();

// State.
MainState State();
void changeState(MainState state, int modelId = -1);

// Screens and notices.
void Push(const FormPtr& form);  // directly above the main screen
inline void ShowTalk(int talkId, const String& args = String()) {
  Push(Screens::Talk(talkId, args));
}

// The info bars' save block.
inline void ResetInfoBars() { ScreenHost::Installed().ResetInfoBars(); }
inline void SerializeInfoBars(OutputStream& out) { ScreenHost::Installed().SerializeInfoBars(out); }
inline void DeserializeInfoBars(InputStream& in) {
  ScreenHost::Installed().DeserializeInfoBars(in);
}

// The view. The game view is measured in game pixels, the visible part of the store in display
// units (game pixels x 100 / zoom).
inline int GameViewWidth() { return ScreenHost::Installed().GameViewWidth(); }
inline int GameViewHeight() { return ScreenHost::Installed().GameViewHeight(); }
int GetGameWidth();
int GetGameHeight();
void SetScale(int scale);

// Drawing.
void UpdateStaticRender();

}  // namespace MainScreen

}  // namespace game
