#pragma once

#include <memory>

#include "game/screens/runtime/my_form_base.h"

namespace fw {
class ResourceManager;
}

namespace game {

// Two pages of the best result kept in the system save: the best clear points with the name of
// their store, and a money page. Left and right turn the page; back closes it. It loads a backdrop
// set of its own and lets it go when it closes.
class RankForm : public MyFormBase {
 public:
  enum : int { STATE_TOP };
  static constexpr int RESEVENT_SEB_BG = 0;
  static constexpr int kPageCount = 2;

  RankForm();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  bool Resume() override { return true; }
  int GetTouchValue(int /*type*/, int /*index*/) override { return 0; }
  void SetTouchValue(int /*type*/, int /*value*/) override {}
  String ToString() const override { return String("RankForm:") + state_; }

  void ChangeState(int state);
  void SetSoftLabel();

  int page_ = 0;
  int frame_ = 0;
  int chara_ = -1;
  int state_ = STATE_TOP;
  std::shared_ptr<ResourceManager> resEvent_;

 private:
  void DrawPage(Graphics& g);
  void AddPageArrows(Graphics& g) const;
  void DrawBest(Graphics& g) const;
};

}  // namespace game
