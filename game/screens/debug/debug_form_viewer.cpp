// The debug menu's character viewer, and the preview of the ladder rates below page 4.

#include <algorithm>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/media/seb.h"
#include "framework/media/sprite.h"
#include "game/core/app_data.h"
#include "game/core/data/all_data.h"
#include "game/core/res.h"
#include "game/customers/character_manager.h"
#include "game/screens/debug/debug_form.h"
#include "game/screens/runtime/game_view.h"
#include "game/store/player_data.h"
#include "res/chara.h"
#include "res/clerk.h"
#include "res/tenant.h"

namespace game {
namespace {

constexpr int kStageTop = 120;
constexpr int kStageW = 60;
constexpr int kStageH = 64;
constexpr int kLeftStage = 30;
constexpr int kRightStage = 150;
// The x values are the stage centres, 30 + 60 / 2 = 60 and 150 + 60 / 2 = 180, so a stage that
// moves must take its character along. At y 175 the characters stand 9 above the stages' lower
// edge of 184, and the names at 175 + 20 = 195 fall below it.
constexpr int kViewerY = 175;
constexpr int kCustomerX = 60;
constexpr int kClerkX = 180;
constexpr int kNameDy = 20;
constexpr int kShadowDx = 10;
constexpr int kShadowDy = 7;
constexpr int kRideX = -64;
constexpr int kKartLift = 55;
constexpr int kJumpX = 60;
constexpr int kHalfSeen = 128;
constexpr int kAdBonusEntry = 1;
constexpr int kFullScale = 100;
constexpr int kShopDepthLayer = 0;
constexpr int kViewerDepthLayer = 10;

enum Background : int { SHOP_BEHIND, BLUE, WHITE_STAGES };

ImagePtr CustomerImage(int id) {
  return Res::FindImage(RSRES::CHARA, Data::customerData()[id].img_);
}

// Each layer by hand on the viewer's own depth layer: layer n takes image n of `images` when
// there is one, else the customer's own (the first). Offsets grow with `scale` (percent); the
// picture is cut from the layer's source and flipped as the layer says.
void DrawLayers(Graphics& g, int x, int y, int scale, const Seb& seb,
                const std::vector<ImagePtr>& images, int frame) {
  const Array<Sprite> layers = seb.GetSprites(frame);
  MeshManager& meshes = g.GetMeshManager();
  const int menuLayer = meshes.GetDepthLayer();
  meshes.SetDepthLayer(kViewerDepthLayer);
  for (int layer = 0; layer < layers.Length(); ++layer) {
    const Sprite& sprite = layers[layer];
    // The list must hold at least one image, since the first stands in for every layer beyond its
    // end. With {self, skis}, layer 1 gets the skis and layer 2 the customer again; with {kart,
    // self, kart}, a layer 3 would get the kart.
    const ImagePtr& image = static_cast<size_t>(layer) < images.size() ? images[layer] : images[0];
    if (!sprite.IsImage() || !image) continue;
    const int flip = (sprite.ReverseU() != 0 ? Graphics::FLIP_HORIZONTAL : 0) |
                     (sprite.ReverseV() != 0 ? Graphics::FLIP_VERTICAL : 0);
    // Multiplies before dividing, because scale / 100 in whole numbers is 0 for anything from 0 to
    // 99. At scale 50 an offset of 20 becomes 50 * 20 / 100 = 10.
    const int left = x + scale * sprite.X() / kFullScale;
    const int top = y + scale * sprite.Y() / kFullScale;
    g.SetFlipMode(flip);
    g.DrawImage(image, static_cast<float>(left), static_cast<float>(top), sprite.U(), sprite.V(),
                sprite.W(), sprite.H());
    // The flip mode stays set on `g`, so it is cleared here or later drawing would come out
    // mirrored.
    g.SetFlipMode(Graphics::FLIP_NONE);
  }
  meshes.SetDepthLayer(menuLayer);
}

void DrawBehind(Graphics& g, int x, int y, RESTENANT_SEB::Id room, RESTENANT_IMG::Id picture) {
  const SebPtr seb = Res::GetSeb(room);
  const ImagePtr image = Res::GetImage(picture);
  // Leaves before the depth layer and render mode change, so a missing resource has nothing to
  // undo.
  if (!seb || !image) return;
  g.GetMeshManager().SetDepthLayer(kShopDepthLayer);
  // The 128 and 128 mix is for the shop alone. 255 and 0 is set right after it, so that the rider,
  // drawn next, is not half seen too.
  g.SetRenderMode(Graphics::OP_ADD, kHalfSeen, kHalfSeen);
  AppData::DrawSeb(g, static_cast<float>(x), static_cast<float>(y), *seb, image, 0);
  g.SetRenderMode(Graphics::OP_ADD, 255, 0);
}

}  // namespace

void DebugForm::DrawCharaPage(Graphics& g) {
  if (charaBackground == WHITE_STAGES) {
    g.FillRect(kLeftStage, kStageTop, kStageW, kStageH, Graphics::WHITE);
    g.FillRect(kRightStage, kStageTop, kStageW, kStageH, Graphics::WHITE);
  } else if (charaBackground == SHOP_BEHIND) {
    const ChipModelData& passage = Data::chipModelData()[0];
    const SebPtr seb = Res::FindSeb(RSRES::TENANT, passage.seb_);
    const ImagePtr image = Res::FindImage(RSRES::TENANT, passage.img_);
    if (seb && image) {
      g.GetMeshManager().SetDepthLayer(kShopDepthLayer);
      for (const int x : {kLeftStage, kRightStage})
        AppData::DrawSeb(g, x, kStageTop, *seb, image, 0);
    }
  }
  DrawCharater(g, 0, kCustomerX, kViewerY, charaId, charaSeb, 100);
  DrawCharater(g, 1, kClerkX, kViewerY, clerkId, clerkSeb, 100);
}

// `type` 1 picks the clerk tables and any other value the customer tables, so `id` and `sebId`
// must come from the matching set. `scale` reaches only the customer's drawing.
void DebugForm::DrawCharater(Graphics& g, int type, int x, int y, int id, int sebId, int scale) {
  if (type == 1) {
    const ClerkData& clerk = Data::clerkData()[id];
    if (apdat_->IsPriorityDrawing()) {
      g.DrawImage(Res::GetImage(RESCLERK_IMG::CHARA_SHADOW), x - kShadowDx, y - kShadowDy);
    }
    const SebPtr seb = Res::FindSeb(RSRES::CLERK, sebId);
    const ImagePtr image = Res::FindImage(RSRES::CLERK, clerk.img_);
    // The remainder loops the animation: with 8 frames, a `frame_` of 19 shows frame 3. The name
    // below is written even when the picture is missing.
    if (seb && image) AppData::DrawSeb(g, x, y, *seb, image, frame_ % seb->GetMaxFrame());
    g.DrawString(clerk.name_, x, y + kNameDy, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
    return;
  }
  DrawCustomer(g, x, y, id, sebId, scale);
  g.DrawString(Data::customerData()[id].baseName_, x, y + kNameDy,
               Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
}

// Rides are drawn over their shop, seen through; every other animation at the given place.
void DebugForm::DrawCustomer(Graphics& g, int x, int y, int id, int sebId, int scale) {
  const SebPtr seb = Res::FindSeb(RSRES::CHARA, sebId);
  if (!seb) return;
  const int frame = frame_ % seb->GetMaxFrame();
  const ImagePtr self = CustomerImage(id);
  const ImagePtr skis = Res::GetImage(RESCHARA_IMG::CHARA_SKI);
  const ImagePtr kart = Res::GetImage(RESCHARA_IMG::CHARA_GOKART);
  // The rides and the two jumps ignore `x` and use fixed places; a ride shares its place with the
  // shop behind it. At y 175 the go-kart and its shop both go to 175 - 55 = 120. Each image list
  // follows the order of the animation's layers, so its entries cannot be swapped freely.
  switch (sebId) {
    case RESCHARA_SEB::CH_POOL:
      DrawBehind(g, kRideX, y, RESTENANT_SEB::BUILDING_W3H2, RESTENANT_IMG::BUILDING_POOL);
      return DrawLayers(g, kRideX, y, scale, *seb, {self}, frame);
    case RESCHARA_SEB::CH_SKI:
      DrawBehind(g, 0, y, RESTENANT_SEB::BUILDING_W3H3, RESTENANT_IMG::BUILDING_SKIRESORT);
      return DrawLayers(g, 0, y, scale, *seb, {self, skis}, frame);
    case RESCHARA_SEB::CH_GOKART_LEFT:
    case RESCHARA_SEB::CH_GOKART_RIGHT:
      DrawBehind(g, 0, y - kKartLift, RESTENANT_SEB::BUILDING_W3H1,
                 RESTENANT_IMG::BUILDING_GOKARTSTAND);
      return DrawLayers(g, 0, y - kKartLift, scale, *seb, {kart, self, kart}, frame);
    case RESCHARA_SEB::CH_JUMP_RIGHT2:
    case RESCHARA_SEB::CH_JUMP_RIGHT2_U:
      return DrawLayers(g, kJumpX, y, scale, *seb, {self}, frame);
    case RESCHARA_SEB::CH_SKI_RIGHT:
    case RESCHARA_SEB::CH_SKI_RIGHT_U:
      return DrawLayers(g, x, y, scale, *seb, {self, skis}, frame);
    default:
      return DrawLayers(g, x, y, scale, *seb, {self}, frame);
  }
}

void DebugForm::DrawPage4Preview(Graphics& g) {
  // The preview moves with the list: each step of `scrollValue_` lifts it by one LINE_HEIGHT, and
  // at PAGE4_MAX `base` is 0 and the customer stands at y 60.
  const int base = (PAGE4_MAX - scrollValue_) * LINE_HEIGHT;
  DrawCharater(g, 0, 120, base + 60, charaId, RESCHARA_SEB::CH_WAIT_RIGHT, 100);
  const int hop = Data::customerData()[charaId].hashigo_rate_;
  const int bonus = p_data->customerAdverBonus[charaId][kAdBonusEntry];
  g.DrawString("はしご率 ( hashigo_rate_ )", 30, base + 100);
  // The labels must keep the order of CharacterManager::HASHIGO_RATE, since one index picks from
  // both.
  const char* kinds[] = {"一見: ", "常連: ", "満足: "};
  for (int kind = 0; kind < 3; ++kind) {
    const int rate = hop * CharacterManager::HASHIGO_RATE[kind] / 100;
    const int y = base + 120 + 20 * kind;
    g.DrawString(String(kinds[kind]) + rate, 30, y);
    // Both steps drop the fraction. A hop of 30 with a kind rate of 50 gives 30 * 50 / 100 = 15,
    // and a bonus of 25 then makes 15 * 125 / 100 = 18, not 18.75.
    const int total = rate * (bonus + 100) / 100;
    g.DrawString(String("広告ﾎﾞｰﾅｽ: ") + bonus + "%   合計: " + total, 85, y);
  }
}

}  // namespace game
