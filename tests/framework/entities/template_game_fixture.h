#pragma once

// The template game's systems on a fresh world, with small resource sets of the test's own: no art
// ships for the template game. Drawing goes through real OpenGL ES with no display.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/core/entity_hooks.h"
#include "framework/entities/core/world.h"
#include "framework/entities/kinds/component_type.h"
#include "framework/entities/kinds/components.h"
#include "framework/entities/math/random.h"
#include "framework/entities/systems/button_systems.h"
#include "framework/entities/systems/system_hooks.h"
#include "framework/entities/util/zsort_buffer.h"
#include "framework/media/resource_manager.h"
#include "tests/support/entity_world_fixture.h"
#include "tests/support/media_files.h"
#include "tests/support/screen_fixture.h"

namespace ecs::test {

using Rows = std::vector<std::string>;
using ::test::SpriteKey;
using ::test::SpriteLayers;

class TemplateGameTest : public fw::test::ScreenTest {
 protected:
  static constexpr int kSets = 15;

  explicit TemplateGameTest(int width = 64, int height = 64) : ScreenTest(width, height) {
    ResetFramework();
    InstallResources();
  }
  ~TemplateGameTest() override { ResetFramework(); }

  static void ResetFramework() {
    ResetEntityFramework();
    math::Random::SetSeed(1);
  }

  // The test's resource sets stand for the game's.
  void InstallResources() {
    EntityHooks::Get().GetResourceManager = [this](int set) { return Find(set); };
  }
  fw::ResourceManager* Find(int set) const {
    return set >= 0 && set < kSets ? sets_[set].get() : nullptr;
  }

  World& world() { return World::world(); }
  EntityPtr NewEntity() { return world().CreateEntity(EntityType::Base); }

 public:
  fw::ResourceManager& Set(int set) {
    if (!sets_[set]) sets_[set] = std::make_shared<fw::ResourceManager>();
    return *sets_[set];
  }

  // A sprite of the set; its images are the set's.
  const fw::Seb& Define(int set, int id, int frames, const SpriteLayers& layers) {
    fw::ResourceManager& resources = Set(set);
    if (resources.seb.Length() <= id) resources.seb.Resize(id + 1);
    resources.seb[id] = std::make_shared<fw::Seb>(::test::SebFile(frames, layers));
    resources.seb[id]->Resource = &resources;
    return *resources.seb[id];
  }

  void SetImage(int set, int id, fw::ImagePtr image) {
    fw::ResourceManager& resources = Set(set);
    if (resources.img.Length() <= id) resources.img.Resize(id + 1);
    resources.img[id] = std::move(image);
  }

 protected:
  ZSortBuffer& buffer() { return SystemHooks::Get().GetZSortBuffer(); }

  std::array<std::shared_ptr<fw::ResourceManager>, kSets> sets_;
};

}  // namespace ecs::test
