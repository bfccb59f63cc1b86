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

constexpr int kGap = 2;  // game pixels between a place and what covered it

using Boxes = std::vector<BoxI>;

bool UnderAny(const BoxI& place, const Boxes& covers) {
  return std::ranges::any_of(covers,
                             [&](const BoxI& cover) { return TapRoom::Meets(place, cover); });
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

// After the slide, in game pixels, no place lies under a cover, and those that did stand whole in
// view above the bars at the foot.
bool LeavesClear(Pixel slide, const Boxes& places, const Boxes& covered, const Boxes& covers,
                 int floor) {
  const auto clear = [&](const BoxI& place) { return !UnderAny(Moved(place, slide), covers); };
  const auto inSight = [&](const BoxI& place) {
    const BoxI moved = Moved(place, slide);
    return moved.x >= 0 && moved.y >= 0 && moved.y + moved.height <= floor;
  };
  return std::ranges::all_of(places, clear) && std::ranges::all_of(covered, inSight);
}

}  // namespace

std::optional<Pixel> SlideOutFromUnder(const SelectForm& screen, const std::vector<BoxI>& places,
                                       const std::vector<BoxI>& covers) {
  Boxes covered;
  std::ranges::copy_if(places, std::back_inserter(covered),
                       [&](const BoxI& place) { return UnderAny(place, covers); });
  if (covered.empty()) return std::nullopt;

  int coversLeft = covers.front().x;
  int coversBottom = 0;
  for (const BoxI& cover : covers) {
    coversLeft = std::min(coversLeft, cover.x);
    coversBottom = std::max(coversBottom, cover.y + cover.height);
  }
  int leftward = 0;
  int downward = 0;
  for (const BoxI& place : covered) {
    leftward = std::max(leftward, place.x + place.width + kGap - coversLeft);
    downward = std::max(downward, coversBottom + kGap - place.y);
  }
  std::array<Pixel, 2> ways{Pixel{-leftward, 0}, Pixel{0, downward}};
  if (downward < leftward) std::swap(ways[0], ways[1]);
  const int floor = screen.bottomBars().Top();
  for (const Pixel way : ways) {
    const Pixel slide = Allowed({screen.ToDisplayUnits(way.x), screen.ToDisplayUnits(way.y)});
    const Pixel inPixels{screen.ToGamePixels(slide.x), screen.ToGamePixels(slide.y)};
    if (LeavesClear(inPixels, places, covered, covers, floor)) return slide;
  }
  return std::nullopt;
}

std::optional<Pixel> SlideOutFromUnderTheHints(const SelectForm& screen) {
  InfoBarController& bars = InfoBarController::GetInstance();
  return SlideOutFromUnder(screen, bars.PlacesNamedByHints(), bars.HintSlots());
}

}  // namespace game::NamedPlaces
