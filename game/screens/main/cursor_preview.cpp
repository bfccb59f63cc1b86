/*
 * Shows at the cursor's cell what the current mode would do there: a blinking ghost of the model,
 * a route, or the cells of a sale, with price and tick. The state and whether the cursor is inside
 * the store choose what is drawn. The box where the tick can be tapped is settled apart from the
 * drawing, by conditions of its own, so a change to when the tick shows has to be made in both.
 * The cells under the ghost are remembered only for a frame that draws it.
 */
#include "game/screens/main/cursor_preview.h"

#include <algorithm>

#include "game/core/data/sale_data.h"
#include "game/screens/main/build_labels.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/sale_mode.h"
#include "game/screens/main/selection_frame.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/store_touch.h"
#include "game/store/cells.h"
#include "game/store/model_in_hand.h"
#include "game/store/placement.h"
#include "game/store/store_commands.h"
#include "res/com.h"

namespace game {
namespace {

using namespace Painting;
using CellPainting::Picture;

constexpr int kGhostBlink = 15;  // frames on, then as many off
constexpr int kRouteBlink = 10;
constexpr int kKindIconLayer = 36;

// The long forms that cross the road from the first basement.
constexpr Picture kRoadStair{17, 64};
constexpr Picture kRoadEscalator{16, 63};

// A cell without `flg_exist` does not count as refused, even when it is unmarked.
bool IsRefused(const Tenant& cell) { return cell.flg_exist && !cell.flg_build; }

// `at` is the top left corner of the origin cell, and a tall model's frame starts above it: with a
// height of 3 cells, at `at.y - 2 * CELL_H`. The second outline lies one pixel inside the first.
void DrawRedFrame(Graphics& g, const ChipModelData& model, Pixel at) {
  const int width = model.size_yoko_ * CELL_W;
  const int height = model.size_tate_ * CELL_H;
  const Panel frame(g, at.x, at.y + CELL_H - height);
  SetLayer(g, LAYER_TENANTRECT);
  frame.Outline({1, -4, width - 3, height + 5}, Graphics::RED);
  frame.Outline({2, -3, width - 5, height + 3}, Rgb(248, 62, 7));
}

// Called for steps only, so whatever is not the stair takes the escalator's picture.
Picture StepPicture(const ChipModelData& model, int floor) {
  if (floor != OFF_GFLOOR - 1) return {model.seb_, model.img_};
  return model.id_ == ChipModelData::ID_BUILDING_STAIR ? kRoadStair : kRoadEscalator;
}

// An animation that is cut from one image is shared by many models, each with an image of its own.
bool HasOneImage(const Seb& animation) {
  // With no sprites the test never runs, so `sprites[0]` is not touched and the answer is true.
  const Array<Sprite> sprites = animation.GetSprites(0);
  return std::ranges::all_of(sprites, [&](const Sprite& sprite) {
    return !sprite.IsImage() || sprite.TexId() == sprites[0].TexId();
  });
}

// An animation cut from one image is drawn with the model's own `img_` in its place; one that
// mixes several images is drawn as it stands, since a single image could not stand in for them
// all. Only shops get the icon of their kind, placed from the middle of their width.
void DrawModel(Graphics& g, const ChipModelData& model, Pixel at) {
  ResourceManager& set = App().resTenant();
  if (HasOneImage(Deref(set.seb[model.seb_]))) {
    CellPainting::DrawLayer(g, set, {model.seb_, model.img_}, 0, Seb::kAllLayers, at);
  } else {
    set.DrawSeb(g, at.x, at.y, model.seb_, 0);
  }
  if (model.type_ != Tenant::TYPE_TENANT) return;
  SetLayer(g, kKindIconLayer);
  Panel(g, at.x + model.size_yoko_ * CELL_W / 2, at.y)
      .Frame(RESCOM_SEB::TENANT_TYPE_ICON, model.kind_, -9, 23);
}

// The cells that the model covers, standing on the cell at `at`: a tall model reaches upwards.
BoxI CellsCovered(const ChipModelData& model, Pixel at) {
  // The bottom stays at the foot of the origin cell: a model 2 cells high gives a box from `at.y -
  // CELL_H` to `at.y + CELL_H`.
  const int height = model.size_tate_ * CELL_H;
  return {at.x, at.y + CELL_H - height, model.size_yoko_ * CELL_W, height};
}

void DrawRouteCell(Graphics& g, const ChipModelData& model, Pixel at, int line) {
  Tenant::Draw_buildRoad(g, model, at.x, at.y);
  Tenant::Draw_buildRoadLine(g, at.x, at.y, line);
}

}  // namespace

void CursorPreview::FollowCursor() const {
  if (SelectForm::GetState() == MainState::MAIN) return;
  // Once the cursor leaves the store, `moveAddress` keeps the last cell it had inside.
  if (Cursor().InGrid() && IsInStore(Cursor())) screen_.moveAddress = Cursor();
}

// The tick is drawn with the ghost of the model at the cursor while building, and while moving
// once a model is in hand, but not while the finger drags the model along. A route shows it on the
// marked end that a click lays the route to.
bool CursorPreview::ShowsCheckCursor() const {
  // The grid is checked before anything looks up the cursor's cell; `PlaceCheckCursor` relies on
  // this when it calls `At` after a true answer.
  if (!Cursor().InGrid() || screen_.touch().touchBuildDrag_) return false;
  const bool inStore = IsInStore(Cursor());
  const bool holdingModel = InHand().buildId != SelectForm::kNoModel;
  switch (SelectForm::GetState()) {
    case MainState::BUILD:
      // While building, the icon also shows outside the store as long as a model is in hand, as in
      // `DrawOutsideStore`; while moving, the outside gets the red frame alone.
      return inStore || holdingModel;
    case MainState::MOVE:
      return inStore && holdingModel;
    case MainState::BUILD_ROUTE:
      return IsRouteEndMarked();
    default:
      return false;
  }
}

// True once a start is chosen, the cursor is on the target and that cell is marked as an end. The
// cursor must be in the grid, which both callers check first.
bool CursorPreview::IsRouteEndMarked() const {
  const bool onTheMark = screen_.target_address == Cursor();
  return screen_.buildRoadStart_ && onTheMark && Building().At(Cursor()).flg_build;
}

// Without the main screen's pictures nothing is drawn, and the tick stays where it was last shown.
void CursorPreview::PlaceCheckCursor() const {
  if (!App().resSelect_) return;
  if (ShowsCheckCursor()) {
    screen_.build_rect_tmp = BuildLabels::CheckCursorBox(screen_, Building().At(Cursor()));
  } else {
    screen_.build_rect_tmp.reset();
  }
}

void CursorPreview::Draw(Graphics& g) {
  // Cleared before any return, so that a frame without a ghost, such as the dark half of its
  // blink, does not keep the cells of the frame before.
  shownGhost_.reset();
  if (!Cursor().InGrid()) return;
  SetLayer(g, LAYER_EFFECT);
  const Tenant& cell = Building().At(Cursor());
  if (IsInStore(Cursor())) {
    DrawInsideStore(g, cell);
  } else if (InHand().buildId != SelectForm::kNoModel) {
    DrawOutsideStore(g, cell);
  }
}

void CursorPreview::DrawInsideStore(Graphics& g, const Tenant& cell) {
  switch (SelectForm::GetState()) {
    case MainState::BUILD:
      return DrawPlacing(g, cell);
    case MainState::BUILD_ROUTE:
      return DrawRouting(g, cell);
    case MainState::DESTROY:
      return SelectionFrame::DrawBuildEffect(g, ringFrame_);
    case MainState::MOVE:
      return DrawMoving(g, cell);
    case MainState::EVENT:
      return DrawSaleBox(g);
    default:
      return;
  }
}

void CursorPreview::DrawOutsideStore(Graphics& g, const Tenant& cell) {
  const MainState state = SelectForm::GetState();
  if (state == MainState::BUILD) BuildLabels::DrawCheckCursor(g, screen_, cell);
  if (state == MainState::BUILD || state == MainState::MOVE) {
    DrawRedFrame(g, screen_.BuildModel(), cell.disp_pos);
  }
}

void CursorPreview::DrawPlacing(Graphics& g, const Tenant& cell) {
  DrawGhost(g, cell);
  BuildLabels::DrawCheckCursor(g, screen_, cell);
  // A refused cell keeps the red frame and the icon, but gets no price, floor sign or arrows.
  if (IsRefused(cell)) return;
  BuildLabels::DrawBuildPrice(g, screen_, cell, screen_.cost_buildTenant);
  BuildLabels::DrawBuildInfo(g, screen_, screen_.BuildModel(), cell);
  BuildLabels::DrawTouchArrow(g, screen_, cell);
}

void CursorPreview::DrawMoving(Graphics& g, const Tenant& cell) {
  // Until a shop has been picked up, there is no model to show.
  if (InHand().buildId == SelectForm::kNoModel) return;
  const ChipModelData& model = screen_.BuildModel();
  DrawGhost(g, cell);
  BuildLabels::DrawCheckCursor(g, screen_, cell);
  // The cost of a move is asked for anew at each frame, as it depends on the floor under the
  // cursor.
  BuildLabels::DrawBuildPrice(g, screen_, cell, Placement::GetMoveCost(model, cell.floor));
  SelectionFrame::DrawBuildEffect(g, ringFrame_);
  BuildLabels::DrawBuildInfo(g, screen_, model, cell);
}

void CursorPreview::DrawRouting(Graphics& g, const Tenant& cell) {
  // `DrawGhost` shares this counter and runs it up to 29; the remainder brings what it left into 0
  // to 19, so the route's blink can start from any of its values.
  blinkFrame_ = (blinkFrame_ + 1) % (2 * kRouteBlink);
  if (blinkFrame_ < kRouteBlink) DrawRouteGhost(g, cell);
  // The price does not wait for the target to be set, as the tick does: any marked end shows it
  // under the cursor, and so does an origin cell without `flg_exist`.
  if (cell.flg_build || (!cell.flg_exist && cell.IsOrigin())) {
    BuildLabels::DrawBuildPrice(g, screen_, cell, screen_.cost_buildRoad);
  }
  if (IsRouteEndMarked()) BuildLabels::DrawCheckCursor(g, screen_, cell);
  BuildLabels::DrawTouchArrow(g, screen_, cell);
}

void CursorPreview::DrawGhost(Graphics& g, const Tenant& cell) {
  const bool shown = blinkFrame_ < kGhostBlink;
  // The counter must advance before the return below, or the ghost would stay hidden for good once
  // it reached 15. Frames 0 to 14 show it, 15 to 29 do not.
  blinkFrame_ = (blinkFrame_ + 1) % (2 * kGhostBlink);
  if (!shown) return;

  const ChipModelData& model = screen_.BuildModel();
  // Steps are looked at before the refusal, so they show their picture, turned the chosen way,
  // even on a cell that refuses them.
  if (screen_.IsBuildingStep()) {
    CellPainting::DrawLayer(g, App().resTenant(), StepPicture(model, cell.floor), 0,
                            Seb::kAllLayers, cell.disp_pos, InHand().buildDirection_);
  } else if (IsRefused(cell)) {
    DrawRedFrame(g, model, cell.disp_pos);
    // Leaves `shownGhost_` empty: a red frame does not count as a ghost.
    return;
  } else {
    DrawModel(g, model, cell.disp_pos);
  }
  shownGhost_ = CellsCovered(model, cell.disp_pos);
}

void CursorPreview::DrawRouteGhost(Graphics& g, const Tenant& cell) const {
  const ChipModelData& model = screen_.BuildModel();
  // Before a start is chosen, the ghost is the single cell under the cursor, and `showCursorNo_`
  // hides it.
  if (!screen_.buildRoadStart_) {
    if (!screen_.showCursorNo_) DrawRouteCell(g, model, cell.disp_pos, Tenant::ROAD_LINE_CURSOR);
    return;
  }
  const Address start = *screen_.buildRoadStart_;
  const int line = Placement::IsVerticalRoute(model, start, Cursor())
                       ? Tenant::ROAD_LINE_VERTICAL
                       : Tenant::ROAD_LINE_HORIZONTAL;
  // The whole run from start to cursor is drawn even when the route cannot end there; the missing
  // tick tells the difference.
  for (const Address at : CellsOf(Placement::RouteArea(model, start, Cursor()))) {
    DrawRouteCell(g, model, Building().At(at).disp_pos, line);
  }
}

void CursorPreview::DrawSaleBox(Graphics& g) {
  // Counted once a draw and ahead of the loop, so that every shop on sale shows the same frame of
  // the effect.
  ++frame_presale;
  for (const Address at : StoreCommands::CellsOnSale(Data::saleData()[screen_.saleId_], Cursor())) {
    CellPainting::DrawCommonImage(g, RESCOM_IMG::GREEN_FRAME, LAYER_EVENT_BOX,
                                  Building().At(at).disp_pos);
    const Tenant* origin = OriginAt(at);
    // A cell that belongs to no origin gets the green frame alone.
    if (origin) origin->DrawPreSaleEffect(g, screen_.saleId_, frame_presale);
  }
}

}  // namespace game
