// The people who belong to a shop's picture: its clerk, its cooks and performers, and the customers
// on its rides.

#include <algorithm>

#include "game/building/cell_painting.h"
#include "game/core/data/all_data.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"
#include "res/clerk.h"

namespace game::CellPainting {
namespace {

using Model = ChipModelData;

// Both of these pictures name an animation only, with no second image id, whereas the kWorkers
// entries give both.
constexpr Picture kHeroes{RESCLERK_SEB::SP_HERO_SHOW};
constexpr Picture kBand{RESCLERK_SEB::SP_LIVE};
// Pixels by which the band is lifted above the cell's top left corner; display y runs downwards,
// so StagePosition subtracts it.
constexpr int kStageHeight = 60;

// Those who work while a customer is served, and otherwise wait.
struct Worker {
  int modelId;
  Picture picture;
};
// Looked up by chip_tenantId, which is -1 on the covered cells of a larger shop, so a match comes
// from the origin and the worker is drawn once per shop.
constexpr Worker kWorkers[] = {
    {Model::ID_BUILDING_RAMEN, {RESCLERK_SEB::SP_RAMEN, RESCLERK_IMG::SP_RAMEN}},
    {Model::ID_BUILDING_SUSHI, {RESCLERK_SEB::SP_SUSHI, RESCLERK_IMG::SP_SUSHI}},
    {Model::ID_BUILDING_NAILSALON, {RESCLERK_SEB::SP_NAILSALON, RESCLERK_IMG::SP_NAILSALON}},
    {Model::ID_BUILDING_IDIANRESTAURANT,
     {RESCLERK_SEB::SP_INDIANRESTAURANT, RESCLERK_IMG::SP_INDIANRESTAURANT}},
    {Model::ID_BUILDING_STEAKHOUSE, {RESCLERK_SEB::SP_STEAKHOUSE, RESCLERK_IMG::SP_STEAKHOUSE}}};

// Sets the layer on each call, so callers need not restore it between staff drawn at different
// depths.
void DrawStaff(Graphics& g, Picture picture, int frame, Pixel at, int depth = LAYER_CLERK) {
  SetLayer(g, depth);
  DrawLayer(g, App().resClerk(), picture, frame, kAllLayers, at);
}

bool HasClerk(const Model& model) { return model.clerkId_ != Model::CLERK_ID_NONE; }

// Indexes the clerk table with clerkId_, so call it only for a model that passes HasClerk.
Picture ClerkPicture(const Model& model, int sebId) {
  return {sebId, Data::clerkData()[model.clerkId_].img_};
}

Pixel StagePosition(const Tenant& cell) {
  return {cell.disp_pos.x, cell.disp_pos.y - kStageHeight};
}

// The clerk turns to the register while at least one money popup of the cell is active. The
// fortune teller also has a working animation, which replaces the clerk while a customer is served
// and is placed from the cell's corner, not from clerk_pos.
void DrawCounterClerk(Graphics& g, const Tenant& cell) {
  const Model& model = cell.Model();
  const bool takingMoney = std::ranges::any_of(cell.money, &MoneyPopup::active);
  if (model.id_ == Model::ID_BUILDING_DIVINATION && (takingMoney || cell.flg_use_tenant)) {
    DrawStaff(g, {RESCLERK_SEB::SP_FORTUNE}, cell.frame, cell.disp_pos);
    return;
  }
  const int pose = takingMoney ? RESCLERK_SEB::CH_REGISTER_RIGHT : RESCLERK_SEB::CH_WAIT_RIGHT;
  DrawStaff(g, ClerkPicture(model, pose), cell.frame, cell.clerk_pos);
}

void DrawBartender(Graphics& g, const Tenant& cell) {
  DrawStaff(g, {cell.BartenderPose(), RESCLERK_IMG::SP_BAR}, cell.frame, cell.disp_pos);
}

void DrawHairdressers(Graphics& g, const Tenant& cell) {
  constexpr int kSeats = 3;
  constexpr Pixel kFromSeat{-16, 48};
  for (int seat = 0; seat < kSeats; ++seat) {
    // move_point_ gives the seat's x on a scale of 0 to 100, rescaled here to the model's width,
    // so the seats follow the shop's size.
    const int seatX =
        Util::RateConvert(cell.Model().move_point_[seat], 0, 100, 0, ModelWidth(cell), true);
    // flg_use_tenant is tested first, so tenantData is read only while the shop is in use. A
    // hairdresser at a free seat holds frame 0 even when the other seats are busy.
    const bool busy =
        cell.flg_use_tenant && cell.tenantData->userSpace[seat] != TenantData::USER_NONE;
    const Pixel at{cell.disp_pos.x + seatX + kFromSeat.x, cell.disp_pos.y + kFromSeat.y};
    DrawStaff(g, {RESCLERK_SEB::SP_HAIR}, busy ? cell.frame : 0, at, LAYER_USETENANT_BUY);
  }
}

void DrawSpecialStaff(Graphics& g, const Tenant& cell) {
  // Frame 0 serves as the resting pose: staff who are not working stay visible but still.
  const auto frameIf = [&](bool running) { return running ? cell.frame : 0; };
  switch (cell.chip_tenantId) {
    case Model::ID_BUILDING_BAR:
      return DrawBartender(g, cell);
    case Model::ID_BUILDING_HAIR:
      return DrawHairdressers(g, cell);
    case Model::ID_BUILDING_HERO_SHOW:
      return DrawStaff(g, kHeroes, frameIf(cell.flg_business), cell.disp_pos);
    case Model::ID_BUILDING_LIVEHOUSE:
      return DrawStaff(g, kBand, frameIf(!cell.flg_outOfStock), StagePosition(cell));
  }
  // Reached by shops that the switch does not handle; one that is not in the table either draws
  // nothing here.
  const Worker* worker = std::ranges::find(kWorkers, cell.chip_tenantId, &Worker::modelId);
  if (worker == std::end(kWorkers)) return;
  DrawStaff(g, worker->picture, frameIf(cell.flg_use_tenant), cell.disp_pos);
}

void DrawStandingClerk(Graphics& g, const Tenant& cell) {
  constexpr int kPierOffsetX = 58;
  constexpr int kHelipadOffsetY = 10;
  const Picture clerk = ClerkPicture(cell.Model(), RESCLERK_SEB::CH_WAIT_RIGHT);
  const auto [x, y] = cell.clerk_pos;
  if (cell.chip_tenantId == Model::ID_BUILDING_SHIP) {
    // The ship's clerk disappears while the ship is in use; the other standing clerks are drawn
    // regardless.
    if (!cell.flg_use_tenant) DrawStaff(g, clerk, 0, {x + kPierOffsetX, y}, LAYER_USETENANT_BUY);
  } else if (cell.chip_tenantId == Model::ID_BUILDING_HELIPORT) {
    DrawStaff(g, clerk, 0, {x, y + kHelipadOffsetY});
  } else {
    DrawStaff(g, clerk, 0, {x, y});
  }
}

// One layer of a ride's animation is cut from the rider's own image.
void DrawRider(Graphics& g, const Tenant& cell, int slot, int layers, int riderLayer, Pixel at) {
  // The slot's customer id indexes the customer table, so it must not be -1; DrawRide checks this
  // for the pool, where a slot may have no customer.
  const int riderImage = Data::customerData()[cell.animCustomerId[slot]].img_;
  for (int layer = 0; layer < layers; ++layer) {
    // An image of -1 stands for no replacement. For a go-kart, with three layers and rider layer
    // 1, the images passed are -1, the rider's, -1, so the rider sits between two layers of the
    // kart.
    const Picture picture{cell.animSebID[slot], layer == riderLayer ? riderImage : -1};
    DrawLayer(g, App().resChara(), picture, cell.animFrame[slot], layer, at);
  }
}

void DrawRide(Graphics& g, const Tenant& cell, int slot, Pixel at) {
  SetLayer(g, LAYER_USETENANT);
  if (cell.chip_tenantId == Model::ID_BUILDING_GOKARTSTAND) {
    // Each kart gets a depth of its own, slot 2 being drawn at LAYER_USETENANT - 2, so the three
    // layers of one kart stay together when karts overlap.
    SetLayer(g, LAYER_USETENANT - slot);
    DrawRider(g, cell, slot, /*layers=*/3, /*riderLayer=*/1, at);
  } else if (cell.chip_tenantId == Model::ID_BUILDING_SKIRESORT) {
    DrawRider(g, cell, slot, /*layers=*/2, /*riderLayer=*/0, at);
  } else if (cell.chip_tenantId == Model::ID_BUILDING_POOL) {
    if (cell.animCustomerId[slot] == -1) {
      DrawLayer(g, App().resEffect(), {cell.animSebID[slot]}, cell.animFrame[slot], kAllLayers, at);
    } else {
      DrawRider(g, cell, slot, /*layers=*/1, /*riderLayer=*/0, at);
    }
  }
}

}  // namespace

// The two calls are independent: a model that has a clerk and also special staff gets both.
void DrawClerkAnimation(Graphics& g, const Tenant& cell) {
  if (HasClerk(cell.Model())) DrawCounterClerk(g, cell);
  DrawSpecialStaff(g, cell);
}

// The still counterpart of DrawClerkAnimation, with frame 0 throughout. Covered cells are skipped,
// or a wide shop would repeat its clerk in each. chip_tenant must be tested before Model() is
// used.
void DrawClerkStand(Graphics& g, const Tenant& cell) {
  if (!cell.chip_tenant || !cell.IsOrigin()) return;
  if (HasClerk(cell.Model())) {
    DrawStandingClerk(g, cell);
  } else if (cell.chip_tenantId == Model::ID_BUILDING_LIVEHOUSE) {
    DrawStaff(g, kBand, 0, StagePosition(cell));
  } else if (cell.chip_tenantId == Model::ID_BUILDING_HERO_SHOW) {
    DrawStaff(g, kHeroes, 0, cell.disp_pos);
  }
}

void Draw_CustomerAnim(Graphics& g, const Tenant& cell, Pixel at) {
  for (int slot = 0; slot < Tenant::MAX_OBJECT; ++slot) {
    // A slot whose animWait is still 1 or more has been started but is not drawn yet.
    if (cell.flg_anim[slot] && cell.animWait[slot] < 1) DrawRide(g, cell, slot, at);
  }
}

}  // namespace game::CellPainting
