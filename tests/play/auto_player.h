#pragma once

#include "tests/play/front_office.h"
#include "tests/play/game_record.h"
#include "tests/play/shop_keeper.h"
#include "tests/play/store_builder.h"
#include "tests/play/store_driver.h"

namespace play {

enum class Strategy {
  Sensible,
  Idle,  // builds three shops, and from then on only closes windows
};

// Plays a game from its first day, a turn each week. It reads the game's state and calls what the
// buttons call, pays for everything, and closes every window by real input. See docs/testing.md.
class AutoPlayer {
 public:
  // Takes over a game in its store, new or begun by hand, and sets it to the fast speed.
  AutoPlayer(Driver& driver, Strategy strategy);

  // Returns after the year's annual report, which in the last year leads to the final score.
  void PlayYear();
  void Save();

  const GameRecord& Record() const { return record_; }

 private:
  void BuildThreeShops();
  void Wait();
  void AnswerWindowsDue();
  void BeginWeek();
  void TakeTurn();

  Driver& driver_;
  Strategy strategy_;
  WindowClerk windows_{driver_};
  StoreBuilder builder_{windows_};
  ShopKeeper keeper_{windows_};
  FrontOffice office_{windows_};
  GameRecord record_;
  int year_ = 0;
  int lastWeek_ = -1;  // of the latest turn, counted through the game
};

}  // namespace play
