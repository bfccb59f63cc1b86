/*
 * Checks the life of systems in a world: being enabled, sorted into roles, updated, paused, looked
 * up and removed. Small systems write their hooks into a shared journal, so a test can compare the
 * exact order of calls. The journal is recorded only while a fixture has set its pointer; the
 * other tests use the same systems silently. The last part covers the standard system list and the
 * helpers for free ids and derived types.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/base/class_name.h"
#include "framework/codec/stream_util.h"
#include "framework/codec/streams.h"
#include "framework/entities/core/type_util.h"
#include "tests/support/entity_world_fixture.h"

namespace ecs {
namespace {

using SystemsTest = EntityWorldTest;

// Points to the lines of the running fixture, or is null when nothing is to be noted.
std::vector<std::string>* journal = nullptr;

void Note(const std::string& line) {
  if (journal) journal->push_back(line);
}

// Notes its hooks; initialises, updates and pauses.
class NotingSystem : public BaseSystem, public IInitSystem, public IUpdateSystem, public IPausable {
 public:
  void OnEnabled() override { Note("enabled"); }
  void OnDisabled() override { Note("disabled"); }
  void OnPause() override { Note("on pause"); }
  void Init(World&) override { Note("init"); }
  // Answers from the enabled flag alone, so pausing does not stop its updates by itself.
  bool NeedsUpdate(int) override { return enabled(); }
  void Update(int frameCount) override { Note("update " + std::to_string(frameCount)); }
  // This hook hears of both pausing and resuming, while OnPause belongs to the base class and is
  // noted only when a pause begins.
  void Pause(bool pauseStatus) override { Note(pauseStatus ? "pause" : "resume"); }
};

// Draws nothing, has no role but drawing.
class DrawingSystem : public BaseSystem, public IDrawSystem {
 public:
  void OnPause() override { Note("drawing on pause"); }
  bool NeedsDraw() override { return true; }
  void Draw(fw::Graphics&) override {}
};

// The interval comes from the constructor, so the tests can also try 1, 0 and negative values.
class EveryThird : public BaseIntervalSystem {
 public:
  explicit EveryThird(int every) : every_(every) {}
  int interval() const override { return every_; }
  void Update(int) override {}

 private:
  int every_;
};

class Pauser : public BasePauseSystem {};

class SystemsJournalTest : public SystemsTest {
 protected:
  void SetUp() override {
    SystemsTest::SetUp();
    // Set after the base set-up, so that hooks run by the set-up itself are not noted.
    journal = &lines;
  }
  void TearDown() override {
    // Cleared before the base tears down: the lines belong to this class and are destroyed before
    // the base's members, so a late hook must find no journal.
    journal = nullptr;
    SystemsTest::TearDown();
  }
  std::vector<std::string> lines;
};

// Creation already enables the system and runs its hook. Setting the flag to the value it has does
// nothing, so four steps leave only two notes.
TEST_F(SystemsJournalTest, ANewSystemIsEnabledItsHookHavingRunOnce) {
  const auto system = MakeSystem<NotingSystem>();
  EXPECT_TRUE(system->enabled());
  system->set_enabled(true);
  system->set_enabled(false);
  system->set_enabled(false);
  EXPECT_EQ(lines, (std::vector<std::string>{"enabled", "disabled"}));
}

TEST_F(SystemsJournalTest, RolesRunInOrderAndPausesReachEverySystem) {
  SystemManager& manager = world().systemManager();
  const auto noting = MakeSystem<NotingSystem>();
  world().AddSystem(noting).AddSystem(MakeSystem<DrawingSystem>());
  EXPECT_EQ(manager.initSystemsCount(), 1);
  EXPECT_EQ(manager.drawSystemsCount(), 1);
  EXPECT_EQ(manager.pausableSystemsCount(), 1);
  // Drops the notes made when the systems were created.
  lines.clear();
  world().Init();
  world().Update(5);
  world().PauseSystems(false);
  world().PauseSystems(true);
  EXPECT_TRUE(manager.isPause());
  // Resuming reaches only the system with the pausable role. Pausing calls that role first and
  // then OnPause on both systems, including the one that only draws.
  EXPECT_EQ(lines, (std::vector<std::string>{"init", "update 5", "resume", "pause", "on pause",
                                             "drawing on pause"}));
  // A second system of the same class is refused, and the refused one leaves no trace in the role
  // lists: the update count stays 1.
  EXPECT_THROW(manager.Add(MakeSystem<NotingSystem>()), fw::ArgumentException);
  EXPECT_EQ(manager.Count(), 2);
  EXPECT_EQ(manager.updateSystemsCount(), 1);
  EXPECT_THROW(manager.Add(nullptr), fw::ArgumentNullException);
}

TEST_F(SystemsJournalTest, EnableDisableAndRemoveRaiseTheirEvents) {
  SystemManager& manager = world().systemManager();
  world().AddSystem(MakeSystem<NotingSystem>()).AddSystem(MakeSystem<DrawingSystem>());
  manager.OnSystemEnabled.Add(
      [this](BaseSystem& s) { lines.push_back("+" + fw::ClassName(typeid(s)).Utf8()); });
  manager.OnSystemDisabled.Add(
      [this](BaseSystem& s) { lines.push_back("-" + fw::ClassName(typeid(s)).Utf8()); });
  lines.clear();
  // The system is enabled already, so its hook stays quiet, but the event is raised all the same.
  world().EnableSystem<NotingSystem>();
  // No system of this class has been added, so the call passes without an event or an error.
  world().EnableSystem<Pauser>();
  world().DisableSystem<NotingSystem>();
  // Removal raises the disabled event for each system in the order they were added. NotingSystem
  // is disabled by now, so it gets the event again but not the hook.
  manager.RemoveAllSystems();
  EXPECT_EQ(lines, (std::vector<std::string>{"+NotingSystem", "disabled", "-NotingSystem",
                                             "-NotingSystem", "-DrawingSystem"}));
  EXPECT_EQ(manager.Count(), 0);
}

TEST_F(SystemsTest, LookupsByPositionAndExactClass) {
  SystemManager& manager = world().systemManager();
  const auto noting = MakeSystem<NotingSystem>();
  manager.Add(noting);
  EXPECT_EQ(manager.GetSystem(0), noting);
  EXPECT_EQ(manager.GetSystem(-1), nullptr);
  EXPECT_EQ(manager.GetSystem(1), nullptr);
  EXPECT_EQ(world().GetSystem<NotingSystem>(), noting);
  // The lookup compares the exact class, so asking for the base does not find the derived system.
  EXPECT_EQ(manager.GetSystem(std::type_index(typeid(BaseSystem))), nullptr);
  EXPECT_EQ(manager.IndexOf(*noting), 0);
  const auto stranger = MakeSystem<DrawingSystem>();
  EXPECT_EQ(manager.IndexOf(*stranger), -1);
  // A system that was never added has index -1, and the name lookup throws on it.
  EXPECT_THROW(manager.GetSystemName(*stranger), fw::IndexOutOfRangeException);
}

TEST_F(SystemsTest, IntervalSystemsCountEveryQuestion) {
  struct Case {
    int interval;
    std::vector<bool> answers;
  };
  // Each question advances the counter, and the one that reaches the interval answers true and
  // starts over. Intervals of 0 or less answer true at once.
  const std::vector<Case> cases = {
      {3, {false, false, true, false, false, true}},
      {0, {true, true, true}},
      {-5, {true, true}},
  };
  for (const Case& c : cases) {
    const auto system = MakeSystem<EveryThird>(c.interval);
    std::vector<bool> answers;
    for (size_t call = 0; call < c.answers.size(); ++call)
      answers.push_back(system->NeedsUpdate(0));
    EXPECT_EQ(answers, c.answers) << "interval " << c.interval;
  }
  const auto system = MakeSystem<EveryThird>(1);
  system->set_enabled(false);
  // A disabled system answers false but still counts, which is why the frame is 1 afterwards.
  EXPECT_FALSE(system->NeedsUpdate(0));
  EXPECT_EQ(system->frame(), 1);

  fw::ByteArrayOutputStream counter;
  // The loaded counter steps to 2147483647, the largest int, without overflowing. That is far past
  // the interval of 1 and still answers true, so the comparison is not one for equality.
  fw::StreamUtil::WriteInt(counter, 2147483646);
  fw::ByteArrayInputStream input(counter.ToByteArray());
  system->Deserialize(input);
  system->set_enabled(true);
  EXPECT_TRUE(system->NeedsUpdate(0));
  EXPECT_EQ(system->frame(), 0);
}

TEST_F(SystemsTest, APauseSystemPausesTheOthersWhileEnabled) {
  const auto noting = MakeSystem<NotingSystem>();
  world().AddSystem(noting);
  // The pause begins as soon as the system is created, because creation enables it; it need not be
  // added to the manager. Disabling it lifts the pause.
  const auto pauser = MakeSystem<Pauser>();
  EXPECT_TRUE(world().systemManager().isPause());
  pauser->set_enabled(false);
  EXPECT_FALSE(world().systemManager().isPause());
}

TEST_F(SystemsTest, TheStandardListTakesItsRolesAndPausesUntilInit) {
  SystemManager& manager = world().systemManager();
  manager.AddSystems(Systems::CreateSystems());
  // The role counts add up to more than 24 because one system can hold several roles.
  EXPECT_EQ(manager.Count(), 24);
  EXPECT_TRUE(manager.isPause());
  EXPECT_EQ(manager.updateSystemsCount(), 19);
  EXPECT_EQ(manager.drawSystemsCount(), 3);
  EXPECT_EQ(manager.dynamicDrawSystemsCount(), 5);
  EXPECT_EQ(manager.pausableSystemsCount(), 9);
  EXPECT_EQ(manager.initSystemsCount(), 23);
  EXPECT_EQ(manager.GetSystemName(*manager.GetSystem(0)).Utf8(), "MapSystem");
  EXPECT_EQ(manager.GetSystemName(*manager.GetSystem(23)).Utf8(), "GarbageSystem");
  EXPECT_THROW(manager.Deserialize(*std::make_unique<fw::ByteArrayInputStream>(fw::Bytes())),
               fw::ArgumentException)
      << "a second standard list is refused before any byte is read";
  std::vector<std::string> disabled;
  manager.OnSystemDisabled.Add(
      [&](BaseSystem& system) { disabled.push_back(manager.GetSystemName(system).Utf8()); });
  manager.RemoveAllSystems();
  EXPECT_EQ(disabled.size(), 24u);
  EXPECT_EQ(disabled.front(), "MapSystem");
  EXPECT_EQ(manager.Count(), 0);
}

TEST(TypeUtilTest, UnusedIdsAndDerivedClasses) {
  const auto itself = [](int id) { return id; };
  // The answer is the smallest id from 0 upwards that is not taken, so a gap is filled before the
  // list grows: 0, 1 and 3 give 2.
  EXPECT_EQ(IdUtil::SearchUnusedId(std::vector<int>{0, 1, 3}, itself), 2);
  EXPECT_EQ(IdUtil::SearchUnusedId(std::vector<int>{}, itself), 0);
  EXPECT_EQ(IdUtil::SearchUnusedId(std::vector<int>{1, 2}, itself), 0);

  // The registry is shared by the whole program, so it is emptied before and after, to keep other
  // registrations out and these from staying.
  AssemblyUtil::Reset();
  AssemblyUtil::Register<BaseSystem>();
  AssemblyUtil::Register<NotingSystem>();
  AssemblyUtil::Register<BasePauseSystem>();
  AssemblyUtil::Register<Pauser>();
  AssemblyUtil::Register<NotingSystem>();
  // The base itself is left out, the order is that of registration, and NotingSystem appears once
  // although it was registered twice.
  EXPECT_EQ(AssemblyUtil::FindTypesBasedOn<BaseSystem>(),
            (std::vector<std::type_index>{typeid(NotingSystem), typeid(BasePauseSystem),
                                          typeid(Pauser)}));
  // The type searched for need not be registered: IPausable is not, yet its implementer is found.
  EXPECT_EQ(AssemblyUtil::FindTypesBasedOn<IPausable>(),
            (std::vector<std::type_index>{typeid(NotingSystem)}));
  AssemblyUtil::Reset();
}

}  // namespace
}  // namespace ecs
