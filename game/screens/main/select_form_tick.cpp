// The main screen as the store's viewer: its part of the store's tick, the windows, bars and
// redraws that the store asks for, and what the store asks of it.

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>

#include "framework/app/dialog.h"
#include "framework/base/jsystem.h"
#include "game/building/camera.h"
#include "game/core/data/sp_floor_data.h"
#include "game/screens/main/ambient_life.h"
#include "game/screens/main/camera_flight.h"
#include "game/screens/main/clouds.h"
#include "game/screens/main/hinted_place_slide.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/monthly_report.h"
#include "game/screens/main/move_mode.h"
#include "game/screens/main/notice_windows.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/select_form.h"
#include "game/screens/main/shop_picker.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/store_touch.h"
#include "game/screens/main/store_view.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/frame_counter.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/sub_form_ex.h"
#include "game/screens/runtime/surface_manager.h"
#include "game/store/tenant_data.h"

namespace game {
namespace {

constexpr int kSpFloorWindowDelay = 45;  // steps after the camera has arrived
constexpr int kSpFloorWindowSteps = Camera::TIME_AUTOFOCUS + kSpFloorWindowDelay;
constexpr int kDueInTheNextStep = 1;
constexpr int kMostHeldFrames = 150;  // a finger that never seems to lift holds no window longer
// A player clicking on at a person's pace is not at rest.
constexpr int64_t kRestBeforeItsOwnWindowMillis = GameView::kClickingOnMillis;

InfoBarController& InfoBars() { return InfoBarController::GetInstance(); }

// What opens no window of the game's own: the bars, and a developer's error box.
void ShowBarOrDialog(const StoreNotice& notice) {
  using Kind = StoreNotice::Kind;
  switch (notice.kind) {
    case Kind::INFO_BAR:
      return InfoBars().AddInfo(notice.id, notice.text, notice.amount);
    case Kind::TUTORIAL_BAR:
      App().PlaySe(AppData::RESSOUND_SE_PINGPONG_YS);
      return InfoBars().AddTutorial(notice.id);
    case Kind::TUTORIAL_DONE:
      return InfoBars().DeleteInfo(notice.id);
    case Kind::SCRIPT_FAULT:
      Dialog::Show(Dialog::DIALOG_ERROR, "ｴﾗｰ", notice.text);
      return;
    default:
      return;
  }
}

// A mode that the player opened to work on the store, which a window of the store's own would
// break into.
bool IsPlayersMode(MainState state) {
  switch (state) {
    case MainState::MAIN:
    case MainState::EXPAND:
    case MainState::FOCUS:
      return false;
    default:
      return true;
  }
}

bool IsTalk(const StoreNotice& notice) {
  return notice.kind == StoreNotice::Kind::TALK || notice.kind == StoreNotice::Kind::CUSTOMER_TALK;
}

bool IsRedraw(const StoreNotice& notice) {
  return notice.kind == StoreNotice::Kind::MONTH_BEGAN ||
         notice.kind == StoreNotice::Kind::BUILDING_CHANGED;
}

}  // namespace

void SelectForm::AfterCalendarTick(bool monthBegan) {
  if (monthBegan) ambientLife_->StartMonth();
  CountFrame(loopCounter_);
  clouds_->Drift();
  ambientLife_->Update();
}

void SelectForm::AfterStoreTick() { clouds_->Replenish(); }

void SelectForm::Show(const StoreNotice& notice) {
  if (IsRedraw(notice)) return UpdateStaticRender();
  if (notice.kind == StoreNotice::Kind::SP_FLOOR_COMPLETED) return ShowCompletedSpFloor(notice);
  if (notice.kind == StoreNotice::Kind::MONTHLY_REPORT)
    return monthlyReport_->Regist_middleWindow();
  if (const FormPtr window = Screens::WindowFor(notice)) {
    HoldWindow(window, notice.over, IsTalk(notice) ? Told::TALK : Told::WINDOW);
  } else {
    ShowBarOrDialog(notice);
  }
}

// A press that the player aimed at the store or its buttons as the last frame showed them: one
// that still waits for its dispatch, or for the shop picker to take its tap, or a finger still
// down, dragging or not; or the second tap on a shop that a first tap chose, while its card is
// up; or touches held back until what lay under a window that gave them back has been drawn. A
// window that the store asks for meanwhile would take the press, or make the dispatch drop it.
bool SelectForm::IsPressUnderWay() const {
  return view_->IsPressWaiting() || SurfaceManager::GetInstance().HoldsTouchesBack() ||
         touch_->HasTapToTake() || touch_->IsPressing() || IsShopCardUp();
}

bool SelectForm::IsShopCardUp() const {
  return showTenantInfo && tenantInfo_cnt > 0 && shopPicker_->Selected();
}

// A press that came with the frame of this update is dispatched after it: a window of the store's
// own opens in a later update, by when that press has reached what the player aimed it at. A
// menu that the press opened covers the store, which then runs no update, so the window waits
// until the player is back.
bool SelectForm::KeepsWindowsHeld() const {
  // Counted in updates, as the steps of an update come faster at the fast speed.
  const bool heldTooLong = frame_ - heldSince_ > kMostHeldFrames;
  if (IsPressUnderWay() && !heldTooLong) return true;
  const auto heldInThisUpdate = [&](const HeldWindow& held) {
    return held.ofItsOwn && held.heldAt == frame_;
  };
  return std::ranges::any_of(heldWindows_, heldInThisUpdate);
}

// A window that the store opens of its own, at a moment of its own and not in answer to a press,
// may come as the player is in the middle of something: it waits besides for them to rest in the
// store, as a click a moment after it came would land on it. It holds back no other window: one
// that the player asked for on another screen opens at once.
bool SelectForm::WaitsForTheRest(const HeldWindow& held) const {
  return held.ofItsOwn && !PlayerRests(held);
}

// Since the window fell due.
bool SelectForm::PlayerRests(const HeldWindow& held) const {
  return PlayerRestsSince(held.heldAtMillis);
}

bool SelectForm::PlayerRestsSince(int64_t millis) const {
  if (IsPlayersMode(GetState()) || !IsUncovered()) return false;
  const std::optional<GameView::Press>& press = GameView::LatestPress();
  const int64_t lastPress = press ? press->millis : millis;
  const int64_t quietSince = std::max({millis, lastPress, lastCoveredMillis_});
  return JSystem::CurrentTimeMillis() - quietSince >= kRestBeforeItsOwnWindowMillis;
}

bool SelectForm::HasAWindowOnItsWay() const {
  if (HoldsWindows() || tmp_delaySubForm || flight_->WaitsToShow()) return true;
  return SpFloorData::IsAFirstCompletionOnItsWay();
}

void SelectForm::HoldWindow(const FormPtr& window, StoreNotice::Over over, Told told) {
  if (heldWindows_.empty()) heldSince_ = frame_;
  heldWindows_.push_back({.window = window,
                          .over = over,
                          .ofItsOwn = updating_,
                          .unasked = updating_ || Tell::IsUnasked(),
                          .isTalk = told == Told::TALK,
                          .heldAt = frame_,
                          .heldAtMillis = JSystem::CurrentTimeMillis()});
  OpenHeldWindows();
}

void SelectForm::OpenHeldWindows() {
  if (heldWindows_.empty() || KeepsWindowsHeld()) return;
  // Which are due is settled before any opens, as the first to open covers the store.
  std::vector<HeldWindow> stillWaiting;
  std::vector<HeldWindow> due;
  for (HeldWindow& held : std::exchange(heldWindows_, {})) {
    (WaitsForTheRest(held) ? stillWaiting : due).push_back(std::move(held));
  }
  OpenedTogether openedUnasked;
  for (HeldWindow& held : due) {
    Screens::Open(held.window, held.over);
    LetItFollowTheOneBefore(held);
    if (held.unasked) openedUnasked.push_back(std::move(held));
  }
  // A window that waits on for the player's rest holds no press back as long as a new one would.
  if (!stillWaiting.empty() && heldWindows_.empty()) heldSince_ = frame_;
  std::ranges::move(stillWaiting, std::back_inserter(heldWindows_));
  if (!openedUnasked.empty()) LetThemGivePressesBack(std::move(openedUnasked));
}

// The store's windows come in turn, as each closes, and the first of them at the press that opened
// it.
void SelectForm::LetItFollowTheOneBefore(const HeldWindow& held) {
  auto* window = dynamic_cast<SubFormEx*>(held.window.get());
  if (window && !held.isTalk) window->ComeAfterAnother();
}

void SelectForm::LetThemGivePressesBack(OpenedTogether opened) {
  const bool gaveBackBefore = std::ranges::any_of(opened, &HeldWindow::gavePressBack);
  // Each window keeps the way back, so the way back knows the windows only weakly: else a window
  // and its way back would keep each other alive for good.
  const auto together = std::make_shared<WeaklyOpenedTogether>();
  for (HeldWindow& held : opened) {
    together->windows.push_back(held.window);
    held.window = nullptr;
  }
  together->held = std::move(opened);
  const std::function<bool()> wayBack = gaveBackBefore ? nullptr : WayBack(together);
  for (const auto& opening : together->windows) {
    if (auto* window = dynamic_cast<SubFormEx*>(opening.lock().get())) window->ComeUnasked(wayBack);
  }
}

// A window that came up as another of them closed gives no press back: the press was aimed at the
// one that closed, not at the store. (A talk never asks for its way back: it stays through such a
// press.)
std::function<bool()> SelectForm::WayBack(const std::shared_ptr<WeaklyOpenedTogether>& together) {
  return [this, together] {
    if (together->OneHasClosed()) return false;
    TakeBack(together->Strongly());
    return true;
  };
}

// Those that are gone are left out.
SelectForm::OpenedTogether SelectForm::WeaklyOpenedTogether::Strongly() const {
  OpenedTogether opened;
  for (std::size_t i = 0; i < held.size(); ++i) {
    FormPtr window = windows[i].lock();
    if (!window) continue;
    opened.push_back(held[i]);
    opened.back().window = std::move(window);
  }
  return opened;
}

// A window that has left the stack is gone, as they are known only weakly.
bool SelectForm::WeaklyOpenedTogether::OneHasClosed() const {
  const auto hasClosed = [](const std::weak_ptr<FormPtr::element_type>& opened) {
    const FormPtr window = opened.lock();
    const auto* screen = dynamic_cast<const SubFormEx*>(window.get());
    return !window || (screen && screen->IsFinished());
  };
  return std::ranges::any_of(windows, hasClosed);
}

// The windows leave as they are, newest first, and are held again in their order, ahead of any
// that came due meanwhile, until the player rests in the store; one that came over another screen
// comes after it.
void SelectForm::TakeBack(const OpenedTogether& opened) {
  const FormManager& forms = FormManager::GetInstance();
  OpenedTogether takenBack;
  for (const HeldWindow& held : std::views::reverse(opened)) {
    auto* window = dynamic_cast<SubFormEx*>(held.window.get());
    if (!window || window->IsFinished() || forms.GetFormIndex(held.window) < 0) continue;
    window->Withdraw();
    HeldWindow again = held;
    again.ofItsOwn = true;
    again.gavePressBack = true;
    again.heldAt = frame_;
    again.heldAtMillis = JSystem::CurrentTimeMillis();
    takenBack.insert(takenBack.begin(), std::move(again));
  }
  if (heldWindows_.empty()) heldSince_ = frame_;
  heldWindows_.insert(heldWindows_.begin(), takenBack.begin(), takenBack.end());
  tookWindowsBack_ = IsUncovered();
}

// The player is shown the new floor before its window tells of it. The window's count starts as
// the flight does.
void SelectForm::ShowCompletedSpFloor(const StoreNotice& notice) {
  if (GetState() == STATE::MOVE) MoveMode::Leave(*this);
  flight().ShowAndReturn(Deref(notice.shop));
  tmp_delaySubForm = Screens::WindowFor(notice);
  tmp_delaySubFormCnt = kSpFloorWindowSteps;
}

// A press during the flight to a new special floor ends it. The floor's window waits for the
// flight as before where the floor is to be flown to again, and else falls due at once, to wait
// until the player rests in the store with nothing of theirs open. A press as a hint's slide moves
// the view, or a moment after, has the view back where the player saw it.
bool SelectForm::GivesPressBack() {
  if (hintedPlaceSlide_->GivesTheViewBack()) return true;
  if (!flight_->EndsAtAPress()) return false;
  if (!tmp_delaySubForm) return true;
  tmp_delaySubFormCnt = flight_->WaitsToShow() ? kSpFloorWindowSteps : kDueInTheNextStep;
  return true;
}

bool SelectForm::DrawsMiddleWindow() const { return Store().flg_middleWindow; }

int SelectForm::ViewWidth() const { return Painting::ViewWidth(); }

int SelectForm::ViewHeight() const { return Painting::ViewHeight(); }

void SelectForm::InsertGameObject(const GameObject& object) {
  storeView().objects().Insert(object);
}

}  // namespace game
