/*
 * Keeps the one set of hooks that the systems call through, made with its defaults on the first
 * Get. Reset replaces the whole object, so functions assigned earlier are lost and references from
 * an earlier Get must be fetched again.
 */
#include "framework/entities/systems/system_hooks.h"

#include "framework/base/errors.h"
#include "framework/entities/util/zsort_buffer.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"

namespace ecs {
namespace {

constexpr int kDefaultGameWidth = 240;
constexpr float kDefaultScaleRatio = 100;
constexpr float kPercent = 100;

std::unique_ptr<SystemHooks> hooks_;

// Each layer's image scaled into place, its offset scaled alike.
void DrawScaledPlainly(fw::ResourceManager& resources, fw::Graphics& g, int x, int y, int sebId,
                       int frame, int scale) {
  const fw::Seb& seb = fw::Deref(resources.seb[sebId]);
  for (const fw::Sprite& sprite : seb.GetSprites(frame)) {
    if (!sprite.IsImage() || sprite.W() < 1 || sprite.H() < 1) continue;
    // The divisor is a float, so small scales keep their fraction: at 50 percent, an offset of 10
    // becomes 5 and a width of 40 becomes 20.
    const float factor = scale / kPercent;
    g.DrawScaledImage(resources.img[sprite.TexId()], x + sprite.X() * factor,
                      y + sprite.Y() * factor, sprite.W() * factor, sprite.H() * factor, sprite.U(),
                      sprite.V(), sprite.W(), sprite.H());
  }
}

void InstallDefaults(SystemHooks& hooks) {
  hooks.GetGameWidth = [] { return kDefaultGameWidth; };
  hooks.GetScaleRatio = [] { return kDefaultScaleRatio; };
  hooks.AddTouch = [](fw::Graphics&, int, int, int, int, int, int) {};
  hooks.AddTouchSprite = [](fw::Graphics&, int, int, int, const fw::Seb&, int, int,
                            fw::TouchOption*) {};
  hooks.AddTouchDelay = [](fw::Graphics&, int, int, int, const fw::SebPtr&, int, int) {};
  // A width of 0 means that a caller advancing by the answer stays where it is.
  hooks.DrawNumImage = [](fw::Graphics&, int, int64_t, int, int, int, int, fw::ResourceManager*,
                          int, int, int) { return 0; };
  hooks.DrawScaledSeb = DrawScaledPlainly;
}

}  // namespace

SystemHooks& SystemHooks::Get() {
  if (!hooks_) Reset();
  return *hooks_;
}

void SystemHooks::Reset() {
  hooks_ = std::make_unique<SystemHooks>();
  InstallDefaults(*hooks_);
  hooks_->ownBuffer_ = std::make_shared<ZSortBuffer>();
  // The function holds its own share of the buffer, so a copy of it stays usable after a later
  // Reset.
  hooks_->GetZSortBuffer = [buffer = hooks_->ownBuffer_]() -> ZSortBuffer& { return *buffer; };
}

}  // namespace ecs
