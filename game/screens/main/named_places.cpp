#include "game/screens/main/named_places.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "game/building/camera.h"
#include "game/screens/main/bottom_bars.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/select_form.h"
#include "game/screens/main/tap_room.h"

namespace game::NamedPlaces {
namespace {

constexpr int kGap = 2;  // game pixels between a place and the hints

using Boxes = std::vector<BoxI>;

bool UnderAny(const BoxI& place, const Boxes& hints) {
  return std::ranges::any_of(hints, [&](const BoxI& hint) { return TapRoom::Meets(place, hint); });
}

BoxI Moved(BoxI box, Pixel by) {
  box.x += by.x;
  box.y += by.y;
  return box;
}

// The slide that the view's bounds let the camera take of the one wanted, in display units.
Pixel Allowed(Pixel wanted) {
  const Camera::Bounds bounds = Camera::GetInstance().GetPositionBounds();
  const Pixel camera = Camera::getCurrentCameraPosition();
  const int x = std::clamp(camera.x + wanted.x, bounds.lowestX, bounds.highestX);
  const int y = std::clamp(camera.y + wanted.y, bounds.lowestY, bounds.highestY);
  return {x - camera.x, y - camera.y};
}

// After the slide, in game pixels, no named place lies under a hint, and those that did stand
// whole in view above the bars at the foot.
bool LeavesClear(Pixel slide, const Boxes& places, const Boxes& covered, const Boxes& hints,
                 int floor) {
  const auto clear = [&](const BoxI& place) { return !UnderAny(Moved(place, slide), hints); };
  const auto inSight = [&](const BoxI& place) {
    const BoxI moved = Moved(place, slide);
    return moved.x >= 0 && moved.y >= 0 && moved.y + moved.height <= floor;
  };
  return std::ranges::all_of(places, clear) && std::ranges::all_of(covered, inSight);
}

}  // namespace

std::optional<Pixel> SlideOutFromUnderTheHints(const SelectForm& screen) {
  InfoBarController& bars = InfoBarController::GetInstance();
  const Boxes hints = bars.HintSlots();
  const Boxes places = bars.PlacesNamedByHints();
  Boxes covered;
  std::ranges::copy_if(places, std::back_inserter(covered),
                       [&](const BoxI& place) { return UnderAny(place, hints); });
  if (covered.empty()) return std::nullopt;

  int columnLeft = hints.front().x;
  int stackBottom = 0;
  for (const BoxI& hint : hints) {
    columnLeft = std::min(columnLeft, hint.x);
    stackBottom = std::max(stackBottom, hint.y + hint.height);
  }
  int leftward = 0;
  int downward = 0;
  for (const BoxI& place : covered) {
    leftward = std::max(leftward, place.x + place.width + kGap - columnLeft);
    downward = std::max(downward, stackBottom + kGap - place.y);
  }
  std::array<Pixel, 2> ways{Pixel{-leftward, 0}, Pixel{0, downward}};
  if (downward < leftward) std::swap(ways[0], ways[1]);
  const int floor = screen.bottomBars().Top();
  for (const Pixel way : ways) {
    const Pixel slide = Allowed({screen.ToDisplayUnits(way.x), screen.ToDisplayUnits(way.y)});
    const Pixel inPixels{screen.ToGamePixels(slide.x), screen.ToGamePixels(slide.y)};
    if (LeavesClear(inPixels, places, covered, hints, floor)) return slide;
  }
  return std::nullopt;
}

}  // namespace game::NamedPlaces
