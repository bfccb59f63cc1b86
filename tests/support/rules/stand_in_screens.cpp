#include "tests/support/rules/stand_in_screens.h"

#include "framework/form/form_manager_base.h"
#include "game/core/app_data.h"
#include "game/screens/main/notice_windows.h"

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

namespace Screens {

FormPtr Talk(int talkId, const String& args) { return Make(__func__, talkId, args); }
FormPtr TalkBy(int charaType, int charaId, int talkId, const String& args) {
  return Make(__func__, charaType, charaId, talkId, args);
}
FormPtr Wait(int frames) { return Make(__func__, frames); }
FormPtr OkDialog(const String& text) { return Make(__func__, text); }
FormPtr EventMessage(int messageId, const String& args) { return Make(__func__, messageId, args); }
FormPtr EventMessageWithAmount(int messageId, int amount) {
  return Make(__func__, messageId, amount);
}
FormPtr BeforeNews() { return Make(__func__); }
FormPtr News(int newsId, const String& args) { return Make(__func__, newsId, args); }
FormPtr Welcome(WelcomeType type, int introducerId, int newcomerId) {
  return Make(__func__, type, introducerId, newcomerId);
}
FormPtr TenantGained(int modelId) { return Make(__func__, modelId); }
FormPtr TenantIntroduced(int modelId, const String& customerName) {
  return Make(__func__, modelId, customerName);
}
FormPtr RegularUp(int customerId) { return Make(__func__, customerId); }
FormPtr Reward(int rewardType, int value) { return Make(__func__, rewardType, value); }
FormPtr TenantInfo(Tenant&) { return Make(__func__); }
FormPtr TenantLevelUp(Tenant&) { return Make(__func__); }
FormPtr VehicleArea(Tenant&) { return Make(__func__); }
FormPtr SpFloor(int spFloorId, bool showEffect) { return Make(__func__, spFloorId, showEffect); }
FormPtr MerchantShop() { return Make(__func__); }
FormPtr RankUp(RankUpMode mode) { return Make(__func__, mode); }
FormPtr SaleBattleResult() { return Make(__func__); }
FormPtr RivalInfo(bool justAppeared) { return Make(__func__, justAppeared); }
FormPtr RivalEscape() { return Make(__func__); }
FormPtr VipChallenge(int vipId) { return Make(__func__, vipId); }
FormPtr VipHospitality(int vipId) { return Make(__func__, vipId); }
FormPtr VipSuccess(VipData&) { return Make(__func__); }
FormPtr SpFloorMerchant() { return Make(__func__); }
FormPtr AnnualReport() { return Make(__func__); }
FormPtr NextRanking() { return Make(__func__); }
FormPtr SaleRanking() { return Make(__func__); }

}  // namespace Screens

namespace ScreenRuntime {

FormManagerBase& Manager() { return FormManagerBase::GetInstance(); }
FormPtr Boot() { return StandIns().boot; }
void SetUpSurfaces() {}
void CreateTopForms(AppData&) {}
bool ShowsCharacterInfo() { return false; }

}  // namespace ScreenRuntime

}  // namespace game

namespace test {

using game::StoreNotice;

void StandInViewer::Show(const StoreNotice& notice) {
  using Kind = StoreNotice::Kind;
  if (const game::FormPtr window = game::Screens::WindowFor(notice)) {
    game::Screens::Open(window, notice.over);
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
int StandInViewer::VisibleWidth() const { return game::MainScreen::GetGameWidth(); }
int StandInViewer::VisibleHeight() const { return game::MainScreen::GetGameHeight(); }

}  // namespace test

namespace game {
namespace MainScreen {

MainScreenFields& Fields() { return StandIns().fields; }
MainState State() { return StandIns().state; }
void changeState(MainState state, int) { StandIns().state = state; }
void Push(const FormPtr& form) { FormManagerBase::GetInstance().Push(nullptr, form, true); }

void ResetInfoBars() {}
void SerializeInfoBars(OutputStream&) {}
void DeserializeInfoBars(InputStream&) {}

int GameViewWidth() { return StandIns().viewWidth; }
int GameViewHeight() { return StandIns().viewHeight; }
int GetGameWidth() { return GameViewWidth() * 100 / Fields().scale_; }
int GetGameHeight() { return GameViewHeight() * 100 / Fields().scale_; }
void SetScale(int scale) { Fields().scale_ = scale; }
void UpdateStaticRender() {}

}  // namespace MainScreen
}  // namespace game
