/*
 * Keeps gauges and speech balloons attached to their parents, works out how full a gauge is, and
 * draws bars directly for callers that have no gauge entity. Each update copies the parent's place
 * and cell to the overlay, and for a gauge also sets the image rectangles of its two layers.
 * Overlays that have expired or lost their parent are collected during the walk and destroyed at
 * its end. A gauge image stacks two halves, the frame above and the fill below, and both the
 * entity path and DrawGauge rely on that layout.
 */
#include "framework/entities/systems/overlay_systems.h"

#include <algorithm>
#include <cmath>

#include "framework/base/graph.h"
#include "framework/base/numbers.h"
#include "framework/entities/core/world.h"
#include "framework/entities/kinds/component_type.h"
#include "framework/entities/kinds/components.h"
#include "framework/entities/math/clamp.h"
#include "framework/entities/params/param_set.h"
#include "framework/entities/systems/render_systems.h"
#include "framework/entities/util/resource_sets.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"

namespace ecs {
namespace {

constexpr int kPercent = 100;
constexpr int kInsetScanWidth = 30;
constexpr int kInsetScanRows = 2;
// A stat gauge is drawn from half size, for a maximum of 0, to one and a half, from 1000 up.
constexpr int kSmallestScale = 50;
constexpr int kLargestScale = 150;
constexpr int kLargestAtMaximum = 1000;
constexpr int kBalloonColourR = 50;
constexpr int kBalloonColourG = 150;
constexpr int kBalloonColourB = 240;
constexpr int kBalloonFontSize = 10;

// The id is not checked here, so callers must pass one that the gauge set holds.
const fw::ImagePtr& GaugeImage(int imgId) { return ResourceSet(RSRES::GAUGE).img[imgId]; }

bool IsAlive(const EntityPtr& entity) { return entity && !entity->isDestroyed(); }

// The overlay's place: the parent's position, truncated, plus the offset; and the parent's cell.
template <typename Overlay>
void FollowParent(Entity& e, const Overlay& overlay) {
  // The parent needs both a position and a cell, so callers drop overlays with a dead parent
  // before coming here.
  const Entity& parent = fw::Deref(overlay.parent);
  const PositionComponent& from = fw::Deref(parent.position());
  PositionComponent& position = fw::Deref(e.position());
  // The fraction goes before the offset is added: a parent at 12.7 with an offset of 3 puts the
  // overlay at 15.
  position.x = static_cast<float>(fw::ToInt(from.x) + overlay.offX);
  position.y = static_cast<float>(fw::ToInt(from.y) + overlay.offY);
  position.z = static_cast<float>(fw::ToInt(from.z) + overlay.offZ);
  const CellComponent& parentCell = fw::Deref(parent.cell());
  CellComponent& cell = fw::Deref(e.cell());
  cell.xi = parentCell.xi;
  cell.yi = parentCell.yi;
}

// A ratio that is not a number or not finite (a stat of maximum 0) shows nothing.
float Finite(float ratio) { return std::isfinite(ratio) ? ratio : 0.0f; }

void DestroyFromFront(std::vector<EntityPtr>& list) {
  while (!list.empty()) {
    // Holds its own handle, because the erase below removes the one in the list.
    const EntityPtr first = list.front();
    first->Destroy(true);
    list.erase(list.begin());
  }
}

// The sprite's own offset shifts it from (x, y). Only the width can differ from the sprite's,
// which lets a fill be cut short on the right without being squeezed.
void DrawWhole(fw::Graphics& g, const fw::ResourceManager& set, const fw::Sprite& sprite, int x,
               int y, int width) {
  g.DrawImage(set.img[sprite.TexId()], x + sprite.X(), y + sprite.Y(), sprite.U(), sprite.V(),
              width, sprite.H());
}

}  // namespace

// Scratch space shared by all inset scans. A scan asks for at most 30 * 2 = 60 pixels, which fit
// in its 128 entries.
fw::Array<int> GaugeSystem::pxColors_(GaugeSystem::kScanColours);

// ---- GaugeSystem ----

void GaugeSystem::Init(World& world) {
  subset_ =
      world.GetSubSet(Filter::And({ComponentType::Gauge, ComponentType::Image, ComponentType::Seb,
                                   ComponentType::Position, ComponentType::Cell}));
  removeEntities_.clear();
}

bool GaugeSystem::NeedsUpdate(int /*frameCount*/) { return enabled(); }

bool GaugeSystem::NeedsDrawDynamic() { return enabled(); }

void GaugeSystem::Update(int /*frameCount*/) {
  constexpr int kUnlimited = -1;
  for (const EntityPtr& entity : subset_->Snapshot()) {
    GaugeComponent& gauge = *entity->gauge();
    // Has to come before updateDispInfo, which reads the parent's position, cell and perhaps its
    // stats.
    if (!IsAlive(gauge.parent)) {
      removeEntities_.push_back(entity);
      continue;
    }
    if (gauge.frameMax != kUnlimited) {
      ++gauge.frame;
      // A timed gauge outlives frameMax by DISP_TIME_BUFF steps, so the finished bar stays in view
      // for a while. An unlimited one does not count frames at all.
      if (gauge.frame > gauge.frameMax + GaugeComponent::DISP_TIME_BUFF) {
        removeEntities_.push_back(entity);
      }
    }
    updateDispInfo(entity);
  }
  DestroyFromFront(removeEntities_);
}

float GaugeSystem::FillRatio(const Entity& entity) {
  const GaugeComponent& gauge = fw::Deref(entity.gauge());
  const bool followsStat =
      (gauge.flag & (GaugeComponent::FLAG_PARAMETER | GaugeComponent::FLAG_LINKAGE)) != 0;
  // Either flag makes the gauge read the parent's stat chosen by `option`; otherwise it fills by
  // its own frame count.
  if (followsStat) {
    const std::shared_ptr<ParameterComponent> stats = fw::Deref(gauge.parent).parameter();
    const Parameter* stat = stats && stats->paramSet ? stats->paramSet->Get(gauge.option) : nullptr;
    // A parent without that stat shows an empty bar.
    if (stat == nullptr) return 0;
    if (gauge.gaugeType == GaugeComponent::TYPE_EXP) {
      return Finite(static_cast<float>(stat->exp()) / static_cast<float>(stat->maxExp()));
    }
    return Finite(static_cast<float>(stat->value()) / static_cast<float>(stat->maxValue()));
  }
  // Dividing by frameMax - 1 makes the last counted frame the full one: with frameMax 11, frame 5
  // is 0.5 and frame 10 is 1.
  const float elapsed = static_cast<float>(gauge.frame) / static_cast<float>(gauge.frameMax - 1);
  const int filled =
      gauge.fromPt + fw::ToInt(elapsed * static_cast<float>(gauge.toPt - gauge.fromPt));
  // Holds the end value while the gauge lingers. From 20 to 60 of 100, half the time gives 40 and
  // a ratio of 0.4; a later 64 is cut to 60. The end is also capped at maxPt.
  const int point = math::Clamp(filled, gauge.fromPt, std::min(gauge.toPt, gauge.maxPt));
  return Finite(static_cast<float>(point) / static_cast<float>(gauge.maxPt));
}

// Entry 0 of each list is the frame and entry 1 the fill, so the lists need two entries. For an
// image 100 wide with an inset of 5, the inner width is 90 and a ratio of 0.5 fills 45.
void GaugeSystem::updateDispInfo(const EntityPtr& e) {
  const GaugeComponent& gauge = fw::Deref(e->gauge());
  FollowParent(*e, gauge);
  const float ratio = FillRatio(*e);
  ImageComponent& image = fw::Deref(e->image());
  const fw::Image& picture = fw::Deref(GaugeImage(image.texIds[0]));
  const int width = picture.GetWidth();
  const int half = picture.GetHeight() / 2;
  const int inset = GetImageOffsetX(picture);
  const int fill = fw::ToInt(ratio * static_cast<float>(width - 2 * inset));
  image.texUList[0] = 0;
  image.texUList[1] = inset;
  image.texVList[0] = 0;
  image.texVList[1] = half;
  image.texWList[0] = width;
  image.texWList[1] = fill;
  image.texHList[0] = half;
  image.texHList[1] = half;
}

// A null parent finds nothing, since only gauges with a live owner are compared. Gauges that wait
// for removal after their owner's death are passed over as well.
EntityPtr GaugeSystem::SearchGauge(const EntityPtr& parent) const {
  for (const EntityPtr& entity : subset_->Snapshot()) {
    const EntityPtr& owner = entity->gauge()->parent;
    if (IsAlive(owner) && owner == parent) return entity;
  }
  return nullptr;
}

int GaugeSystem::GetImageOffsetX(const fw::Image& img) {
  constexpr int kAlphaShift = 24;
  const int height = img.GetHeight();
  // The middle of the lower half: an image 16 high is scanned from row 8 + 4 = 12.
  const int row = height / 2 + height / 4;
  const int columns = std::min(img.GetWidth(), kInsetScanWidth);
  pxColors_ = img.GetARGBPixels(0, row, columns, kInsetScanRows, pxColors_, 0);
  for (int index = 0; index < pxColors_.Length(); ++index) {
    // The mask drops the sign bits that the shift brings in when the alpha is 128 or more. Three
    // clear pixels before the first visible one give an inset of 3.
    if (((pxColors_[index] >> kAlphaShift) & 0xFF) != 0) return index;
  }
  return pxColors_.Length();
}

void GaugeSystem::DrawGauge(fw::Graphics& g, int x, int y, int imgId, int percent, int scale) {
  const fw::ImagePtr& image = GaugeImage(imgId);
  const fw::Image& picture = fw::Deref(image);
  const int width = picture.GetWidth();
  const int half = picture.GetHeight() / 2;
  const int inset = GetImageOffsetX(picture);
  // Out-of-range percentages draw as an empty or a full bar.
  const int rate = std::clamp(percent, 0, kPercent);
  // The frame goes first so that the fill lands on top of it.
  g.DrawScaledImage(image, x, y, width * scale / kPercent, half, 0, 0, width, half);

  const int scaledInset = inset * scale / kPercent;
  // The float division keeps the fraction; whole numbers would give 0 for every rate below 100.
  const int fill = fw::ToInt(rate / static_cast<float>(kPercent) * (width - 2 * scaledInset));
  // Any fill shows at least one unit, taken from the first column of the fill.
  const bool showsAUnit = rate >= 1 && fill * scale <= kPercent - 1;
  // At scale 50, a fill of 1 would come to 50 / 100 = 0 and vanish, so one unit is drawn instead.
  const int drawn = showsAUnit ? 1 : fill * scale / kPercent;
  // A rate of 1 or more can still round to a fill of 0; the source then takes one column rather
  // than none.
  const int source = showsAUnit ? std::max(fill, 1) : fill;
  g.DrawScaledImage(image, x + scaledInset, y, drawn, half, scaledInset, half, source, half);
}

void GaugeSystem::DrawHorizontalGauge(fw::Graphics& g, int resId, int sebId, int x, int y, int rate,
                                      int frame) {
  constexpr int kFrameLayer = 0;
  constexpr int kFillLayer = 1;
  constexpr int kBackLayer = 2;
  const fw::ResourceManager& set = ResourceSet(resId);
  const fw::Array<fw::Sprite> layers = fw::Deref(set.seb[sebId]).GetSprites(frame);
  // A layer counts only if the frame has it and it names a texture.
  const auto hasImage = [&](int layer) {
    return layers.HasIndex(layer) && layers[layer].TexId() != fw::Sprite::TEXID_NONE;
  };
  if (hasImage(kFrameLayer)) {
    DrawWhole(g, set, layers[kFrameLayer], x, y, layers[kFrameLayer].W());
  }
  // Without a fill layer the bar ends here, and the back layer is not drawn either.
  if (!hasImage(kFillLayer)) return;
  if (layers.Length() > kBackLayer)
    DrawWhole(g, set, layers[kBackLayer], x, y, layers[kBackLayer].W());
  if (rate <= 0) return;
  const fw::Sprite& fill = layers[kFillLayer];
  // A rate of 50 on a fill 40 wide draws 20. A rate of 1 would come to 0, so the minimum of 1
  // keeps a sliver visible.
  DrawWhole(g, set, fill, x, y, std::max(rate * fill.W() / kPercent, 1));
}

void GaugeSystem::DrawParamGauge(fw::Graphics& g, const EntityPtr& e, int x, int y, int imgId,
                                 int paramId, int anchor, bool drawIfEmpty) {
  const std::shared_ptr<ParameterComponent> stats = e->parameter();
  // An entity without this stat draws nothing, even with drawIfEmpty set, which only concerns a
  // value of 0 or below.
  if (!stats || !stats->paramSet || !stats->paramSet->ContainsId(paramId)) return;
  const Parameter& stat = (*stats->paramSet)[paramId];
  if (!drawIfEmpty && stat.value() <= 0) return;
  const fw::Image& picture = fw::Deref(GaugeImage(imgId));
  // Half the picture's height is used, because only one of the two stacked halves shows at a time.
  const Corner corner = AnchorPos(x, y, picture.GetWidth(), picture.GetHeight() / 2, anchor);
  const int scale =
      fw::Graph::Easing(kSmallestScale, kLargestScale, kLargestAtMaximum, stat.maxValue(), 0);
  DrawGauge(g, corner.x, corner.y, imgId, stat.rate(), scale);
}

Corner GaugeSystem::AnchorPos(int x, int y, int w, int h, int anchor) {
  return AnchorCorner(x, y, w, h, anchor);
}

// Gauges are drawn by the render pass, sorted above the scene.
void GaugeSystem::DrawDynamic(fw::Graphics& /*g*/) {}

// ---- FukidashiSystem ----

void FukidashiSystem::Init(World& world) {
  subset_ = world.GetSubSet(Filter::And({ComponentType::Fukidashi}));
}

bool FukidashiSystem::NeedsUpdate(int /*frameCount*/) { return enabled(); }

bool FukidashiSystem::NeedsDrawDynamic() { return enabled(); }

void FukidashiSystem::updateDispInfo(const EntityPtr& e) {
  FollowParent(*e, fw::Deref(e->fukidashi()));
}

void FukidashiSystem::Update(int /*frameCount*/) {
  constexpr int kUnlimited = -1;
  // One snapshot serves both passes, and its order decides below which balloon of a parent came
  // last.
  const std::vector<EntityPtr> balloons = subset_->Snapshot();
  for (const EntityPtr& entity : balloons) {
    FukidashiComponent& balloon = *entity->fukidashi();
    if (!IsAlive(balloon.parent)) {
      removeEntities_.push_back(entity);
      continue;
    }
    ++balloon.frame;
    // A balloon with frameMax 3, counted from 0, lasts through frames 1 to 3 and is queued at 4.
    // It still follows its parent in that step.
    if (balloon.frameMax != kUnlimited && balloon.frame > balloon.frameMax) {
      removeEntities_.push_back(entity);
    }
    updateDispInfo(entity);
  }
  // A parent keeps the balloon that came last.
  for (auto balloon = balloons.rbegin(); balloon != balloons.rend(); ++balloon) {
    const std::shared_ptr<FukidashiComponent> component = (*balloon)->fukidashi();
    if (!component) continue;
    const EntityPtr& parent = component->parent;
    // Walking backwards, the first balloon met for a parent stays and earlier ones go: for A and B
    // on one parent and C on another, A is removed. A last balloon that has just expired still
    // counts, so the older ones go with it.
    if (std::find(existsEntities_.begin(), existsEntities_.end(), parent) !=
        existsEntities_.end()) {
      removeEntities_.push_back(*balloon);
    } else {
      existsEntities_.push_back(parent);
    }
  }
  // The parents seen belong to this step alone; left in place, they would make the next update
  // remove the balloons they still have.
  existsEntities_.clear();
  DestroyFromFront(removeEntities_);
}

// A balloon's picture is its own sprite, drawn by the render pass; this pass leaves its colour set.
void FukidashiSystem::DrawDynamic(fw::Graphics& g) {
  g.SetColor(kBalloonColourR, kBalloonColourG, kBalloonColourB);
  g.PushFont(kBalloonFontSize);
  g.PopFont();
}

}  // namespace ecs
