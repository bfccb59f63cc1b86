// The systems that turn the template game's visible entities into depth-sorted draw records, one
// per layer, with per-layer image overrides and the procedural drawing changes; and the culling,
// status-bar and information systems, which measure and hold their constants only.
#pragma once

#include <array>
#include <unordered_set>

#include "framework/entities/core/base_system.h"
#include "framework/entities/core/subset.h"
#include "framework/entities/util/isometric.h"

namespace fw {
class Seb;
}

namespace ecs {

class MapComponent;
class ZSortBuffer;

class RenderSystem : public BaseSystem, public IInitSystem, public IUpdateSystem {
 public:
  static constexpr int UI_RENDER_DEPTH = 9999999;
  static constexpr int kMaxLayers = 32;
  // Percent of a depth's extra that counts.
  static int extraDepthRate_;

  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  // Throws for an entity with a cell but no depth, a sprite outside its set, or a sprite of more
  // than 32 layers drawn whole; the buffer is sorted all the same.
  void Update(int frameCount) override;

  // The screen position of a world position.
  static ScreenPos ScreenOf(float x, float y, float z);

 private:
  struct LayerImage;

  void InsertEntity(ZSortBuffer& buffer, const EntityPtr& entity);
  std::span<const int> LayersToDraw(const Entity& entity, const fw::Seb& seb);
  static bool ResolveImage(const Entity& entity, int layer, LayerImage& image);

  std::shared_ptr<MapComponent> map_;
  std::array<int, kMaxLayers> displayLayers_ = {};
};

class CullingSystem : public BaseSystem, public IInitSystem, public IUpdateSystem {
 public:
  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  // Measures each candidate's bounding rectangle on screen, and keeps nothing.
  void Update(int frameCount) override;

 private:
  SubsetPtr subset_;
  std::unordered_set<const Entity*> entities_;
};

class StatusRenderSystem : public BaseSystem, public IInitSystem, public IDrawSystem {
 public:
  static constexpr int STATUS_BAR_WIDTH = 128;
  static constexpr int STATUS_BAR_HEIGHT = 50;

  void Init(World& world) override;
  bool NeedsDraw() override;
  void Draw(fw::Graphics& g) override;
  void Draw(fw::Graphics& g, int x, int y);
  static void DrawStatus(fw::Graphics& g, int value, int max, int x, int y);
};

// The information display's system; it takes part in no role.
class InfoSystem : public BaseSystem {};

}  // namespace ecs
