/*
 * Watches the top form from frame to frame and sets the pace of the game. Before an update it
 * compares the top form with what it remembered of the previous one; after the update it picks the
 * frame rate, plays the frame's sounds and advances the loop counter.
 */
#include "game/screens/runtime/form_manager.h"

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "game/core/app_data.h"
#include "game/core/my_config.h"

namespace game {
namespace {

constexpr int kFastForwardFps = 120;
constexpr int kPauseBetweenSpeakers = 5;  // frames

FormPtr TakeLast(std::vector<FormPtr>& stack) {
  if (stack.empty()) return nullptr;
  FormPtr last = std::move(stack.back());
  stack.pop_back();
  return last;
}

bool IsFastForwarding() {
  return Config::DEBUG_FAST && Canvas::GetInstance().CheckKeyState(Canvas::KEY_4 | Canvas::KEY_5);
}

}  // namespace

FormManager::FormManager() { SetTargetFps(MyConfig::FPS); }

FormPtr FormManager::PopTmpStack() { return TakeLast(tmpStack_); }

FormPtr FormManager::PopTmpTransStack() { return TakeLast(tmpTransStack_); }

void FormManager::PreUpdate() {
  FormManagerBase::PreUpdate();
  const FormPtr top = GetTopForm();
  if (!top) return;
  if (auto* subScreen = dynamic_cast<SubForm*>(top.get())) WatchSubScreen(*subScreen);
  // Stored after WatchSubScreen has run, because that method compares against the form of the
  // previous frame.
  lastTopFormId_ = top->GetId();
}

void FormManager::WatchSubScreen(SubForm& top) {
  if (top.type_ == SubForm::TYPE::TALK) {
    // The id is tested too, because other forms replace only the id and leave an older talk's type
    // and speaker behind.
    const bool followsTalk =
        lastTopFormId_ == AppData::FORMID_SUB && lastTopFormType_ == SubForm::TYPE::TALK;
    if (followsTalk && top.humanCharaIndex_ != lastTopFormChara_) top.wait_ = kPauseBetweenSpeakers;
    if (lastTopFormId_ == AppData::FORMID_QUEST)
      top.touchInvalidTime_ = JSystem::CurrentTimeMillis();
  }
  lastTopFormType_ = top.type_;
  lastTopFormChara_ = top.humanCharaIndex_;
}

void FormManager::Updated() {
  // Chosen anew each frame, so letting go of the keys restores the normal rate.
  SetTargetFps(IsFastForwarding() ? kFastForwardFps : MyConfig::FPS);
  App().PlaySeFinal();
  CountFrame(loopCounter_);
  FormManagerBase::Updated();
}

}  // namespace game
