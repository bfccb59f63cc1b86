// The parts of a cell's structure that move: scaffolding, escalators, doors, shutters and the
// animated layers of shops. Most go into the store view's depth-sorted list.

#include <algorithm>

#include "framework/language/language.h"
#include "framework/media/text_layout.h"
#include "game/building/booth_doors.h"
#include "game/building/cell_painting.h"
#include "game/core/data/all_data.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"
#include "res/com.h"
#include "res/effect.h"
#include "res/tenant.h"

namespace game {
namespace {

using namespace CellPainting;
using Model = ChipModelData;

// Scaffolding and shutters take their size from the tenant slot of `size_yoko` and `size_tate`; a
// stair or escalator in the other slot does not count.
constexpr int kSlot = Tenant::ID_TENANT;
constexpr int kSignY = 22;

// Queues a whole picture at a position the caller gives, so it can stand on any cell of a model.
// InsertTenantLayer queues a single layer and takes the position from the cell instead.
void InsertTenantPicture(int modelId, int depth, Picture picture, int frame, Pixel at,
                         int direct = 0) {
  InsertGameObject({.type = GOBJTYPE_MAPCHIP,
                    .id = modelId,
                    .depth = depth,
                    .img = picture.img,
                    .seb = picture.seb,
                    .frame = frame,
                    .x = at.x,
                    .y = at.y,
                    .direct = direct});
}

// The position comes from `disp_pos`, not from a parameter, so the cell must have been given its
// place on the screen for this frame before this runs.
void InsertTenantLayer(const Tenant& cell, int depth, Picture picture, int frame, int layer) {
  InsertGameObject({.type = GOBJTYPE_TENANT_SEB,
                    .id = cell.Model().id_,
                    .depth = depth,
                    .img = picture.img,
                    .seb = picture.seb,
                    .frame = frame,
                    .x = cell.disp_pos.x,
                    .y = cell.disp_pos.y,
                    .layer = layer});
}

// One copy over each block of the shop's top floor.
void InsertEffectRow(const Tenant& cell, int depth, Picture effect, int frame, Pixel at) {
  // A shop three cells wide gets copies at `at.x`, one cell further and two cells further. They
  // share the frame, so the row moves as one.
  for (int x = at.x; x < at.x + ModelWidth(cell); x += CELL_W) {
    InsertGameObject({.type = GOBJTYPE_EFFECT_SEB,
                      .id = cell.Model().id_,
                      .depth = depth,
                      .img = effect.img,
                      .seb = effect.seb,
                      .frame = frame,
                      .x = x,
                      .y = ModelTop(cell, at)});
  }
}

// Stands in for the model while `construction_cnt` is above zero, as Tenant::Draw leaves the model
// out for that time. It reads Model(), so the tenant slot must be filled; Draw_activeObj tests
// that first.
void DrawConstruction(Graphics& g, const Tenant& cell, Pixel at) {
  constexpr int kLastStage = 2;
  constexpr Picture kScaffolding{RESTENANT_SEB::CONSTRUCT_W1H1, RESTENANT_IMG::CONSTRUCT_W1H1};
  // The stage runs against the counter: a count equal to `buildWait_` gives frame 0, and a count
  // near 0 gives frame 2.
  const int stage =
      Util::RateConvert(cell.construction_cnt, 0, cell.Model().buildWait_, kLastStage, 0, true);
  // The scaffolding picture covers one cell, so it is repeated over the model. Rows are subtracted
  // from y because a model grows upwards from its origin: the second floor of a model lies at
  // `at.y - CELL_H`.
  for (int row = 0; row < cell.size_tate[kSlot]; ++row) {
    for (int column = 0; column < cell.size_yoko[kSlot]; ++column) {
      InsertTenantPicture(cell.Model().id_, LAYER_CONSTRUCTION, kScaffolding, stage,
                          {at.x + column * CELL_W, at.y - row * CELL_H});
    }
  }
  // Tenant::Draw skips the stair as well as the model during construction, so without this call a
  // stair in the cell would vanish until the work is done.
  cell.Draw_Step(g, at.x, at.y);
}

// Shows on plain walkway cells only, and only while the model in hand may be placed over walkways.
// Draw_activeObj calls it for each cell that is not under construction, so the tests here have to
// turn down all other cells.
void DrawVacancySign(Graphics& g, const Tenant& cell, Pixel at) {
  if (cell.chip_tenantId != Model::ID_BUILDING_ROUTE || !IsPlacingOverWalkways()) return;
  if (AppData::CheckMainBlurDraw()) return;
  const int x = CentredX(cell, at, CommonImage(RESCOM_IMG::TENANT_RECRUIT).GetWidth());
  DrawCommonImage(g, RESCOM_IMG::TENANT_RECRUIT, LAYER_SHOP_SIGN, {x, at.y + kSignY});
}

// Stairs are part of the still picture, in Tenant::Draw_Step, but an escalator moves and so is
// queued anew here. The two functions split the step slot by type, so a step is drawn by one of
// them and not by both.
void InsertEscalator(const Tenant& cell, Pixel at) {
  constexpr int kTicksPerFrame = 10;
  if (!cell.chip_step || cell.chip_step->type_ != Tenant::TYPE_ESCALATOR) return;
  // The cell directly below the ground floor has a picture of its own, as in Tenant::Draw_Step.
  const Picture escalator =
      cell.floor == OFF_GFLOOR - 1
          ? Picture{RESTENANT_SEB::BUILDING_UNDERGROUND_ESCALATOR,
                    RESTENANT_IMG::BUILDING_UNDERGROUND_ESCALATOR}
          : Picture{RESTENANT_SEB::BUILDING_ESCALATOR, RESTENANT_IMG::BUILDING_ESCALATOR};
  // Each picture frame is held for ten ticks: ticks 0 to 9 give frame 0, and tick 25 gives frame
  // 2. The frame passed on is not wrapped here.
  InsertTenantPicture(-1, LAYER_STEP, escalator, cell.frame / kTicksPerFrame, at, cell.direct);
}

// The static layer shows the doorway open.
void InsertDoor(const Model& model, const Door& door, Pixel at) {
  // Nothing needs to cover an open doorway. At any other frame the door is queued over it from the
  // model's own picture, whose frames are the door's positions.
  if (door.animeF == Door::FRAME_OPEN) return;
  InsertTenantPicture(model.id_, LAYER_DOOR, {model.seb_, model.img_}, door.animeF, at);
}

// A shutter of `floors` floors that slides down from `top`.
void DrawShutterPanel(Graphics& g, const Tenant& cell, Pixel top, int floors) {
  const int height = floors * CELL_H;
  // The counter is 0 when the shutter is down, so 0 gives the full height and
  // TENANT_SHUTTER_ANIME_TIME gives no height at all.
  const int lowered =
      Util::RateConvert(cell.cnt_shutter, Define::TENANT_SHUTTER_ANIME_TIME, 0, 0, height, true);
  // The panel images follow each other by height: one floor takes SHUTTER_W1H1 itself and two
  // floors take the image after it. `floors` must be at least 1 and have an image in that run.
  const ImagePtr panel = Res::FindImage(RSRES::TENANT, RESTENANT_IMG::SHUTTER_W1H1 + floors - 1);
  // The panel is drawn `height - lowered` pixels above its resting place, and the clip hides what
  // sticks out over the top. Half way down, the lower half of the image shows in the upper half of
  // the opening, which makes the panel slide instead of unroll.
  g.SetImageClip(top.x, top.y, ModelWidth(cell), lowered);
  for (int x = top.x; x < top.x + ModelWidth(cell); x += CELL_W) {
    g.DrawImage(panel, x, top.y + lowered - height);
  }
  // The clip would otherwise stay on and cut off whatever is drawn next.
  g.ClearImageClip();
}

// Needs only the cell and its model, not the shop's data, so DrawShop can call it before it tests
// `tenantData`.
void DrawShutter(Graphics& g, const Tenant& cell, Pixel at) {
  const Model& model = cell.Model();
  const bool hasShutter =
      model.category_ != Model::CATEGORY_OTHER && !model.Check(Model::FLAG_DONT_SHOW_ROOF);
  // An open shop counts as up whatever its counter says. A closed one still shows its shutter
  // until the counter has reached the full time.
  const bool isUp = cell.flg_business || cell.cnt_shutter >= Define::TENANT_SHUTTER_ANIME_TIME;
  if (!hasShutter || isUp || !Viewer().ShowsAllIcons()) return;
  SetLayer(g, LAYER_SHOP_SHUTTER);
  // Most models hang one panel over their whole height. This one gets a separate panel on each
  // floor, and all of them move together as they read the same counter.
  if (model.id_ != Model::ID_BUILDING_FUKINUKE) {
    DrawShutterPanel(g, cell, {at.x, ModelTop(cell, at)}, cell.size_tate[kSlot]);
    return;
  }
  for (int row = 0; row < cell.size_tate[kSlot]; ++row) {
    DrawShutterPanel(g, cell, {at.x, at.y - row * CELL_H}, 1);
  }
}

// `age` is the shop's `open_cnt`. The frame unfurls first, then rises with its text, and both use
// the same x and y so that they stay together.
void DrawOpeningBanner(Graphics& g, const Tenant& cell, Pixel at, int age) {
  constexpr int kUnfurled = 5;
  constexpr int kRisen = 30;
  constexpr int kRise = 10;
  constexpr int kTextHeight = 12;
  const int width = CommonImage(RESCOM_IMG::NEWOPEN_FRAME).GetWidth();
  const int x = at.x + (ModelWidth(cell) - width) / 2;
  // Up to age 5 the banner keeps its height. From then to age 30 it climbs 10 pixels, and the
  // offset is negative because y grows downwards.
  const int y = ModelTop(cell, at) + Util::RateConvert(age, kUnfurled, kRisen, 0, -kRise, true);
  // One picture frame for each step of `age`, held at the last one: with 6 frames, ages 5 and
  // above all show frame 5.
  const int frame = std::min(age, FrameCount(App().resCom(), RESCOM_SEB::NEWOPEN_FRAME) - 1);
  InsertGameObject({.type = GOBJTYPE_COM_SEB,
                    .id = cell.Model().id_,
                    .depth = LAYER_EFFECT,
                    .img = RESCOM_IMG::NEWOPEN_FRAME,
                    .seb = RESCOM_SEB::NEWOPEN_FRAME,
                    .frame = frame,
                    .x = x,
                    .y = y});
  // No text before the frame is fully unfurled. The text then goes one depth above the frame,
  // since at the same depth nothing would set it in front.
  if (age < kUnfurled) return;
  SetLayer(g, LAYER_EFFECT + 1);
  TextLayout::Draw(g, Language::LT("オープン"), x, y + 3, width, kTextHeight, Graphics::WHITE, 0,
                   Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

// Runs while `open_cnt` is below MAX_OPEN_FRAME, and the same counter drives both the confetti and
// the banner.
void DrawOpening(Graphics& g, const Tenant& cell, Pixel at) {
  const TenantData& shop = *cell.tenantData;
  if (!shop.Check(TenantData::FLG_OPEN) || shop.open_cnt >= Define::MAX_OPEN_FRAME) return;
  // Waits until building is over and the shutter is all the way up, so that the banner does not
  // appear over scaffolding or a moving shutter.
  if (cell.construction_cnt != 0 || cell.cnt_shutter != Define::TENANT_SHUTTER_ANIME_TIME) return;
  constexpr Picture kConfetti{RESEFFECT_SEB::EFF_NEWOPEN, RESEFFECT_IMG::EFF_NEWOPEN};
  const int frame = std::min(shop.open_cnt, FrameCount(App().resEffect(), kConfetti.seb) - 1);
  InsertEffectRow(cell, LAYER_EFFECT, kConfetti, frame, at);
  DrawOpeningBanner(g, cell, at, shop.open_cnt);
}

// Queues the layers that DrawAnimatedRoom leaves out of the still picture when
// App().IsPriorityDrawing() holds. Both tell a moving layer by the same test, an image other than
// that of layer 0. If only one of them changed, a layer would be drawn twice or not at all.
void InsertMovingParts(const Tenant& cell) {
  const int sebId = cell.Model().seb_;
  const Seb& seb = Deref(App().resTenant().seb[sebId]);
  // A closed shop stands still at frame 0. An open one loops: with 8 frames, a `frame` of 19 shows
  // frame 3.
  const int frame = cell.flg_business ? Mod(cell.frame, seb.GetMaxFrame()) : 0;
  const Array<Sprite> sprites = seb.GetSprites(frame);
  for (int layer = 1; layer < sprites.Length(); ++layer) {
    const Sprite& sprite = sprites[layer];
    if (!sprite.IsVisible() || sprite.TexId() == sprites[0].TexId()) continue;
    // The layer's own image is passed on, not the model's `img_`, because a moving layer is by
    // definition cut from another image.
    InsertTenantLayer(cell, LAYER_MOVING_PARTS, {sebId, sprite.TexId()}, frame, layer);
  }
}

// The moving counterpart of DrawPriorityPerfomance, which draws the same signs and sparkle without
// motion. It reads `tenantData` without a test, so it may only run after DrawShop has made sure of
// it.
void DrawPriorityAnimation(Graphics& g, const Tenant& cell, Pixel at) {
  if (!App().IsPriorityDrawing()) return;
  if (cell.cnt_shutter > 0 || cell.cnt_shutter == -1) DrawClerkAnimation(g, cell);
  InsertMovingParts(cell);
  InsertStatusSigns(cell, at);
  if (cell.tenantData->Check(TenantData::FLG_TOPIC_BONUS)) {
    constexpr Picture kSparkle{RESEFFECT_SEB::EFF_TOPICBONUS, RESEFFECT_IMG::EFF_TOPICBONUS};
    const int frame = Mod(cell.tenantData->bonus_cnt, FrameCount(App().resEffect(), kSparkle.seb));
    InsertEffectRow(cell, LAYER_LAMP, kSparkle, frame, at);
  }
}

// Each door on the move, at the frame for where the shop's tick has brought it.
void Draw_door(const Tenant& cell) {
  const BoothDoors* doors = FindBoothDoors(cell.chip_tenantId);
  if (!doors) return;
  const Picture picture{doors->seb, doors->img};
  for (int door = 0; door < Tenant::MAX_DOOR; ++door) {
    const int frame = doors->FrameOf(door, cell.door_frame[door]);
    // A door at rest has neither flag set and is not queued. An opening door takes its depth from
    // the table of its booth, while a closing one uses a fixed depth.
    if (cell.door_open_anim[door]) {
      InsertTenantLayer(cell, doors->openingDepth, picture, frame, doors->layer);
    }
    if (cell.door_close_anim[door]) {
      InsertTenantLayer(cell, LAYER_USETENANT_DOOR, picture, frame, doors->layer);
    }
  }
}

// The order of the early returns decides what shows when. A shop without data still has its
// shutter, and under the blurred main screen the shutter and the opening remain while animation,
// icons and doors are left out. ShowsShopIcons repeats these conditions and must change along with
// them.
void DrawShop(Graphics& g, const Tenant& cell, Pixel at) {
  DrawShutter(g, cell, at);
  if (!cell.tenantData) return;
  DrawOpening(g, cell, at);
  if (AppData::CheckMainBlurDraw()) return;
  DrawPriorityAnimation(g, cell, at);
  DrawShopIcons(g, cell, at);
  Draw_door(cell);
}

void InsertBonusEffect(const EffectObj& effect, Pixel at) {
  // The effect exists from the moment it is set up but stays hidden until its wait has run down to
  // zero.
  if (!effect.flg_exist || effect.GetWait() != 0) return;
  // `START_POS` is in whole pixels, whereas `pos` is in finer units and has to be divided before
  // the two are added.
  InsertGameObject({.type = GOBJTYPE_COM_IMG,
                    .id = 0,
                    .depth = LAYER_EFFECT,
                    .img = effect.img_id,
                    .x = at.x + effect.START_POS.x + effect.pos.x / EffectObj::UNITS_PER_PIXEL,
                    .y = at.y + effect.START_POS.y + effect.pos.y / EffectObj::UNITS_PER_PIXEL});
}

}  // namespace

void Tenant::Draw_activeObj(Graphics& g, int x, int y) const {
  const Pixel at{x, y};
  // DrawConstruction reads the model and Model() throws on an empty slot, hence the second test. A
  // cell that fails it falls through to the vacancy sign, which checks the id for itself.
  if (construction_cnt > 0 && chip_tenant) {
    DrawConstruction(g, *this, at);
  } else {
    DrawVacancySign(g, *this, at);
  }
  InsertEscalator(*this, at);

  // Tested before IsOrigin() so that each cell of a shaft shows its own door. Everything else is
  // drawn from the origin alone, or a shop of several cells would be drawn once for each.
  if (elevator) {
    InsertDoor(Model(), *elevator, at);
  } else if (entrance) {
    InsertDoor(Model(), *entrance, at);
  } else if (IsOrigin()) {
    if (HasType(TYPE_VEHICLE)) DrawVehicleTenantIcon(g, *this, at);
    if (HasType(TYPE_TENANT)) DrawShop(g, *this, at);
  }

  // These three do not depend on the model or the origin. Any cell can carry them, so they stay
  // outside the branches above.
  Draw_money(*this, at);
  Draw_CustomerAnim(g, *this, at);
  InsertBonusEffect(ef_equipBonus, at);
}

// `saleId` is used as an index into the sale data as it is, so the caller must pass one that
// exists.
void Tenant::DrawPreSaleEffect(Graphics& g, int saleId, int blinkFrame) const {
  constexpr int kBlinkFrames = 15;
  constexpr int kBannerRatio = 190;
  constexpr int kBannerY = 20;
  // `disp_pos` only counts for a cell on display, and `tenantData` is tested first because the
  // last condition reads through it.
  if (!tenantData || !flg_inDisplay || !tenantData->Check(TenantData::FLG_PRE_SALE)) return;
  // Fifteen frames on and fifteen off: frames 0 to 14 show the banner, 15 to 29 hide it, and 30
  // shows it again.
  if (blinkFrame / kBlinkFrames % 2 != 0) return;
  // The two ratios add up to kOpaque, so the banner is mixed with what lies behind it instead of
  // brightening it.
  g.SetRenderMode(Graphics::OP_ADD, kBannerRatio, kOpaque - kBannerRatio);
  DrawCommonImage(g, Data::saleData()[saleId].img_, LAYER_EVENT_BOX,
                  {disp_pos.x, disp_pos.y + kBannerY});
  g.SetRenderMode();
}

}  // namespace game
