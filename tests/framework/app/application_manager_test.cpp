/*
 * Boots small registered modules through the application manager and checks what a boot, a record
 * access or a plug-in call changes and what it puts back. The fixture runs a host game in a frame
 * loop that is stepped by hand. A boot is asked for in one call and carried out in the next step,
 * so a test steps the loop and then reads the trace of games created and gone. The module
 * registry, the configuration, the encryption key and the trace are shared by the whole process,
 * so the fixture sets or clears them around each test.
 */
#include "framework/app/application_manager.h"

#include <gtest/gtest.h>

#include "framework/app/application_host.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/codec/encrypter.h"
#include "framework/codec/stream_util.h"
#include "framework/codec/streams.h"
#include "framework/io/record_store.h"
#include "platform/files/files.h"
#include "tests/support/shell_rig.h"

namespace fw {
namespace {

namespace AM = ApplicationManager;

constexpr int kFramesOfThePuzzle = 5;

// Shared by the host and the booted game, so that one string shows the order in which one goes and
// the other comes.
test::Trace trace;

// A game of one form, which ends itself after `frames` updates when that is above 0.
class SmallGame : public IApplication {
 public:
  SmallGame(std::string name, int frames) : name_(std::move(name)), frames_(frames) { Init(*this); }
  ~SmallGame() override { trace.Add(name_ + ".gone"); }

 private:
  void OnConfigure() override { Config::PRINT = false; }
  void OnCreate() override {
    trace.Add(name_ + ".created");
    // The canvas is shared between games, so a game that starts must point it at its own surfaces
    // in place of those of the game before.
    Canvas::GetInstance().SetSurfaceManager(&surfaces_);
    // With `frames` at 0 the first test fails and the game runs on; with 5, the fifth update
    // empties the form manager. That happens inside the form's own callback, which survives it
    // because form_ still holds the form.
    form_->onUpdate = [this] {
      if (frames_ > 0 && --frames_ == 0) forms_.RemoveAllForms();
      return true;
    };
    forms_.ChangeCurrentForm(form_);
  }
  void OnUpdate() override { forms_.Execute(); }
  void OnDraw() override { forms_.OnDraw(); }

  std::string name_;
  int frames_ = 0;
  // Takes the form's events, which would otherwise mix with the created and gone entries that the
  // tests compare. It must stay above form_, whose initializer uses it, as surface_ must stay
  // above surfaces_.
  test::Trace formTrace_;
  FormManagerBase forms_;
  test::ProbeSurface surface_;
  test::SingleSurfaceManager surfaces_{surface_};
  std::shared_ptr<test::ProbeForm> form_ = std::make_shared<test::ProbeForm>(name_, formTrace_);
};

// A plug-in that hands out its key and echoes the keys it is asked for.
class EchoPlugin : public IContainerPlugin {
 public:
  explicit EchoPlugin(Bytes key) : key_(std::move(key)) {}
  std::map<String, std::any> GetGamePlayData(const Array<String>& keys) override {
    std::map<String, std::any> data;
    // Read at the moment of the call, so the answer tells which folder the manager had set while
    // it asked the plug-in.
    for (const String& key : keys) data[key] = Config::ROOT_FOLDER;
    return data;
  }
  Bytes GetEncryptionKey() override { return key_; }

 private:
  Bytes key_;
};

ModuleClass PluginClass(const Bytes& key) {
  return {.fullName = "plugin.Echo",
          .makeContainerPlugin = [key] { return std::make_unique<EchoPlugin>(key); }};
}

// The factory keeps the two name pointers and not their text, so pass string literals or others
// that outlive the registration.
ModuleClass GameClass(const char* fullName, const char* name, int frames) {
  return {.fullName = fullName,
          .makeApplication = [=] { return std::make_unique<SmallGame>(name, frames); }};
}

const Bytes kHostKey = {0x21, 0x43};
const Bytes kPuzzleKey = {0x11, 0x22, 0x33};
const Bytes kOtherKey = {0x5A};

// The host game, and a puzzle game beside it to boot by the name of its lower-case folder.
struct Modules {
  Modules() {
    CodeModules::RegisterMain({.name = "host", .classes = {GameClass("main.Main", "host", 0)}});
    CodeModules::Register(
        {.name = "Puzzle",
         .classes = {PluginClass(kPuzzleKey),
                     GameClass("puzzle.main.Main", "puzzle", kFramesOfThePuzzle)}});
  }
  // Also drops the modules that single tests register, such as "Empty" or "Plain", so that none is
  // found by the next test.
  ~Modules() { CodeModules::Clear(); }
};

// The host game in a loop of its own.
class ApplicationManagerTest : public testing::Test {
 protected:
  ApplicationManagerTest() {
    // The key is in place before the host starts, and later tests compare against it to see that
    // it was put back.
    Encrypter::SetEncryptionKey(kHostKey);
    loop_.Start();
    // Drops what the host's own start recorded, so a test begins with an empty trace.
    trace.Take();
  }
  ~ApplicationManagerTest() override {
    loop_.Quit();
    AM::Reset();
    Config::ROOT_FOLDER = "";
    Config::ADMOB_ENABLE = false;  // a boot with ads sets it, and the way back leaves it
    // Checked at the end of each test, so an error that the framework caught and put aside still
    // fails the test that caused it.
    EXPECT_EQ(TakeSwallowedErrors(), std::vector<std::string>{});
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop_.Step();
  }

  // The order matters: host_ loads "host" from the registry that modules_ fills, and loop_ refers
  // to window_ and host_. Destruction runs the other way, so the registry is cleared after the
  // loop and the host have gone.
  Modules modules_;
  platform::SteppedClock clock_;
  test::TempUserData userData_;
  test::TempAssets assets_;  // none: the game's are scrambled with its key
  platform::HeadlessWindow window_;
  test::ScriptedPlugin plugin_;
  ApplicationHost host_{*CodeModules::Load("host")->FindClass("main.Main")};
  platform::FrameLoop loop_{window_, host_};
};

TEST_F(ApplicationManagerTest, AGameBootsInTheHostsPlaceAndHandsBackWhenItEnds) {
  AM::Boot("Puzzle", 7, BootFlags::AdMob);
  EXPECT_EQ(trace.Take(), "") << "the host runs to the end of the loop's call";
  Step();
  EXPECT_EQ(trace.Take(), "host.gone puzzle.created");
  EXPECT_FALSE(AM::IsRootApplication());
  EXPECT_EQ(AM::CurrentAssemblyName(), "Puzzle");
  EXPECT_EQ(Config::ROOT_FOLDER, "Puzzle/");
  EXPECT_EQ(AM::BootArg(), 7);
  EXPECT_TRUE(Config::ADMOB_ENABLE);

  // Seven steps: five updates bring the puzzle's count to 0, and the two more leave room for the
  // change back. The trace then shows a newly created host, not the old one resumed.
  Step(kFramesOfThePuzzle + 2);
  EXPECT_EQ(trace.Take(), "puzzle.gone host.created") << "the game's last form went";
  EXPECT_TRUE(AM::IsRootApplication());
  EXPECT_EQ(AM::CurrentAssemblyName(), "host");
  EXPECT_EQ(Config::ROOT_FOLDER, "");
  EXPECT_TRUE(HasFlag(AM::BootFlag(), BootFlags::BackToRoot));
  EXPECT_TRUE(loop_.IsRunning());
  EXPECT_EQ(host_.Current(), IApplication::FindCurrentApp());
}

TEST_F(ApplicationManagerTest, ABootThatFindsNothingFailsAndTheHostRunsOn) {
  // An empty name names no module and asks for the way back to the host. The argument 3 is still
  // stored, but as the host is already running, nothing is destroyed or created.
  AM::Boot("", 3, BootFlags::Default);
  Step();
  EXPECT_EQ(trace.Take(), "") << "with no game booted, going back changes nothing";
  EXPECT_EQ(AM::BootArg(), 3);
  EXPECT_TRUE(HasFlag(AM::BootFlag(), BootFlags::BackToRoot | BootFlags::Default));

  EXPECT_THROW(AM::Boot("Missing", BootFlags::Default), ModuleNotFoundException);
  CodeModules::Register({.name = "Empty", .classes = {PluginClass(kOtherKey)}});
  // Caught by hand and not with EXPECT_THROW, because the text must name the module that has no
  // main class.
  try {
    AM::Boot("Empty", BootFlags::Default);
    ADD_FAILURE() << "booted a module without a main class";
  } catch (const InvalidOperationException& error) {
    EXPECT_EQ(error.Message(), "「Empty」の Main クラスが見つかりません。");
  }
  // A boot takes effect in a step, so one that had failed but was still pending would show here.
  Step();
  EXPECT_TRUE(AM::IsRootApplication());
}

TEST_F(ApplicationManagerTest, SystemRecordsTravelInTheModulesFolderUnderItsKey) {
  EXPECT_EQ(AM::ReadSystemRecord("Puzzle"), Bytes({0, 0, 0, 0})) << "no records yet";
  // The form in which a module's records travel: a count, then each record as a block. No records
  // are therefore the four zero bytes of a count of 0, as read above.
  ByteArrayOutputStream records;
  StreamUtil::WriteInt(records, 2);
  StreamUtil::WriteBlock(records, Bytes{1, 2, 3});
  StreamUtil::WriteBlock(records, Bytes{4});
  // No key is passed here, yet the search below finds "Puzzle" by kPuzzleKey: the key came from
  // the module's plug-in.
  AM::RegisterEncryptionKey("Puzzle");
  AM::WriteSystemRecord("Puzzle", records.ToByteArray());

  EXPECT_EQ(AM::ReadSystemRecord("Puzzle"), records.ToByteArray());
  EXPECT_EQ(Config::ROOT_FOLDER, "") << "the host's folder again";
  EXPECT_EQ(Encrypter::GetEncryptionKey(), kHostKey) << "and its key";
  EXPECT_TRUE(platform::FileExists(platform::UserDataFolder() + "/rs/Puzzle/0000"));
  EXPECT_TRUE(RecordStore::ReadRecord(0, 0).IsEmpty()) << "not in the host's folder";
  EXPECT_EQ(AM::SearchKeyAssembly(kPuzzleKey), "Puzzle");
  EXPECT_TRUE(AM::SearchKeyAssembly(kOtherKey).IsNull());
  // A missing module gives no value here, where Boot throws.
  EXPECT_FALSE(AM::ReadSystemRecord("Missing").has_value());
}

// A module with no key of its own reads a record scrambled with another's registered key.
TEST_F(ApplicationManagerTest, ARecordUnderAnotherModulesKeyIsStillRead) {
  // The plug-in of "Plain" hands out kPuzzleKey, but the record below is written under kOtherKey.
  // The read can succeed only by trying the key that was registered for "Other".
  CodeModules::Register({.name = "Plain", .classes = {PluginClass(kPuzzleKey)}});
  AM::RegisterEncryptionKey("Other", kOtherKey);
  RecordStore::OpenRecordStore(0, "Plain", kOtherKey).WriteRecord(0, Bytes{7, 7});
  ByteArrayOutputStream expected;
  StreamUtil::WriteInt(expected, 1);
  StreamUtil::WriteBlock(expected, Bytes{7, 7});
  // The line that names the module whose key fitted is expected on stderr, so printing is turned
  // on for this read alone.
  Config::PRINT = true;
  testing::internal::CaptureStderr();
  EXPECT_EQ(AM::ReadSystemRecord("Plain"), expected.ToByteArray());
  const std::string log = testing::internal::GetCapturedStderr();
  Config::PRINT = false;
  EXPECT_NE(log.find("Plain「Other」の暗号化キーが適用されていました。"), std::string::npos) << log;

  // 0x77 is neither the plug-in's key nor a registered one, so the attempts run out and the read
  // throws. The host's key must be back even then.
  RecordStore::OpenRecordStore(0, "Plain", Bytes{0x77}).WriteRecord(0, Bytes{7, 7});
  EXPECT_THROW(AM::ReadSystemRecord("Plain"), IllegalFileException) << "no key reads it";
  EXPECT_EQ(Encrypter::GetEncryptionKey(), kHostKey);
}

TEST_F(ApplicationManagerTest, PlayDataIsAskedInsideTheModulesFolder) {
  const auto data = AM::GetGamePlayData("Puzzle", Array<String>{"folder"});
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(std::any_cast<String>(data->at("folder")), "Puzzle/");
  EXPECT_EQ(Config::ROOT_FOLDER, "");
  EXPECT_FALSE(AM::GetGamePlayData("Missing", {}).has_value());
  EXPECT_EQ(AM::GetRootPlugin(), nullptr) << "the host defines none";
  // The missing action is rejected although the host has no plug-in that it could be given.
  EXPECT_THROW(AM::InvokeRootPlugin(nullptr), ArgumentNullException);
}

// The static state of a module's first start, kept apart from what the game does to it since.
TEST_F(ApplicationManagerTest, ASnapshotRestoresStaticFieldsWithFreshCopies) {
  struct Statics {
    std::vector<int> scores = {1, 2};
    int level = 1;
    int version = 3;
  } statics;
  // Getter and setter work on the live variable by reference, while the std::any between them
  // holds a copy. The cast asks for the field's exact type, so a value of another type would
  // throw.
  const auto field = [](const char* name, auto& value) {
    using Value = std::decay_t<decltype(value)>;
    return StaticField{.name = name,
                       .get = [&value] { return std::any(value); },
                       .set = [&value](const std::any& v) { value = std::any_cast<Value>(v); }};
  };
  StaticField version = field("version", statics.version);
  // Marks the field to be left out of the snapshot: the 8 written below stays, where a restored
  // field would be 3 again.
  version.isConstant = true;
  CodeModules::Register({.name = "Scores",
                         .classes = {{.fullName = "scores.Table",
                                      .staticFields = {field("scores", statics.scores),
                                                       field("level", statics.level), version}}}});
  const auto module = CodeModules::Load("Scores");
  EXPECT_FALSE(AM::CheckBackupedStaticFields(module.get()));
  AM::BackupStaticFields(module.get());
  EXPECT_TRUE(AM::CheckBackupedStaticFields(module.get()));

  // The second round is the real check. Round one turns the scores into {99, 2, 5} and restores
  // {1, 2}; if that had handed out the snapshot's own vector, the next round's changes would spoil
  // the snapshot.
  for (int start = 0; start < 2; ++start) {
    statics.scores[0] = 99;
    statics.scores.push_back(5);
    statics.level = 4;
    statics.version = 8;
    AM::RestoreStaticFields(module.get());
    EXPECT_EQ(statics.scores, (std::vector<int>{1, 2})) << "start " << start;
    EXPECT_EQ(statics.level, 1);
    EXPECT_EQ(statics.version, 8) << "a constant is not captured";
  }
}

}  // namespace
}  // namespace fw
