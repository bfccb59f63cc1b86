#include "game/screens/main/hinted_place_slide.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include "framework/base/jsystem.h"
#include "game/building/camera.h"
#include "game/core/data/all_data.h"
#include "game/screens/main/bottom_bars.h"
#include "game/screens/main/build_marks.h"
#include "game/screens/main/hinted_place.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/select_form.h"
#include "game/screens/main/shop_picker.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/store_touch.h"
#include "game/screens/main/tap_room.h"
#include "game/screens/runtime/game_view.h"
#include "game/store/cells.h"

namespace game {
namespace {

// A second click may follow a first this long after it, and a click that closed a window may be
// followed at once by one meant for the store.
constexpr int64_t kRestMillis = GameView::kDoubleTapMillis + 100;
constexpr int kSlideUpdates = 10;  // a third of a second
constexpr int kLeastStep = 8;      // display units an update
constexpr int kRoomBeside = 4;     // game pixels between a place brought in and the view's edge

// The view above the bars at the foot, in game pixels. A place partly under the status frame at
// its top left is in view all the same, as the bars are left to stand clear of it.
BoxI View(const SelectForm& screen) {
  return {0, 0, Painting::ViewWidth(), screen.bottomBars().Top()};
}

// The part of the view between the status frame and the bars at the foot, where a place brought
// in comes to stand.
BoxI Sight(const SelectForm& screen) {
  const int top = Painting::StatusFrameHeight();
  return {0, top, Painting::ViewWidth(), screen.bottomBars().Top() - top};
}

bool Inside(const BoxI& box, const BoxI& area) {
  const bool across = box.x >= area.x && box.x + box.width <= area.x + area.width;
  const bool down = box.y >= area.y && box.y + box.height <= area.y + area.height;
  return across && down;
}

BoxI Around(const std::vector<BoxI>& boxes) {
  BoxI around = boxes.front();
  for (const BoxI& box : boxes) {
    around = around.Joined(box);
  }
  return around;
}

bool FitsIn(const BoxI& box, const BoxI& area) {
  return box.width + 2 * kRoomBeside <= area.width && box.height + 2 * kRoomBeside <= area.height;
}

int DistanceBetweenCentres(const BoxI& a, const BoxI& b) {
  return std::abs(a.x + a.width / 2 - (b.x + b.width / 2)) +
         std::abs(a.y + a.height / 2 - (b.y + b.height / 2));
}

BoxI NearestTo(const std::vector<BoxI>& boxes, const BoxI& sight) {
  return *std::ranges::min_element(
      boxes, {}, [&sight](const BoxI& box) { return DistanceBetweenCentres(box, sight); });
}

// Where a hint asks for a shop, its place is the spot where the shop would go, and what the slide
// brings in is that spot with the shops or stairs that the hint names it by, where they fit in
// view, or else the spot alone. A hint that asks for no shop names shops built, any one of which
// in view will do: the nearest comes in.
struct Target {
  std::vector<BoxI> places;  // one of which in view is enough
  BoxI broughtIn;            // where none is
};

std::optional<Target> TargetOf(int row, const std::vector<Address>& named, const BoxI& sight) {
  const TutorialData& hint = Data::tutorialData()[row];
  if (hint.placedModel_ >= 0) {
    const ChipModelData& model = Data::chipModelData()[hint.placedModel_];
    const std::optional<Address> spot = HintedPlace::For(model);
    if (!spot) return std::nullopt;
    const BoxI place = Around(TapRoom::OnTheView(CellsOf(Footprint(model, *spot))));
    const BoxI withLandmarks = Around(TapRoom::OnTheView(HintedPlace::PointedAt(hint)));
    return Target{{place}, FitsIn(withLandmarks, sight) ? withLandmarks : place};
  }
  const std::vector<BoxI> shops = TapRoom::OnTheView(named);
  if (shops.empty()) return std::nullopt;
  return Target{shops, NearestTo(shops, sight)};
}

int64_t LatestPressMillis() {
  const std::optional<GameView::Press>& press = GameView::LatestPress();
  return press ? press->millis : 0;
}

}  // namespace

void HintedPlaceSlide::PlayerTakesTheView() {
  left_ = {};
  waiting_.clear();
}

void HintedPlaceSlide::PressComesDown() {
  if (screen_.shopPicker().HoldsASelection()) {
    left_ = {};
    return;
  }
  PlayerTakesTheView();
}

bool HintedPlaceSlide::GivesTheViewBack() {
  if (!viewBeforeTheSlide_) return false;
  const Pixel before = *std::exchange(viewBeforeTheSlide_, std::nullopt);
  if (JSystem::CurrentTimeMillis() - lastMovedMillis_ >= kRestMillis) return false;
  left_ = {};
  Camera::GetInstance().SetCameraPosition(before.x, before.y);
  screen_.UpdateStaticRender();
  return true;
}

// A window that comes over the store ends a slide under way where it is, so that the player finds
// the store as he left it when the window closes.
void HintedPlaceSlide::Update() {
  NoteTheHintsThatCome();
  if (SelectForm::GetState() != MainState::MAIN) return PlayerTakesTheView();
  if (!screen_.IsUncovered() || screen_.HoldsWindows()) left_ = {};
  if (IsSliding()) return Glide();
  if (!waiting_.empty() && IsPlayersMoment()) StartTheSlide();
}

// A hint that comes while a mode or the flight has the view has no slide: placing marks its spot,
// and leaving the mode gives the player back the view he had.
void HintedPlaceSlide::NoteTheHintsThatCome() {
  const bool inMain = SelectForm::GetState() == MainState::MAIN;
  for (const auto& [row, cells] : InfoBarController::GetInstance().CellsNamedByHints()) {
    if (cells.empty() || !come_.insert(row).second) continue;
    if (inMain) waiting_.push_back(row);
  }
}

bool HintedPlaceSlide::IsPlayersMoment() const {
  if (Store().flg_middleWindow || !screen_.IsUncovered() || screen_.HoldsWindows() ||
      screen_.IsPressUnderWay() || screen_.touch().IsGliding() ||
      screen_.shopPicker().HoldsASelection()) {
    return false;
  }
  const int64_t quietSince = std::max(LatestPressMillis(), screen_.LastCoveredMillis());
  return JSystem::CurrentTimeMillis() - quietSince >= kRestMillis;
}

// The first of the hints that came whose places all lie out of view has the slide; the others
// that came with it forgo theirs, so that the view moves once.
void HintedPlaceSlide::StartTheSlide() {
  std::map<int, std::vector<Address>> named = InfoBarController::GetInstance().CellsNamedByHints();
  std::optional<Pixel> slide;
  for (const int row : waiting_) {
    if (slide) break;
    const auto cells = named.find(row);
    if (cells != named.end()) slide = IntoView(row, cells->second);
  }
  waiting_.clear();
  if (!slide) return;
  left_ = *slide;
  const auto stepFor = [](int distance) {
    const int share = (std::abs(distance) + kSlideUpdates - 1) / kSlideUpdates;
    return std::max(kLeastStep, share);
  };
  step_ = {stepFor(slide->x), stepFor(slide->y)};
  viewBeforeTheSlide_ = Camera::getCurrentCameraPosition();
  Glide();
}

std::optional<Pixel> HintedPlaceSlide::IntoView(int row, const std::vector<Address>& named) const {
  const BoxI sight = Sight(screen_);
  const BoxI view = View(screen_);
  const std::optional<Target> target = TargetOf(row, named, sight);
  const auto inView = [&view](const BoxI& place) { return Inside(place, view); };
  if (!target || std::ranges::any_of(target->places, inView)) return std::nullopt;
  const BoxI& place = target->broughtIn;
  const int dx = BuildMarks::ShiftToShow(place.x - kRoomBeside, place.x + place.width + kRoomBeside,
                                         sight.x, sight.x + sight.width);
  const int dy = BuildMarks::ShiftToShow(
      place.y - kRoomBeside, place.y + place.height + kRoomBeside, sight.y, sight.y + sight.height);
  const Camera::Bounds bounds = Camera::GetInstance().GetPositionBounds();
  const Pixel camera = Camera::getCurrentCameraPosition();
  const int x = std::clamp(camera.x + screen_.ToDisplayUnits(dx), bounds.lowestX, bounds.highestX);
  const int y = std::clamp(camera.y + screen_.ToDisplayUnits(dy), bounds.lowestY, bounds.highestY);
  const Pixel slide{x - camera.x, y - camera.y};
  if (slide == Pixel{}) return std::nullopt;
  return slide;
}

// A glide that the view's bounds stop ends there.
void HintedPlaceSlide::Glide() {
  const Pixel step{std::clamp(left_.x, -step_.x, step_.x), std::clamp(left_.y, -step_.y, step_.y)};
  const Pixel before = Camera::getCurrentCameraPosition();
  Camera::GetInstance().SetCameraPosition(before.x + step.x, before.y + step.y);
  const bool moved = Camera::getCurrentCameraPosition() != before;
  left_ = moved ? Pixel{left_.x - step.x, left_.y - step.y} : Pixel{};
  if (moved) lastMovedMillis_ = JSystem::CurrentTimeMillis();
  screen_.UpdateStaticRender();
}

}  // namespace game
