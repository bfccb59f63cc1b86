/*
 * Clears the game's windows out of the way by clicking their buttons and pressing keys through the
 * driver. DealWithUntil is the loop behind Open and BackToStore: until its condition holds, it
 * gives the top window one fitting answer, chosen by class name, and counts the frames spent.
 * Windows without an answer of their own are dismissed. A button is found by its touch value among
 * the regions of the game view, so it can be clicked only while it is registered there.
 */
#include "tests/play/window_clerk.h"

#include "framework/surface/touch_component.h"
#include "game/core/data/all_data.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/soft_label.h"
#include "game/store/shortcuts.h"
#include "game/store/store_commands.h"
#include "game/store/tenant_data.h"
#include "tests/play/game_driver.h"
#include "tests/play/window_names.h"

namespace play {
namespace {

using namespace game;
using Keyboard = platform::Key;

constexpr int kFramesPerWindow = 3000;  // after which a window counts as stuck
constexpr int kGiftFrames = 70;         // until a gift has landed and been counted

constexpr Key::ID kOkButton = Key::_4;

FormPtr TopForm() { return FormManager::GetInstance().GetTopForm(); }

// A region that reacts to a click is preferred to one for the enter key; null when the view has
// neither.
const TouchComponent* FindRegion(int touchValue) {
  const GameView& view = GameView::GetInstance();
  const TouchComponent* clicked = view.GetComponent(Key::STATE::KEYCLICK, touchValue);
  return clicked ? clicked : view.GetComponent(Key::STATE::KEYENTER, touchValue);
}

bool HasButton(Key::ID key) { return FindRegion(Key::Value(key)) != nullptr; }

// The highest count among the shops, or 0 when there are none.
int UnspentBonusPoints() {
  int most = 0;
  for (const TenantDataPtr& shop : Store().tenantData_v) {
    most = std::max(most, shop->tenant_bonusParam[TenantData::BONUSP_BONUS]);
  }
  return most;
}

// The button of the most pleasing gift that can be paid for.
std::optional<Key::ID> BestGift(const VipData& vip) {
  // A gift that cannot be paid for counts as 0. The order has to match the digit buttons: {0, 5,
  // 3} has its greatest at index 1 and gives Key::Digit(1). On a tie the earlier gift wins.
  const FixedArray pleasure{App().CheckMoney(vip.require_money_) ? vip.offset_money_ : 0,
                            App().CheckHeart(vip.require_heart_) ? vip.offset_heart_ : 0,
                            App().CheckDPoint(vip.require_dPoint_) ? vip.offset_dPoint_ : 0};
  const auto best = std::ranges::max_element(pleasure);
  // Nothing affordable pleases the guest, so no button is offered.
  if (*best <= 0) return std::nullopt;
  return Key::Digit(static_cast<int>(best - pleasure.begin()));
}

}  // namespace

bool WindowClerk::IsInStore() {
  return TopForm() == App().frmSelect_ && SelectForm::GetState() == MainState::MAIN;
}

void WindowClerk::Open(const FormPtr& window) {
  constexpr int kOpeningFrames = 12;
  FormManager::GetInstance().Push(window);
  driver_.Run(kOpeningFrames);
  // A window that has already closed itself would never come to the top, so its end also stops the
  // wait.
  DealWithUntil([&] { return TopForm() == window || !window->IsAlive(); });
}

void WindowClerk::ClickButton(Key::ID key) { ClickRegion(Key::Value(key)); }

void WindowClerk::ClickButton(CUSTOM_KEY_ID key) {
  ClickRegion(Key::VALUE_KEY_CUSTOM | static_cast<int>(key));
}

void WindowClerk::ClickRegion(int touchValue) {
  driver_.RunUntil([&] { return FindRegion(touchValue) != nullptr; }, "a button");
  // Looked up again after the wait and used at once, before further frames can change the view's
  // regions.
  const TouchComponent& region = *FindRegion(touchValue);
  driver_.Click(region.x + region.width / 2.0f, region.y + region.height / 2.0f);
}

void WindowClerk::SayYes() {
  driver_.Click("はい");
  driver_.WaitUntilClosed("SubFormMessageWindowSub");
}

void WindowClerk::BackToStore() { DealWithUntil(IsInStore); }

// The condition is tested first, so nothing is pressed when it already holds. Frames are added up
// for each window over all its turns, so one that keeps coming back is also caught: 2,990 frames
// and then 12 more pass the limit of 3,000 and throw.
void WindowClerk::DealWithUntil(const std::function<bool()>& done) {
  std::map<FormPtr, int> framesSpent;
  while (!done()) {
    const FormPtr top = TopForm();
    const int start = driver_.Frame();
    DealWithTopWindow();
    if ((framesSpent[top] += driver_.Frame() - start) > kFramesPerWindow) {
      throw Failure("a window does not close: " + driver_.Describe());
    }
  }
}

void WindowClerk::DealWithTopWindow() {
  SeeTheWindowOnTop(driver_);
  const String window = TopForm()->ClassName();
  if (window == "SelectForm") return driver_.Run();  // the camera is on its way
  if (window == "SubFormNewsSub") return driver_.Press(Keyboard::Right);
  // Without its OK button the message window falls through to Dismiss.
  if (window == "SubFormMessageWindowSub" && HasButton(kOkButton)) return ClickButton(kOkButton);
  if (window == windows::kRankUpWindow) return ApplyForRank();
  if (window == "SubFormLevelUpBonusSub") return SpendBonusPoints();
  if (window == "SubFormVipHospitalitySub") return EntertainVip();
  Dismiss();
}

void WindowClerk::ApplyForRank() {
  // While a condition is unmet the window is only closed; otherwise the store applies.
  if (StoreCommands::RankUpConditionsUnmet() > 0) return Dismiss();
  ClickButton(Key::USER1);
}

// Quality sells more to each customer, so it gets them all.
void WindowClerk::SpendBonusPoints() {
  driver_.RunUntil([] { return HasButton(Key::USER1); }, "the bonus points");
  // The points are read once, and Right is pressed once for each before the decision is confirmed.
  for (int left = UnspentBonusPoints(); left > 0; --left) driver_.Press(Keyboard::Right);
  ClickButton(Key::USER1);
  driver_.RunUntil([&] { return !driver_.IsOnTop("SubFormLevelUpBonusSub"); }, "the decision");
}

void WindowClerk::EntertainVip() {
  const VipData& vip = Data::vipData()[Store().now_vipChallengeId];
  driver_.Run(kGiftFrames);
  for (int given = 0; given < vip.challenge_num_; ++given) {
    // Chosen anew each round, as the gift before may have used up what the next one costs. With
    // none to give, the round just passes.
    if (const std::optional<Key::ID> gift = BestGift(vip)) ClickButton(*gift);
    driver_.Run(kGiftFrames);
  }
  driver_.Click("挑戦する");
  SayYes();
  driver_.WaitUntilClosed("SubFormVipHospitalitySub");
}

// Goes back where that is offered, and otherwise goes on.
void WindowClerk::Dismiss() {
  const bool offersBack = TopForm()->GetRightSoftLabel() == SoftLabel::Caption(SoftLabel::MODORU);
  if (offersBack) return driver_.Press(Keyboard::Escape);
  if (HasButton(Key::_0)) return ClickButton(Key::_0);
  // The last resort, for a window with neither a way back nor the button for key 0.
  driver_.Press(Keyboard::Return);
}

}  // namespace play
