#include "tests/support/rules/stand_in_screens.h"

#include "framework/form/form_manager_base.h"
#include "game/core/app_data.h"
#include "game/core/data/all_data.h"

namespace test {

StandInScreens& StandIns() {
  static StandInScreens screens;
  return screens;
}

void ResetStandInScreens() { StandIns() = {}; }

}  // namespace test

namespace game {
namespace {

using ::test::StandIns;

template <typename... Arguments>
String Note(String call, const Arguments&... arguments) {
  ((call = call + " " + arguments), ...);
  StandIns().calls.push_back(call.Trim().Utf8());
  return call.Trim();
}

// Its text form is the call that made it.
class StandInForm : public FormBase {
 public:
  explicit StandInForm(const String& call) : FormBase(AppData::FORMID_SUB), call_(call) {}
  String ToString() const override { return call_; }

 private:
  String call_;
};

template <typename... Arguments>
FormPtr Make(const char* function, const Arguments&... arguments) {
  return std::make_shared<StandInForm>(Note(function, arguments...));
}

}  // namespace

}  // namespace game

namespace test {

using game::StoreNotice;

namespace {

using Kind = StoreNotice::Kind;

constexpr int kFullSize = 100;  // percent
using game::Make;

// How the welcome window numbers whom it welcomes.
constexpr int kWelcomeCustomer = 0;
constexpr int kWelcomeClerk = 1;

// The window that a notice opens, noted as the call of the screens' factory that would make it;
// null for a notice that opens none. The switch names every kind, so a new kind of notice does not
// compile until it has its stand-in here.
game::FormPtr StandInWindowFor(const StoreNotice& notice) {
  switch (notice.kind) {
    case Kind::TALK:
      return Make("Talk", notice.id, notice.text);
    case Kind::WAIT:
      return Make("Wait", notice.id);
    case Kind::CUSTOMER_TALK:
      return Make("TalkBy", game::TalkData::TYPE_CUSTOMER, notice.from, notice.id, notice.text);
    case Kind::RANK_UP:
      return Make("RankUp", notice.id);
    case Kind::SP_FLOOR_MERCHANT:
      return Make("SpFloorMerchant");
    case Kind::ANNUAL_REPORT:
      return Make("AnnualReport");
    case Kind::NEXT_RANKING:
      return Make("NextRanking");
    case Kind::SALE_RANKING:
      return Make("SaleRanking");
    case Kind::MERCHANT_SHOP:
      return Make("MerchantShop");
    case Kind::SALE_BATTLE_RESULT:
      return Make("SaleBattleResult");
    case Kind::RIVAL_APPEARED:
      return Make("RivalInfo", /*justAppeared=*/true);
    case Kind::RIVAL_ESCAPED:
      return Make("RivalEscape");
    case Kind::WELCOME_CUSTOMER:
      return Make("Welcome", kWelcomeCustomer, notice.from, notice.id);
    case Kind::WELCOME_CLERK:
      return Make("Welcome", kWelcomeClerk, notice.from, notice.id);
    case Kind::EVENT_MESSAGE:
      return Make("EventMessage", notice.id, notice.text);
    case Kind::EVENT_MESSAGE_WITH_AMOUNT:
      return Make("EventMessageWithAmount", notice.id, notice.amount);
    case Kind::TENANT_GAINED:
      return Make("TenantGained", notice.id);
    case Kind::TENANT_INTRODUCED:
      return Make("TenantIntroduced", notice.id, notice.text);
    case Kind::REGULAR_UP:
      return Make("RegularUp", notice.id);
    case Kind::REWARD:
      return Make("Reward", notice.id, notice.amount);
    case Kind::SHOP_LEVEL_UP:
      static_cast<void>(game::Deref(notice.shop));  // as the real window, it needs the shop
      return Make("TenantLevelUp");
    case Kind::SP_FLOOR_COMPLETED:
      return Make("SpFloor", notice.id, /*showEffect=*/true);
    case Kind::VIP_CHALLENGE:
      return Make("VipChallenge", notice.id);
    case Kind::VIP_HOSPITALITY:
      return Make("VipHospitality", notice.id);
    case Kind::VIP_SUCCESS:
      static_cast<void>(game::Deref(game::Data::vipData().Find(notice.id)));  // and the VIP
      return Make("VipSuccess");
    case Kind::BEFORE_NEWS:
      return Make("BeforeNews");
    case Kind::NEWS:
      return Make("News", notice.id, notice.text);
    case Kind::MESSAGE:
      return Make("OkDialog", notice.text);
    case Kind::INFO_BAR:
    case Kind::TUTORIAL_BAR:
    case Kind::TUTORIAL_DONE:
    case Kind::SCRIPT_FAULT:
    case Kind::MONTH_BEGAN:
    case Kind::BUILDING_CHANGED:
    case Kind::MONTHLY_REPORT:
      break;
  }
  return nullptr;
}

// As the main screen opens them: above itself, or above whichever screen is running.
void Open(const game::FormPtr& window, StoreNotice::Over over) {
  if (over == StoreNotice::Over::RUNNING_SCREEN) {
    game::AppData::Push(window);
  } else {
    fw::FormManagerBase::GetInstance().Push(nullptr, window, true);
  }
}

}  // namespace

void StandInViewer::Show(const StoreNotice& notice) {
  if (const game::FormPtr window = StandInWindowFor(notice)) {
    Open(window, notice.over);
    return;
  }
  switch (notice.kind) {
    case Kind::INFO_BAR:
      game::Note("AddInfoBar", notice.id, notice.text, notice.amount);
      break;
    case Kind::TUTORIAL_BAR:
      game::Note("AddTutorialBar", notice.id);
      break;
    case Kind::TUTORIAL_DONE:
      game::Note("DeleteInfoBar", notice.id);
      break;
    default:
      break;
  }
}

bool StandInViewer::IsOnTop() const {
  return fw::FormManagerBase::GetInstance().GetFormsNum() == 0;
}
// The visible part of the store is in display units: game pixels at the zoom, in percent.
int StandInViewer::VisibleWidth() const {
  return ViewWidth() * kFullSize / StandIns().fields.scale_;
}
int StandInViewer::VisibleHeight() const {
  return ViewHeight() * kFullSize / StandIns().fields.scale_;
}

fw::FormManagerBase& StandInHost::Manager() { return fw::FormManagerBase::GetInstance(); }
game::FormPtr StandInHost::Boot() { return StandIns().boot; }
int StandInHost::GameViewWidth() { return StandIns().viewWidth; }
int StandInHost::GameViewHeight() { return StandIns().viewHeight; }

game::FormPtr StandInHost::SupportTool(const std::exception& error) {
  return game::Make("SupportTool", game::String(error.what()));
}
void StandInHost::SendErrorReport(const std::exception& error) {
  game::Note("SendErrorReport", game::String(error.what()));
}

void InstallStandInHost() { game::ScreenHost::Install(std::make_unique<StandInHost>()); }

}  // namespace test
