/*
 * Checks a component base that keeps one instance on a scene object, fills its declared fields
 * from a text asset and hands marked values on to setters. The sample component records what is
 * pushed to it, so the tests can tell a field that was read from one that was also pushed.
 * Creation reads the text and pushes some fields, and the start of the components pushes the rest.
 * Scene objects and the log listener are global, so the fixture clears both.
 */
#include "framework/app/interface_base.h"

#include <gtest/gtest.h>

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/vector3d.h"
#include "tests/support/temp_folder.h"

// A component of the game's, outside the framework.
namespace sample {
// Its name stays whole and its object has no parent, whereas PelmoSoundInterface is shortened to
// "Sound" and put under "PelmoFramework".
class GameDial : public fw::InterfaceBase<GameDial> {};
}  // namespace sample

namespace fw {

using sample::GameDial;

// A framework component whose class name carries the interface pattern.
class PelmoSoundInterface : public InterfaceBase<PelmoSoundInterface> {
 public:
  PelmoSoundInterface() {
    // The last flag decides when a field is pushed: true at creation, as for volume_ and label_,
    // false at the start, as for rate_. A field without the attribute is read but not pushed. The
    // target property's name comes from the field's: "volume_" goes to "Volume".
    DeclareField("volume_", &volume_, PelmoFrameworkFieldAttribute("", "", false, true));
    DeclareField("rate_", &rate_, PelmoFrameworkFieldAttribute("", "", 1, 60, false, false));
    DeclareField("label_", &label_, PelmoFrameworkFieldAttribute("", "", false, true));
    DeclareField("area_", &area_);
    DeclareField("tint_", &tint_);
    DeclareField("muted_", &muted_);
    DeclareField("place_", &place_);
    DeclareProperty("Volume",
                    [this](const std::any& value) { pushedVolume = std::any_cast<float>(value); });
  }

  float volume_ = 0;
  int rate_ = 0;
  String label_ = "";
  RectF area_;
  FieldColor tint_;
  bool muted_ = false;
  Vector3D place_;
  // -1 means that nothing has been pushed yet, as no test pushes that value.
  float pushedVolume = -1;
  int pushedRate = -1;

 protected:
  void OnInitFieldAccessor() override {
    // The accessor is found by the field's name, so rate_ needs no "Rate" property.
    Add(
        "rate_", [this] { return std::any(rate_); },
        [this](const std::any& value) { pushedRate = std::any_cast<int>(value); });
  }
};

namespace {

class ErrorLog : public LogListener {
 public:
  void OnRecvLog(const String& log) override { entries.push_back(log); }
  std::vector<String> entries;
};

class InterfaceBaseTest : public testing::Test {
 protected:
  InterfaceBaseTest() { Log::SetListener(&errors_); }
  ~InterfaceBaseTest() override {
    // The listener is a member of this fixture and must be unset before it goes. Objects left in
    // the scene would make Exist() true in the next test.
    Log::SetListener(nullptr);
    SceneObject::Clear();
  }

  test::TempAssets assets_;
  ErrorLog errors_;
};

TEST_F(InterfaceBaseTest, LivesOnOneObjectNamedAfterItsClass) {
  EXPECT_EQ(PelmoSoundInterface::Name(), "Sound");
  EXPECT_EQ(GameDial::Name(), "GameDial");
  EXPECT_FALSE(PelmoSoundInterface::Exist());
  EXPECT_EQ(PelmoSoundInterface::GetInstance(), nullptr);

  SceneObject& sound = PelmoSoundInterface::Instantiate();
  // A second call finds the object and adds no second component.
  EXPECT_EQ(&PelmoSoundInterface::Instantiate(), &sound);
  EXPECT_EQ(sound.ComponentCount(), 1);
  ASSERT_NE(sound.Parent(), nullptr);
  EXPECT_EQ(sound.Parent()->Name(), "PelmoFramework");
  EXPECT_NE(PelmoSoundInterface::GetInstance(), nullptr);

  EXPECT_EQ(GameDial::Instantiate().Parent(), nullptr);  // not a framework class
  SceneObject::Create("Bare");
  EXPECT_TRUE(SceneObject::Find("Bare") && !SceneObject::Find("Bare")->GetComponent<GameDial>());
}

TEST_F(InterfaceBaseTest, ReadsItsFieldsOnceAndPushesTheMarkedOnes) {
  // Covers the reader's edge cases: an equals sign with and without spaces, a value that holds one
  // itself and is split at the first, a colour too large for a signed int (4278190335 is
  // 0xFF0000FF), a field that does not exist and a number that is none. The last two are passed
  // over without a log entry.
  assets_.Add("SerializedObjects/PelmoSoundInterface",
              "volume_ = 0.5\nrate_=30\nlabel_ = a = b\narea_ = {x: 1, y: 2.5, width: 30, "
              "height: 40}\ntint_ = 4278190335\nmuted_ = True\nplace_ = (1, 2, 3)\nunknown = 1\n"
              "rate_ = fast\n");
  SceneObject& object = PelmoSoundInterface::Instantiate();
  auto& sound = *object.GetComponent<PelmoSoundInterface>();
  sound.OnCreate();

  EXPECT_EQ(sound.volume_, 0.5f);
  EXPECT_EQ(sound.rate_, 30);  // the bad line after it leaves it
  EXPECT_EQ(sound.label_, "a = b");
  EXPECT_EQ(sound.area_, RectF(1, 2.5f, 30, 40));
  EXPECT_EQ(sound.tint_.argb, static_cast<int>(0xFF0000FF));
  EXPECT_TRUE(sound.muted_);
  // Pushed at creation: the volume into its property; the label has neither property nor setter.
  EXPECT_EQ(sound.pushedVolume, 0.5f);
  EXPECT_EQ(sound.pushedRate, -1);
  EXPECT_EQ(errors_.entries, std::vector<String>{"プロパティ「Label」が見つかりません"});

  object.StartComponents();  // the rate is pushed when the component starts
  EXPECT_EQ(sound.pushedRate, 30);

  sound.volume_ = 0;
  sound.OnCreate();  // once only
  // A second reading would have brought back 0.5.
  EXPECT_EQ(sound.volume_, 0);
}

TEST_F(InterfaceBaseTest, TheEditorReadsNoSerializedText) {
  assets_.Add("SerializedObjects/PelmoSoundInterface", "volume_ = 0.5");
  // Global, so it is set just around the call and does not reach other tests.
  Config::ZARNU_EDITOR = true;
  PelmoSoundInterface sound;
  sound.OnCreate();
  Config::ZARNU_EDITOR = false;
  EXPECT_EQ(sound.volume_, 0);
  // The change from -1 to 0 shows that the push took place, with the field's default.
  EXPECT_EQ(sound.pushedVolume, 0);  // Init ran all the same
}

}  // namespace
}  // namespace fw
