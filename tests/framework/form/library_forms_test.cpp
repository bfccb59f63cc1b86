/*
 * Drives the ready-made forms, namely dialogs, the language chooser, the restart notice and the
 * cursor help, by keys and touch events and checks the answers they leave behind. The fixture
 * installs a small artificial animation set first, since the forms draw their windows from it. A
 * typical test shows a form, presses keys or hands it a touch event, steps a few frames so that
 * the form can close, and then reads the result. Dialog results are read from the class, not from
 * the dialog object.
 */
#include <gtest/gtest.h>

#include "framework/app/dialog.h"
#include "framework/app/zozovura.h"
#include "framework/codec/streams.h"
#include "framework/form/controller_form.h"
#include "framework/form/dialog_form.h"
#include "framework/form/gameover_form.h"
#include "framework/form/language_select_form.h"
#include "framework/media/resource_manager.h"
#include "framework/surface/touch_component.h"
#include "framework/surface/touch_event.h"
#include "tests/support/media_files.h"
#include "tests/support/shell_rig.h"

namespace fw {
namespace {

// One more than the index DAVADAZI, so that this index itself exists in the set.
constexpr int kFrameworkAnimations = Zozovura::DAVADAZI + 1;

// A stand-in for the framework's set: every animation is a small panel of 12 layers in 4 frames,
// enough for the window's frames, bars and the cursor help.
std::shared_ptr<ResourceManager> FrameworkSet() {
  test::SpriteLayers layers(12);
  for (auto& keys : layers) {
    for (int frame = 0; frame < 4; ++frame) keys.push_back({.frame = frame, .w = 4, .h = 4});
  }
  String list = "";
  // The list names the same file once per animation, so a single panel serves all the indexes.
  for (int i = 0; i < kFrameworkAnimations; ++i) list += "panel.seb\n";
  auto set = std::make_shared<ResourceManager>();
  set->Load(test::ArchiveFile({{"img.inf", Utf8Bytes("panel.png")},
                               {"panel.png", test::PlainPngFile(4, 4, 0xFF208080)},
                               {"seb.inf", Utf8Bytes(list)},
                               {"panel.seb", test::SebFile(4, layers)}}));
  return set;
}

class LibraryForms : public testing::Test, public test::ShellRig {
 protected:
  // The rig is a base class and therefore complete before this body runs. The destructor body
  // likewise withdraws the set while the rig still exists.
  LibraryForms() { Zozovura::SetResource(FrameworkSet()); }
  ~LibraryForms() override { Zozovura::SetResource(nullptr); }

  // Pushes the form and lets it settle on top.
  template <typename Form>
  std::shared_ptr<Form> Show(std::shared_ptr<Form> form) {
    forms.Push(form);
    Step(2);
    return form;
  }
  // A press and a frame without it, so that the next press is a new one.
  void Press(platform::Key key) {
    TapKey(key);
    Step(2);
  }
};

// Gives a test the touch hook that the game's surface would call.
class TouchedDialog : public DialogForm {
 public:
  using DialogForm::DialogForm;
  using DialogForm::OnTouchEvent;
};

// The using declaration makes the inherited hook public without changing what it does.
class TouchedChooser : public LanguageSelectForm {
 public:
  using LanguageSelectForm::LanguageSelectForm;
  using LanguageSelectForm::OnTouchEvent;
};

// The event keeps a pointer to the region, so the region has to outlive it.
TouchEvent EventOn(TouchComponent& region, int type) {
  TouchEvent event;
  event.type = type;
  event.component = &region;
  return event;
}

TEST(LibraryFormBase, PacksATypeAndAValueIntoOneNumber) {
  const int packed = LibraryFormBase::Tv(LibraryFormBase::VALUE_SELECT, 3);
  EXPECT_EQ(packed, 0x20003);
  EXPECT_EQ(LibraryFormBase::TypeOf(packed), LibraryFormBase::VALUE_SELECT);
  // The low sixteen bits of -2 are 0xFFFE, so the value must be read back with its sign; otherwise
  // it would come out as 65534.
  EXPECT_EQ(LibraryFormBase::ValueOf(LibraryFormBase::Tv(LibraryFormBase::VALUE_SELECT, -2)), -2);
  EXPECT_EQ(LibraryFormBase::Join(2, 5), 0x20005);        // a small type is shifted up
  EXPECT_EQ(LibraryFormBase::Join(0x20000, 5), 0x20005);  // a wide one is taken as it is
}

TEST_F(LibraryForms, ADialogAnswersWithTheSelectedButton) {
  const auto dialog = Show(DialogForm::Start(Dialog::DIALOG_YESNOCANCEL, "確認", "本当に?"));
  EXPECT_EQ(DialogForm::GetResult(), DialogForm::NOT_ANSWERED);
  EXPECT_FALSE(DialogForm::IsEnd());
  EXPECT_EQ(dialog->ButtonWidth(), 64);
  Press(platform::Key::Left);  // from the first button to the last
  // Left from button 0 wraps to 2. The two presses to the right then go 2, 0, 1, which is the No
  // button.
  EXPECT_EQ(dialog->Selected(), 2);
  Press(platform::Key::Right);
  Press(platform::Key::Right);
  EXPECT_EQ(dialog->Selected(), 1);
  Press(platform::Key::Return);
  // The answer is read after the dialog has had frames to close.
  Step(2);
  EXPECT_EQ(DialogForm::GetResult(), Dialog::BUTTON_NO);
  EXPECT_TRUE(DialogForm::IsEnd());
}

TEST_F(LibraryForms, ADialogsCaptionsComeFromItsTypeOrItsCommands) {
  const DialogForm info(Dialog::DIALOG_ERROR, "t", "m", String());
  EXPECT_EQ(info.ButtonResults(), Array<int>{Dialog::BUTTON_OK});
  EXPECT_EQ(info.ButtonWidth(), 100);
  const DialogForm yesNo(Dialog::DIALOG_YESNO, "t", "m", "Go");
  // A command text replaces the caption of the first button, while the results still follow from
  // the dialog type.
  EXPECT_EQ(yesNo.ButtonTexts()[0], "Go");
  EXPECT_EQ(yesNo.ButtonResults(), (Array<int>{Dialog::BUTTON_YES, Dialog::BUTTON_NO}));
  const DialogForm custom(99, "t", "m", "a,b,c,d");
  // For the type 99 the buttons come from the comma-separated commands, and each answers with its
  // own index. Widths shrink as buttons are added: 100 for one, 64 for three, 48 for four.
  EXPECT_EQ(custom.ButtonResults(), (Array<int>{0, 1, 2, 3}));
  EXPECT_EQ(custom.ButtonWidth(), 48);
}

TEST_F(LibraryForms, ATapAnywhereAnswersADialogOfOneButton) {
  const auto dialog =
      Show(std::make_shared<TouchedDialog>(Dialog::DIALOG_INFO, "t", "m", String()));
  TouchComponent screen;
  // The region carries no button value, yet its release answers a dialog that has one button.
  screen.id = LibraryFormBase::ID_DLGCMD;
  TouchEvent up = EventOn(screen, TouchEvent::TYPE_UP);
  EXPECT_FALSE(dialog->OnTouchEvent(up));  // kept from the surface's own handler
  Step(3);
  EXPECT_EQ(DialogForm::GetResult(), Dialog::BUTTON_OK);

  TouchComponent other;
  other.id = LibraryFormBase::ID_DLGCMD + 1;
  TouchEvent passing = EventOn(other, TouchEvent::TYPE_UP);
  // A region with another id is passed on, which the answer true stands for. The dialog has been
  // answered by now, but the local pointer keeps the object alive.
  EXPECT_TRUE(dialog->OnTouchEvent(passing));
}

TEST_F(LibraryForms, TouchingAButtonSelectsIt) {
  const auto dialog =
      Show(std::make_shared<TouchedDialog>(Dialog::DIALOG_YESNO, "t", "m", String()));
  TouchComponent second;
  second.id = LibraryFormBase::ID_DLGCMD;
  // Type and index share one number: 0x20000 | 1 is 0x20001, the second button.
  second.value = LibraryFormBase::VALUE_SELECT | 1;
  TouchEvent enter = EventOn(second, TouchEvent::TYPE_ENTER);
  dialog->OnTouchEvent(enter);
  EXPECT_EQ(dialog->Selected(), 1);
  TouchEvent down = EventOn(second, TouchEvent::TYPE_DOWN);
  dialog->OnTouchEvent(down);
  // These frames give a wrongly accepted press the time to close the dialog before the check.
  Step(2);
  EXPECT_FALSE(DialogForm::IsEnd());  // only a release confirms
}

TEST_F(LibraryForms, GoingBackFromADialogAnswersMinusOne) {
  Show(DialogForm::Start(Dialog::DIALOG_YESNO, "t", "m"));
  Press(platform::Key::RightShift);  // the right soft key, "戻る"
  Step(2);
  EXPECT_EQ(DialogForm::GetResult(), DialogForm::BACK);
}

TEST_F(LibraryForms, TheLanguageChooserGivesTheChosenIndexOrNothing) {
  const Array<String> languages{"日本語", "English", "Français"};
  const auto chooser = Show(std::make_shared<TouchedChooser>(languages, 1, "custom"));
  // The chooser starts at index 1, so the first press leads to 2 and the second to 0.
  Press(platform::Key::Down);
  Press(platform::Key::Down);  // wraps to the first
  EXPECT_EQ(chooser->Selected(), 0);
  TouchComponent other;
  other.id = LibraryFormBase::ID_DLGCMD + 1;
  TouchEvent event = EventOn(other, TouchEvent::TYPE_UP);
  EXPECT_FALSE(chooser->OnTouchEvent(event));  // the chooser keeps every event
  Press(platform::Key::Return);
  Step(2);
  // The index is delivered as text, and the second result stays null after a choice.
  EXPECT_EQ(chooser->GetResults()[0], "0");
  EXPECT_TRUE(chooser->GetResults()[1].IsNull());
  EXPECT_NE(forms.GetTopForm(), chooser);

  const auto back = Show(std::make_shared<LanguageSelectForm>(languages, 0, String()));
  Press(platform::Key::RightShift);
  Step(2);
  // Two null results mean that nothing was chosen, which differs from choosing the first language,
  // reported as "0".
  EXPECT_TRUE(back->GetResults()[0].IsNull() && back->GetResults()[1].IsNull());
}

TEST_F(LibraryForms, TheRestartNoticeOffersNoWayOut) {
  const auto notice = Show(std::make_shared<GameoverForm>());
  // Confirming, the right soft key and Escape are tried in turn, and the notice has to survive
  // them all.
  for (const auto key : {platform::Key::Return, platform::Key::RightShift, platform::Key::Escape}) {
    Press(key);
  }
  Step(2);
  EXPECT_EQ(forms.GetTopForm(), notice);
}

TEST_F(LibraryForms, TheCursorHelpClosesOutsideTheCursorMode) {
  ControllerForm::Start();
  // Outside the cursor mode the help must be off the top of the stack within three frames.
  Step(3);
  EXPECT_NE(forms.GetTopForm()->GetId(), FormBase::FORMID_CONTROLLER);
  ControllerForm::Start();  // shown once a run
  Step(1);
  EXPECT_NE(forms.GetTopForm()->GetId(), FormBase::FORMID_CONTROLLER);
}

}  // namespace
}  // namespace fw
