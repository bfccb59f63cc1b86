/*
 * Shows what a service would bring to a shop, what an attempt to introduce it costs and how hard
 * it is for the clerk in charge, then starts the attempt. The constructor copies the service's and
 * the clerk's data once, and Describe lays them out. StartAttempt hands the outcome of TryService
 * to the challenge screen, which takes this window's place. The same slot index picks the service,
 * its progress and the attempt.
 */
#include "game/screens/tenants/sub_form_tenant_service_confirm_sub.h"

#include "game/building/tenant.h"
#include "game/core/app_data.h"
#include "game/core/data/clerk_data.h"
#include "game/core/data/service_data.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/tenants/shop_widgets.h"
#include "game/screens/tenants/sub_form_service_challenge_sub.h"
#include "game/store/service_development.h"
#include "game/store/store_commands.h"
#include "game/store/tenant_data.h"
#include "res/clerk.h"
#include "res/event.h"
#include "res/form_editor.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;
using namespace ServiceDevelopment;

constexpr Key::ID kCancel = Key::_0;
constexpr Key::ID kDevelop = Key::_1;
// Indexed by difficulty_, so DifficultyOf must stay within 0 to 5, and a new grade needs a new
// text here.
constexpr FixedArray DIFFICULT_MESSAGE{"とてもかんたん", "かんたん",   "ふつう",
                                       "そこそこ",       "むずかしい", "とてもむずかしい"};

// The cost turns red when the player's hearts don't cover it. The text is made once, in the
// constructor, so the colour reflects the hearts held at that moment.
String GetRequireHeartText(int cost) {
  const String prefix = "<pic=pic_icon_heart> x ";
  return App().CheckHeart(cost) ? prefix + cost : prefix + "<co=ff0000>" + cost + "</co>";
}

// Only a positive figure is printed as a number: 3 gives "+3", while 0 or less gives "--". Upkeep
// goes through here as well, so its plus sign means a higher cost, not a benefit.
Widget GainBox(int x, int y, const char* name, int gain) {
  Widget box = Box(TopLeft(x, y, 110, 19), {kNavy, Rgb(168, 185, 191), Rgb(0, 57, 104)});
  return box.With({
      TextBox(Left(6, -1, 50, 12), name, {.font = 10, .color = kWhite, .anchor = Anchor::Left}),
      Label(Right(-10, -1), gain > 0 ? String("+") + gain : "--",
            {.font = 10, .color = Rgb(255, 255, 16), .anchor = Anchor::Right}),
  });
}

Widget TipBar() {
  // Picked while the layout is being described and then kept as a plain string, so the tip does
  // not change from one frame to the next.
  const String tip =
      OneOf({"サービス導入で魅力ある施設にしましょう", "気配りが高い店員さんだと成功しやすいです",
             "すてきなサービスを導入しましょう"});
  return ShopBar(Bottom(0, -29, 240, 20), -10)
      .Add(TextBox(Center(14, -1, 200, 16), tip, {.font = 10, .typing = 1000}));
}

}  // namespace

SubFormTenantServiceConfirmSub::SubFormTenantServiceConfirmSub(Tenant& tenant, int selectIndex)
    : tmp_tenant_(&tenant), selectIndex_(selectIndex), tenantName_(tenant.GetTenantDetailName()) {
  const ServiceData& service = ServiceIn(tenant, selectIndex);
  serviceName_ = service.name_;
  topic_ = service.topic_;
  quality_ = service.quality_;
  stock_ = service.stockMax_;
  upkeep_ = service.upkeep_;
  challageCost_ = GetRequireHeartText(service.challenge_cost_);
  // Progress is kept by the shop for each slot and shown as a percentage beside the service's
  // name.
  completedPercent_ = Deref(tenant.tenantData).service_challenge_points[selectIndex];

  const ClerkData& clerk = DeveloperOf(tenant);
  clerkname_ = clerk.name_;
  clerkImg_ = clerk.img_;
  clerkCare_ = clerk.tender_;
  // Depends on both the service and the clerk, so the same service can be graded differently in
  // another shop.
  difficulty_ = DifficultyOf(service, clerk);
}

// The shop, with the clerk on one side and the guide's verdict on the other.
Widget SubFormTenantServiceConfirmSub::Stage() {
  Widget backdrop = Picture(Center(0, -12, 230, 140), RESGAME_IMG::SERVICE_BG);
  backdrop.With({
      TextBox(Left(11, 43, 130, 12), &serviceName_,
              {.color = kWhite, .anchor = Anchor::Left, .border = kDeepBlue}),
      TextBox(Right(-10, 43, 76, 12), Filled("現在 <0>%", {&completedPercent_}),
              {.color = kWhite, .anchor = Anchor::Right, .border = kDeepBlue}),
  });
  Widget namePlate = Box(TopLeft(15, 57, 84, 13), {Rgb(189, 237, 255), Rgb(0, 181, 255)});
  namePlate.Add(TextBox(BottomLeft(2, -1, 80, 12), Filled("担当 <0>", {&clerkname_}),
                        {.font = 10, .anchor = Anchor::Left}));

  Widget stage = Box(Top(1, 31, 221, 124), {kNavy, Rgb(73, 186, 255)});
  // The clerk and the hook share the x of 49, with the hook 29 higher, which puts the speech
  // bubble above the clerk. Move one and the other must move with it.
  return stage.With({
      Group(Top(0, -3, 220, 100)).Clip().Add(backdrop),
      ShopRoom(Center(0, -32, 120, 60), tmp_tenant_),
      Animation(TopLeft(49, 57), RESCLERK_SEB::CH_WAIT_RIGHT,
                {.frame = 19, .step = 1, .image = &clerkImg_}),
      namePlate,
      Hook(TopLeft(49, 28), this, &SubFormTenantServiceConfirmSub::OnDrawSuccessRate),
      Animation(TopLeft(161, 34, 32, 32), RESEVENT_SEB::GUIDE00_STAND).Flip(),
      Speech(TopLeft(166, 34), Filled("難易度:<0>", {DIFFICULT_MESSAGE[difficulty_]})),
  });
}

Layout SubFormTenantServiceConfirmSub::Describe() {
  Widget develop = Animation(Bottom(0, -52, 96, 32), RESGAME_SEB::BUTTON_M);
  develop.Button(kDevelop, {.margin = {30, 30, 30, 30}});
  develop.With({
      TextBox(Center(0, -7, 80, 12), "導入する", {.color = kWhite, .border = kNavy}),
      TextBox(Center(0, 5, 70, 12), &challageCost_, {.color = kNavy}),
  });

  Widget window = Window(RESFORMEDITOR_IMG::WINDOW_BASE, {0, 20, 240, 240}, &tenantName_,
                         {.keepsMoneyInSight = true});
  // The gains are passed as plain numbers and become fixed text here, unlike the name and the
  // cost, which are bound by address. The constructor must therefore have filled them before this
  // runs.
  window.With({
      TipBar(),
      Stage(),
      develop,
      GainBox(12, 116, "評判", topic_),
      GainBox(122, 116, "品質", quality_),
      GainBox(12, 135, "在庫", stock_),
      GainBox(122, 135, "維持費", upkeep_),
  });
  return {.firstFocus = kDevelop, .widgets = {window}};
}

// Despite its name, it draws the clerk's care in points, not a rate of success; the verdict on the
// chances is the guide's speech in Stage.
void SubFormTenantServiceConfirmSub::OnDrawSuccessRate(Graphics& g, int x, int y) {
  AppData::DrawFukidashi(g, x, y, LT("気配り:<0>", YEN("P", clerkCare_)));
}

bool SubFormTenantServiceConfirmSub::OnClick(Key::ID key) {
  if (key == kDevelop) StartAttempt();
  if (key == kCancel) Pop();
  // The base class gets the key in every case, even after one of the two above has been handled.
  return SubFormEx::OnClick(key);
}

void SubFormTenantServiceConfirmSub::StartAttempt() {
  const ServiceAttempt attempt = StoreCommands::TryService(*tmp_tenant_, selectIndex_);
  // A refused attempt leaves this window open, with the reason explained, and no challenge screen
  // follows.
  if (!attempt.answer.WasDone()) {
    attempt.answer.ExplainRefusal();
    return;
  }
  // This window goes first, so that closing the challenge does not lead back to a page whose
  // progress was read before the attempt.
  Pop();
  Push(std::make_shared<SubFormServiceChallengeSub>(*tmp_tenant_, selectIndex_, attempt));
}

FormPtr Screens::TenantServiceConfirm(Tenant& origin, int slot) {
  return std::make_shared<SubFormTenantServiceConfirmSub>(origin, slot);
}

}  // namespace game
