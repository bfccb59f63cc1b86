// The still picture of a cell: its model, its stair and its share of the roof and walls.

#include "game/building/cell_painting.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/sale_data.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"
#include "res/com.h"
#include "res/tenant.h"

namespace game {
namespace {

using namespace CellPainting;
using Model = ChipModelData;

constexpr int kSaleBannerY = 20;
constexpr int kMarkColour = Graphics::GetColorOfRGB(195, 249, 152);
constexpr int kMarkRatio = 128;

// `sebId` must belong to the tenant resources; the seb ids of the other sets index other tables.
Seb& TenantSeb(int sebId) { return Deref(App().resTenant().seb[sebId]); }

Picture PictureOf(const Model& model) { return {model.seb_, model.img_}; }

// Always frame 0, as this is the still picture. The depth has to be set before the draw, which
// takes it from the graphics object and not from an argument.
void DrawStill(Graphics& g, Picture picture, int layer, int depthLayer, Pixel at, int flip = 0) {
  SetLayer(g, depthLayer);
  DrawLayer(g, App().resTenant(), picture, 0, layer, at, flip);
}

// Layers `first` up to `end`, each a step in front of the one before.
void DrawStacked(Graphics& g, Picture picture, int first, int end, int baseDepth, Pixel at,
                 int flip = 0) {
  // The depth follows the layer's number and not its place in the run: starting at layer 1, the
  // first one drawn already lies one LAYER_SPACING in front of `baseDepth`.
  for (int layer = first; layer < end; ++layer) {
    DrawStill(g, picture, layer, baseDepth + layer * LAYER_SPACING, at, flip);
  }
}

// Three parts from back to front: the lobby, the first layer of the model, and its second layer.
// Only the middle one gets the night shade.
void DrawEntrance(Graphics& g, const Model& model, Pixel at) {
  DrawStill(g, {RESTENANT_SEB::BUILDING_W1H1, RESTENANT_IMG::BUILDING_LOBBY}, 0, LAYER_BODY, at);
  {
    // The shade lasts as long as this object, so the inner block ends it before the front layer is
    // drawn. The lobby and this layer share LAYER_BODY, and only the order of the calls puts one
    // after the other.
    const NightShade shade(g, Viewer().SkyAlpha());
    DrawStill(g, PictureOf(model), 0, LAYER_BODY, at);
  }
  DrawStill(g, PictureOf(model), 1, LAYER_ENTRANCE_FRONT, at);
}

// The vehicle passes between the first layer and the others.
void DrawVehicleStop(Graphics& g, const Model& model, Pixel at) {
  {
    // Only the first layer is shaded by the sky. The block closes before the layers in front of
    // the vehicle are drawn.
    const NightShade shade(g, Viewer().SkyAlpha(), model.id_ == Model::ID_BUILDING_SHIP);
    DrawStill(g, PictureOf(model), 0, LAYER_VEHICLE_PATH, at);
  }
  // Starts at 1 because layer 0 has just been drawn further back, at the depth of the vehicle's
  // path.
  DrawStacked(g, PictureOf(model), 1, TenantSeb(model.seb_).GetLayersNum(), LAYER_BODY, at);
}

// The layers cut from another image than the first are the moving parts. They are drawn for every
// frame when quality comes first, and stand still here otherwise.
void DrawAnimatedRoom(Graphics& g, const Model& model, Pixel at) {
  const Array<Sprite> sprites = TenantSeb(model.seb_).GetSprites(0);
  int depth = LAYER_BODY;
  for (int layer = 0; layer < sprites.Length(); ++layer) {
    // Layer 0 sets the standard and so never counts as moving.
    const bool moves = sprites[layer].TexId() != sprites[0].TexId();
    if (moves && App().IsPriorityDrawing()) continue;
    SetLayer(g, moves ? LAYER_CLERK : depth);
    App().resTenant().DrawSeb(g, at.x, at.y, model.seb_, 0, layer);
    // Only still layers use up a depth step. If the second of three layers moves, the others lie
    // at LAYER_BODY and LAYER_BODY + LAYER_SPACING with no gap, and the moving one at LAYER_CLERK.
    if (!moves) depth += LAYER_SPACING;
  }
}

// Picks one of three ways to draw the model and then adds the banner of a running sale. The
// capsule is tested first, so its number of frames does not matter.
void DrawRoom(Graphics& g, const Tenant& cell, Pixel at) {
  const Model& model = cell.Model();
  const Seb& seb = TenantSeb(model.seb_);
  if (model.id_ == Model::ID_BUILDING_O2CAPSULE) {
    // While the flag is set only layer 0 is drawn, and the capsule's other layers are left out of
    // the still picture. Without shop data the capsule is drawn whole.
    const bool lidMoves = cell.tenantData && cell.tenantData->Check(TenantData::FLG_INOUT);
    DrawStill(g, PictureOf(model), lidMoves ? 0 : kAllLayers, LAYER_BODY, at);
  } else if (seb.GetMaxFrame() >= 2) {
    DrawAnimatedRoom(g, model, at);
  } else {
    const bool showsLastLayer = model.id_ == Model::ID_BUILDING_FUKINUKE;
    // The end is exclusive and by default stops one short of the last layer: of four layers, 0 to
    // 2 are drawn. The one model named above draws all four.
    DrawStacked(g, PictureOf(model), 0, seb.GetLayersNum() - (showsLastLayer ? 0 : 1), LAYER_BODY,
                at);
  }
  // Null both for a cell without shop data and for a shop without a running sale, so one test
  // covers both.
  if (const SaleData* sale = cell.tenantData ? cell.tenantData->RunningSale() : nullptr) {
    DrawCommonImage(g, sale->img_, LAYER_SALE_BOX, {at.x, at.y + kSaleBannerY});
  }
}

void DrawModel(Graphics& g, const Tenant& cell, Pixel at) {
  const Model& model = cell.Model();
  // Ids come before the type: the entrance and the elevator have ways of their own, and the time
  // machine is of the vehicle type but is drawn like a room, without a layer at the vehicle's
  // depth.
  if (model.id_ == Model::ID_BUILDING_ENTRANCE) {
    DrawEntrance(g, model, at);
  } else if (model.id_ == Model::ID_BUILDING_ELEVATOR) {
    DrawStill(g, PictureOf(model), kAllLayers, LAYER_BODY, at);
  } else if (model.type_ == Model::TYPE_VEHICLE && model.id_ != Model::ID_BUILDING_TIME_MACHINE) {
    DrawVehicleStop(g, model, at);
  } else {
    DrawRoom(g, cell, at);
  }
}

void Draw_departParts(Graphics& g, int part, int x, int y) {
  // The outline darkens by the store's own sky counter, from 0 at its start to kOpaque at
  // FRAME_NUM, and not by the viewer's SkyAlpha() that shades the entrance and the vehicle stops.
  const int darkness =
      Util::RateConvert(Store().sky_frame_cnt, 0, CElapsedTime::FRAME_NUM, 0, kOpaque, true);
  // Must stay alive until DrawSeb below has run, so it cannot be a temporary.
  const NightShade shade(g, darkness);
  SetLayer(g, LAYER_OUTLINE);
  App().resTenant().DrawSeb(g, x, y, RESTENANT_SEB::TENANT_BORDER, part);
}

// The wall stands in the empty block next to the cell, one CELL_W to its left or right, yet the
// cell inside draws it. The empty neighbour need not know about it.
void Draw_DepartPartsSide(Graphics& g, const Tenant& cell, Pixel at) {
  struct Wall {
    int bit;
    int part;
    int offset;
  };
  constexpr Wall kWalls[] = {
      {Tenant::DEPART_FLOORLEFT, Tenant::BUILDING_LEFTSIDE, -CELL_W},
      {Tenant::DEPART_FLOORRIGHT, Tenant::BUILDING_RIGHTSIDE, CELL_W},
      {Tenant::DEPART_FLOORLEFT_ENTRANCE, Tenant::BUILDIND_ENTRANCE_LEFTSIDE, -CELL_W},
      {Tenant::DEPART_FLOORRIGHT_ENTRANCE, Tenant::BUILDIND_ENTRANCE_RIGHTSIDE, CELL_W}};
  for (const Wall& wall : kWalls) {
    // The bits are independent: a floor one cell wide has both sides set and draws two walls.
    if (cell.depart_setup & wall.bit) Draw_departParts(g, wall.part, at.x + wall.offset, at.y);
  }
}

// The roof lies one cell above the cell that draws it, and its ends stick out by one more block. A
// roof three cells wide takes five pieces: two from the left cell, one from the middle and two
// from the right.
void Draw_DepartPartsRoofTop(Graphics& g, const Tenant& cell, Pixel at) {
  if (!(cell.depart_setup & Tenant::DEPART_ROOFTOP)) return;
  const int y = at.y - CELL_H;
  const bool leftEnd = cell.depart_setup & Tenant::DEPART_ROOFTOP_LEFT;
  const bool rightEnd = cell.depart_setup & Tenant::DEPART_ROOFTOP_RIGHT;
  const bool middle = !leftEnd && !rightEnd;
  // A roof one cell wide carries neither end bit, so it is known by its `roof_type`. It draws that
  // piece and both of the outer ends.
  const bool alone = middle && cell.roof_type == Tenant::ROOF_MID_4;
  // `roof_type` goes straight in as the frame, so a rooftop cell without an end bit must have been
  // given one of the ROOF_MID values by then.
  if (middle) Draw_departParts(g, cell.roof_type, at.x, y);
  if (leftEnd) Draw_departParts(g, Tenant::ROOF_LEFT, at.x, y);
  if (leftEnd || alone) Draw_departParts(g, Tenant::ROOF_MOST_LEFT, at.x - CELL_W, y);
  if (rightEnd) Draw_departParts(g, Tenant::ROOF_RIGHT, at.x, y);
  if (rightEnd || alone) Draw_departParts(g, Tenant::ROOF_MOST_RIGHT, at.x + CELL_W, y);
}

}  // namespace

void Tenant::Draw(Graphics& g, int x, int y) {
  // During construction the moving layer draws the scaffolding and the stair instead, in
  // DrawConstruction. The two tests, below 1 here and above 0 there, must stay opposites.
  if (construction_cnt < 1) {
    // Only origins and shaft cells keep an id, so the other cells a model covers do not draw it a
    // second time.
    if (chip_tenantId >= 0) DrawModel(g, *this, {x, y});
    DrawPriorityPerfomance(g, *this);
    // The caller's tint or dimming is meant for the model alone.
    g.SetRenderMode();
    g.SetBlendMode(Graphics::BLEND_NONE, 0);
    Draw_Step(g, x, y);
  }
  // Outside the test above: walls and roof belong to the building's outline and stay up while a
  // cell is being built.
  Draw_DepartPartsSide(g, *this, {x, y});
  Draw_DepartPartsRoofTop(g, *this, {x, y});
}

void Tenant::Draw_Step(Graphics& g, int x, int y) const {
  // A step slot can also hold an escalator, which InsertEscalator handles. The null test must come
  // first, as most cells have no step.
  if (!chip_step || chip_step->type_ != TYPE_STAIR) return;
  const Picture stair = floor == OFF_GFLOOR - 1
                            ? Picture{RESTENANT_SEB::BUILDING_UNDERGROUND_STAIR,
                                      RESTENANT_IMG::BUILDING_UNDERGROUND_STAIR}
                            : Picture{RESTENANT_SEB::BUILDING_STAIR, RESTENANT_IMG::BUILDING_STAIR};
  // `direct` serves as the flip, so one picture does for both directions of a stair.
  DrawStacked(g, stair, 0, TenantSeb(stair.seb).GetLayersNum(), LAYER_STAIR, {x, y}, direct);
}

// Marks cells in the building modes. The green frame and the coloured area are independent, and a
// cell can show both.
void Tenant::Draw_buildRect(Graphics& g, int x, int y) const {
  if (flg_build) DrawCommonImage(g, RESCOM_IMG::GREEN_FRAME, LAYER_BUILDRECT, {x, y + 1});
  // In the destroy mode each shaft cell lights up by itself, without `flg_destroy` being set on
  // it.
  const bool isShaftToDestroy = Viewer().State() == MainState::DESTROY && HasType(TYPE_ELEVATOR);
  if (!flg_destroy && !flg_move && !isShaftToDestroy) return;
  const int width = chip_tenant ? chip_tenant->size_yoko_ : 1;  // a stair may stand alone
  const int height = chip_tenant ? chip_tenant->size_tate_ : 1;
  SetLayer(g, LAYER_BUILDRECT);
  g.PushRenderMode(Graphics::OP_ADD, kMarkRatio, kOpaque - kMarkRatio);
  // (x, y) is the corner of the origin cell, the lowest floor, so the area starts higher up: a
  // model two floors high begins at `y - CELL_H` and is two cells tall.
  g.FillRect(x, y - (height - 1) * CELL_H, width * CELL_W, height * CELL_H, kMarkColour);
  g.PopRenderMode();
}

// Static, because it draws a model that has no cell yet. It sets no depth, so the caller's stays
// in force, and models other than walkways and elevators draw nothing.
void Tenant::Draw_buildRoad(Graphics& g, const ChipModelData& model, int x, int y) {
  const ResourceManager& set = App().resTenant();
  if (model.type_ == TYPE_ROUTE) {
    DrawLayer(g, set, {RESTENANT_SEB::BUILDING_W1H1, RESTENANT_IMG::BUILDING_ROUTE}, 0, kAllLayers,
              {x, y});
  } else if (model.type_ == TYPE_ELEVATOR) {
    // There is no Door object to ask for a frame here, so the shaft is shown with its door closed.
    DrawLayer(g, set, {RESTENANT_SEB::BUILDING_ELEVATOR, RESTENANT_IMG::BUILDING_ELEVATOR},
              Door::FRAME_CLOSED, kAllLayers, {x, y});
  }
}

// The cursor gets a full box. The other two leave a pair of opposite sides open, so that a row or
// column of cells reads as one strip. A value outside the three draws nothing.
void Tenant::Draw_buildRoadLine(Graphics& g, int x, int y, int line) {
  const auto drawEdge = [&](int x1, int y1, int x2, int y2) {
    g.DrawLine(x1, y1, x2, y2, 1, Graphics::RED);
  };
  const int right = x + CELL_W;
  const int bottom = y + CELL_H;
  if (line == ROAD_LINE_CURSOR) {
    g.DrawRect(x, y, CELL_W, CELL_H, Graphics::FUCHSIA);
  } else if (line == ROAD_LINE_HORIZONTAL) {
    drawEdge(x, y, right, y);
    drawEdge(x, bottom, right, bottom);
  } else if (line == ROAD_LINE_VERTICAL) {
    drawEdge(x, y, x, bottom);
    drawEdge(right, y, right, bottom);
  }
}

}  // namespace game
