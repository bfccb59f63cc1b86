// The systems of the overlays that hang over another entity, their parent: gauges, which fill over
// time or follow one of the parent's stats and go when their time is up, and speech balloons, of
// which a parent keeps one. Both follow their parent and go with it.
#pragma once

#include <vector>

#include "framework/base/array.h"
#include "framework/entities/core/base_system.h"
#include "framework/entities/core/subset.h"
#include "framework/entities/util/anchor.h"

namespace fw {
class Image;
}

namespace ecs {

class GaugeSystem : public BaseSystem,
                    public IInitSystem,
                    public IUpdateSystem,
                    public IDynamicDrawSystem {
 public:
  static constexpr int kScanColours = 128;

  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;
  bool NeedsDrawDynamic() override;
  void DrawDynamic(fw::Graphics& g) override;

  // Follows the parent and sets the two drawn layers: the frame half whole, and the fill half
  // from its inset, as wide as the fill ratio of the inner width.
  static void updateDispInfo(const EntityPtr& e);
  // The first gauge of a live parent.
  EntityPtr SearchGauge(const EntityPtr& parent) const;
  // The transparent left margin of a gauge image's fill half.
  static int GetImageOffsetX(const fw::Image& img);
  static void DrawGauge(fw::Graphics& g, int x, int y, int imgId, int percent, int scale);
  // A bar made of a sprite's layers: 0 whole, 2 behind the fill, and 1 as wide as the rate.
  static void DrawHorizontalGauge(fw::Graphics& g, int resId, int sebId, int x, int y, int rate,
                                  int frame);
  static void DrawParamGauge(fw::Graphics& g, const EntityPtr& e, int x, int y, int imgId,
                             int paramId, int anchor, bool drawIfEmpty);
  // The top-left corner of a w by h box anchored at (x, y).
  static Corner AnchorPos(int x, int y, int w, int h, int anchor);
  // The fill ratio of a gauge, 0 when it cannot be worked out.
  static float FillRatio(const Entity& gauge);

 private:
  static fw::Array<int> pxColors_;

  SubsetPtr subset_;
  std::vector<EntityPtr> removeEntities_;
};

class FukidashiSystem : public BaseSystem,
                        public IInitSystem,
                        public IUpdateSystem,
                        public IDynamicDrawSystem {
 public:
  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;
  bool NeedsDrawDynamic() override;
  void DrawDynamic(fw::Graphics& g) override;

  static void updateDispInfo(const EntityPtr& e);

 private:
  SubsetPtr subset_;
  std::vector<EntityPtr> existsEntities_;
  std::vector<EntityPtr> removeEntities_;
};

}  // namespace ecs
