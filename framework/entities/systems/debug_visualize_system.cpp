/*
 * Draws debugging overlays for path searches, people and collision spheres over the game.
 * SwitchDebug toggles one overlay's flag, and DrawDynamic draws those whose flag is set, provided
 * the build's debug setting is on. Enabling the system also turns on the visualizing mode of the
 * path search, whose history and last path the search overlay reads.
 */
#include "framework/entities/systems/debug_visualize_system.h"

#include <mutex>

#include "framework/base/config.h"
#include "framework/entities/ai/astar.h"
#include "framework/entities/core/world.h"
#include "framework/entities/kinds/component_type.h"
#include "framework/entities/kinds/components.h"
#include "framework/entities/util/isometric.h"
#include "framework/graphics/graphics.h"

namespace ecs {
namespace {

constexpr int kInfoFontSize = 6;
constexpr int kFullCircle = 360;
constexpr int kCellMark = 3;  // the side of a cell's square in the search overlay
const int kWhite = fw::Graphics::GetColorOfRGB(255, 255, 255);
const int kRed = fw::Graphics::GetColorOfRGB(255, 0, 60);
const int kExpandedColour = fw::Graphics::GetColorOfRGB(240, 200, 40);
const int kPathColour = fw::Graphics::GetColorOfRGB(40, 220, 240);

// Cell numbers times the map's steps give the world position, taken at height 0. The square is
// centred on it: with side 3 it starts one pixel left of and above the point.
void MarkCell(fw::Graphics& g, const MapComponent& map, const ai::Node& node) {
  const ScreenPos at = Isometric::ToScreenPos(static_cast<float>(node.xi_ * map.stepX), 0,
                                              static_cast<float>(node.yi_ * map.stepZ), true);
  g.FillRect(at.x - kCellMark / 2, at.y - kCellMark / 2, kCellMark, kCellMark);
}

}  // namespace

void DebugVisualizeSystem::OnEnabled() {
  BaseSystem::OnEnabled();
  // These settings are static in Astar, so they affect searches everywhere, not just those started
  // by this system.
  ai::Astar::set_visualize(true);
  ai::Astar::set_waitMillis(0);
}

// Undoes what OnEnabled switched on, so that searches do not stay in visualizing mode while the
// overlay is off.
void DebugVisualizeSystem::OnDisabled() {
  BaseSystem::OnDisabled();
  ai::Astar::set_visualize(false);
  ai::Astar::set_waitMillis(0);
}

void DebugVisualizeSystem::Init(World& world) {
  // All overlays start switched off, even when the system itself is enabled.
  mngValue_ = 0;
  humanSubset_ = world.GetSubSet(
      Filter::And({ComponentType::Human, ComponentType::Position, ComponentType::Speed})
          .NorKinds(std::vector<int>{ComponentType::MapChip}));
}

bool DebugVisualizeSystem::NeedsUpdate(int /*frameCount*/) { return enabled(); }

void DebugVisualizeSystem::Update(int /*frameCount*/) {}

bool DebugVisualizeSystem::NeedsDrawDynamic() { return enabled(); }

// Calling this twice with the same flag restores the former state; the other overlays are not
// addressed.
void DebugVisualizeSystem::SwitchDebug(int flag) {
  if (CheckDebug(flag)) {
    DisableDebug(flag);
  } else {
    EnableDebug(flag);
  }
}

void DebugVisualizeSystem::DrawDynamic(fw::Graphics& g) {
  if (!fw::Config::DEBUG || mngValue_ == 0) return;
  // The flags are tested independently, so several overlays can appear together; later ones are
  // drawn over earlier ones.
  if (CheckDebug(DEBUG_DISP_ASTAR)) DrawVisualizeSystem(g);
  if (CheckDebug(DEBUG_DISP_HUMAN_INFO)) DrawHumanInfo(g);
  if (CheckDebug(DEBUG_DISP_COLLISION_INFO)) DrawCollisionInfo(g);
}

// The template game shows no details of its people: the overlay leaves only its colour set.
void DebugVisualizeSystem::DrawHumanInfo(fw::Graphics& g) {
  g.PushFont(kInfoFontSize);
  g.SetColor(kWhite);
  g.PopFont();
}

void DebugVisualizeSystem::DrawCollisionInfo(fw::Graphics& g) {
  g.SetColor(kRed);
  // The filter asks only for Collision, yet each body found is expected to have a position as
  // well.
  const SubsetPtr bodies = world().GetSubSet(Filter::And({ComponentType::Collision}));
  for (const EntityPtr& body : bodies->Snapshot()) {
    const PositionComponent& position = fw::Deref(body->position());
    const CollisionComponent& sphere = *body->collision();
    const ScreenPos at =
        Isometric::ToScreenPos(position.x + sphere.offsetX, position.y + sphere.offsetY,
                               position.z + sphere.offsetZ, true);
    // A dot marks the centre. DrawArc takes the corner and size of the circle's box: radius 8
    // around (100, 60) gives corner (92, 52) and side 16. The radius is used directly in pixels,
    // without projection.
    g.FillRect(at.x, at.y, 1, 1);
    g.DrawArc(at.x - sphere.radius, at.y - sphere.radius, 2 * sphere.radius, 2 * sphere.radius, 0,
              kFullCircle, 1);
  }
}

void DebugVisualizeSystem::DrawVisualizeSystem(fw::Graphics& g) {
  const std::shared_ptr<MapComponent> map = world().map();
  // Without a map there are no step sizes to place the cells with.
  if (!map) return;
  {
    // The history is shared with the search, so the lock is held for the whole walk over it; the
    // inner block releases it before the path is drawn.
    const std::lock_guard lock(ai::Astar::historyLock());
    g.SetColor(kExpandedColour);
    for (const ai::Node* node : ai::Astar::historyList()) MarkCell(g, *map, *node);
  }
  // The path comes second so that its colour covers the expanded cells it runs through.
  g.SetColor(kPathColour);
  for (const ai::Node* node : *ai::Astar::lastPath()) MarkCell(g, *map, *node);
}

void DebugVisualizeSystem::DrawNodeCost(fw::Graphics& /*g*/) {}

void DebugVisualizeSystem::DrawNodeConnect(fw::Graphics& /*g*/) {}

void DebugVisualizeSystem::DrawMapChipInfo(fw::Graphics& /*g*/) {}

void DebugVisualizeSystem::DrawTownAreaInfo(fw::Graphics& /*g*/) {}

void DebugVisualizeSystem::DrawNodeInfo(fw::Graphics& /*g*/, int /*mode*/) {}

}  // namespace ecs
