/*
 * Checks what the drawing systems put on screen, in two ways. For sprites, the render system turns
 * visible entities into records of a depth-sorted buffer, and the tests read those records. For
 * gauges and the debug overlay, a frame is drawn and its pixels are examined, while timed gauges
 * and balloons are stepped through repeated updates. Positions appear on screen as x - z across
 * and (x + z) / 2 - y down, which explains most of the expected coordinates.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "framework/base/config.h"
#include "framework/entities/ai/astar.h"
#include "framework/entities/kinds/event_type.h"
#include "framework/entities/params/param_set.h"
#include "framework/entities/systems/debug_visualize_system.h"
#include "framework/entities/systems/overlay_systems.h"
#include "framework/entities/systems/render_systems.h"
#include "framework/entities/util/gauge.h"
#include "tests/framework/entities/template_game_art.h"

namespace ecs::test {
namespace {

using Z = ZSortBuffer;

// Four by four cells, each entered for 1.
class OpenGraph : public ai::NodeGraph {
 public:
  // Init is called from this constructor because the overrides below do not apply yet while the
  // base constructor runs.
  OpenGraph() : NodeGraph(4, 4) { Init(); }
  bool CanConnectNode(const ai::Node&, int) override { return true; }
  void UpdateNodeCost(int xi, int yi, bool) override { GetNode(xi, yi).movementCost_ = 1; }
};

// Supplies small pictures and sprites with known sizes, so that expected records and pixels can be
// worked out by hand. The character sprite's three layers differ in u, which equals the layer
// number and so shows in a record which layer it came from.
class DrawingSystemsTest : public TemplateGameTest {
 protected:
  DrawingSystemsTest() : TemplateGameTest(128, 64) {
    SetImage(RSRES::CHARA, 0, Picture(8, 8, [](int, int) { return Rgb(255, 0, 0); }));
    std::vector<std::vector<SpriteKey>> layers;
    for (int layer = 0; layer < 3; ++layer) {
      layers.push_back({{.texId = 0, .u = layer, .v = 1, .w = 4, .h = 20}});
    }
    Define(RSRES::CHARA, 0, 1, layers);
    SetImage(RSRES::GAUGE, 0, GaugePicture());
    Define(RSRES::GAUGE, 0, 1, {{{.texId = 0, .w = 24, .h = 4}}, {{.texId = 0, .w = 24, .h = 4}}});
    SetImage(RSRES::GAUGE, 1, Picture(50, 2, [](int, int) { return Rgb(0, 255, 0); }));
    Define(RSRES::GAUGE, 1, 1, {{{.texId = 1, .u = 10, .w = 50, .h = 2}}});
  }

  // Creates a system and initialises it against the test's world, which has to happen before its
  // first update.
  template <typename System>
  std::shared_ptr<System> Ready() {
    auto system = MakeSystem<System>();
    system->Init(world());
    return system;
  }

  // Puts the entity straight into the visible list that RenderSystem draws from. The depth offset
  // of 50 enters the expected depths below.
  EntityPtr Shown(float x, float y, float z, IntArray layers) {
    const EntityPtr entity = NewEntity();
    entity->AddPosition(x, y, z)
        .AddCell(0, 0, nullptr)
        .AddDepth(0, 50)
        .AddSeb(RSRES::CHARA, 0, 0, layers);
    world().visibleEntities().Add(entity.get(), entity);
    return entity;
  }

  // Copies the records out of buffer layer 0 in their present order, so the tests can compare them
  // after the update.
  std::vector<Z::Record> Records() {
    std::vector<Z::Record> records;
    for (int index = 0; index < buffer().size(0); ++index)
      records.push_back(buffer().record(0, index));
    return records;
  }
};

TEST_F(DrawingSystemsTest, OneSortedRecordPerLayerWithDepthAndScreenPosition) {
  const auto render = Ready<RenderSystem>();
  // A lone -1 stands for the sprite's whole set of layers and yields three records. Inside the
  // longer list below, -1 is skipped, so that entity yields two.
  Shown(10, 4, 6, {-1});
  const EntityPtr gauge = Shown(10, 4, 6, {2, -1, 0});
  gauge->AddGauge(GaugeComponent::TYPE_TIME, 0, 1, 1, nullptr, -1, 0, 0, 0);
  render->Update(0);
  const std::vector<Z::Record> records = Records();
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0][Z::kDepth], 70);  // 0 + 50 + 20
  // The layer number is added to the depth, which keeps a sprite's layers in order: 70 + 2 = 72.
  EXPECT_EQ(records[2][Z::kDepth], 72);
  // Across is 10 - 6 = 4, and down is (10 + 6) / 2 - 4 = 4.
  EXPECT_EQ(records[0][Z::kX], 4);
  EXPECT_EQ(records[0][Z::kY], 4);
  EXPECT_EQ(records[0][Z::kImgRes], RSRES::MAX);
  EXPECT_EQ(records[0][Z::kColor], -1);
  // The gauge's records sort above the scene: layer 0 first, then layer 2.
  EXPECT_EQ(records[3][Z::kDepth], RenderSystem::UI_RENDER_DEPTH + 70);
  EXPECT_EQ(records[3][Z::kLayer], 0);
  EXPECT_EQ(records[4][Z::kLayer], 2);
}

TEST_F(DrawingSystemsTest, ImageOverridesHideAndReplacePerLayer) {
  const auto render = Ready<RenderSystem>();
  const EntityPtr entity = Shown(0, 0, 0, {-1});
  // The lists are read by layer. In the first, -1 keeps the sprite's own picture, -2 hides the
  // layer and 5 replaces it. A list shorter than the layers goes on with its last entry, so layer
  // 2 takes -1 from {5, -1} and 7 from {7}.
  entity->AddImage(IntArray{-1, -2, 5}, IntArray{15}, IntArray{5, -1}, IntArray{-1}, IntArray{7},
                   std::nullopt);
  render->Update(0);
  const std::vector<Z::Record> records = Records();
  ASSERT_EQ(records.size(), 2u);  // layer 1 is hidden
  EXPECT_EQ(records[0][Z::kSx], 5);
  EXPECT_EQ(records[1][Z::kSx], 2);  // the sprite's own u
  EXPECT_EQ(records[0][Z::kSy], 1);
  EXPECT_EQ(records[1][Z::kSwidth], 7);
  EXPECT_EQ(records[1][Z::kId], 5);
}

TEST_F(DrawingSystemsTest, ModifiersShrinkTowardsTheBottomAndMarkTheirAlpha) {
  const auto render = Ready<RenderSystem>();
  const EntityPtr low = Shown(0, 0, 0, {0});
  low->AddModifyAnimation(0, 0, 0, 0, 1, 0.5f, 30, 0, 0, 0, false, false, 128);
  const EntityPtr middle = Shown(100, 0, 100, {0});
  middle->AddModifyAnimation(9, 0, 0, 0, 1, 0.5f, 30, 0, 0, 32, false, false, 255);
  render->Update(0);
  const std::vector<Z::Record> records = Records();
  ASSERT_EQ(records.size(), 2u);
  // Half of the height 20 is 10. Keeping the bottom edge in place moves the top down by the 10
  // that were lost.
  EXPECT_EQ(records[0][Z::kH], 10);
  EXPECT_EQ(records[0][Z::kY], 10);
  // A partial alpha is stored with 1000 added, 128 as 1128, while the full 255 is stored
  // unchanged.
  EXPECT_EQ(records[0][Z::kAlpha], 1128);
  EXPECT_EQ(records[0][Z::kSkew], 0);
  // Here the 32 asks for the vertical middle, so half of the lost 10 goes above the sprite and
  // half below.
  EXPECT_EQ(records[1][Z::kY], 100 + 5);
  EXPECT_EQ(records[1][Z::kAlpha], 255);
  EXPECT_EQ(records[1][Z::kSkew], 30);
}

TEST_F(DrawingSystemsTest, BrokenEntitiesThrowAndTheBufferIsStillSorted) {
  const auto render = Ready<RenderSystem>();
  // The deeper entity is added first, so the order checked below can come only from sorting.
  Shown(50, 0, 50, {0});
  Shown(0, 0, 0, {0});
  const EntityPtr noDepth = NewEntity();
  noDepth->AddPosition(0, 0, 0).AddCell(0, 0, nullptr).AddSeb(RSRES::CHARA, 0, 0, 0);
  world().visibleEntities().Add(noDepth.get(), noDepth);
  // The entity without a depth makes the update throw, but the other two must still be recorded
  // and sorted.
  EXPECT_THROW(render->Update(0), MissingComponentException);
  const std::vector<Z::Record> records = Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_LT(records[0][Z::kDepth], records[1][Z::kDepth]);

  // The broken entity and the old records have to go first, or they would affect the next case.
  world().visibleEntities().Clear();
  buffer().ClearZSortObjects();
  Shown(0, 0, 0, {0})->seb()->id = 3;
  EXPECT_THROW(render->Update(0), fw::IndexOutOfRangeException);

  world().visibleEntities().Clear();
  // A sprite of 33 layers is refused when drawn with its whole set.
  std::vector<std::vector<SpriteKey>> many(33, {{.texId = 0, .w = 1, .h = 1}});
  Define(RSRES::CHARA, 1, 1, many);
  Shown(0, 0, 0, {-1})->seb()->id = 1;
  EXPECT_THROW(render->Update(0), fw::InvalidOperationException);
}

TEST_F(DrawingSystemsTest, TimedGaugesFillAndGoAndStatGaugesFollowTheirStat) {
  world().CreateMap(4, 4, 4, 4, 24, 24, 1, 1, std::nullopt);
  const auto gauges = Ready<GaugeSystem>();
  const EntityPtr owner = NewEntity();
  owner->AddPosition(30.7f, 0, 20).AddCell(1, 0, nullptr);
  // The test keeps this pointer to the owner's parameters, so a change to maxExp reaches the
  // gauges at their next update. Experience starts at 30 of 120, the quarter expected below.
  auto stats =
      std::make_shared<ParamSet>(ParamSet::Builder().Add(0, 10, 40, 1, 9, 30, 120).Build());
  owner->AddParameter(stats, std::nullopt);

  const EntityPtr timed =
      world().CreateGauge(owner, GaugeComponent::TYPE_TIME, 0, 100, 100, 0, 11, 0, 0, 0);
  const EntityPtr over =
      world().CreateGauge(owner, GaugeComponent::TYPE_TIME, 0, 120, 100, 0, 11, 0, 0, 0);
  const EntityPtr exp = world().CreateGauge(owner, GaugeComponent::TYPE_EXP, 0, 0, 0, 0, -1,
                                            GaugeComponent::FLAG_PARAMETER, 0, 0);
  const EntityPtr empty = world().CreateGauge(owner, GaugeComponent::TYPE_EXP, 0, 0, 0, 0, -1,
                                              GaugeComponent::FLAG_PARAMETER, 0, 0);
  (*stats)[0].set_maxExp(0);  // exp / 0 must not make a width
  // The owner's x of 30.7 loses its fraction before the offset of -50 is applied.
  EXPECT_EQ(timed->position()->x, 30 - 50);
  EXPECT_EQ(timed->image()->texUList[1], 2);  // the clear inset of the picture
  EXPECT_EQ(timed->image()->texVList[1], 4);
  (*stats)[0].set_maxExp(120);
  gauges->Update(0);
  EXPECT_EQ(exp->image()->texWList[1], 5);  // a quarter of the inner 20

  int lastStep = 0;
  // The update above was the first, so counting starts at 2. The limit of 30 ends the loop even if
  // the gauge stays.
  for (int step = 2; step <= 30 && !timed->isDestroyed(); ++step) {
    gauges->Update(0);
    lastStep = step;
    if (step == 5) {
      EXPECT_EQ(timed->image()->texWList[1], 10);
    }
    if (step == 10) {
      // A value of 120 out of 100 stops at the inner width of 20 instead of reaching 24.
      EXPECT_EQ(over->image()->texWList[1], 20);
    }
  }
  EXPECT_EQ(lastStep, 27);
  EXPECT_TRUE(over->isDestroyed());

  (*stats)[0].set_maxExp(0);
  gauges->Update(0);
  EXPECT_EQ(empty->image()->texWList[1], 0);
  // A gauge with no time limit ends with its owner, at the update after the owner is destroyed.
  owner->Destroy(true);
  gauges->Update(0);
  EXPECT_TRUE(exp->isDestroyed());
}

TEST_F(DrawingSystemsTest, GaugesDrawnDirectly) {
  // The flags choose the anchor: 2 and 32 centre the box, giving 100 - 40 / 2 = 80 and 50 - 10 / 2
  // = 45, while 4 and 64 put its right and bottom edges on the point. With 0 the point is the top
  // left corner.
  EXPECT_EQ(GaugeSystem::AnchorPos(100, 50, 40, 10, 2 | 32), (Corner{80, 45}));
  EXPECT_EQ(GaugeSystem::AnchorPos(100, 50, 40, 10, 4 | 64), (Corner{60, 40}));
  EXPECT_EQ(GaugeSystem::AnchorPos(100, 50, 40, 10, 0), (Corner{100, 50}));
  const fw::test::Snapshot shot = Frame([](fw::Graphics& g) {
    GaugeSystem::DrawGauge(g, 0, 0, 0, 1, 100);   // 1 % of 20 shows one unit
    GaugeSystem::DrawGauge(g, 0, 10, 0, 0, 100);  // nothing of the fill
    graph::Gauge::Draw(g, 0, 20, 200, 2, Rgb(255, 0, 0), Rgb(0, 0, 255), 100);
    graph::Gauge::Draw(g, 0, 30, RSRES::GAUGE, 1, 1, 100);  // 1 % of 50 units shows one
  });
  EXPECT_TRUE(shot.Has(0, 30, Rgb(0, 255, 0)));
  EXPECT_FALSE(shot.Has(1, 30, Rgb(0, 255, 0)));
  const int fill = Rgb(255, 200, 40);
  EXPECT_TRUE(shot.Has(2, 1, fill));
  EXPECT_FALSE(shot.Has(3, 1, fill));
  EXPECT_FALSE(shot.Has(2, 11, fill));
  // The first colour covers 100 of the 200 pixels, so the change falls between x 99 and x 100.
  EXPECT_TRUE(shot.Has(99, 20, Rgb(255, 0, 0)));
  EXPECT_TRUE(shot.Has(100, 20, Rgb(0, 0, 255)));
}

TEST_F(DrawingSystemsTest, BalloonsFollowTheirParentAndAParentKeepsOne) {
  const auto balloons = Ready<FukidashiSystem>();
  const EntityPtr parent = NewEntity();
  parent->AddPosition(40.9f, 2, 30).AddCell(2, 1, nullptr);
  // Each balloon starts at zero in position and cell, so the values checked later must come from
  // the parent. A limit of -1 means it does not run out by itself.
  const auto balloon = [&](int frameMax) {
    const EntityPtr entity = NewEntity();
    entity->AddFukidashi(0, FukidashiComponent::TYPE_MAPCHIP, parent, frameMax)
        .AddPosition(0, 0, 0)
        .AddCell(0, 0, nullptr);
    return entity;
  };
  const EntityPtr older = balloon(-1);
  const EntityPtr newer = balloon(2);
  balloons->Update(0);
  // Two balloons share the parent, and the update keeps the newer one.
  EXPECT_TRUE(older->isDestroyed());
  EXPECT_EQ(newer->position()->x, 40 - 36);
  EXPECT_EQ(newer->position()->z, 30 - 20);
  EXPECT_EQ(newer->cell()->xi, 2);
  balloons->Update(0);
  EXPECT_FALSE(newer->isDestroyed());
  balloons->Update(0);
  EXPECT_TRUE(newer->isDestroyed());  // its frame passed 2

  const EntityPtr orphan = balloon(-1);
  parent->Destroy(true);
  balloons->Update(0);
  // The orphan has no time limit, so the loss of its parent is what ends it.
  EXPECT_TRUE(orphan->isDestroyed());
}

TEST_F(DrawingSystemsTest, TheDebugOverlayDrawsCollisionsAndTheLastSearch) {
  world().CreateMap(4, 4, 4, 4, 8, 8, 1, 1, std::nullopt);
  const auto debug = Ready<DebugVisualizeSystem>();
  EXPECT_TRUE(ai::Astar::visualize());
  const EntityPtr body = NewEntity();
  body->AddPosition(-10, 0, -10).AddCollision(6, 0, 0, 0, false);

  OpenGraph graph;
  // The search runs with visualize on, and the overlay later draws the path it found.
  ASSERT_NE(ai::Astar::FindPath(graph, 1, 0, 3, 0, false), nullptr);
  const auto draw = [&] {
    return Frame([&](fw::Graphics& g) {
      // The body lies at a negative screen position, so the origin is moved by 20 to bring it into
      // the frame. Screen (0, -10) becomes pixel (20, 10), and the radius of 6 puts the circle's
      // left edge at x 14.
      g.PushOrigin(20, 20, false);
      debug->DrawDynamic(g);
      g.PopOrigin();
    });
  };
  const int red = Rgb(255, 0, 60);
  const int path = Rgb(40, 220, 240);
  EXPECT_EQ(draw().Count(red), 0) << "no overlay is on";
  // These flags are on but draw neither colour, so the pixels found further down belong to the two
  // flags enabled next.
  for (const int quiet : {1 << 1, 1 << 2, 1 << 4, 1 << 5, 1 << 6, 1 << 8})
    debug->EnableDebug(quiet);
  EXPECT_EQ(draw().Count(red) + draw().Count(path), 0);

  debug->EnableDebug(DebugVisualizeSystem::DEBUG_DISP_COLLISION_INFO |
                     DebugVisualizeSystem::DEBUG_DISP_ASTAR);
  const fw::test::Snapshot shot = draw();
  EXPECT_TRUE(shot.Has(20, 10, red));  // the centre's dot, at screen (0, -10)
  EXPECT_TRUE(shot.Has(14, 10, red));  // on the circle
  // The path's cells (1, 0) to (3, 0), 8 units apart: screen (8, 4), (16, 8) and (24, 12).
  EXPECT_TRUE(shot.Has(28, 24, path));
  EXPECT_TRUE(shot.Has(36, 28, path));
  EXPECT_TRUE(shot.Has(44, 32, path));

  // The global switch hides the overlay although its flags are still on. It is static, so it is
  // put back at once.
  fw::Config::DEBUG = false;
  EXPECT_EQ(draw().Count(red), 0);
  fw::Config::DEBUG = true;
  debug->set_enabled(false);
  EXPECT_FALSE(ai::Astar::visualize());
  // Disabling the system also switches off the search's visualize setting, but its own flags are
  // kept.
  EXPECT_TRUE(debug->CheckDebug(DebugVisualizeSystem::DEBUG_DISP_COLLISION_INFO));
  // The last path is static too and would outlive the local graph it was found in.
  ai::Astar::set_lastPath(std::make_shared<ai::NodeList>());
}

}  // namespace
}  // namespace ecs::test
