#pragma once

#include "game/core/screen_bridge.h"
#include "game/screens/runtime/custom_key_id.h"
#include "game/screens/runtime/key.h"
#include "tests/play/driver.h"

namespace play {

// Works the game's windows with the mouse and the keys, for the automatic player.
class WindowClerk {
 public:
  explicit WindowClerk(Driver& driver) : driver_(driver) {}

  // Opens a window as its menu entry would, and reads any talk that comes before it.
  void Open(const fw::FormPtr& window);
  // Clicks the button once the top window shows it.
  void ClickButton(game::Key::ID key);
  void ClickButton(game::CUSTOM_KEY_ID key);
  void SayYes();
  void WaitFor(const std::function<bool()>& condition, const std::string& what) {
    driver_.RunUntil(condition, what);
  }
  // Answers and closes windows until time passes in the store again. Fails on one that stays.
  void BackToStore();

  static bool IsInStore();

 private:
  void ClickRegion(int touchValue);
  void DealWithUntil(const std::function<bool()>& done);
  void DealWithTopWindow();
  void ApplyForRank();
  void SpendBonusPoints();
  void EntertainVip();
  void Dismiss();

  Driver& driver_;
};

}  // namespace play
