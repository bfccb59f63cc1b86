/*
 * Gives the cell drawing its shared steps: choosing a depth layer, drawing images and animation
 * layers, measuring a model and shading it at night. The depth layer is set on the mesh manager
 * apart from the draw call, so it has to be chosen before the image is drawn. The measures combine
 * the tenant slot's size in cells with a display position.
 */
#include "game/building/cell_painting.h"

#include <algorithm>

#include "framework/graphics/mesh_manager.h"
#include "game/core/data/chip_model_data.h"
#include "game/store/model_in_hand.h"
#include "game/store/shortcuts.h"

namespace game::CellPainting {

void SetLayer(Graphics& g, int depthLayer) { g.GetMeshManager().SetDepthLayer(depthLayer); }

void DrawLayer(Graphics& g, const ResourceManager& set, Picture picture, int frame, int layer,
               Pixel at, int flip) {
  constexpr int kUnscaled = 100;
  ResourceManagerExtension::DrawSebImg(set, g, at.x, at.y, picture.seb, frame, picture.img, layer,
                                       kUnscaled, Graphics::ANCHOR_DEFAULT, flip);
}

void DrawCommonImage(Graphics& g, int imageId, int depthLayer, Pixel at) {
  SetLayer(g, depthLayer);
  g.DrawImage(Res::FindImage(RSRES::COM, imageId), at.x, at.y);
}

Image& CommonImage(int imageId) { return Deref(Res::FindImage(RSRES::COM, imageId)); }

int FrameCount(const ResourceManager& set, int sebId) {
  return Deref(set.seb[sebId]).GetMaxFrame();
}

int ModelWidth(const Tenant& cell) { return cell.size_yoko[Tenant::ID_TENANT] * CELL_W; }

// The origin is the bottom row and y grows downwards: a model three cells high starts two cells
// above `at`.
int ModelTop(const Tenant& cell, Pixel at) {
  return at.y - (cell.size_tate[Tenant::ID_TENANT] - 1) * CELL_H;
}

int CentredX(const Tenant& cell, Pixel at, int width) {
  return at.x + ModelWidth(cell) / 2 - width / 2;
}

// The icons move during hop counts 0 and 1 and rest from 2 on. The height is kept upwards, hence
// the minus.
int IconJump() {
  constexpr int kHopsBeforeRest = 2;
  const PlayerData& store = Store();
  return store.tBonus_jumpCnt < kHopsBeforeRest ? -store.tBonus_jump.py / EffectObj::UNITS_PER_PIXEL
                                                : 0;
}

bool IsPlacingModel() {
  const MainState state = Viewer().State();
  return state == MainState::BUILD || state == MainState::MOVE;
}

bool IsPlacingOverWalkways() {
  const int modelId = InHand().buildId;
  return IsPlacingModel() && modelId != ChipModelData::ID_BUILDING_STAIR &&
         modelId != ChipModelData::ID_BUILDING_ESCALATOR;
}

// Whether to shade is settled once, so the destructor pops exactly when a mode was pushed, even if
// the sky changes in between. Darkness 200 is cut to 128, which leaves 127 of 255.
NightShade::NightShade(Graphics& g, int darkness, bool wanted)
    : g_(g), active_(wanted && Store().sky_frame_cnt > 0 && App().IsPriorityDrawing()) {
  constexpr int kDeepestShade = 128;
  if (active_)
    g_.PushRenderMode(Graphics::OP_REPL, kOpaque - std::clamp(darkness, 0, kDeepestShade), 0);
}

NightShade::~NightShade() {
  if (active_) g_.PopRenderMode();
}

}  // namespace game::CellPainting
