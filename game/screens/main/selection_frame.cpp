/*
 * Draws the corner-pieced frame around the building under the cursor, and the rings that pulse
 * around the cell or building there. Both turn a footprint in cells into one or two boxes on the
 * screen and draw each box by itself, in colours picked by the main screen's state. The caller
 * keeps the pulse's frame number between calls.
 */
#include "game/screens/main/selection_frame.h"

#include "framework/base/graph.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/cells.h"
#include "res/com.h"
#include "res/game.h"

namespace game::SelectionFrame {
namespace {

using namespace Painting;

struct Palette {
  int outer = 0;
  int inner = 0;
  int cornerImage = 0;
};

constexpr Palette kGreen{Rgb(0, 185, 157), Rgb(51, 220, 221), RESGAME_IMG::SELECT_GREEN};
constexpr Palette kRed{Rgb(220, 51, 0), Rgb(253, 115, 113), RESGAME_IMG::SELECT_RED};
constexpr Palette kBlue{Rgb(2, 76, 155), Rgb(113, 211, 253), RESGAME_IMG::SELECT_BLUE};

// From the inside out.
constexpr FixedArray kDestroyRings{Rgb(255, 243, 218), Rgb(255, 223, 154), Rgb(255, 164, 48),
                                   Rgb(247, 126, 126), Rgb(219, 24, 24)};
constexpr FixedArray kMoveRings{Rgb(211, 255, 255), Rgb(211, 255, 255), Rgb(126, 215, 250),
                                Rgb(68, 177, 255), Rgb(0, 93, 231)};

const Palette& PaletteOf(MainState state) {
  if (state == MainState::DESTROY) return kRed;
  return state == MainState::MOVE ? kBlue : kGreen;
}

// Higher floors have a smaller y, so the box starts at the lowest floor and is raised by the
// floors above it. With top 3, bottom 2, first 4 and last 6 it is three cells wide and two high.
BoxI BoxOf(const CellArea& area) {
  const Pixel lowest = Building().GetTenantDispPos(area.first, area.bottom);
  const int floorsAbove = area.top - area.bottom;
  return {lowest.x, lowest.y - floorsAbove * CELL_H, (area.last - area.first + 1) * CELL_W,
          (floorsAbove + 1) * CELL_H};
}

// The road cuts a shaft in two.
std::vector<BoxI> BoxesOf(const CellArea& area) {
  // An area from OFF_GFLOOR - 2 to OFF_GFLOOR + 1 crosses the road and gives two boxes of two
  // floors each, the lower first.
  if (area.bottom >= OFF_GFLOOR || area.top < OFF_GFLOOR) return {BoxOf(area)};
  return {BoxOf({OFF_GFLOOR - 1, area.bottom, area.first, area.last}),
          BoxOf({area.top, OFF_GFLOOR, area.first, area.last})};
}

void DrawFrame(const Panel& frame, int width, int height, const Palette& palette) {
  frame.Outline({2, 4, width - 5, height - 9}, palette.outer);
  frame.Outline({3, 5, width - 7, height - 11}, palette.inner);
  const FixedArray<Pixel, 4> corners{{{0, 0}, {width, 0}, {0, height}, {width, height}}};
  for (int i = 0; i < corners.Length(); ++i) {
    frame.FrameFrom(RESGAME_SEB::SELECT_CORNER, palette.cornerImage, i, corners[i].x, corners[i].y);
  }
}

void DrawRings(Graphics& g, const BoxI& box, int spread, const FixedArray<int, 5>& colors) {
  for (const int color : colors) {
    // Raised before drawing, so that the first ring clears the box even at spread 0; a spread of 3
    // puts the five rings at 4 to 8.
    ++spread;
    g.SetColor(color);
    AppData::DrawRect3(g, box.x - spread, box.y - spread, box.width + 2 * spread - 1,
                       box.height + 2 * spread - 2);
  }
}

}  // namespace

void DrawSelectTenantRect(Graphics& g, const SelectForm& screen) {
  constexpr int kEntranceDrop = 16;
  const Tenant* origin = screen.isShowSelectTenaneRect_ ? OriginAt(Cursor()) : nullptr;
  if (!origin) return;
  const MainState state = SelectForm::GetState();
  const int drop = origin->chip_tenantId == ChipModelData::ID_BUILDING_ENTRANCE ? kEntranceDrop : 0;

  SetLayer(g, LAYER_TENANTRECT);
  for (const BoxI& box : BoxesOf(Footprint(*origin))) {
    const Panel frame(g, box.x, box.y + drop);
    if (state == MainState::DESTROY && !screen.showCursorNo_) {
      constexpr auto kMark = RESCOM_IMG::CURSOR_REMOVE;
      frame.Image(kMark, (box.width - WidthOf(kMark)) / 2, (box.height - HeightOf(kMark)) / 2);
    }
    DrawFrame(frame, box.width, box.height, PaletteOf(state));
  }
}

void DrawBuildEffect(Graphics& g, int& frame) {
  constexpr int kPulseFrames = 16;
  constexpr int kStartAlpha = 160;
  // Runs from 0 to 15 and wraps. It advances before the return below, so the pulse keeps time
  // while nothing is drawn.
  frame = (frame + 1) % kPulseFrames;

  const Tenant* origin = IsBuilt(Cursor()) ? OriginAt(Cursor()) : nullptr;
  const std::vector<BoxI> boxes = BoxesOf(origin ? Footprint(*origin) : Footprint(Cursor(), 1, 1));
  const bool moving = SelectForm::GetState() == MainState::MOVE;
  // In MOVE only a building that the road cuts in two gets rings.
  if (moving && boxes.size() == 1) return;

  // The alpha eases from 160 towards 0 while frame / 2 widens the rings from 0 to 7.
  const Translucent fading(g, Graph::Easing(kStartAlpha, 0, kPulseFrames, frame, 0));
  for (const BoxI& box : boxes) DrawRings(g, box, frame / 2, moving ? kMoveRings : kDestroyRings);
}

}  // namespace game::SelectionFrame
