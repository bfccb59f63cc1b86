/*
 * Runs the animation, emitter, projectile, collision, experience and battle systems step by step
 * on small hand-made worlds, and checks the roles in the standard list of systems. A test gets an
 * initialised system from Ready, adds entities and calls Update itself, so the number and order of
 * steps are exact. Systems find entities through the world and report through its events, which
 * Recorder collects. Many expected values are therefore tied to a certain step, and moving an
 * Update call changes them.
 */
#include <gtest/gtest.h>

#include "framework/codec/stream_util.h"
#include "framework/entities/kinds/event_type.h"
#include "framework/entities/math/direction.h"
#include "framework/entities/params/param_set.h"
#include "framework/entities/systems/animation_systems.h"
#include "framework/entities/systems/battle_systems.h"
#include "framework/entities/systems/effect_systems.h"
#include "framework/entities/systems/motion_systems.h"
#include "framework/entities/systems/projectile_systems.h"
#include "tests/framework/entities/template_game_fixture.h"

namespace ecs::test {
namespace {

using Type = ModifyAnimationComponent::Type;

// Adds to the game fixture the makers for initialised systems, animated entities and parameter
// sets.
class LifeSystemsTest : public TemplateGameTest {
 protected:
  template <typename System>
  std::shared_ptr<System> Ready() {
    // Init must come before the first Update, since it gives the system its world.
    auto system = MakeSystem<System>();
    system->Init(world());
    return system;
  }

  // A negative frame makes the modifier wait that many steps; destroy takes the entity along when
  // the modifier ends.
  EntityPtr Modified(Type type, int frame, int maxFrame, bool loop = false, bool destroy = false) {
    const EntityPtr entity = NewEntity();
    entity->AddModifyAnimation(static_cast<int>(type), 0, 0, 0, 1, 1, 0, frame, maxFrame, 0,
                               destroy, loop, 255);
    return entity;
  }

  std::shared_ptr<ParamSet> Stats(int hp, int expBuf = 0, int maxExp = 8) {
    auto stats = std::make_shared<ParamSet>(
        ParamSet::Builder().Add(Param::HP, hp, 100, 1, 10, 0, maxExp).Build());
    (*stats)[Param::HP].set_expBuf(expBuf);
    return stats;
  }
};

struct Recorder {
  std::vector<std::pair<int, int>> pairs;
  int impacts = 0;
  // Ids are stored in the order received, so the tests also fix which entity of a pair comes
  // first.
  void OnCollide(EntityPtr a, EntityPtr b) { pairs.emplace_back(a->id(), b->id()); }
  void OnImpact(EntityPtr) { ++impacts; }
};

TEST_F(LifeSystemsTest, SpritesAdvanceAndCutInsReturnToTheTurnedSprite) {
  // Sprite 9 gets four frames and the others three, so the end of the cut-in falls on a different
  // step than the end of the usual sprite.
  for (int id = 0; id < 10; ++id) Define(RSRES::CHARA, id, id == 9 ? 4 : 3, {{{.w = 1, .h = 1}}});
  const auto animation = Ready<AnimationSystem>();
  const EntityPtr human = NewEntity();
  human->AddHuman(0, 0, 1, 0, 0, 0, 0, 0, nullptr, 0, 0, 0)
      .AddDirection(math::Direction::LEFT, false)
      .AddSeb(RSRES::CHARA, 4, 0, 0)
      .AddAnimation(2, -1);
  AnimationSystem::CutInAnimation(human, 8, 6);
  // The human faces LEFT, so the cut-in asked for as 8 is shown as its turned neighbour 9.
  EXPECT_EQ(human->seb()->id, 9);
  animation->Update(0);
  // The animation moves two frames a step, from 0 to 2 and then to 4.
  EXPECT_EQ(human->seb()->frame, 2);
  animation->Update(0);  // frame 4 reaches the cut-in's 4 frames: back to 6, turned to 4 + 1
  EXPECT_EQ(human->seb()->id, 5);
  EXPECT_EQ(human->seb()->frame, 0);
  EXPECT_FALSE(human->animation()->isPlayingCutInAnimation());

  const EntityPtr far = NewEntity();
  far->AddSeb(RSRES::MAX, 0, 3, 0).AddAnimation(1, -1);
  animation->Update(0);
  // For RSRES::MAX the frame stays at 3 even though the entity has an animation.
  EXPECT_EQ(far->seb()->frame, 3);

  const EntityPtr plain = NewEntity();
  plain->AddSeb(RSRES::CHARA, 0, 0, 0);
  // Without an animation component the request changes nothing, and the sprite stays 0.
  AnimationSystem::CutInAnimation(plain, 8, 6);
  EXPECT_EQ(plain->seb()->id, 0);
}

TEST_F(LifeSystemsTest, ModifiersStepWaitAndEnd) {
  const auto modify = Ready<ModifyAnimatinSystem>();
  const EntityPtr shake = Modified(Type::Shake, 0, 6, true);
  const EntityPtr spin = Modified(Type::Tornado, 8, 20, true);
  const EntityPtr fade = Modified(Type::FadeOut, 0, 3);
  const EntityPtr gone = Modified(Type::FadeOut, 0, 3, false, true);
  const EntityPtr late = Modified(Type::FadeIn, -2, 4);

  std::vector<float> shakes;
  std::vector<int> alphas;
  for (int step = 0; step < 4; ++step) {
    modify->Update(0);
    shakes.push_back(shake->modifyAnimation()->x);
    // The component is gone in the last step, where reading its alpha would go through a null
    // pointer.
    if (fade->hasModifyAnimation()) alphas.push_back(fade->modifyAnimation()->alpha);
    if (step == 1) {
      EXPECT_EQ(spin->modifyAnimation()->angle, 45);
    }  // frame 9
  }
  // The shake swings from side to side and dies down as its frames run.
  EXPECT_EQ(shakes, (std::vector<float>{-3, 2, -2, 1}));
  ASSERT_EQ(alphas.size(), 3u);  // removed in the step of frame 3
  EXPECT_EQ(alphas.front(), 255);
  EXPECT_FALSE(fade->hasModifyAnimation());
  // The end of a modifier takes away just the component unless destroy was set, as it was for the
  // next entity.
  EXPECT_FALSE(fade->isDestroyed());
  EXPECT_TRUE(gone->isDestroyed());
  EXPECT_EQ(late->modifyAnimation()->frame, 2);  // waited two steps, then ran two
}

TEST_F(LifeSystemsTest, ModifiersThatWouldDivideByZeroThrow) {
  const auto modify = Ready<ModifyAnimatinSystem>();
  // The returned entity can be ignored, because the world keeps it and the system will still meet
  // it.
  Modified(Type::Pop, 0, 1, true);
  EXPECT_THROW(modify->Update(0), fw::DivideByZeroException);
}

TEST_F(LifeSystemsTest, EmittersGarbageAndEffects) {
  Define(RSRES::EFFECT, 0, 4, {{{.w = 2, .h = 2}}});
  world().CreateMap(4, 4, 4, 4, 24, 24, 1, 1, std::nullopt);
  const auto emitters = Ready<EmitterSystem>();
  const auto garbage = Ready<GarbageSystem>();
  const auto effects = Ready<EffectSystem>();
  // An emission adds an entity with an effect, so a rise in this count marks a step in which
  // something was emitted.
  const SubsetPtr debris = world().GetSubSet(Filter::And({ComponentType::Effect}));
  // The 5 is the interval in steps and the 2 the number of emissions, which puts them at steps 5
  // and 10.
  const EntityPtr twice = world().CreateEmitter(10, 0, 10, 0, 1, 5, 2, 0);
  // A count of -1 never runs out. The amount of 0 keeps this emitter from adding effects, so the
  // recorded steps belong to the first one.
  const EntityPtr endless = world().CreateEmitter(0, 0, 0, 0, 0, 5, -1, 0);
  // With a count of 0 the emitter is gone by step 5 without having emitted.
  const EntityPtr never = world().CreateEmitter(0, 0, 0, 0, 1, 5, 0, 0);
  const EntityPtr soon = NewEntity();
  soon->AddGarbage(3);
  const EntityPtr number = NewEntity();
  number->AddPosition(0, 0, 0).AddEffect(EffectComponent::TYPE_DAMAGE_NUM, 7, false, 0, 0, nullptr);

  std::vector<int> emittedAt;
  int soonGoneAt = 0;
  for (int step = 1; step <= 16; ++step) {
    const int before = debris->count();
    emitters->Update(0);
    effects->Update(0);
    garbage->Update(0);
    if (debris->count() > before) emittedAt.push_back(step);
    // Stores the first step in which the entity is gone; 0 stands for not yet.
    if (soon->isDestroyed() && soonGoneAt == 0) soonGoneAt = step;
    if (step == 5) {
      EXPECT_TRUE(never->isDestroyed());
    }
    if (step == 14) {
      // The last emission was at step 10, but the emitter stays for a while after it and is gone
      // by step 16.
      EXPECT_FALSE(twice->isDestroyed());
    }
  }
  EXPECT_EQ(emittedAt, (std::vector<int>{5, 10}));
  EXPECT_TRUE(twice->isDestroyed());
  EXPECT_FALSE(endless->isDestroyed());
  EXPECT_EQ(soonGoneAt, 3);
  EXPECT_EQ(number->position()->y, 16);  // a damage number rises a unit a step
  // Twenty units make a second: 1250 / 20 is 62 whole seconds, shown as 1:02, and 300 / 20 is 15,
  // shown without minutes.
  EXPECT_EQ(EffectSystem::TimeText(1250), "1:02");
  EXPECT_EQ(EffectSystem::TimeText(300), "15");

  // The interval is 0 here, and the step count cannot be divided by it.
  world().CreateEmitter(0, 0, 0, 0, 1, 0, 1, 0);
  EXPECT_THROW(emitters->Update(0), fw::DivideByZeroException);
}

TEST_F(LifeSystemsTest, ProjectilesRiseFallAndLandExactlyOnce) {
  const auto projectiles = Ready<ProjectileSystem>();
  const auto move = Ready<MoveSystem>();
  Recorder recorder;
  world().AddEventHandler(EventType::ProjectileImpact, Handler(&recorder, &Recorder::OnImpact));
  const EntityPtr stone = NewEntity();
  stone->AddPosition(0, 0, 0).AddSpeed(0, 0, 0);
  // The way from (0, 0, 0) to (30, 0, 40) is 50 long, so at a speed of 5 the flight takes 10
  // steps.
  const int flight =
      ProjectileSystem::Fire(stone, {0, 0, 0}, {30, 0, 40}, 5, nullptr, true, true, 50);
  EXPECT_EQ(flight, 10);
  EXPECT_EQ(stone->projectile()->maxHeight, 8);

  float highest = 0;
  int landedAt = 0;
  // The bound of 14 lies beyond the flight of 10, so a stone that never landed would end the loop
  // with landedAt still 0 and fail below.
  for (int step = 0; step < 14 && landedAt == 0; ++step) {
    // The projectile system runs ahead of the move system, which then carries the position on
    // within the same step.
    projectiles->Update(0);
    move->Update(0);
    highest = std::max(highest, stone->position()->y);
    if (!stone->hasProjectile()) landedAt = step;
  }
  EXPECT_FLOAT_EQ(highest, 8);
  EXPECT_GT(landedAt, 5);
  // The place is compared exactly: the stone must stand on its target, not merely near it.
  EXPECT_EQ(stone->position()->x, 30);
  EXPECT_EQ(stone->position()->y, 0);
  EXPECT_EQ(stone->position()->z, 40);
  EXPECT_FALSE(stone->hasModifyAnimation());
  EXPECT_EQ(recorder.impacts, 1);

  const EntityPtr trail = NewEntity();
  trail->AddPosition(0, 0, 0).AddSpeed(0, 0, 0).AddEmitter(0, 0, 1, 0, -1, 0);
  // Start and target are the same, so the flight is over at once and two steps are enough to reach
  // the impact.
  ProjectileSystem::Fire(trail, {0, 0, 0}, {0, 0, 0}, 5, nullptr, false, false, 50);
  projectiles->Update(0);
  projectiles->Update(0);
  EXPECT_TRUE(trail->isDestroyed());  // an emitter goes with its impact

  const EntityPtr stuck = NewEntity();
  stuck->AddPosition(0, 0, 0).AddSpeed(0, 0, 0);
  // No distance and no speed would be 0 / 0; the flight time comes back as 0.
  EXPECT_EQ(ProjectileSystem::Fire(stuck, {0, 0, 0}, {0, 0, 0}, 0, nullptr, false, false, 50), 0);
}

TEST_F(LifeSystemsTest, ProjectilesTurnAlongTheirMotionOnScreen) {
  const auto projectiles = Ready<ProjectileSystem>();
  struct Case {
    math::Vector3 end;
    int angle;
  };
  // Straight down the screen (x and z growing alike) and straight to its right (x only falls).
  const Case cases[] = {{{100, 0, 100}, 180}, {{100, 0, -100}, 90}};
  for (const Case& c : cases) {
    const EntityPtr stone = NewEntity();
    stone->AddPosition(0, 0, 0).AddSpeed(0, 0, 0);
    ProjectileSystem::Fire(stone, {0, 0, 0}, c.end, 5, nullptr, false, true, 0);
    projectiles->Update(0);
    EXPECT_EQ(stone->modifyAnimation()->angle, c.angle);
    // The stone must go before the next case, or the next Update would carry it along.
    stone->Destroy(true);
  }
}

TEST_F(LifeSystemsTest, CollisionsAreReportedOncePerPair) {
  const auto collisions = Ready<CollisionSystem>();
  Recorder recorder;
  world().AddEventHandler(EventType::Collide, Handler(&recorder, &Recorder::OnCollide));
  const auto body = [this](float x, int radius) {
    const EntityPtr entity = NewEntity();
    entity->AddPosition(x, 0, 0).AddCollision(radius, 0, 0, 0, false);
    return entity;
  };
  const EntityPtr a = body(0, 3);
  // The centres are 7 apart and the radii add up to 3 + 4 = 7, so merely touching counts as a hit.
  const EntityPtr b = body(7, 4);
  const EntityPtr c = body(3, 4);
  // At 7.01 from the first body it misses by a hair, and the other two are farther still.
  const EntityPtr apart = body(-7.01f, 4);
  static_cast<void>(apart);
  collisions->Update(0);
  EXPECT_EQ(recorder.pairs, (std::vector<std::pair<int, int>>{
                                {a->id(), b->id()}, {a->id(), c->id()}, {b->id(), c->id()}}));

  recorder.pairs.clear();
  // With two humans, which do not collide with each other, and a third body without hit points, no
  // pair is left to report.
  a->AddHuman(0, 0, 1, 0, 0, 0, 0, 0, nullptr, 0, 0, 0);
  b->AddHuman(0, 0, 1, 0, 0, 0, 0, 0, nullptr, 0, 0, 0);
  c->AddParameter(Stats(0), std::nullopt);
  collisions->Update(0);
  EXPECT_TRUE(recorder.pairs.empty());

  // Asked outside the system, a sphere needs a place to be centred on.
  const EntityPtr nowhere = NewEntity();
  nowhere->AddCollision(3, 0, 0, 0, false);
  EXPECT_THROW(CollisionSystem::CheckHit(a, nowhere), std::exception);
  // An entity without a collision component is simply not hit, whereas the missing position above
  // throws.
  EXPECT_FALSE(CollisionSystem::CheckHit(a, NewEntity()));
}

TEST_F(LifeSystemsTest, ExperienceTurnsIntoLevelsFivePointsAStepAndIsSaved) {
  const auto exp = Ready<ExpSystem>();
  const EntityPtr hero = NewEntity();
  hero->AddParameter(Stats(50, 12), std::nullopt);
  // The event puts the hero on the waiting list for this parameter; the experience itself is
  // already in the buffer.
  world().Send(EventType::GetExp, hero, static_cast<int>(Param::HP));
  Parameter& hp = (*hero->parameter()->paramSet)[Param::HP];
  // Up to 5 of the 12 points move per step. The second step reaches 5 + 5 = 10, which passes the
  // limit of 8: the level rises to 2 and 2 points remain. The third moves the last 2, giving 4.
  const std::vector<std::array<int, 3>> steps = {{5, 7, 1}, {2, 2, 2}, {4, 0, 2}};
  for (const auto& [expected, buffer, level] : steps) {
    exp->Update(0);
    EXPECT_EQ(hp.exp(), expected);
    EXPECT_EQ(hp.expBuf(), buffer);
    EXPECT_EQ(hp.level(), level);
  }
  // An empty buffer takes the hero off the list.
  EXPECT_TRUE(exp->entities().At(Param::HP).IsEmpty());

  fw::ByteArrayOutputStream output;
  exp->SerializeExtra(output);
  const fw::Bytes bytes = output.ToByteArray();
  // Four bytes lead, followed by 13 records of 9 bytes, 121 in all, even though nobody is waiting.
  EXPECT_EQ(bytes.size(), 4u + 13u * (4 + 1 + 4));
  // Parameters are numbered 0 to 12, so 13 is the first one refused.
  EXPECT_THROW(world().Send(EventType::GetExp, hero, 13), fw::Exception);
}

TEST_F(LifeSystemsTest, TheNearestMonsterWithinTheRadius) {
  const auto battle = Ready<BattleSystem>();
  const auto at = [this](int xi, int yi, bool monster) {
    const EntityPtr entity = NewEntity();
    entity->AddAI(std::nullopt, 0).AddCell(xi, yi, nullptr);
    if (monster) entity->AddMonster(0);
    return entity;
  };
  const EntityPtr hunter = at(5, 5, false);
  at(7, 6, true);
  const EntityPtr near = at(6, 6, true);
  // This monster is as near as the one at (6, 6), so the one created earlier wins the tie.
  at(4, 4, true);
  EXPECT_EQ(battle->SearchNearestMonsterInRadius(hunter, 2), near);
  // Both nearest monsters are one cell away on each axis, which a radius of 1 does not reach.
  EXPECT_EQ(battle->SearchNearestMonsterInRadius(hunter, 1), nullptr);
}

TEST_F(LifeSystemsTest, TheStandardListTakesItsRolesAndPausesUntilInit) {
  world().AddSystems(Systems::CreateSystems());
  SystemManager& systems = world().systemManager();
  EXPECT_EQ(systems.Count(), 24);
  EXPECT_TRUE(systems.isPause());
  // A system can take several roles, so the update and draw counts add up to more than 24.
  EXPECT_EQ(systems.updateSystemsCount(), 19);
  EXPECT_EQ(systems.drawSystemsCount(), 3);
  EXPECT_EQ(systems.dynamicDrawSystemsCount(), 5);
  EXPECT_EQ(systems.pausableSystemsCount(), 9);
  EXPECT_EQ(systems.initSystemsCount(), 23);
  EXPECT_EQ(systems.GetSystemName(*systems.GetSystem(22)), "DebugVisualizeSystem");
  // Adding the systems leaves the manager paused; initialising the world is what starts it.
  world().Init();
  EXPECT_FALSE(systems.isPause());
}

}  // namespace
}  // namespace ecs::test
