// A screen's life: opening, updating and closing.

#include "game/screens/runtime/sub_form_ex.h"

#include <utility>

#include "framework/app/canvas.h"
#include "framework/base/jsystem.h"
#include "game/core/app_data.h"
#include "game/screens/dialogs/sub_form_message_window_sub.h"
#include "game/screens/runtime/blur_control.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/layout/layout_view.h"

namespace game {

SubFormEx::SubFormEx() = default;

SubFormEx::~SubFormEx() = default;

// Builds the layout and its timeline on first use, so whichever method asks first pays for it.
// layoutView_ has to be set before the timeline is made, since that is read from the layout.
ui::LayoutView& SubFormEx::View() {
  if (layoutView_) return *layoutView_;
  layoutView_ = std::make_unique<ui::LayoutView>(*this, Describe());
  // The end of the timeline closes the screen through Pop. That can happen inside Advance, which
  // is why StateStay asks IsClosed afterwards.
  const Timeline::Listener listener = {
      .playSound = [](int sound) { App().PlaySe(sound); },
      .report = [this](int eventId) { OnTimeLineEvent(eventId); },
      .end = [this] { Pop(); },
  };
  timeline_ = Timeline(layoutView_->GetLayout().timeline, listener);
  return *layoutView_;
}

Timeline& SubFormEx::GetTimeline() {
  // Called for its effect: before the first View the timeline is still the empty one.
  View();
  return timeline_;
}

ScrollList& SubFormEx::GetList(int index) { return View().GetList(index); }

bool SubFormEx::IsTyping() { return View().IsTyping(); }

void SubFormEx::FinishTyping() { View().FinishTyping(); }

bool SubFormEx::Init() {
  ButtonEffectManager::GetInstance().Clear();
  if (isFinished_ && formProcMode_ == MODE_INIT) Reopen();
  // Runs once for each object, so a screen pushed again keeps its layout and soft labels. The
  // timeline event below fires on every Init.
  if (!std::exchange(isDoneInit_, true)) InitOnce();
  GetTimeline().FireCurrentEvent();
  return true;
}

// A screen that has closed is being pushed again.
void SubFormEx::Reopen() {
  isFinished_ = false;
  isSelectBack_ = false;
  bEnd_ = false;
  waitSelectCounter_ = 0;
  SetState(STATE::HIDE);
}

void SubFormEx::InitOnce() {
  SubForm::Init();
  if (subFormName_.IsNull()) subFormName_ = ClassName();
  // The labels of the screen that was current are kept so that Final can put them back.
  if (const FormPtr current = formMan_->GetCurrentForm()) {
    oldSoftLabelLeft_ = current->GetLeftSoftLabel();
    oldSoftLabelRight_ = current->GetRightSoftLabel();
  }
  const ui::Layout& layout = View().GetLayout();
  // MAX means not set, so labels chosen before opening win over those of the layout.
  if (softId1_ == SoftLabel::MAX) softId1_ = layout.leftKey;
  if (softId2_ == SoftLabel::MAX) softId2_ = layout.rightKey;
}

// The labels are stored as well as passed on, because UpdateLayout applies the stored ones again
// on every update without typing. MAX for soft3 keeps the earlier value.
void SubFormEx::SetSoftLabel(SoftLabel::SOFT left, SoftLabel::SOFT right, SoftLabel::SOFT soft3,
                             SoftLabel::SOFT /*soft4*/) {
  softId1_ = left;
  softId2_ = right;
  if (soft3 != SoftLabel::MAX) softId3_ = soft3;
  SubForm::SetSoftLabel(left, right);
}

// A closed screen can still be on top while the frame catches up, and any step may close it.
bool SubFormEx::Update() {
  // The order matters: an answer is handed over before the screen's own update, and the layout
  // moves before the state does. If the answer's callback finishes the screen, the remaining four
  // steps are skipped. A screen that is only fading out is not finished, so StepState can still
  // count its fade.
  constexpr std::array kSteps = {&SubFormEx::NoteComingOnTop, &SubFormEx::CollectAnswer,
                                 &SubFormEx::OnUpdate,        &SubFormEx::UpdateLayout,
                                 &SubFormEx::StepState,       &SubFormEx::OnUpdated};
  for (const auto step : kSteps) {
    if (!isFinished_) (this->*step)();
  }
  return true;
}

// A screen is updated only while it is on top; its first update since it came there notes the
// press that brought it.
void SubFormEx::NoteComingOnTop() {
  if (continuousUpdate_ != 0) return;
  broughtOnTopBy_ = OpeningPress::Latest();
  if (comesAfterAnother_) pressRun_.Begin(GameView::LatestPress());
  // Set once, so being covered and uncovered does not restart the waiting time; only ComeUnasked
  // clears it.
  if (cameUnasked_ && !firstOnTopMillis_) firstOnTopMillis_ = JSystem::CurrentTimeMillis();
}

void SubFormEx::ComeUnasked(std::function<bool()> giveBack) {
  cameUnasked_ = true;
  giveBack_ = std::move(giveBack);
  firstOnTopMillis_.reset();
}

// Until its first update on top the window has not been drawn at all. Its opening is counted in
// frames, which a busy machine spaces far apart: until it shows its contents, nothing on it can
// have been aimed at, however long that takes.
bool SubFormEx::IsUnseen() const {
  if (!cameUnasked_) return false;
  const bool showsItsContents = layoutView_ && layoutView_->HasShownContents();
  if (!firstOnTopMillis_ || !showsItsContents) return true;
  // The time runs from the first update on top, not from when the contents appeared. If the
  // opening takes longer than kUnseenMillis, the screen counts as seen as soon as its contents
  // show.
  return JSystem::CurrentTimeMillis() - *firstOnTopMillis_ < GameView::kUnseenMillis;
}

bool SubFormEx::GivesPressBack() {
  if (!giveBack_ || StaysThroughAnUnseenPress() || !IsUnseen() || IsClosed()) return false;
  // Emptied before it runs, so the callback is used at most once and may itself call Withdraw,
  // which clears the same member.
  return std::exchange(giveBack_, nullptr)();
}

// The window opens afresh when it comes again.
void SubFormEx::Withdraw() {
  if (BlurControl* blur = BlurControl::GetInstance()) blur->FinishMainBlur();
  formMan_->Withdraw(*this);
  cameUnasked_ = false;
  giveBack_ = nullptr;
  SetState(STATE::HIDE);
  loopCounterEx_ = kBeforeOpening;
}

// Holds one child at a time: a second call before the answer replaces both child and callback.
// CollectAnswer runs the callback once the child is off the stack.
void SubFormEx::Await(const std::shared_ptr<MyFormBase>& child,
                      std::function<void(int result)> then) {
  awaited_ = child;
  onAnswer_ = std::move(then);
  Push(child);
}

void SubFormEx::Ask(const String& question, std::function<void()> onYes,
                    std::function<void()> onNo) {
  AwaitAnswer(SubFormMessageWindowSub::MakeConfirmDialog(question), onYes, onNo);
}

void SubFormEx::AskToSpend(const String& question, std::function<void()> onYes,
                           std::function<void()> onNo) {
  AwaitAnswer(SubFormMessageWindowSub::MakeSpendingQuestion(question), onYes, onNo);
}

void SubFormEx::AwaitAnswer(const std::shared_ptr<MyFormBase>& question,
                            std::function<void()> onYes, std::function<void()> onNo) {
  using Answer = SubFormMessageWindowSub::RESULT_ID;
  // The callbacks are captured by value because they run long after this call has returned. A
  // result other than YES or NO calls neither, and an empty callback is skipped.
  Await(question, [onYes, onNo](int result) {
    if (result == Answer::YES && onYes) onYes();
    if (result == Answer::NO && onNo) onNo();
  });
}

bool SubFormEx::Push(const FormPtr& form, bool isHideWhenNotTopForm) {
  isHideWhenNotTopForm_ = isHideWhenNotTopForm;
  return FormBase::Push(form);
}

void SubFormEx::CollectAnswer() {
  // A child still on the stack has no final result. awaited_ shares ownership, so the child can be
  // read after it has left.
  if (!awaited_ || formMan_->GetFormIndex(awaited_.get()) >= 0) return;
  // The callback may await the next child.
  const int result = std::exchange(awaited_, nullptr)->result_;
  if (const auto then = std::exchange(onAnswer_, nullptr)) then(result);
}

void SubFormEx::UpdateLayout() {
  // This runs before StepState, so it sees the counter as the previous update left it. A screen
  // still fading in is not in STAY and stays silent.
  if (loopCounterEx_ == 0 && subFormState_ == STATE::STAY) StartSounds();
  const bool releasedASeenPress = ReleasesASeenPress();
  // During typing the soft labels are held back, and a seen press that is released only completes
  // the text.
  if (!IsTyping()) {
    SubForm::SetSoftLabel(softId1_, softId2_);
  } else if (releasedASeenPress) {
    FinishTyping();
  }
  bScrollListStay_ = true;
  View().Update();
}

void SubFormEx::StartSounds() {
  const ui::Layout& layout = View().GetLayout();
  if (layout.music != ui::Layout::kNoSound) App().PlayBgm(layout.music);
  if (layout.jingle == ui::Layout::kNoSound) return;
  App().PriPlaySe_downBgmVolume(layout.jingle);
  App().PlaySe(layout.jingle);
  // Tells Finishing to set the music volume again. Without a jingle the early return leaves this
  // unset and the volume alone.
  isMusicSilenced_ = true;
}

void SubFormEx::SetState(STATE state) {
  subFormState_ = state;
  stateCounter_ = 0;
}

void SubFormEx::StepState() {
  switch (subFormState_) {
    case STATE::HIDE:
      SetState(isUseScreenFadeIn_ ? STATE::FADE_IN : STATE::STAY);
      // Without a fade the first STAY step runs in the same update, so no frame is lost to the
      // change of state.
      if (!isUseScreenFadeIn_) StateStay();
      break;
    case STATE::FADE_IN:
      if (++stateCounter_ >= SCREEN_EFFECT_FRAME) SetState(STATE::STAY);
      break;
    case STATE::STAY:
      StateStay();
      break;
    case STATE::FADE_OUT:
      // Must be forced: an unforced call would start the fade-out again and the screen would never
      // close.
      if (++stateCounter_ >= SCREEN_EFFECT_FRAME) Finishing(true);
      break;
  }
}

void SubFormEx::StateStay() {
  // Reported on the first STAY step, hence after a fade-in rather than during it.
  if (std::exchange(isFirstDraw_, false)) Report(EVENT_ID::START);
  if (BlurControl* blur = BlurControl::GetInstance(); blur && isUseBlur_) blur->UpdateMainBlur();
  // While the window closes, nothing else moves.
  if (finishFrame_ >= 0) {
    UpdateFinishProduction();
    return;
  }
  timeline_.Advance();
  CountFrame(loopCounterEx_);
  if (bEnd_) Final();
  // The timeline or Final may just have closed the screen. StateStaySub and UpdateKeyFocus can
  // each end the step too, and then the base update does not run.
  if (IsClosed() || StateStaySub() || UpdateKeyFocus()) return;
  ButtonEffectManager::GetInstance().Frame();
  touchEffectManager_.Update();
  SubForm::Update();
}

void SubFormEx::Report(EVENT_ID event) {
  const bool isEnabled = isEnableEvent_.at(static_cast<int>(event));
  if (onEvent_ && isEnabled) onEvent_(subFormName_, *this, event);
}

bool SubFormEx::Final() {
  if (IsClosed()) return true;
  if (const FormPtr current = formMan_->GetCurrentForm()) {
    // Only this way of closing puts the old labels back; Pop by itself does not.
    current->SetSoftLabel(oldSoftLabelLeft_, oldSoftLabelRight_);
  }
  return Pop();
}

bool SubFormEx::Pop(int result) {
  // The first result stands: a second Pop on a closed screen cannot change it.
  if (!IsClosed()) result_ = result;
  return Pop();
}

bool SubFormEx::Pop() {
  if (IsClosed()) return true;
  Report(EVENT_ID::END);
  Finishing(false);
  return true;
}

bool SubFormEx::UpdateFinishProduction() {
  // Compares the value before the decrement: from 3, two calls return true and the third finishes
  // the screen. Zero finishes at once.
  const int left = finishFrame_--;
  if (left > 1) return true;
  Finishing(false);
  return false;
}

std::optional<int> SubFormEx::TakeWindowCloseFrame() {
  if (finishFrame_ < 0) return std::nullopt;
  // The frame is handed out as a negative number, so 3 gives -3. It is taken before the last
  // frame, 1, is set to 0, and that call still returns -1. No value means that no closing effect
  // is running.
  const int frame = -finishFrame_;
  isNotEffectStartOrEnd_ = false;
  if (finishFrame_ == 1) {
    finishFrame_ = 0;
    Report(EVENT_ID::END);
  }
  return frame;
}

void SubFormEx::StartFadeOut() {
  SetState(STATE::FADE_OUT);
  finishFrame_ = isUseFinishProduction_ ? 1 : kNoCloseEffect;
}

void SubFormEx::Finishing(bool isForcedFinish) {
  // With a fade-out, closing takes two passes: the first only starts the fade, and StepState comes
  // back with isForcedFinish when it is over.
  if (!isForcedFinish && isUseScreenFadeOut_) {
    StartFadeOut();
    return;
  }
  // Set before the hooks, so Update takes no further step even if one of them fails.
  isFinished_ = true;
  // A hook that fails must not leave a finished screen on the stack, deaf to all input.
  Guarded("closing a screen", [this] {
    OnFinish();
    // OnFinish comes first, then at most one key hook; an ordinary key wins over a custom one.
    if (keyId_ != Key::MAX) {
      OnFinishByKey(keyId_);
    } else if (customKeyId_ != CUSTOM_KEY_ID::MAX) {
      OnFinishByCustomKey(customKeyId_);
    }
  });
  if (isMusicSilenced_) App().SetBgmVolume();
  // Pop reports END before it calls this, so with no closing effect it is not repeated here.
  if (finishFrame_ != kNoCloseEffect) Report(EVENT_ID::END);
  finishFrame_ = kNoCloseEffect;
  // Calls the base class by name, as this class's own Pop leads back here. It comes last, when the
  // hooks and reports are done.
  FormBase::Pop();
}

int SubFormEx::GetGameWidth() { return GameView::GetInstance().GetGameWidth(); }

int SubFormEx::GetGameHeight() { return GameView::GetInstance().GetGameHeight() + 1; }

// Asks GameView directly because GetGameHeight above adds one, which would let a view 240 wide and
// 239 high pass. A square view does count.
bool SubFormEx::IsScreenTate() { return GameView::GetInstance().GetGameHeight() >= GetGameWidth(); }

void SubFormEx::SetPos(int dx, int dy) {
  leftX_ = dx;
  topY_ = dy;
}

bool SubFormEx::IsOpenEffect() const { return loopCounterEx_ < ui::LayoutView::kButtonsOpenAt; }

}  // namespace game
