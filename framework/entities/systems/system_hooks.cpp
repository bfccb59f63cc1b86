#include "framework/entities/systems/system_hooks.h"

#include "framework/base/errors.h"
#include "framework/entities/util/zsort_buffer.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/matrix.h"
#include "framework/media/resource_manager.h"

namespace ecs {
namespace {

constexpr int kDefaultGameWidth = 240;
constexpr float kDefaultScaleRatio = 100;
constexpr float kPercent = 100;

std::unique_ptr<SystemHooks> hooks_;

void DrawScaledPlainly(fw::ResourceManager& resources, fw::Graphics& g, int x, int y, int sebId,
                       int frame, int scale) {
  const float factor = scale / kPercent;
  g.PushMatrix(fw::Matrix::Scale(factor, factor, x, y));
  resources.DrawSeb(g, x, y, sebId, frame);
  g.PopMatrix();
}

void InstallDefaults(SystemHooks& hooks) {
  hooks.GetGameWidth = [] { return kDefaultGameWidth; };
  hooks.GetScaleRatio = [] { return kDefaultScaleRatio; };
  hooks.AddTouch = [](fw::Graphics&, int, int, int, int, int, int) {};
  hooks.AddTouchSprite = [](fw::Graphics&, int, int, int, const fw::Seb&, int, int) {};
  hooks.AddTouchDelay = hooks.AddTouchSprite;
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
  hooks_->GetZSortBuffer = [buffer = hooks_->ownBuffer_]() -> ZSortBuffer& { return *buffer; };
}

}  // namespace ecs
