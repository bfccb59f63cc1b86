// The template game's world, built through its factories and run by the 24 standard systems for
// 600 frames, with a script that plays the game's part: people walk and throw stones at slimes.

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>

#include "framework/codec/stream_util.h"
#include "framework/entities/ai/astar.h"
#include "framework/entities/kinds/event_type.h"
#include "framework/entities/math/direction.h"
#include "framework/entities/math/random.h"
#include "framework/entities/params/param_set.h"
#include "framework/entities/systems/debug_visualize_system.h"
#include "framework/entities/systems/overlay_systems.h"
#include "framework/entities/systems/projectile_systems.h"
#include "framework/entities/util/zsort_drawing.h"
#include "framework/graphics/graphics.h"
#include "platform/files/files.h"
#include "platform/files/picture.h"
#include "tests/framework/entities/template_game_art.h"

namespace ecs::test {
namespace {

constexpr int kShotWidth = 320;
constexpr int kShotHeight = 240;
constexpr int kCells = 6;
// Position units along one cell: cell 4 starts at 96.
constexpr int kStep = 24;
constexpr int kFrames = 600;
// Throws fall on frames 0, 45, up to 585: 14 times two people, so 28 stones in a full run.
constexpr int kThrowEvery = 45;
constexpr int kTimedGaugeEvery = 100;
constexpr int kTimedGaugeFrames = 40;
constexpr int kBalloonEvery = 80;
// Shorter than kBalloonEvery, so one round's time is over before the next round begins.
constexpr int kBalloonFrames = 50;
constexpr float kOriginX = 160;
constexpr float kOriginY = 60;

// What the script saw, for the test to judge after the run. Some counts prove that something
// happened and must be above zero; landedOffTarget, repeatedPairs and the two balloon counts
// record broken rules and must stay zero.
struct RunRecord {
  int impacts = 0;
  int landedOffTarget = 0;
  int collisions = 0;
  int repeatedPairs = 0;
  int balloonsOffParent = 0;
  // Balloons found sharing their parent with another balloon in the same check.
  int balloonsAlone = 0;
  // Counts walkers, stones, balloons and what an impact creates directly. The factory calls in
  // Build are added up by the test itself, and timed gauges are left out, which only makes its
  // bound tighter.
  int createdEntities = 0;
  std::vector<int> timedGaugeFill;  // fill width of one timed gauge, step by step
  int timedGaugeLife = 0;
};

// The map's cells for a path search: a crate or a tree blocks its cell, and grass costs 1.
class MapGraph : public ai::NodeGraph {
 public:
  // Init is called from this body, when world_ is bound and the overrides are in force; virtual
  // calls made from a base constructor would not reach this class.
  explicit MapGraph(World& world) : NodeGraph(kCells, kCells), world_(world) { Init(); }

  // Refuses a node when a blocking entity stands in its cell, whatever the direction of approach.
  // The filter leaves out the ground chips, the gauges and anything with a speed, so walkers and
  // flying stones do not close a cell.
  bool CanConnectNode(const ai::Node& node, int /*dir*/) override {
    const SubsetPtr blocks = world_.GetSubSet(
        Filter::And({ComponentType::Cell, ComponentType::Depth})
            .NorKinds(std::vector<int>{ComponentType::MapChip, ComponentType::Speed,
                                       ComponentType::Gauge}));
    for (const EntityPtr& block : blocks->Snapshot()) {
      const CellComponent& cell = *block->cell();
      if (cell.xi == node.xi_ && cell.yi == node.yi_) return false;
    }
    return true;
  }

  // With one cost everywhere, the cheapest path is the one with the fewest steps.
  void UpdateNodeCost(int xi, int yi, bool /*updateConnection*/) override {
    GetNode(xi, yi).movementCost_ = 1;
  }

 private:
  World& world_;
};

// The game's part of the run: what the template game leaves to a game built on it.
class Script {
 public:
  // Keeps references to both arguments, and the event handlers hold this object's address, so
  // world, record and script must all live as long as the world is stepped.
  Script(World& world, RunRecord& record) : world_(world), record_(record) {}

  // The map comes before the chips that are entered into it, and before the gauges, whose factory
  // needs it. The handlers are added here, ahead of the systems that StartRun adds afterwards; a
  // resumed run has to repeat that order.
  void Build() {
    world_.CreateCamera();
    world_.CreateMap(kCells, kCells, kCells, kCells, kStep, kStep, 1, 1, std::nullopt);
    MapComponent& map = *world_.map();
    for (int yi = 0; yi < kCells; ++yi) {
      for (int xi = 0; xi < kCells; ++xi) {
        // The last argument, -96, becomes the extra of the chip's depth and sets the ground apart
        // from what stands on it.
        const EntityPtr chip = world_.CreateMapChip(xi, yi, 0, RSRES::GAME, Art::kGround, 0, 0, -1,
                                                    kStep, kStep, false, 1, -kStep * 4);
        // Rows come first: the chip of cell (xi, yi) is at [yi][xi].
        map.mapChips[yi][xi] = chip;
      }
    }
    world_.CreateNature(0, 4, 0, RSRES::GAME, Art::kTree, -1, kStep, kStep, true);
    world_.CreateNature(5, 1, 0, RSRES::GAME, Art::kTree, -1, kStep, kStep, true);
    // This factory takes positions, while CreateNature above takes cells, hence the factor kStep.
    // The crates land in cells (4, 4) and (1, 1).
    world_.CreateZObject(4 * kStep, 0, 4 * kStep, RSRES::GAME, Art::kCrate);
    world_.CreateZObject(1 * kStep, 0, 1 * kStep, RSRES::GAME, Art::kCrate);
    world_.CreateButton(8, 8, RSRES::COM, Art::kButton, 0, ButtonSystem::kButtonTarget, 1, false,
                        false, 100, "GO", 0, 0, nullptr, 0, 0, true);
    // A looping spark drawn above the scene.
    world_.CreateEffect(2 * kStep, 10, 3 * kStep, EffectComponent::TYPE_NORMAL, 0, RSRES::EFFECT,
                        Art::kSpark, false, true, 4, 0, nullptr, -1, false);
    // The people start in cells (1, 2) and (4, 3), the slimes in (1, 4), (3, 3) and (5, 2), all
    // clear of the trees and crates.
    for (int hero = 0; hero < 2; ++hero) heroes_.push_back(Person(1 + 3 * hero, 2 + hero));
    for (int slime = 0; slime < 3; ++slime) slimes_.push_back(Slime(1 + 2 * slime, 4 - slime));
    for (const EntityPtr& hero : heroes_) {
      world_.CreateGauge(hero, GaugeComponent::TYPE_EXP, 0, 100, 100, Art::kGaugeImage, -1,
                         GaugeComponent::FLAG_PARAMETER, Param::HP, 0);
      // Adding the id gives each person's button a number of its own, so neither button collides
      // with the other.
      world_.CreateButton(0, 0, RSRES::COM, Art::kButton, 0, ButtonSystem::kButtonTarget,
                          10 + hero->id(), true, false, 50, nullptr, 0, 0, hero, -8, -30, false);
    }
    world_.AddEventHandler(EventType::Collide, Handler(this, &Script::OnCollide));
    world_.AddEventHandler(EventType::ProjectileImpact, Handler(this, &Script::OnImpact));
  }

  // The game's moves before the systems' step of frame `frame`. Chance comes from a generator
  // seeded by the frame, so that a run can resume anywhere.
  void Play(int seed, int frame) {
    // Seed 3 at frame 45 gives 23802. As long as frames stay below 7919, two different seeds never
    // produce the same generator seed. The generator is shared, so later draws in the same step
    // continue from here.
    math::Random::SetSeed(seed * 7919 + frame);
    // Emptied each frame, so only a pair reported twice within one frame counts as repeated.
    pairsThisFrame_.clear();
    if (frame % 60 == 0) {
      for (const EntityPtr& hero : heroes_) Wander(hero, 1.0f);
      for (const EntityPtr& slime : slimes_) Wander(slime, 0.5f);
    }
    // Runs after Wander, so a new heading that points off the map is turned round before the
    // systems move anyone.
    for (const EntityPtr& walker : heroes_) KeepOnTheMap(walker);
    for (const EntityPtr& walker : slimes_) KeepOnTheMap(walker);
    if (frame % kThrowEvery == 0) {
      // The 3 is the number of slimes, since the result indexes slimes_ directly. The order of
      // that list therefore affects the run.
      for (const EntityPtr& hero : heroes_) Throw(hero, slimes_[math::Random::Rand(3)]);
    }
    if (frame % kTimedGaugeEvery == 10) {
      // Starts at frames 10, 110, up to 510, going round the slimes: 10 / 100 % 3 is slime 0, 110
      // gives slime 1.
      const EntityPtr gauge =
          world_.CreateGauge(slimes_[frame / kTimedGaugeEvery % 3], GaugeComponent::TYPE_TIME, 0,
                             100, 100, Art::kGaugeImage, kTimedGaugeFrames, 0, 0, 0);
      // Only the first gauge is watched. The pointer stays set after that gauge is gone, so no
      // later one takes its place.
      if (!watchedGauge_) watchedGauge_ = gauge;
    }
    if (frame % kBalloonEvery == 5) {
      const EntityPtr& hero = heroes_[frame / kBalloonEvery % 2];
      Balloon(hero);
      // True at frames 5, 165, 325 and 485, which all select person 0. That person gets two
      // balloons in one frame, and Check then expects a single one to be left.
      if (frame % (2 * kBalloonEvery) == 5) Balloon(hero);  // the newer of two stays
    }
    // Comes before the systems' step, so the first entry shows the gauge as it was created.
    WatchGauge();
  }

  // What the systems' step left, as the game sees it.
  void Check() {
    const SubsetPtr balloons = world_.GetSubSet(Filter::And({ComponentType::Fukidashi}));
    std::set<const Entity*> parents;
    for (const EntityPtr& balloon : balloons->Snapshot()) {
      const FukidashiComponent& fukidashi = *balloon->fukidashi();
      // The insertion fails for a second balloon of the same parent.
      if (!parents.insert(fukidashi.parent.get()).second) ++record_.balloonsAlone;
      const PositionComponent& at = *balloon->position();
      const PositionComponent& parent = *fukidashi.parent->position();
      // The parent's position is cut to a whole number before the offset is added: with x = 30.5
      // and an offset of -8 the balloon must be at 22.
      const bool follows = at.x == static_cast<int>(parent.x) + fukidashi.offX &&
                           at.z == static_cast<int>(parent.z) + fukidashi.offZ;
      if (!follows) ++record_.balloonsOffParent;
    }
  }

  void ShowEverythingThatDraws() {
    // Rebuilt from nothing on each frame, as entities come and go. It stands in for a visibility
    // test by listing everything with a position, a sprite and a depth.
    auto& visible = world_.visibleEntities();
    visible.Clear();
    const SubsetPtr drawn = world_.GetSubSet(
        Filter::And({ComponentType::Position, ComponentType::Seb, ComponentType::Depth}));
    for (const EntityPtr& entity : drawn->Snapshot()) visible.Add(entity.get(), entity);
  }

  // The ids of the people and slimes, to take them up again in a loaded world.
  void Adopt(const std::vector<int>& heroIds, const std::vector<int>& slimeIds) {
    // Pointers into the earlier world are of no use after loading, so the entities are found by
    // id. The ids must keep their order, because Play picks people and slimes by index.
    for (const int id : heroIds) heroes_.push_back(world_.GetEntity(id));
    for (const int id : slimeIds) slimes_.push_back(world_.GetEntity(id));
    world_.AddEventHandler(EventType::Collide, Handler(this, &Script::OnCollide));
    world_.AddEventHandler(EventType::ProjectileImpact, Handler(this, &Script::OnImpact));
  }
  std::vector<int> HeroIds() const { return IdsOf(heroes_); }
  std::vector<int> SlimeIds() const { return IdsOf(slimes_); }
  const std::vector<EntityPtr>& heroes() const { return heroes_; }

 private:
  static std::vector<int> IdsOf(const std::vector<EntityPtr>& entities) {
    std::vector<int> ids;
    for (const EntityPtr& entity : entities) ids.push_back(entity->id());
    return ids;
  }

  EntityPtr Walker(int xi, int yi, int sprite) {
    const EntityPtr entity = world_.CreateEntity(EntityType::Base);
    // The position is the cell times kStep, so it agrees with the cell given below. Callers pass a
    // sprite facing down, which matches the direction set here.
    entity->AddPosition(xi * kStep, 0, yi * kStep)
        .AddSpeed(0, 0, 0)
        .AddCell(xi, yi, nullptr)
        .AddDepth(0, 20)
        .AddSeb(RSRES::CHARA, sprite, 0, -1)
        .AddImage(-1, RSRES::MAX, -1, -1, -1, -1)
        .AddDirection(math::Direction::DOWN, false)
        .AddAnimation(1, -1)
        .AddCollision(6, 0, 6, 0, false);
    ++record_.createdEntities;
    return entity;
  }

  EntityPtr Person(int xi, int yi) {
    const EntityPtr person = Walker(xi, yi, Art::kWalker + math::Direction::DOWN);
    person->AddHuman(0, 0, 1, 0, 0, 0, 0, 0, nullptr, 0, 0, 0);
    auto stats = std::make_shared<ParamSet>(
        ParamSet::Builder().Add(Param::HP, 30, 30, 1, 20, 0, 12).Build());
    // A thrower must have parameters: OnCollide reads them through the stone's parent without
    // asking first.
    person->AddParameter(stats, std::nullopt);
    return person;
  }

  EntityPtr Slime(int xi, int yi) {
    const EntityPtr slime = Walker(xi, yi, Art::kSlime + math::Direction::DOWN);
    // The monster component is what OnCollide recognises a slime by.
    slime->AddMonster(1).AddEnemy(1, 0, 0, 0, 1, nullptr);
    return slime;
  }

  void Wander(const EntityPtr& walker, float pace) {
    const int dir = math::Random::Rand(math::Direction::END);
    const math::Vector2D<int>& step = math::Direction::OFFSETS[dir];
    // The ground plane is x and z, so the y of the direction's offset becomes the speed along z.
    walker->speed()->Set(step.x * pace, 0, step.y * pace);
  }

  void KeepOnTheMap(const EntityPtr& walker) {
    // The position of the last cell, 5 * 24 = 120.
    constexpr float kEdge = (kCells - 1) * kStep;
    PositionComponent& at = *walker->position();
    SpeedComponent& speed = *walker->speed();
    // Turns a walker only when it is heading outwards. Without the sign test, one that is past the
    // edge and already on its way back would be turned outwards again on the next frame.
    if ((at.x <= 0 && speed.vx < 0) || (at.x >= kEdge && speed.vx > 0)) speed.vx = -speed.vx;
    if ((at.z <= 0 && speed.vz < 0) || (at.z >= kEdge && speed.vz > 0)) speed.vz = -speed.vz;
  }

  // Aims at where the slime is now. The slime may walk on while the stone flies, so landing and
  // hitting are counted separately.
  void Throw(const EntityPtr& hero, const EntityPtr& slime) {
    const PositionComponent& from = *hero->position();
    const PositionComponent& to = *slime->position();
    const EntityPtr stone = world_.CreateEntity(EntityType::Base);
    stone->AddPosition(from.x, from.y, from.z)
        .AddSpeed(0, 0, 0)
        .AddCell(hero->cell()->xi, hero->cell()->yi, nullptr)
        .AddDepth(0, 30)
        .AddSeb(RSRES::CHARA, Art::kStone, 0, -1)
        .AddCollision(3, 0, 0, 0, false)
        .AddEmitter(EmitterComponent::CATEGORY_PARTICLE, EmitterComponent::TYPE_BULLET_TRAIL, 4, 0,
                    -1, 0);
    // The thrower goes along so that OnCollide can find it as the projectile's parent and reward
    // it.
    ProjectileSystem::Fire(stone, {from.x, from.y, from.z}, {to.x, to.y, to.z}, 3, hero, false,
                           true, 60);
    ++record_.createdEntities;
  }

  void Balloon(const EntityPtr& hero) {
    const EntityPtr balloon = world_.CreateEntity(EntityType::Base);
    balloon->AddFukidashi(1, FukidashiComponent::TYPE_HUMAN, hero, kBalloonFrames)
        .AddPosition(0, 0, 0)
        .AddCell(0, 0, nullptr)
        .AddDepth(0, 50)
        .AddSeb(RSRES::COM, Art::kBubble, 0, -1);
    // The position and cell were added as zeros, so this call comes last, when there are
    // components to lay out.
    FukidashiSystem::updateDispInfo(balloon);
    ++record_.createdEntities;
  }

  void WatchGauge() {
    if (!watchedGauge_) return;
    if (watchedGauge_->isDestroyed()) return;
    ++record_.timedGaugeLife;
    // Index 1 is the fill; index 0 is the frame around it.
    record_.timedGaugeFill.push_back(watchedGauge_->image()->texWList[1]);
  }

  void OnCollide(EntityPtr a, EntityPtr b) {
    ++record_.collisions;
    // The ids are kept in the order given, so (a, b) and (b, a) count as two different pairs.
    if (!pairsThisFrame_.insert({a->id(), b->id()}).second) ++record_.repeatedPairs;
    // The event does not say which of the two is the stone, so both orders are tried; pairs
    // without a projectile and a monster earn nothing.
    for (const auto& [stone, slime] : {std::pair(a, b), std::pair(b, a)}) {
      if (!stone->hasProjectile() || !slime->hasMonster()) continue;
      const EntityPtr& thrower = stone->projectile()->parent;
      (*thrower->parameter()->paramSet)[Param::HP].ChargeExpBuf(7);
      // Sent after the buffer is charged, so that the receiver finds the seven points there.
      world_.Send(EventType::GetExp, thrower, static_cast<int>(Param::HP));
    }
  }

  void OnImpact(EntityPtr stone) {
    ++record_.impacts;
    const PositionComponent& at = *stone->position();
    const math::Vector3& end = stone->projectile()->end;
    // Compared exactly, without a tolerance: the stone has to be placed on its end point, not
    // merely near it.
    if (at.x != end.x || at.y != end.y || at.z != end.z) ++record_.landedOffTarget;
    world_.CreateEffect(at.x, at.y, at.z, Art::kSpark, -1, false);
    world_.CreateEmitter(at.x, at.y, at.z, EmitterComponent::CATEGORY_PARTICLE,
                         EmitterComponent::TYPE_EXPLOSION_DEBRIS, 3, 3, 0);
    for (int piece = 0; piece < 3; ++piece) {
      // Two separate statements fix the order of the draws. As arguments of one call they could be
      // evaluated in either order, and the runs would no longer be comparable across compilers.
      const float vx = math::Random::Rand(-2, 2) * 0.5f;
      const float vz = math::Random::Rand(-2, 2) * 0.5f;
      world_.CreateParticle(at.x, at.y + 4, at.z, vx, 0.3f, vz, RSRES::EFFECT, Art::kDust, 1);
    }
    // One effect, one emitter and three particles; what the emitter gives off later is not
    // counted.
    record_.createdEntities += 5;
  }

  World& world_;
  RunRecord& record_;
  std::vector<EntityPtr> heroes_;
  std::vector<EntityPtr> slimes_;
  EntityPtr watchedGauge_;
  std::set<std::pair<int, int>> pairsThisFrame_;
};

// Keeps a screenshot beside the other files of the test run, to be looked at.
void SavePicture(const fw::test::Snapshot& shot, const std::string& name) {
  platform::Picture picture{shot.Width(), shot.Height(), {}};
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) {
      const int argb = shot.At(x, y);
      // Reorders ARGB into the bytes red, green, blue, alpha: 0xFF50AA50 becomes 50 AA 50 FF.
      for (const int shift : {16, 8, 0, 24}) picture.rgba.push_back((argb >> shift) & 0xFF);
    }
  }
  const std::string path = testing::TempDir() + name;
  platform::WriteFile(path, platform::EncodePng(picture));
  std::cout << "screenshot: " << path << "\n";
}

class TemplateGameRunTest : public TemplateGameTest {
 protected:
  // The pictures belong to the fixture and outlast ResetFramework, so a test that resets only has
  // to call InstallResources again.
  TemplateGameRunTest() : TemplateGameTest(kShotWidth, kShotHeight) { DefineTemplateArt(*this); }

  // The world's saved form and every draw record of the last frame.
  fw::Bytes Fingerprint() {
    fw::ByteArrayOutputStream output;
    world().Serialize(output);
    // Adding the draw records lets the comparison catch differences in drawing that the saved
    // world does not show.
    const ZSortBuffer& records = buffer();
    for (int index = 0; index < records.size(0); ++index) {
      for (const int field : records.record(0, index)) fw::StreamUtil::WriteInt(output, field);
    }
    return output.ToByteArray();
  }

  // The script moves first, so what it creates is in the visible list for this very step. The
  // buffer is cleared before the update refills it, and its records stay for DrawWorld and
  // Fingerprint.
  void Step(Script& script, int seed, int frame) {
    script.Play(seed, frame);
    script.ShowEverythingThatDraws();
    buffer().ClearZSortObjects();
    world().Update(0);
    script.Check();
  }

  // Runs frames [from, to) of a world that holds its systems.
  void Run(Script& script, int seed, int from, int to) {
    for (int frame = from; frame < to; ++frame) Step(script, seed, frame);
  }

  void StartRun(Script& script) {
    script.Build();
    world().AddSystems(Systems::CreateSystems());
    world().Init();
  }

  void DrawWorld(fw::Graphics& g) {
    g.SetColor(Rgb(60, 50, 90));
    g.FillRect(0, 0, kShotWidth, kShotHeight);
    g.PushOrigin(kOriginX, kOriginY, false);
    ZSortDrawing::Draw(g, buffer(), 0, [this](int set) {
      return set >= 0 && set < kSets ? sets_[set].get() : nullptr;
    });
    world().DynamicDraw(g);
    // The shifted origin applies to the sorted scene and the dynamic drawing; the last call draws
    // without it.
    g.PopOrigin();
    world().Draw(g);
  }
};

TEST_F(TemplateGameRunTest, SixHundredFramesOfTheStandardSystems) {
  RunRecord record;
  Script script(world(), record);
  StartRun(script);
  // One person's level serves for both, since Person gives everyone the same parameters.
  const int heroLevelBefore = (*script.heroes()[0]->parameter()->paramSet)[Param::HP].level();
  Run(script, 3, 0, kFrames);

  EXPECT_GT(record.impacts, 15);
  EXPECT_EQ(record.landedOffTarget, 0);
  EXPECT_GT(record.collisions, 0);
  EXPECT_EQ(record.repeatedPairs, 0);
  EXPECT_EQ(record.balloonsOffParent, 0);
  EXPECT_EQ(record.balloonsAlone, 0);
  int levels = 0;
  for (const EntityPtr& hero : script.heroes()) {
    levels += (*hero->parameter()->paramSet)[Param::HP].level() - heroLevelBefore;
  }
  EXPECT_GT(levels, 0) << "experience became levels";

  // The watched gauge filled over its 40 frames, stayed full, and went 16 frames after.
  ASSERT_EQ(record.timedGaugeLife, kTimedGaugeFrames + GaugeComponent::DISP_TIME_BUFF + 1);
  EXPECT_LT(record.timedGaugeFill.front(), record.timedGaugeFill[kTimedGaugeFrames / 2]);
  EXPECT_EQ(record.timedGaugeFill[kTimedGaugeFrames], 20);  // the inner width of the picture
  EXPECT_TRUE(std::is_sorted(record.timedGaugeFill.begin(), record.timedGaugeFill.end()));

  // Sparks, debris, dust and stones went when their time was up.
  const int made = kCells * kCells + 2 + 2 + 1 + 1 + 1 + 2 + 2 + record.createdEntities;
  EXPECT_LT(world().entityManager().entitiesCount(), made - 3 * record.impacts);

  // A path search across the map, shown by the debug overlay with the bodies' spheres.
  MapGraph graph(world());
  const ai::NodeList* path = ai::Astar::FindPath(graph, 0, 0, kCells - 1, kCells - 1, false);
  ASSERT_NE(path, nullptr);
  // Five steps along each axis and the start make 11 nodes, the shortest path without diagonals,
  // so no block forced a detour.
  EXPECT_EQ(path->size(), 2u * (kCells - 1) + 1);
  world().GetSystem<DebugVisualizeSystem>()->EnableDebug(
      DebugVisualizeSystem::DEBUG_DISP_ASTAR | DebugVisualizeSystem::DEBUG_DISP_COLLISION_INFO);

  const fw::test::Snapshot shot = Frame([this](fw::Graphics& g) { DrawWorld(g); });
  EXPECT_GT(shot.Count(Rgb(80, 170, 80)), 2000) << "the grass of the map chips";
  EXPECT_GT(shot.Count(Rgb(40, 220, 240)), 2u * (kCells - 1) * 4) << "the path's cells";
  SavePicture(shot, "template_game.png");
  // The last path is static and would outlive this test's graph, so an empty one replaces it.
  ai::Astar::set_lastPath(std::make_shared<ai::NodeList>());
}

TEST_F(TemplateGameRunTest, AWorldSavedHalfwayRunsOnToTheSameBytes) {
  constexpr int kSeed = 5;
  constexpr int kHalfway = kFrames / 2;
  RunRecord record;
  Script script(world(), record);
  StartRun(script);
  Run(script, kSeed, 0, kHalfway);
  fw::ByteArrayOutputStream saved;
  world().Serialize(saved);
  const std::vector<int> heroIds = script.HeroIds();
  const std::vector<int> slimeIds = script.SlimeIds();
  // The same world simply runs on, to give the result that the loaded one must reach.
  Run(script, kSeed, kHalfway, kFrames);
  const fw::Bytes straight = Fingerprint();

  ResetFramework();
  InstallResources();
  RunRecord resumedRecord;
  Script resumed(world(), resumedRecord);
  fw::ByteArrayInputStream input(saved.ToByteArray());
  world().Deserialize(input);
  // Loading has to use up every byte that saving wrote.
  EXPECT_EQ(input.Available(), 0);
  // The game's handlers came before the systems' when the world was built; so they do again.
  resumed.Adopt(heroIds, slimeIds);
  // No systems are added here, unlike in StartRun: the loaded world brings its own.
  world().Init();
  // The new script starts with no watched gauge and picks one up later. That changes only its
  // record, since watching never writes to the world.
  Run(resumed, kSeed, kHalfway, kFrames);
  // Makes sure that the second half still has stones landing, so equal bytes mean something.
  EXPECT_GT(resumedRecord.impacts, 0);
  EXPECT_EQ(Fingerprint(), straight);
}

TEST_F(TemplateGameRunTest, TheSameSeedGivesTheSameWorld) {
  std::vector<fw::Bytes> fingerprints;
  for (int run = 0; run < 2; ++run) {
    // Resets before the first run too, so both start from exactly the same state.
    ResetFramework();
    InstallResources();
    RunRecord record;
    Script script(world(), record);
    StartRun(script);
    Run(script, 11, 0, kFrames);
    fingerprints.push_back(Fingerprint());
  }
  EXPECT_EQ(fingerprints[0], fingerprints[1]);
}

}  // namespace
}  // namespace ecs::test
