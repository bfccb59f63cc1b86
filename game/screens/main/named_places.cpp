#include "game/screens/main/named_places.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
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

// After the slide, in game pixels, none of the places lies under a cover, and those that did stand
// whole in view above the bars at the foot.
bool LeavesClear(Pixel slide, const Boxes& places, const Boxes& covered, const Boxes& covers,
                 int floor) {
  const auto clear = [&](const BoxI& place) { return !UnderAny(Moved(place, slide), covers); };
  const auto inSight = [&](const BoxI& place) {
    const BoxI moved = Moved(place, slide);
    return moved.x >= 0 && moved.y >= 0 && moved.y + moved.height <= floor;
  };
  return std::ranges::all_of(places, clear) && std::ranges::all_of(covered, inSight);
}

Boxes Under(const Boxes& places, const Boxes& covers) {
  Boxes under;
  std::ranges::copy_if(places, std::back_inserter(under),
                       [&](const BoxI& place) { return UnderAny(place, covers); });
  return under;
}

// The slides, in game pixels, that take the covered places out to the left of the covers that
// they lie under, or down below them, and out past the whole of the covers either way, which a
// stack of covers of uneven widths may need.
std::vector<Pixel> WaysOut(const Boxes& covered, const Boxes& covers) {
  int leftPastMeeting = 0;
  int downPastMeeting = 0;
  int leftPastAll = 0;
  int downPastAll = 0;
  for (const BoxI& place : covered) {
    for (const BoxI& cover : covers) {
      const int left = place.x + place.width + kGap - cover.x;
      const int down = cover.y + cover.height + kGap - place.y;
      leftPastAll = std::max(leftPastAll, left);
      downPastAll = std::max(downPastAll, down);
      if (!TapRoom::Meets(place, cover)) continue;
      leftPastMeeting = std::max(leftPastMeeting, left);
      downPastMeeting = std::max(downPastMeeting, down);
    }
  }
  return {{-leftPastMeeting, 0}, {0, downPastMeeting}, {-leftPastAll, 0}, {0, downPastAll}};
}

}  // namespace

std::optional<Pixel> SlideOutFromUnder(const SelectForm& screen, const std::vector<BoxI>& places,
                                       const std::vector<BoxI>& covers) {
  const Boxes covered = Under(places, covers);
  if (covered.empty()) return std::nullopt;

  std::vector<Pixel> ways = WaysOut(covered, covers);
  std::ranges::sort(ways, {}, [](Pixel way) { return std::abs(way.x) + std::abs(way.y); });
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
