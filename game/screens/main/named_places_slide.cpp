#include "game/screens/main/named_places_slide.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <ranges>
#include <utility>

#include "framework/base/jsystem.h"
#include "game/building/camera.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/named_places.h"
#include "game/screens/main/select_form.h"
#include "game/screens/main/shop_picker.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/runtime/game_view.h"

namespace game {
namespace {

constexpr int64_t kRestAfterAMoveMillis = 800;
// A player who chose a shop with a first tap may take a while over the second.
constexpr int64_t kRestAfterChoosingMillis = 3000;
constexpr int kLeastStep = 16;  // display units an update
// A long slide, to a place out of sight, takes no more updates than this (half a second).
constexpr int kLongestGlideUpdates = 15;

int64_t LatestPressMillis() {
  const std::optional<GameView::Press>& press = GameView::LatestPress();
  return press ? press->millis : 0;
}

}  // namespace

void NamedPlacesSlide::PlayerMovesTheView() {
  lastMoveMillis_ = JSystem::CurrentTimeMillis();
  slideLeft_ = {};
  settled_.merge(waiting_);
  waiting_.clear();
}

void NamedPlacesSlide::GameMovesTheView() {
  slideLeft_ = {};
  settled_.clear();
  waiting_.clear();
}

// The modes keep the view as they place; a slide under way ends with them.
void NamedPlacesSlide::Update(bool handBusy) {
  if (SelectForm::GetState() != MainState::MAIN) {
    slideLeft_ = {};
    return;
  }
  NoteTheHintsUp();
  if (handBusy) return PlayerMovesTheView();
  if (slideLeft_ != Pixel{}) return Glide();
  if (!waiting_.empty() && IsPlayersMoment()) StartTheSlide();
}

void NamedPlacesSlide::NoteTheHintsUp() {
  const CellsByHint up = InfoBarController::GetInstance().CellsNamedByHints();
  std::erase_if(settled_, [&](const CellsByHint::value_type& settled) {
    const auto now = up.find(settled.first);
    return now == up.end() || now->second != settled.second;
  });
  waiting_.clear();
  std::ranges::copy_if(up, std::inserter(waiting_, waiting_.end()),
                       [&](const CellsByHint::value_type& hint) {
                         return !settled_.contains(hint.first) && !hint.second.empty();
                       });
}

// The player's hand has rested long enough, and nothing over the store takes his taps.
bool NamedPlacesSlide::IsPlayersMoment() const {
  if (Store().flg_middleWindow || screen_.IsPressUnderWay()) return false;
  const bool choseAShop = screen_.shopPicker().Selected() != nullptr;
  const int64_t rest = choseAShop ? kRestAfterChoosingMillis : kRestAfterAMoveMillis;
  const int64_t lastMove = std::max(lastMoveMillis_, LatestPressMillis());
  return JSystem::CurrentTimeMillis() - lastMove >= rest;
}

// A new hint whose places are all out of sight, or under a bar or a button, brings one of them
// into sight; otherwise the places in view come out from under the hints.
void NamedPlacesSlide::StartTheSlide() {
  const CellsByHint newHints = std::exchange(waiting_, {});
  settled_.insert(newHints.begin(), newHints.end());
  std::optional<Pixel> slide = IntoSightForAHintUnseen(newHints);
  if (!slide) slide = NamedPlaces::SlideOutFromUnderTheHints(screen_);
  if (!slide) return;
  slideLeft_ = *slide;
  mostStep_ = {StepToGlide(slide->x), StepToGlide(slide->y)};
  Glide();
}

// Each new hint is looked at on its own: the places of another that come up with it and show clear
// do not show the player where this one asks him to go.
std::optional<Pixel> NamedPlacesSlide::IntoSightForAHintUnseen(const CellsByHint& hints) const {
  for (const std::vector<Address>& cells : std::views::values(hints)) {
    const std::optional<Pixel> slide = NamedPlaces::BringIntoSightThePlacesOf(screen_, cells);
    if (slide) return slide;
  }
  return std::nullopt;
}

int NamedPlacesSlide::StepToGlide(int distance) {
  const int share = (std::abs(distance) + kLongestGlideUpdates - 1) / kLongestGlideUpdates;
  return std::max(kLeastStep, share);
}

// A glide that the view's bounds stop ends there.
void NamedPlacesSlide::Glide() {
  const Pixel step{std::clamp(slideLeft_.x, -mostStep_.x, mostStep_.x),
                   std::clamp(slideLeft_.y, -mostStep_.y, mostStep_.y)};
  Camera& camera = Camera::GetInstance();
  const Pixel before = Camera::getCurrentCameraPosition();
  camera.SetCameraPosition(before.x + step.x, before.y + step.y);
  const bool moved = Camera::getCurrentCameraPosition() != before;
  slideLeft_ = moved ? Pixel{slideLeft_.x - step.x, slideLeft_.y - step.y} : Pixel{};
  screen_.UpdateStaticRender();
}

}  // namespace game
