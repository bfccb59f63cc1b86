/*
 * Runs the form stack frame by frame and compares what the forms did with an expected trace of
 * Init, Update, Draw and Finish calls. Pushes, pops and form changes are requested first and take
 * effect in a later step, so most tests queue their requests and then read one frame's trace. The
 * remaining tests count the base form's updates under waits, pauses and frame rates, or let a
 * worker thread initialise forms and hold the frame loop.
 */
#include <gtest/gtest.h>

#include "framework/app/canvas.h"
#include "tests/support/shell_rig.h"

namespace fw {
namespace {

class FormStackTest : public testing::Test, public test::ShellRig {
 protected:
  // Taking the trace also empties it, so an expected string holds what happened since the previous
  // take.
  std::string Frame() {
    Step();
    return trace.Take();
  }

  std::shared_ptr<test::ProbeForm> Open(const std::string& name, bool isMainWindow = true) {
    auto form = MakeForm(name);
    form->isMainWindow = isMainWindow;
    forms.Push(form);
    // This frame initialises the form and discards its trace, so that tests begin with a form
    // already in use.
    Frame();
    return form;
  }

  int CountUpdates(int frames) {
    int updates = 0;
    // The answer is true on each call, because an update that answers false would be repeated and
    // counted twice.
    base->onUpdate = [&] { return ++updates > 0; };
    Step(frames);
    // The hook refers to the local counter and must be gone before this method returns.
    base->onUpdate = nullptr;
    return updates;
  }
};

TEST_F(FormStackTest, FinishesFromTheTopThenInitialisesFromTheBottom) {
  const auto a = Open("a");
  const auto b = Open("b");
  const auto c = MakeForm("c");
  c->onInit = [&] { return c->Push(MakeForm("d")); };
  a->Pop();
  b->Pop();
  forms.Push(c);

  // Popped forms stay on the stack until the next frame: base, a, b and c make 4, though b is
  // already unusable. The form d joins when c is initialised.
  EXPECT_EQ(forms.GetFormsNum(), 4);
  EXPECT_FALSE(b->CheckUsable());
  EXPECT_EQ(Frame(), "b.Finish a.Finish c.Init d.Init d.Update base.Draw c.Draw d.Draw");
}

TEST_F(FormStackTest, PushPlacesBesideALivePositionAndOnlyMovesAFormOnTheStack) {
  const auto top = Open("top");
  const auto above = MakeForm("above");
  const auto beside = MakeForm("beside");
  const auto bottom = MakeForm("bottom");
  base->Push(above);
  forms.Push(above.get(), beside);  // not initialised yet, so it is no anchor
  // The anchor is again not usable, so the flag sends the form to the very bottom instead of the
  // top.
  forms.Push(above.get(), bottom, true);
  EXPECT_EQ(forms.Forms(), (std::vector<FormPtr>{bottom, base, above, top, beside}));

  Frame();
  // Index 1 is base. Pushing it again moves it to the top without a second Init.
  forms.Push(forms.Forms()[1]);
  EXPECT_EQ(Frame(), "base.Update bottom.Draw above.Draw top.Draw beside.Draw base.Draw");
}

TEST_F(FormStackTest, AFormThatPopsItselfHandsTheFrameAndTheLabelsBack) {
  base->SetSoftLabel("left", "right");
  auto child = Open("child");
  child->SetSoftLabel("", "Back");
  // The raw pointer keeps the form from owning itself through its own callback.
  child->onUpdate = [form = child.get()] { return form->Pop(); };
  child.reset();

  EXPECT_EQ(Frame(), "child.Update child.Finish base.Update base.Draw");
  EXPECT_EQ(Canvas::GetInstance().GetSoftLabelR(), "right");
}

TEST_F(FormStackTest, ChangingToALowerFormKeepsItAndChangingToItselfRestartsIt) {
  Open("top");
  forms.ChangeCurrentForm(base);
  EXPECT_EQ(Frame(), "top.Finish base.Update base.Draw");

  bool changed = false;
  // The first call sees false and requests the change; the second sees true and stops there.
  // Without this the form would restart itself again and again.
  base->onUpdate = [&] { return std::exchange(changed, true) || forms.ChangeCurrentForm(base); };
  EXPECT_EQ(Frame(), "base.Update base.Init base.Update base.Draw");
}

TEST_F(FormStackTest, StepsThatAnswerFalseAreRepeatedAndWarnOnce) {
  const auto slow = MakeForm("slow");
  int inits = 0;
  int updates = 0;
  // Init fails twice in the first frame, so the form is neither updated nor drawn. In the second
  // frame the third Init succeeds, and Update needs two tries.
  slow->onInit = [&] { return ++inits == 3; };
  slow->onUpdate = [&] { return ++updates == 2; };
  forms.Push(slow);

  EXPECT_EQ(Frame(), "slow.Init slow.Init base.Draw");
  EXPECT_EQ(Frame(), "slow.Init slow.Update slow.Update base.Draw slow.Draw");
  EXPECT_EQ(plugin.toasts,
            std::vector<std::string>{"ProbeForm の Init() で false が返されました。"});
}

TEST_F(FormStackTest, CoveredOverlaysArePaintedOnlyRightAfterAChange) {
  Open("low", false);
  Open("high", false);
  // The covered overlay is skipped in an ordinary frame; DrawAllForms() brings it back for the
  // next one.
  EXPECT_EQ(Frame(), "high.Update base.Draw high.Draw");
  forms.DrawAllForms();
  EXPECT_EQ(Frame(), "high.Update base.Draw low.Draw high.Draw");
  forms.RemoveAllDialogs();
  EXPECT_EQ(Frame(), "high.Finish low.Finish base.Update base.Draw");
}

TEST_F(FormStackTest, AFailingPaintIsCountedAndTheGameGoesOn) {
  base->onDraw = [](Graphics&) { throw Exception("no picture"); };
  Frame();
  EXPECT_EQ(Frame(), "base.Update base.Draw");
  EXPECT_EQ(TakeSwallowedErrors().size(), 2u);
}

TEST_F(FormStackTest, AFormPoppedByTheBackKeyStaysPopped) {
  struct ClosesOnBack : FormBase {
    ClosesOnBack() : FormBase(0) {}
    bool ProcessBackKey() override { return Pop(); }
  };
  forms.Push(std::make_shared<ClosesOnBack>());
  Step();
  TapKey(platform::Key::Escape);
  Step();
  EXPECT_EQ(forms.GetTopForm(), base);
}

TEST_F(FormStackTest, WaitPauseAndSlowModeHoldUpdatesBack) {
  forms.SetWait(3);
  // A wait of 3 swallows two frames, and the third one updates again.
  EXPECT_EQ(CountUpdates(2), 0);
  EXPECT_EQ(CountUpdates(1), 1);

  forms.SetPause(true);
  EXPECT_EQ(CountUpdates(3), 0);
  forms.SetPause(false);

  forms.SetSlow(true);
  // The first slow update comes on frame 20 and the next one 19 frames later.
  EXPECT_EQ(CountUpdates(19), 0);
  EXPECT_EQ(CountUpdates(1), 1);
  EXPECT_EQ(CountUpdates(18), 0);
  EXPECT_EQ(CountUpdates(1), 1);
}

TEST_F(FormStackTest, RatesAndFrameSkipAddUpdates) {
  base->SetFrameRate(-1, 60, false);
  EXPECT_EQ(CountUpdates(1), 3);

  base->SetFrameRate(-1, -1, true);
  // A delay of 67 is made up with a second update, but a stall of 1000 is not caught up at all.
  for (const auto& [extraDelay, updates] : {std::pair{17, 1}, {67, 2}, {1000, 1}}) {
    Step(3);
    platform::Sleep(extraDelay);
    EXPECT_EQ(CountUpdates(1), updates) << extraDelay;
  }
}

TEST_F(FormStackTest, AnAsynchronousChangeInitialisesOnAWorkerBehindALoadingScreen) {
  const auto next = MakeForm("next");
  bool onWorker = false;
  next->onInit = [&] {
    onWorker = !CheckUiThread();
    platform::Sleep(200);
    return next->Push(MakeForm("child"));
  };
  int64_t loadingTime = -1;
  forms.SetAsyncMethod([&](Graphics&, int64_t elapsed) { loadingTime = elapsed; });
  forms.ChangeCurrentForm(next, true);

  ASSERT_TRUE(StepUntil([&] { return !forms.IsFormChanging(); }));
  EXPECT_TRUE(onWorker);
  EXPECT_GE(loadingTime, 200);
  // While the worker is busy, the trace gains no Update or Draw of any form.
  EXPECT_EQ(trace.Take(), "base.Finish next.Init child.Init");
  EXPECT_EQ(Frame(), "child.Update next.Draw child.Draw");
}

TEST_F(FormStackTest, AnErrorOfTheChangingWorkerSurfacesInTheFrame) {
  const auto next = MakeForm("next");
  next->onInit = []() -> bool { throw Exception("cannot load"); };
  forms.SetAsyncMethod([](Graphics&, int64_t) {});
  forms.ChangeCurrentForm(next, true);

  EXPECT_TRUE(StepUntil([&] { return !loop.IsRunning(); }));
  // The player sees a general message; the text of the exception goes to the log.
  EXPECT_EQ(plugin.messages, std::vector<std::string>{"エラーが発生しました。"});
  const std::vector<std::string> swallowed = TakeSwallowedErrors();
  ASSERT_FALSE(swallowed.empty());
  EXPECT_NE(swallowed.front().find("cannot load"), std::string::npos) << "the log has the error";
}

TEST_F(FormStackTest, AWorkerCanFreezeTheFrameStepOrHoldItStill) {
  int64_t waited = 0;
  int framesWhileHeld = -1;
  platform::Worker::Start([&] {
    forms.WaitLateUpdate();
    forms.LockUpdate();
    // Locks nest, so two of them need two unlocks, and the waited time is summed over both.
    forms.LockUpdate();
    platform::Sleep(300);
    waited = forms.UnlockUpdate();
    waited += forms.UnlockUpdate();

    forms.BeginSynchronize();
    const int before = GetTotalFrames();
    platform::Sleep(300);
    framesWhileHeld = GetTotalFrames() - before;
    forms.EndSynchronize();
  });
  Step(5);
  // The reported time is about 33 less than the 300 slept.
  EXPECT_NEAR(waited, 267, 2);
  EXPECT_EQ(framesWhileHeld, 0);
}

}  // namespace
}  // namespace fw
