/*
 * Draws the ground level around the store from nothing but the season, the camera offset and the
 * building's cells, and keeps no state between calls. Draw lays the sidewalk, then the store's
 * front, then the avenue on both sides; DrawLights adds the lamps separately. Avenue and lamps get
 * their places from BlocksBeyond, which works outward from the edges of a cell area that the
 * expansion tour supplies.
 */
#include "game/screens/main/street.h"

#include "game/screens/main/expansion_tour.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/scenery.h"
#include "game/screens/main/shortcuts.h"
#include "res/select.h"

namespace game::Street {
namespace {

using namespace Painting;
using Img = RESSELECT_IMG;

constexpr int kSidewalkLayer = 5;

// By season.
constexpr FixedArray kSidewalks{Img::FLOOR00_SPRING, Img::FLOOR00_SUMMER, Img::FLOOR00_AUTUMN,
                                Img::FLOOR00_WINTER};
constexpr FixedArray kHedges{Img::BUSH_SPRING, Img::BUSH_SUMMER, Img::BUSH_AUTUMN,
                             Img::BUSH_WINTER};
constexpr FixedArray kTrees{Img::TREE_SPRING, Img::TREE_SUMMER, Img::TREE_AUTUMN, Img::TREE_WINTER};

int KerbY() { return Scenery::GroundY() - TenantMap::ROAD_HEIGHT; }

// The display x of every `step`-th block on both sides of the store, as far as it can be seen.
std::vector<int> BlocksBeyond(const SelectForm& screen, const CellArea& store, int step) {
  constexpr int kMargin = 2 * CELL_W;
  // Counting starts at the store, not at the edge of the view, so the same blocks are chosen
  // however the view scrolls. With a step of 2 they lie 1, 3, 5 and so on cells from the store.
  const int stride = step * CELL_W;
  const int left = Building().GetTenantDispPos(store.first, OFF_GFLOOR).x - CELL_W;
  const int right = Building().GetTenantDispPos(store.last, OFF_GFLOOR).x + CELL_W;
  std::vector<int> blocks;
  for (int x = left; x >= -kMargin; x -= stride) blocks.push_back(x);
  for (int x = right; x <= screen.GetGameWidth() + kMargin; x += stride) blocks.push_back(x);
  // With the store scrolled off one side, a loop starts out of sight and crosses to the view;
  // those early blocks go here.
  std::erase_if(blocks, [&](int x) { return !screen.CheckViewAreaX(x, kMargin); });
  return blocks;
}

void DrawSidewalk(Graphics& g, const SelectForm& screen) {
  constexpr int kSlabWidth = 32;
  const Panel sidewalk(g, screen.ofsX, KerbY());
  const int imageId = kSidewalks[Calendar().GetSeasonId()];
  SetLayer(g, kSidewalkLayer);
  for (int x = Camera::limit_left_camera; x < Camera::limit_right_camera; x += kSlabWidth) {
    // The panel already adds ofsX when it draws, so only this test needs the shifted x.
    if (!screen.CheckViewAreaX(x + screen.ofsX, kSlabWidth)) continue;
    sidewalk.FrameFrom(RESSELECT_SEB::FLOOR, imageId, 1, x);
  }
}

// A hedge along the front, and a mark wherever the ground floor can still be built on.
void DrawStoreFront(Graphics& g, const SelectForm& screen, const CellArea& store) {
  for (int block = store.first; block <= store.last; ++block) {
    const Tenant& cell = Building().At(block, OFF_GFLOOR);
    const int x = block * CELL_W + screen.ofsX;
    if (cell.entrance || !screen.CheckViewAreaX(x, CELL_W + 5)) continue;
    const Panel front(g, x, KerbY());
    // Set again for each block, because the mark below leaves the sidewalk's layer selected.
    SetLayer(g, LAYER_BUSH);
    front.FrameFrom(RESSELECT_SEB::BUSH, Img::BUSH_INSIDE, 0);
    if (cell.flg_exist) continue;
    SetLayer(g, kSidewalkLayer);
    front.Image(Img::DEPART_EXTEND, 0, -TenantMap::ROUTE_SIZE - HeightOf(Img::DEPART_EXTEND));
  }
}

// Requests that shelter the customers from the weather replace the trees by a roof.
void DrawAvenue(Graphics& g, const SelectForm& screen, const CellArea& store) {
  constexpr int kGrandestRoof = 2;
  const int season = Calendar().GetSeasonId();
  const int shelter = Store().questBonusWeather;
  SetLayer(g, LAYER_BUSH);
  for (const int x : BlocksBeyond(screen, store, 1)) {
    const Panel block(g, x, KerbY());
    // Zero is handled apart, since scaled onto the roof's frames it would still choose a roof,
    // frame 0.
    if (shelter == 0) {
      block.FrameFrom(RESSELECT_SEB::TREE, kTrees[season], 0);
    } else {
      block.Frame(RESSELECT_SEB::WALKWAY_ROOF,
                  Util::RateConvert(shelter, 0, 100, 0, kGrandestRoof, true));
    }
    block.FrameFrom(RESSELECT_SEB::BUSH, kHedges[season], 0);
  }
}

}  // namespace

void Draw(Graphics& g, const SelectForm& screen) {
  // Front and avenue share one area: the hedge ends at its last cell and the avenue starts one
  // cell further, without gap or overlap.
  const CellArea store = screen.expansion().ReachedArea();
  DrawSidewalk(g, screen);
  DrawStoreFront(g, screen, store);
  DrawAvenue(g, screen, store);
}

void DrawLights(Graphics& g, const SelectForm& screen, bool lit) {
  const Panel street(g, -10, Scenery::GroundY());
  SetLayer(g, LAYER_STREET_LIGHT);
  // Measured from the ordered area, whereas Draw uses the reached one.
  for (const int x : BlocksBeyond(screen, screen.expansion().OrderedArea(), 2)) {
    street.Frame(RESSELECT_SEB::STREET_LIGHT, lit ? 1 : 0, x);
  }
}

}  // namespace game::Street
