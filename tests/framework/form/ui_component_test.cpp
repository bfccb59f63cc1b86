/*
 * Checks how components attached to forms are found, drawn, touched and given keys. The fixture's
 * base form passes its draw and update steps on to its components, and the small button class
 * counts what reaches it. Tests add components, step frames and then read these counters or the
 * number of touch regions on the surface.
 */
#include "framework/form/ui_component.h"

#include <gtest/gtest.h>

#include "framework/app/canvas.h"
#include "tests/support/shell_rig.h"

namespace fw {
namespace {

class Button : public UIComponent {
 public:
  explicit Button(const String& name) : UIComponent(name) { Enable = true; }

  int draws = 0;
  int presses = 0;

 private:
  void OnDraw(Graphics&, float, float, float, float) override {
    ++draws;
    // Each draw offers one touch region, so the surface's count shows whether it was accepted.
    SurfaceManagerBase::CurrentSurface()->AddTouchComponent(1, 0, 0, 10, 10, 0);
  }
  void OnUpdate() override { presses += Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT); }
};

// A derived type, needed to tell a lookup that accepts subclasses from one that wants the exact
// type.
class RoundButton : public Button {
  using Button::Button;
};

class UIComponentTest : public testing::Test, public test::ShellRig {
 protected:
  UIComponentTest() {
    base->onDraw = [this](Graphics& g) { base->DrawComponents(g); };
    base->onUpdate = [this] {
      base->UpdateComponents();
      // Answering true marks the update as done, so it is not repeated within the frame.
      return true;
    };
  }

  static std::shared_ptr<Button> Make(const String& name) { return std::make_shared<Button>(name); }
};

TEST_F(UIComponentTest, LookupsSeeOwnComponentsThenFloatingOnesOfOtherForms) {
  const auto panel = base->AddComponent(Make("panel"));
  const auto floating = panel->AddComponent(Make("hint"), DisplayModes::Float, 0);
  const auto top = MakeForm("top");
  forms.Push(top);
  const auto round = top->AddComponent(std::make_shared<RoundButton>("round"));

  // A floating component is not listed under the parent it was added to.
  EXPECT_TRUE(panel->Components().empty());
  EXPECT_EQ(top->GetComponents<Button>(), (std::vector<std::shared_ptr<Button>>{round, floating}));
  // The lookup by type id skips the round button, because its exact type is another one.
  EXPECT_EQ(top->GetComponent(typeid(Button)), floating);
  EXPECT_EQ(top->GetComponent<Button>("hint"), floating);
  EXPECT_EQ(top->GetComponent("panel"), nullptr);
}

TEST_F(UIComponentTest, ACoveredComponentIsDrawnButTakesNoTouches) {
  const auto button = base->AddComponent(Make("button"));
  Step();
  EXPECT_EQ(surface.GetComponentLength(), 1);

  forms.Push(MakeForm("top"));
  Step();
  // Drawn once uncovered and once covered, but the second draw leaves no touch region.
  EXPECT_EQ(button->draws, 2);
  EXPECT_EQ(surface.GetComponentLength(), 0);
}

TEST_F(UIComponentTest, TheHighestModalComponentGetsTheKeysUntilItIsRemoved) {
  const auto low = base->AddComponent(Make("low"), DisplayModes::Form, 1);
  const auto high = base->AddComponent(Make("high"), DisplayModes::Form, 2);
  const auto child = high->AddComponent(Make("child"));
  low->KeyInputMode = high->KeyInputMode = KeyInputModes::Modal;
  Step();
  TapKey(platform::Key::Space);
  Step(2);
  // Both are modal, and the one with order 2 wins over order 1.
  EXPECT_EQ(std::pair(low->presses, high->presses), std::pair(0, 1));

  base->RemoveComponent(high);
  // Removing a component disposes its children too, and the next key press goes to the lower one.
  EXPECT_TRUE(child->IsDispose());
  TapKey(platform::Key::Space);
  Step(2);
  EXPECT_EQ(std::pair(low->presses, high->presses), std::pair(1, 1));
}

}  // namespace
}  // namespace fw
