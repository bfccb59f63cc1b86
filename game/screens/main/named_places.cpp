#include "game/screens/main/named_places.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

#include "game/building/camera.h"
#include "game/screens/main/bottom_bars.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/painting.h"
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

// After the slide, in game pixels, every one of the boxes still stands above the bars at the foot.
bool KeepsAboveTheBars(Pixel slide, const Boxes& kept, int floor) {
  return std::ranges::all_of(
      kept, [&](const BoxI& box) { return Moved(box, slide).y + box.height <= floor; });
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

// The part of the view where a place shows clear of the status frame and the bars at the foot.
BoxI Sight(const SelectForm& screen) {
  const int top = Painting::StatusFrameHeight();
  return {0, top, Painting::ViewWidth(), screen.bottomBars().Top() - top};
}

bool Inside(const BoxI& box, const BoxI& area) {
  const bool across = box.x >= area.x && box.x + box.width <= area.x + area.width;
  const bool down = box.y >= area.y && box.y + box.height <= area.y + area.height;
  return across && down;
}

bool ShowsClear(const BoxI& place, const BoxI& sight, const Boxes& covers) {
  return Inside(place, sight) && !UnderAny(place, covers);
}

// How many of the places a slide of the view, in game pixels, shows clear.
int PlacesShownClear(const Boxes& places, Pixel slide, const BoxI& sight, const Boxes& covers) {
  const auto clear = [&](const BoxI& place) {
    return ShowsClear(Moved(place, slide), sight, covers);
  };
  return static_cast<int>(std::ranges::count_if(places, clear));
}

// Whether a slide of the view, in game pixels, leaves every one of the places clear of the covers.
bool LeavesNoneUnder(const Boxes& places, Pixel slide, const Boxes& covers) {
  return std::ranges::none_of(
      places, [&](const BoxI& place) { return UnderAny(Moved(place, slide), covers); });
}

// Cells that stand side by side on a floor make one place: a shop, or a spot with what it stands
// beside. Cells apart by a pixel still touch, as their edges are rounded to game pixels.
Boxes JoinedIntoPlaces(Boxes cells) {
  constexpr int kRoundingSlack = 1;
  std::ranges::sort(cells, {}, [](const BoxI& cell) { return std::pair(cell.y, cell.x); });
  Boxes places;
  for (const BoxI& cell : cells) {
    BoxI* last = places.empty() ? nullptr : &places.back();
    const bool onTheSameFloor = last && last->y == cell.y && last->height == cell.height;
    if (onTheSameFloor && last->x + last->width + kRoundingSlack >= cell.x) {
      last->width = std::max(last->width, cell.x + cell.width - last->x);
      continue;
    }
    places.push_back(cell);
  }
  return places;
}

// A box's extent along one axis.
struct Span {
  int start = 0;
  int length = 0;
  int End() const { return start + length; }
};

Span Across(const BoxI& box) { return {box.x, box.width}; }
Span Down(const BoxI& box) { return {box.y, box.height}; }

// The moves along one axis that bring an edge of a place to the sight's edge or just past an edge
// of a cover, and no move: the least slide that shows a place clear is one of these on each axis.
std::vector<int> MovesToAnEdge(const Boxes& places, const BoxI& sight, const Boxes& covers,
                               Span (*along)(const BoxI&)) {
  std::vector<int> moves{0};
  const Span view = along(sight);
  for (const BoxI& box : places) {
    const Span place = along(box);
    moves.push_back(view.start + kGap - place.start);
    moves.push_back(view.End() - kGap - place.End());
    for (const BoxI& coverBox : covers) {
      const Span cover = along(coverBox);
      moves.push_back(cover.start - kGap - place.End());
      moves.push_back(cover.End() + kGap - place.start);
    }
  }
  std::ranges::sort(moves);
  moves.erase(std::unique(moves.begin(), moves.end()), moves.end());
  return moves;
}

}  // namespace

std::optional<Pixel> BringIntoSight(const SelectForm& screen, const std::vector<BoxI>& places,
                                    const std::vector<BoxI>& keptClear,
                                    const std::vector<BoxI>& covers) {
  const BoxI sight = Sight(screen);
  const auto clear = [&](const BoxI& place) { return ShowsClear(place, sight, covers); };
  if (places.empty() || std::ranges::any_of(places, clear)) return std::nullopt;

  struct Way {
    Pixel slide;
    int placesShown = 0;
    int length = 0;
  };
  std::optional<Way> best;
  for (const int dx : MovesToAnEdge(places, sight, covers, &Across)) {
    for (const int dy : MovesToAnEdge(places, sight, covers, &Down)) {
      const Pixel slide = Allowed({screen.ToDisplayUnits(dx), screen.ToDisplayUnits(dy)});
      const Pixel inPixels{screen.ToGamePixels(slide.x), screen.ToGamePixels(slide.y)};
      if (!LeavesNoneUnder(keptClear, inPixels, covers)) continue;
      const Way way{slide, PlacesShownClear(places, inPixels, sight, covers),
                    std::abs(slide.x) + std::abs(slide.y)};
      if (way.placesShown == 0) continue;
      const bool showsMore = !best || way.placesShown > best->placesShown;
      const bool showsAsManyNearer =
          best && way.placesShown == best->placesShown && way.length < best->length;
      if (showsMore || showsAsManyNearer) best = way;
    }
  }
  if (!best) return std::nullopt;
  return best->slide;
}

std::optional<Pixel> BringIntoSightThePlacesOf(const SelectForm& screen,
                                               const std::vector<Address>& cells) {
  InfoBarController& bars = InfoBarController::GetInstance();
  std::vector<BoxI> covers = bars.HintSlots();
  std::ranges::copy(MainMenuBar::Boxes(), std::back_inserter(covers));
  std::vector<Address> namedByAll;
  for (const std::vector<Address>& named : std::views::values(bars.CellsNamedByHints())) {
    std::ranges::copy(named, std::back_inserter(namedByAll));
  }
  return BringIntoSight(screen, JoinedIntoPlaces(TapRoom::OnTheView(cells)),
                        TapRoom::OnTheView(namedByAll), covers);
}

std::optional<Pixel> SlideOutFromUnder(const SelectForm& screen, const std::vector<BoxI>& places,
                                       const std::vector<BoxI>& covers,
                                       const std::vector<BoxI>& keptAboveTheBars) {
  const Boxes covered = Under(places, covers);
  if (covered.empty()) return std::nullopt;

  std::vector<Pixel> ways = WaysOut(covered, covers);
  std::ranges::sort(ways, {}, [](Pixel way) { return std::abs(way.x) + std::abs(way.y); });
  const int floor = screen.bottomBars().Top();
  const auto firstWayKeeping = [&](const Boxes& kept) -> std::optional<Pixel> {
    for (const Pixel way : ways) {
      const Pixel slide = Allowed({screen.ToDisplayUnits(way.x), screen.ToDisplayUnits(way.y)});
      const Pixel inPixels{screen.ToGamePixels(slide.x), screen.ToGamePixels(slide.y)};
      if (LeavesClear(inPixels, places, covered, covers, floor) &&
          KeepsAboveTheBars(inPixels, kept, floor)) {
        return slide;
      }
    }
    return std::nullopt;
  };
  const std::optional<Pixel> keeping = firstWayKeeping(keptAboveTheBars);
  return keeping ? keeping : firstWayKeeping({});
}

std::vector<BoxI> LowestFloorInSight(const SelectForm& screen, int block) {
  const BoxI sight = Sight(screen);
  for (int floor = OFF_GFLOOR; floor < FLOOR_MAX; ++floor) {
    const std::vector<BoxI> cell = TapRoom::OnTheView({Address{block, floor}});
    if (!cell.empty() && Inside(cell.front(), sight)) return cell;
  }
  return {};
}

std::optional<Pixel> SlideOutFromUnderTheHints(const SelectForm& screen) {
  InfoBarController& bars = InfoBarController::GetInstance();
  return SlideOutFromUnder(screen, bars.PlacesNamedByHints(), bars.HintSlots());
}

}  // namespace game::NamedPlaces
