#pragma once

#include <vector>

#include "framework/form/form_manager_base.h"
#include "game/core/singleton.h"
#include "game/screens/runtime/sub_form.h"

namespace game {

// The game's stack of forms. It adds the frame rate, the frame's sound effects, a pause between
// speakers, and a place where a transition waits while the screen changes under it.
class FormManager : public FormManagerBase, public Singleton<FormManager> {
 public:
  using Singleton::GetInstance;

  FormManager();

  // Popping an empty stack gives null.
  void PushTmpStack(FormPtr form) { tmpStack_.push_back(std::move(form)); }
  FormPtr PopTmpStack();
  int GetTmpStackCount() const { return static_cast<int>(tmpStack_.size()); }
  void ClearTmpStack() { tmpStack_.clear(); }

  void PushTmpTransStack(FormPtr form) { tmpTransStack_.push_back(std::move(form)); }
  FormPtr PopTmpTransStack();
  int GetTmpTransStackCount() const { return static_cast<int>(tmpTransStack_.size()); }
  void ClearTmpTransStack() { tmpTransStack_.clear(); }

  int loopCounter_ = 0;  // frames, for small looping animations

 protected:
  void PreUpdate() override;
  void Updated() override;

 private:
  void WatchSubScreen(SubForm& top);

  int lastTopFormId_ = -1;
  SubForm::TYPE lastTopFormType_ = SubForm::TYPE::MAX;
  int lastTopFormChara_ = 0;
  std::vector<FormPtr> tmpStack_;
  std::vector<FormPtr> tmpTransStack_;
};

}  // namespace game
