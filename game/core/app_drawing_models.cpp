// Pictures of shops and people, the motion tables and the isometric grid.

#include "framework/entities/kinds/components.h"
#include "framework/media/resource_manager.h"
#include "game/building/address.h"
#include "game/core/app_data.h"
#include "game/core/data/all_data.h"
#include "game/core/res.h"
#include "game/core/sprite_layers.h"
#include "res/clerk.h"
#include "res/tenant.h"

namespace game {
namespace {

using ResourceManagerExtension::DrawSebImg;
using Model = ChipModelData;

// The performer or cook who belongs to a model's picture.
struct Overlay {
  int model = 0;
  int seb = 0;
  // Added to y, so a negative value raises the picture: the live house's -60 sets its performer 60
  // above the y given for the shop.
  int offsetY = 0;
};
constexpr Overlay kOverlays[] = {
    {Model::ID_BUILDING_BAR, RESCLERK_SEB::SP_BAR1},
    {Model::ID_BUILDING_HERO_SHOW, RESCLERK_SEB::SP_HERO_SHOW},
    {Model::ID_BUILDING_RAMEN, RESCLERK_SEB::SP_RAMEN},
    {Model::ID_BUILDING_SUSHI, RESCLERK_SEB::SP_SUSHI},
    {Model::ID_BUILDING_LIVEHOUSE, RESCLERK_SEB::SP_LIVE, -60},
    {Model::ID_BUILDING_IDIANRESTAURANT, RESCLERK_SEB::SP_INDIANRESTAURANT},
    {Model::ID_BUILDING_STEAKHOUSE, RESCLERK_SEB::SP_STEAKHOUSE},
};

// Where a model stands in a picture two cells wide, and its clerk within the model.
struct Staging {
  int modelX = 0;
  int clerkX = 0;
};

// The goldfish shop is tested first, so its entry holds whatever its width in cells. With x = 100,
// another one-cell model stands at 130 with its clerk at 160, a wider one at 100 with the clerk at
// 120, and the goldfish shop at 100 with the clerk at 160.
Staging StagingOf(const Model& model) {
  if (model.id_ == Model::ID_BUILDING_GOLDFISH) return {0, 60};
  if (model.size_yoko_ == 1) return {30, 30};
  return {0, 20};
}

void DrawModelLayer(Graphics& g, const Model& model, int x, int y, int layer) {
  const ResourceManager& tenants = App().resTenant();
  // A picture may have fewer layers than the caller asks for; a model with a back layer alone
  // draws nothing for its front.
  if (layer >= Deref(tenants.seb[model.seb_]).GetLayersNum()) return;
  DrawSebImg(tenants, g, x, y, model.seb_, 0, model.img_, layer, 100, Graphics::ANCHOR_DEFAULT,
             Graphics::FLIP_NONE);
}

// A motion of one of the two families of tables, people's or the enemies'.
struct MotionTables {
  std::span<const AppConstants::Motions> motions;
  std::span<const AppConstants::MotionPair> params;  // speed and set
  std::span<const AppConstants::MotionPair> sets;    // right- and left-facing motion

  // The index is checked here because a span's own operator[] does not promise to check it.
  const AppConstants::Motions& Frames(int motionId) const {
    CheckIndex(motionId, motions.size());
    return motions[motionId];
  }
  int Speed(int motionId) const {
    CheckIndex(motionId, params.size());
    return params[motionId][AppConstants::CHARAPARAM_SPEED];
  }
  // Each frame is held for Speed ticks, so four frames at speed 3 last 12.
  int Length(int motionId) const {
    return static_cast<int>(Frames(motionId).size()) * Speed(motionId);
  }
  // Takes two lookups: the motion names a set, and the set gives the motion that faces dir.
  // Motions that share a set therefore turn into the same pair.
  int Facing(int motionId, int dir) const {
    CheckIndex(motionId, params.size());
    const int set = params[motionId][AppConstants::CHARAPARAM_SET];
    CheckIndex(set, sets.size());
    CheckIndex(dir, sets[set].size());
    return sets[set][dir];
  }
};

constexpr MotionTables kCharaMotions{AppConstants::CHARA_MOTIONS, AppConstants::CHARA_PARAMS,
                                     AppConstants::CHARA_MOTSETS};
constexpr MotionTables kEnemyMotions{AppConstants::ENEMY_MOTIONS, AppConstants::ENEMY_PARAMS,
                                     AppConstants::ENEMY_MOTSETS};

}  // namespace

// Paints from back to front, so that the model's front layer can cover the clerk and the performer
// who stand inside. A null model draws nothing.
void AppDrawing::DrawTenantImg(Graphics& g, int x, int y, const ChipModelData* c_data) {
  enum : int { kBackLayer, kFrontLayer };
  constexpr int kClerkSeb = 0;
  constexpr int kClerkY = 46;
  if (!c_data) return;
  const Staging staging = StagingOf(*c_data);
  const int left = x + staging.modelX;

  DrawModelLayer(g, *c_data, left, y, kBackLayer);
  // Guards the lookup below, which uses the clerk id as an index.
  if (c_data->clerkId_ != Model::CLERK_ID_NONE) {
    const int image = Data::clerkData()[c_data->clerkId_].img_;
    DrawSebImg(App().resClerk(), g, left + staging.clerkX, y + kClerkY, kClerkSeb, 0, image);
  }
  for (const Overlay& overlay : kOverlays) {
    // These pictures are placed from x and not from left, so the inward shift of a one-cell model
    // does not move them.
    if (overlay.model == c_data->id_)
      App().resClerk().DrawSeb(g, x, y + overlay.offsetY, overlay.seb, 0);
  }
  if (c_data->id_ == Model::ID_BUILDING_GOLDPELMO) {
    App().resTenant().DrawSeb(g, left, y, RESTENANT_SEB::BUILDING_GOLDPELMO, 0);
  }
  DrawModelLayer(g, *c_data, left, y, kFrontLayer);
}

// Centres the shop across the box and stands it in the lowest CELL_H of it. With x = 10 and w =
// 100 the centre is 60, so a picture 40 wide starts at 40.
void AppDrawing::DrawRewardTenant(Graphics& g, int tenantId, int x, int y, int w, int h) {
  constexpr int kOneFloorLift = 11;
  const Model& model = Data::chipModelData()[tenantId];
  const int centre = x + w / 2;
  int top = y + h - CELL_H;

  // Entrances and vehicles are shown by their thumbnail, and the return keeps them away from the
  // tenant animation lookup below.
  if (model.type_ == Model::TYPE_ENTRANCE || model.type_ == Model::TYPE_VEHICLE) {
    const ImagePtr icon =
        Res::FindImage(RSRES::THUMBNAIL, Data::thumbnailData()[model.iconId_].img_);
    g.DrawImage(icon, centre - Deref(icon).GetWidth() / 2, top);
    return;
  }

  ResourceManager& tenants = App().resTenant();
  const Array<Sprite> layers = Deref(tenants.seb[model.seb_]).GetSprites(0);
  // Frame 0 must have at least one layer. This one gives the width for centring and the height
  // that tells a one-floor shop from a taller one.
  const Sprite& back = layers[0];
  const int left = centre - back.W() / 2;
  if (back.H() <= CELL_H) top -= kOneFloorLift;

  // If another layer uses a different texture from the back, the animation brings its own images
  // and is drawn with them. Otherwise the model's img_ chooses the image, which lets several
  // models share one animation.
  const bool hasOwnImages = std::ranges::any_of(layers, [&](const Sprite& layer) {
    return layer.IsImage() && layer.TexId() != back.TexId();
  });
  if (hasOwnImages) {
    tenants.DrawSeb(g, left, top, model.seb_, 0);
  } else {
    DrawSebImg(tenants, g, left, top, model.seb_, 0, model.img_);
  }
}

// imgIds gives the image for each layer and needs an entry for each layer drawn, three at most; a
// negative entry leaves its layer out.
void AppDrawing::DrawScaledHuman(Graphics& g, int x, int y, int sebId, int frame, int /*chara*/,
                                 int scale, Eye /*eye*/, int flag, const Array<int>& imgIds) {
  constexpr int kBodyLayers = 3;  // the first is the shadow
  const ResourceManager& people = App().resChara();
  const Seb& seb = Deref(people.seb[sebId]);
  const float factor = scale / 100.0f;

  g.PushMatrix(Matrix::Scale(factor, factor));
  const ScopeExit pop([&] { g.PopMatrix(); });
  // Starting at layer 1 skips the shadow and leaves the body layers as they are.
  const int firstLayer = flag & HUMAN_FLAG_INVISIBLE_SHADOW ? 1 : 0;
  for (int layer = firstLayer; layer < std::min(kBodyLayers, seb.GetLayersNum()); ++layer) {
    const Sprite sprite = seb.GetSprite(Mod(frame, seb.GetMaxFrame()), layer);
    if (imgIds[layer] < 0 || !sprite.IsImage()) continue;
    // The layer's offset is scaled by hand to match the matrix: at scale 50 an offset of 10 puts
    // the layer 5 from x.
    WithFlipsOf(g, sprite, [&] {
      DrawPartOf(g, people.img[imgIds[layer]], sprite, x + factor * sprite.X(),
                 y + factor * sprite.Y());
    });
  }
}

// Builds the image list from the customer's data, using the same picture for both body layers
// above the shadow.
void AppDrawing::DrawScaledHuman(Graphics& g, int x, int y, int sebId, int frame, int chara,
                                 int scale, int flag) {
  constexpr int kShadowImage = 200;
  const int body = Data::customerData()[chara].img_;
  DrawScaledHuman(g, x, y, sebId, frame, chara, scale, Eye::Normal, flag,
                  {kShadowImage, body, body});
}

void AppDrawing::DrawScaledHuman(Graphics& g, int x, int y, int sebId, int frame,
                                 const ecs::Entity& entity, int scale) {
  DrawScaledHuman(g, x, y, sebId, Deref(entity.direction()).dir, frame, entity, scale);
}

// The animations for the directions must follow one another from sebId on: with sebId 40 and dir
// 2, number 42 is played. The entity needs its human and image components.
void AppDrawing::DrawScaledHuman(Graphics& g, int x, int y, int sebId, int dir, int frame,
                                 const ecs::Entity& entity, int scale) {
  constexpr int kNoFlags = 0;
  const ecs::HumanComponent& human = Deref(entity.human());
  const ecs::ImageComponent& image = Deref(entity.image());
  DrawScaledHuman(g, x, y, sebId + dir, frame, human.charaDataId, scale, Eye::Normal, kNoFlags,
                  image.texIds);
}

int AppDrawing::GetRotateBody(int baseSeb, int dir) { return kCharaMotions.Facing(baseSeb, dir); }

// Packs the motion and the wrapped frame into one number. Motion 2 at frame 13 of an 8-frame
// animation gives 3 * 1000 + 5 = 3005. Numbers of different motions stay apart as long as an
// animation has at most 1000 frames.
int AppDrawing::GetCharaMotionFrame(int motionId, int frame) {
  constexpr int kFramesPerMotion = 1000;
  CheckIndex(motionId, AppConstants::CHARA_MOTION_SEB_TABLE.size());
  const int sebId = AppConstants::CHARA_MOTION_SEB_TABLE[motionId];
  const Seb& seb = Deref(App().resChara().seb[sebId]);
  return (motionId + 1) * kFramesPerMotion + Mod(frame, seb.GetMaxFrame());
}

int AppDrawing::GetCharaMotionLength(int motionId) { return kCharaMotions.Length(motionId); }

int AppDrawing::GetEnemyRotateBody(int baseSeb, int dir) {
  return kEnemyMotions.Facing(baseSeb, dir);
}

int AppDrawing::GetEnemyMotionFrame(int motionId, int frame) {
  const AppConstants::Motions& frames = kEnemyMotions.Frames(motionId);
  // The time is first wrapped to one round, then divided into steps. With four frames at speed 3,
  // time 17 wraps to 5 and falls in step 1. The motion needs at least one frame and a speed above
  // zero, as both are divisors here.
  const int step = frame % kEnemyMotions.Length(motionId) / kEnemyMotions.Speed(motionId);
  CheckIndex(step, frames.size());
  return std::data(frames)[step];
}

int AppDrawing::GetEnemyMotionLength(int motionId) { return kEnemyMotions.Length(motionId); }

Vec2i AppDrawing::RotateCellPoint(int x, int y, int dir) {
  // The cell is stretched to a square, turned, moved back over its old place and squashed again.
  constexpr float kStretch = 2.107f;
  constexpr float kSquash = 0.474f;
  // The sides of the stretched cell: a height of 28 times 2.107 gives 58.996, close to the width
  // of 59.
  constexpr Vec2 kSquare{59, 58.996f};
  Vec2 turned = RotatePoint<float>(x, y * kStretch, dir);
  // A turn about the corner can leave the square on the negative side, and adding a full side
  // brings the point back. If the turn gives (-29.498, 10), x becomes 29.502 and the result is
  // {30, 5}.
  if (turned.x < 0) turned.x += kSquare.x;
  if (turned.y < 0) turned.y += kSquare.y;
  return {ToInt(turned.x + 0.5f), ToInt(turned.y * kSquash + 0.5f)};
}

// One unit of ofsx goes 2 right and 1 down, one of ofsy 2 left and 1 down. Offsets of 3 and 1 thus
// add 4 to both coordinates.
Vec2i AppDrawing::GetCellCenter(int xi, int yi, int ofsx, int ofsy) {
  return {GetIsometricX(xi, yi) + (ofsx - ofsy) * 2 + kCellStepX,
          GetIsometricY(xi, yi) + ofsx + ofsy + kCellStepY};
}

// Turns a point into a cell by measuring along the two slanted axes. With steps 30 and 15, the
// point (90, 45) gives sums of 3150 and 1515, then 105 and 101 steps, and without the bias 5 and
// 1, which halve to cell {2, 0}. Neither step may be zero.
Vec2i AppDrawing::GetCellLocation(int x, int y, int stepX, int stepY) {
  constexpr int kBias = 100;  // steps that keep the sums positive, so that they round down
  const int alongX = x + stepX * (kBias - 1) + Div(y * stepX, stepY);
  const int alongY = y + stepY * (kBias + 1) - Div(x * stepY, stepX);
  return {(alongX / stepX - kBias) / 2, (alongY / stepY - kBias) / 2};
}

}  // namespace game
