/*
 * Collects the pictures of one pass and draws them by depth. Insert puts an object in the pool and
 * its index in the bucket of its depth; Draw walks the buckets from the lowest depth up and hands
 * the objects to DrawObject, which chooses by type the image set and the layers to use. One object
 * may be spread over several draw layers there, whatever its bucket. Clear has to run before the
 * next pass, or the objects of the last one would be drawn again.
 */
#include "game/screens/main/z_sort_list.h"

#include "framework/base/log.h"
#include "game/core/app_data.h"
#include "game/screens/main/painting.h"
#include "res/com.h"

namespace game {
namespace {

using Painting::SetLayer;

// The images of the tenant set whose layers are spread in their own way.
constexpr int kEntranceImage = 13;
constexpr int kElevatorImage = 22;
constexpr int kEscalatorImage = 23;
constexpr int kRoadEscalatorImage = 63;
constexpr int kConstructionImage = 111;

// The one layer of the entrance picture that DrawMapPart draws.
constexpr int kEntranceDoorLayer = 2;

// Which layers of a picture are drawn, and at what depths. The gaps leave room for people.
struct Spread {
  // Layers run from `first` up to but not including `end`; `first` lands at `depth` and each later
  // one `spacing` further on.
  int first = 0;
  int end = 0;
  int depth = 0;
  int spacing = LAYER_SPACING;
  int flip = Graphics::FLIP_NONE;
};

void DrawLayer(Graphics& g, const ResourceManager& set, const GameObject& object, int layer,
               int depth, int flip = Graphics::FLIP_NONE) {
  SetLayer(g, depth);
  CellPainting::DrawLayer(g, set, {object.seb, object.img}, object.frame, layer,
                          {object.x, object.y}, flip);
}

void DrawSpread(Graphics& g, const GameObject& object, const Spread& spread) {
  for (int layer = spread.first; layer < spread.end; ++layer) {
    // Counted from the first layer drawn, not from layer 0: with first 1 and spacing 2, layers 1,
    // 2 and 3 land at depth, depth + 2 and depth + 4.
    const int depth = spread.depth + spread.spacing * (layer - spread.first);
    DrawLayer(g, App().resTenant(), object, layer, depth, spread.flip);
  }
}

int CountLayers(const GameObject& object) {
  return Deref(App().resTenant().seb[object.seb]).GetLayersNum();
}

void DrawMapPart(Graphics& g, const GameObject& object) {
  const int layers = CountLayers(object);
  switch (object.img) {
    case kEscalatorImage:
    case kRoadEscalatorImage:
      // The object's direction is passed on as the flip, so one picture serves both ways.
      return DrawSpread(g, object, {.end = layers, .depth = LAYER_STAIR, .flip = object.direct});
    case kElevatorImage:
      // Starts at 1, which leaves layer 0 undrawn here.
      return DrawSpread(g, object, {.first = 1, .end = layers, .depth = LAYER_MOVING_PARTS});
    case kEntranceImage:
      return DrawLayer(g, App().resTenant(), object, kEntranceDoorLayer, LAYER_ENTRANCE);
    case kConstructionImage:
      return DrawLayer(g, App().resTenant(), object, Seb::kAllLayers, LAYER_CONSTRUCTION);
    default:
      // The alpha is capped at opaque. The mode must be put back after the spread, because the
      // objects that follow are drawn with the same Graphics.
      g.SetRenderMode(Graphics::OP_REPL, std::min(object.alpha, Painting::kOpaque), 0);
      // The picture's last layer is left out, and the others stand 2 apart instead of the usual
      // spacing.
      DrawSpread(g, object, {.end = layers - 1, .depth = LAYER_SHUTTER, .spacing = 2});
      g.SetRenderMode();
  }
}

// An object with its own image is drawn at the door's layer; one that names a single layer keeps
// the depth it was queued with; one that asks for all layers is spread from LAYER_BODY and its own
// depth is not used.
void DrawTenantAnimation(Graphics& g, const GameObject& object) {
  if (object.img == ResourceManagerExtension::kOwnImage) {
    SetLayer(g, LAYER_USETENANT_DOOR);
    App().resTenant().DrawSeb(g, object.x, object.y, object.seb, object.frame, object.layer);
  } else if (object.layer != Seb::kAllLayers) {
    DrawLayer(g, App().resTenant(), object, object.layer, object.depth);
  } else {
    DrawSpread(g, object, {.end = CountLayers(object), .depth = LAYER_BODY});
  }
}

void DrawCommonAnimation(Graphics& g, const GameObject& object) {
  // Skipped here although it has taken a place in the list.
  if (object.img == RESCOM_IMG::HELI) return;
  const ResourceManager& set = App().resCom();
  SetLayer(g, LAYER_EFFECT);
  Deref(set.seb[object.seb]).DrawFrame(g, object.x, object.y, set.img, object.frame);
}

// A type without a case draws nothing.
void DrawObject(Graphics& g, const GameObject& object) {
  switch (object.type) {
    case GOBJTYPE_FUKIDASHI2:
      return AppData::DrawFukidashi(g, object.x, object.y, object.frame);
    case GOBJTYPE_MAPCHIP:
      return DrawMapPart(g, object);
    case GOBJTYPE_COM_IMG:
      return CellPainting::DrawCommonImage(g, object.img, object.depth, {object.x, object.y});
    case GOBJTYPE_COM_SEB:
      return DrawCommonAnimation(g, object);
    case GOBJTYPE_VEHICLE:
      return g.DrawImage(Res::FindImage(RSRES::COM, object.img), object.x, object.y);
    case GOBJTYPE_EFFECT_SEB:
      return DrawLayer(g, App().resEffect(), object, object.layer, object.depth);
    case GOBJTYPE_TENANT_SEB:
      return DrawTenantAnimation(g, object);
  }
}

}  // namespace

void ZSortList::Insert(GameObject object) {
  // Stopping at kCapacity keeps the pool within the space the constructor reserved, and its
  // indexes small enough for int16_t.
  if (pool_.size() == kCapacity) {
    Log::Info(String("★★★ オブジェクト容量オーバー ★★★ ") + object.type + " : " + object.img +
              " : " + object.seb);
    return;
  }
  // Depth 5 looks in bucket 125; if that already holds 10, the object tries depth 6 in bucket 126,
  // and so on. With 560 buckets the depths run from -120 to 439, and outside them the loop ends
  // without storing anything. The depth is raised in the object itself, so the pool keeps the one
  // where it landed.
  for (; buckets_.HasIndex(object.depth + ZSORT_PADDING); ++object.depth) {
    Bucket& bucket = buckets_[object.depth + ZSORT_PADDING];
    if (bucket.count == MAX_Z_PARALLEL) continue;
    bucket.objects[bucket.count++] = static_cast<int16_t>(pool_.size());
    pool_.push_back(object);
    return;
  }
}

void ZSortList::Clear() {
  // Only buckets in use are reset, found through the stored depths, so this must come before the
  // pool is emptied.
  for (const GameObject& object : pool_) buckets_[object.depth + ZSORT_PADDING].count = 0;
  pool_.clear();
}

void ZSortList::Draw(Graphics& g) const {
  for (const Bucket& bucket : buckets_) {
    // Arrival order within the bucket; an object spilled from the depth before it precedes those
    // that come to this depth later.
    for (int i = 0; i < bucket.count; ++i) DrawObject(g, pool_[bucket.objects[i]]);
  }
}

}  // namespace game
