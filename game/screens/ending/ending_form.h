#pragma once

#include "game/screens/runtime/my_form_base.h"
#include "res/com.h"

namespace game {

// The closing screen of a finished store: a congratulations banner over a glowing orb. The OK soft
// key marks the ending as seen and returns to the store. The application keeps one, which the game
// itself never shows.
class EndingForm : public MyFormBase {
 public:
  enum : int { STATE_MAIN };

  EndingForm();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  bool Resume() override { return true; }
  bool OnTouchEvent(TouchEvent& e) override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  String ToString() const override;

  void ChangeState(int state);

  int state_ = STATE_MAIN;
  int frame_ = 0;
  int loopCounter_ = 0;

 private:
  void DrawSprite(Graphics& g, RESCOM_SEB::Id sebId, float y, int scale) const;

  GameView* touchPanel_ = nullptr;
  int errFunc_ = 0;
  int errLine_ = 0;
  int selCane_ = 0;
  float witchX_ = 0;
  float witchY_ = 0;
};

}  // namespace game
