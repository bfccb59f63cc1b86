/*
 * Checks which components the world's factory functions attach and with which values. The fixture
 * puts one animation and one gauge picture behind the resource hook, so factories that need an
 * animation's length or a picture's size find them; other sets give null. The tests read the
 * components straight after creation, without stepping the world.
 */
#include <gtest/gtest.h>

#include "framework/entities/kinds/components.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "tests/support/entity_world_fixture.h"
#include "tests/support/media_files.h"

namespace ecs {
namespace {

constexpr int kEffectFrames = 12;
constexpr int kEffectSeb = 0;
constexpr int kGaugeImage = 2;
constexpr int kGaugeWidth = 40;
constexpr int kGaugeHeight = 8;

// A world with an effect animation of twelve frames and a gauge picture.
class WorldFactoriesTest : public EntityWorldTest {
 protected:
  // The base set-up goes first, so that the hook assigned here is the one left in force.
  void SetUp() override {
    EntityWorldTest::SetUp();
    effects_.seb = fw::Array<fw::SebPtr>(1);
    effects_.seb[kEffectSeb] = std::make_shared<fw::Seb>(::test::SebFile(kEffectFrames, {{}}));
    gauges_.img = fw::Array<fw::ImagePtr>(kGaugeImage + 1);
    gauges_.img[kGaugeImage] =
        fw::Image::Load(::test::PlainPngFile(kGaugeWidth, kGaugeHeight, 0xFF00FF00));
    EntityHooks::Get().GetResourceManager = [this](int set) -> fw::ResourceManager* {
      if (set == RSRES::EFFECT) return &effects_;
      return set == RSRES::GAUGE ? &gauges_ : nullptr;
    };
  }

  fw::ResourceManager effects_{"", "", "", "", "", "", ""};
  fw::ResourceManager gauges_{"", "", "", "", "", "", ""};
};

TEST_F(WorldFactoriesTest, UniqueButtonsReplaceTheFirstOfTheirValue) {
  const auto button = [this](bool unique) {
    return world().CreateButton(0, 0, RSRES::COM, 0, 0, 34, 7, false, false, 100, "", 0, 0, nullptr,
                                0, 0, unique);
  };
  const EntityPtr first = button(false);
  const EntityPtr second = button(false);
  // A unique button removes one earlier button of its value, not all: the first goes and the
  // second stays.
  const EntityPtr third = button(true);
  EXPECT_TRUE(first->isDestroyed());
  EXPECT_FALSE(second->isDestroyed());
  EXPECT_EQ(world().GetSubSet(Filter::And({ComponentType::Button}))->Snapshot(),
            (std::vector<EntityPtr>{second, third}));
}

TEST_F(WorldFactoriesTest, EffectsLiveAsLongAsTheirAnimation) {
  const EntityPtr once = world().CreateEffect(-30, 0, 50, kEffectSeb, -1, false);
  // Frames count from 0, so twelve frames end at 11, and the entity's removal is set for the same
  // frame.
  EXPECT_EQ(once->effect()->maxFrame, kEffectFrames - 1);
  EXPECT_EQ(once->garbage()->frame, kEffectFrames - 1);
  // No map exists, and the cells come out as for a step of 24 with the fraction dropped: -30 / 24
  // gives -1, where rounding down would give -2, and 50 / 24 gives 2.
  EXPECT_EQ(once->cell()->xi, -1);
  EXPECT_EQ(once->cell()->yi, 2);
  EXPECT_EQ(once->depth()->extra, 40);
  // An image number of -1 means no image component; the 3 below does create one, in the effect
  // set.
  EXPECT_FALSE(once->hasImage());
  EXPECT_TRUE(once->hasAnimation());

  const EntityPtr looping = world().CreateEffect(0, 0, 0, kEffectSeb, 3, true);
  // A looping effect has no last frame, so nothing is set to remove it.
  EXPECT_EQ(looping->effect()->maxFrame, 0);
  EXPECT_FALSE(looping->hasGarbage());
  EXPECT_EQ(looping->image()->resId(), RSRES::EFFECT);
  // The set holds a single animation, so number 5 is out of range.
  EXPECT_THROW(world().CreateEffect(0, 0, 0, 5, -1, false), fw::IndexOutOfRangeException);
}

TEST_F(WorldFactoriesTest, ParticlesAndGaugesNeedTheMap) {
  EXPECT_THROW(world().CreateParticle(0, 0, 0, 1, 0, 0, RSRES::EFFECT, kEffectSeb, 0),
               MissingComponentException);
  world().CreateMap(10, 10, 0, 0, 24, 12, 0, 0, std::nullopt);
  const EntityPtr particle =
      world().CreateParticle(50, 0, 25, 1, 0, 0, RSRES::EFFECT, kEffectSeb, 0);
  // Uses the map's steps, which differ by axis: 50 / 24 = 2 and 25 / 12 = 2.
  EXPECT_EQ(particle->cell()->xi, 2);
  EXPECT_EQ(particle->cell()->yi, 2);
  EXPECT_EQ(particle->garbage()->frame, kEffectFrames - 1);

  const EntityPtr target = world().CreateNature(3, 4, 0, RSRES::GAME, 0, 0, 24, 12, false);
  // The fraction shows that the gauge is placed from the whole number 72, giving 12, and not from
  // 72.9.
  target->position()->x = 72.9f;
  const EntityPtr gauge =
      world().CreateGauge(target, GaugeComponent::TYPE_EXP, 0, 5, 10, 2, 30, 0, 0, 0);
  EXPECT_EQ(gauge->gauge()->parent, target);
  // Placed by the type's offsets over the target, which the gauge system then follows.
  EXPECT_EQ(gauge->position()->x, 72 - 60);
  // The target's z is its cell 4 times the step 12.
  EXPECT_EQ(gauge->position()->z, 48 - 35);
  EXPECT_EQ(gauge->cell()->xi, 3);
  // The gauge system has laid out the picture's two halves.
  EXPECT_EQ(gauge->image()->texWList[0], kGaugeWidth);
  // The picture is 8 high, so each half is 4, and the lower one starts at v = 4.
  EXPECT_EQ(gauge->image()->texHList, (IntArray{kGaugeHeight / 2, kGaugeHeight / 2}));
  EXPECT_EQ(gauge->image()->texVList, (IntArray{0, kGaugeHeight / 2}));
  EXPECT_EQ(gauge->depth()->extra, 10000);
  // A map without steps is refused instead of dividing by zero.
  world().map()->stepX = 0;
  EXPECT_THROW(world().CreateParticle(50, 0, 25, 1, 0, 0, RSRES::EFFECT, kEffectSeb, 0),
               fw::DivideByZeroException);
  // Bullets and drops are not built by these factories, which return null even with a map present.
  EXPECT_EQ(world().CreateBullet(0, 0, 0, 0, 0, 0, nullptr), nullptr);
  EXPECT_EQ(world().CreateDrop(0, 0, 0, 0, 0, 0), nullptr);
}

TEST_F(WorldFactoriesTest, MapChipsAndSortedObjects) {
  const EntityPtr chip =
      world().CreateMapChip(2, 3, 5, RSRES::GAME, 8, 1, 0, 4, 24, 12, true, 77, 15);
  // The position comes from the steps passed in: 2 * 24 and 3 * 12.
  EXPECT_EQ(chip->position()->x, 48);
  EXPECT_EQ(chip->position()->z, 36);
  EXPECT_EQ(chip->seb()->layer(), 1);
  EXPECT_EQ(chip->mapChip()->staffId, -1);
  EXPECT_EQ(chip->depth()->extra, 15);
  EXPECT_TRUE(chip->hasAnimation());
  const EntityPtr sorted = world().CreateZObject(49, 0, 23, RSRES::GAME, 1);
  EXPECT_EQ(sorted->cell()->xi, 2);
  // There is no map here, and the chip's step of 12 is not taken over: 23 / 24 gives 0, while 23 /
  // 12 would give 1.
  EXPECT_EQ(sorted->cell()->yi, 0);
  EXPECT_EQ(sorted->depth()->extra, 200);
  const EntityPtr emitter = world().CreateEmitter(1, 2, 3, 0, 2, 5, 9, 0);
  EXPECT_EQ(emitter->emitter()->maxEmitNum, 9);
  EXPECT_TRUE(emitter->hasSpeed());
}

}  // namespace
}  // namespace ecs
