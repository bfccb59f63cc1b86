/*
 * Plays the store's growth as a camera tour. Start takes a snapshot of the order and the store and
 * fills two queues in step: the sides still to grow, and the camera stops, which end with one more
 * entry, the place the camera came from. In each frame LeaveFinishedSide retires a side whose work
 * is over, StateExpand drops that last stop once the camera is back, and Work advances the frame
 * count and the growth that the drawing reads. Outside the tour, arrows are drawn and their boxes
 * gathered in the screen's expand_rect_tmp.
 */
#include "game/screens/main/expansion_tour.h"

#include "game/core/data/gorrax_shop_data.h"
#include "game/core/data/menu_data.h"
#include "game/screens/main/camera_flight.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/store_touch.h"
#include "game/store/cells.h"
#include "game/store/store_commands.h"
#include "res/effect.h"
#include "res/game.h"

namespace game {
namespace {

using namespace Painting;

constexpr int kWorkFrames = 30;
constexpr int kGrowFrames = 20;
constexpr int kPatchAlpha = 64;
constexpr int kBuildersImage = 40;  // of the effect set
constexpr int kSideMargin = 120;

bool HasCameraArrived() { return Camera::GetInstance().cnt_autoFocus >= Camera::TIME_AUTOFOCUS; }

}  // namespace

// Left and right share one kind, so Ordered gives the same number of columns for both.
int ExpansionTour::KindOf(Side side) {
  if (side == TOP) return GorraxShopData::ID_EXPAND_GROUND;
  return side == BOTTOM ? GorraxShopData::ID_EXPAND_UNDERGROUND
                        : GorraxShopData::ID_EXPAND_HOUSENUMBER;
}

int ExpansionTour::Ordered(Side side) const { return extendSize[KindOf(side)]; }

int ExpansionTour::FullLength(Side side) const {
  return Ordered(side) * (side == LEFT || side == RIGHT ? CELL_W : CELL_H);
}

void ExpansionTour::Start() {
  extendSize = Simulation::GetInstance().orderedExpansion();
  // The snapshot must be taken before any kind is built, because Widened adds the ordered columns
  // to it.
  currentTenantSize = TenantMap::GetSetSpaceAddress();
  effect_frame = 0;
  working_ = false;
  growth_ = {};
  sides_.clear();
  screen_.focus_cam_pos_list.clear();
  screen_.SetScale(EXPAND_SCALE);
  screen_.ResetBuildFlag();

  Camera& camera = Camera::GetInstance();
  // Kept before the flight starts, as it becomes the last stop below.
  Camera::old_pos = Camera::pos;
  camera.SetCameraLimit(FullLength(LEFT), 0);

  constexpr int kMiddle = BLOCK_MAX / 2;
  const CellArea& store = currentTenantSize;
  // The order of the stops matters: LEFT has to come before RIGHT, because the columns of both are
  // built when RIGHT is done.
  AddStop(TOP, {kMiddle, store.top + Ordered(TOP)}, ViewWidth());
  AddStop(LEFT, {store.first - Ordered(LEFT), OFF_GFLOOR}, kSideMargin);
  // One column past the outermost new one: a last column of 20 with 2 ordered gives 23.
  AddStop(RIGHT, {store.last + Ordered(RIGHT) + 1, OFF_GFLOOR}, 2 * ViewWidth() - kSideMargin);
  AddStop(BOTTOM, {kMiddle, store.bottom - Ordered(BOTTOM)}, ViewWidth());
  screen_.focus_cam_pos_list.push_back(Camera::old_pos);
  screen_.flight().Start();
}

void ExpansionTour::AddStop(Side side, Address cell, int shiftX) {
  // A side with nothing ordered enters neither list, which keeps the front of sides_ matched to
  // the front of the camera stops.
  if (Ordered(side) <= 0) return;
  Vector3D stop = Camera::ConvertGlobalToCamera(TenantMap::GetGlobalPosFromAdress(cell.x, cell.y));
  stop.x_ += shiftX;
  sides_.push_back(side);
  screen_.focus_cam_pos_list.push_back(stop);
}

// The camera returns the screen to MAIN once no stop is left.
void ExpansionTour::StateExpand() {
  screen_.SetSoftLabel(SoftLabel::NONE, SoftLabel::NONE);
  // A single stop left is the way back, as each side has added its own stop before it.
  if (!HasCameraArrived() || screen_.focus_cam_pos_list.size() != 1) return;
  LeaveStop();
  screen_.SetScale(EXPAND_SCALE);
  screen_.touch().pinchScaleValue_ = EXPAND_SCALE;
}

void ExpansionTour::LeaveStop() {
  // Clearing the count makes HasCameraArrived false, so the work at the next side waits for the
  // camera. The list of stops must not be empty here.
  Camera::GetInstance().cnt_autoFocus = 0;
  effect_frame = 0;
  screen_.focus_cam_pos_list.erase(screen_.focus_cam_pos_list.begin());
}

// The store widens to both sides at once, after the right one.
void ExpansionTour::LeaveFinishedSide() {
  // Work raises the count to 31 before this lets the side go, so frame 30, the last of the work,
  // is passed in full.
  if (sides_.empty() || effect_frame <= kWorkFrames) return;
  const Side side = sides_.front();
  LeaveStop();
  sides_.pop_front();
  if (side != LEFT) StoreCommands::FinishExpansion(KindOf(side));
}

void ExpansionTour::Work() {
  if (sides_.empty()) return;
  const Side side = sides_.front();
  // Done before the check for arrival, so that the wider limit already holds while the camera is
  // on its way.
  WidenCameraLimit(side);
  working_ = HasCameraArrived();
  if (!working_) return;
  ++effect_frame;
  // The patch grows in length over 20 frames, while its alpha takes all 30.
  growth_[side] = {Util::RateConvert(effect_frame, 0, kGrowFrames, 0, FullLength(side), true),
                   Util::RateConvert(effect_frame, 0, kWorkFrames, 0, kPatchAlpha, true)};
}

void ExpansionTour::WidenCameraLimit(Side side) const {
  const bool sideways = side == LEFT || side == RIGHT;
  Camera::GetInstance().SetCameraLimit(sideways ? FullLength(side) : 0,
                                       sideways ? 0 : Ordered(side) * CELL_W);
}

void ExpansionTour::DrawExpandEffect(Graphics& g) const {
  if (sides_.empty()) return;
  const Side side = sides_.front();
  SetLayer(g, LAYER_EFFECT);
  // The left columns are not built until the right side is done, so their patch is still drawn
  // here, without the builders.
  if (side == RIGHT) DrawGrowth(g, LEFT, false);
  DrawGrowth(g, side, working_);
}

void ExpansionTour::DrawGrowth(Graphics& g, Side side, bool working) const {
  const int length = growth_[side].length;
  const int full = FullLength(side);
  // Read from the store as it stands now, not from the snapshot, so floors that the tour has
  // already built on top get a patch at the sides too.
  CellArea edge = TenantMap::GetSetSpaceAddress();
  BoxI patch;  // both from the corner of each cell of the edge
  Pixel builders;
  if (side == TOP) {
    edge.bottom = edge.top;
    patch = {0, -length, CELL_W, length};
    builders = {CELL_W / 2, -full};
  } else if (side == BOTTOM) {
    constexpr int kBuildersDrop = 44;
    // With OFF_GFLOOR as the lowest floor, the road band lies between the store and the new floor,
    // and the patch starts below it.
    const int road = edge.bottom == OFF_GFLOOR ? ROAD_BAND_H : 0;
    edge.top = edge.bottom;
    patch = {0, road + CELL_H, CELL_W, length};
    builders = {CELL_W / 2, road + full + kBuildersDrop};
  } else if (side == LEFT) {
    edge.last = edge.first;
    patch = {-length, 0, length, CELL_H};
    builders = {-full, CELL_H / 2};
  } else {
    edge.first = edge.last;
    patch = {CELL_W, 0, length, CELL_H};
    builders = {CELL_W + full, CELL_H / 2};
  }

  for (const Address at : CellsOf(edge)) {
    const Pixel corner = Building().At(at).disp_pos;
    const Panel cell(g, corner.x, corner.y);
    if (working) {
      cell.FrameFrom(RESEFFECT_SEB::EFF_GORRAX, kBuildersImage, effect_frame, builders.x,
                     builders.y);
    }
    const Translucent translucent(g, growth_[side].alpha);
    cell.Fill(patch, kWhite);
  }
}

CellArea ExpansionTour::ReachedArea() const {
  // The division drops a column that is only partly covered: a length of one and a half CELL_W
  // counts as 1.
  return Widened(growth_[LEFT].length / CELL_W, growth_[RIGHT].length / CELL_W);
}

CellArea ExpansionTour::OrderedArea() const { return Widened(Ordered(LEFT), Ordered(RIGHT)); }

CellArea ExpansionTour::Widened(int left, int right) const {
  if (SelectForm::GetState() != MainState::EXPAND) return TenantMap::GetSetSpaceAddress();
  CellArea area = currentTenantSize;
  // Both ends are held within 0 and BLOCK_MAX - 1, so an order that reaches past the plot still
  // gives valid columns.
  area.first = std::max(area.first - left, 0);
  area.last = std::min(area.last + right, BLOCK_MAX - 1);
  return area;
}

void ExpansionTour::DrawExpandArrow(Graphics& g) {
  // Cleared before the early returns, so that no box remains from a frame that did show arrows.
  screen_.expand_rect_tmp.clear();
  if (!Store().menu_find[MenuData::ID_GORRAX]) return;
  if (SelectForm::isCaptureState() || SelectForm::GetState() == MainState::EXPAND) return;

  enum : int { UP_ARROW, DOWN_ARROW, LEFT_ARROW, RIGHT_ARROW };
  const auto drawArrow = [&](int frame, const BoxI& box) {
    Panel(g).Frame(RESGAME_SEB::ARW_EXPANSION, frame, box.x, box.y);
    if (SelectForm::DrawDebug()) Panel(g).Outline(box, Graphics::RED);
    // The box is stored only along with a drawn arrow, so the list holds just the arrows on show.
    screen_.expand_rect_tmp.push_back(box);
  };

  constexpr int kLong = 72;
  constexpr int kShort = 32;
  constexpr int kGap = 10;
  const CellArea store = TenantMap::GetSetSpaceAddress();
  const Pixel corner = Building().GetTenantDispPos(store.first, store.top);
  const int width = (store.last - store.first + 1) * CELL_W;
  // Floors count upwards, so top is the larger number: top 5 and bottom 3 make 3 floors, to which
  // the road band is added.
  const int height = (store.top - store.bottom + 1) * CELL_H + ROAD_BAND_H;
  const int x = corner.x + width / 2 - kLong / 2;
  const int y = corner.y + height / 2 - kLong / 2;

  SetLayer(g, LAYER_TENANTRECT);
  // An arrow appears only while there is room on its side; a store whose first column is 0 gets no
  // left arrow.
  if (store.top < FLOOR_MAX - 1) drawArrow(UP_ARROW, {x, corner.y - CELL_H - kGap, kLong, kShort});
  if (store.bottom > 0) drawArrow(DOWN_ARROW, {x, corner.y + height, kLong, kShort});
  if (store.first > 0) drawArrow(LEFT_ARROW, {corner.x - kShort - kGap, y, kShort, kLong});
  if (store.last < BLOCK_MAX - 1)
    drawArrow(RIGHT_ARROW, {corner.x + width + kGap, y, kShort, kLong});
}

}  // namespace game
