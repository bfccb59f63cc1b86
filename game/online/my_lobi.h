// The game's chat-and-ranking launcher: the general chat and the high-score ranking, offered in
// every country. Nothing in the game opens it.
#pragma once

#include "framework/promotion/lobi_manager.h"
#include "game/core/prelude.h"

namespace game {

class AppData;

class MyLobi final : public fw::LobiManager {
 public:
  static constexpr bool GLOBAL = true;
  static constexpr int CHAT_NUMBER_GENERAL = 0;
  static constexpr int RANKING_NUMBER_HIGHSCORE = 0;

  MyLobi();

  // Made on the first call.
  static MyLobi& GetInstance();

  ScoreLists GetScoreList() const override;
  bool IsGlobal() const override { return GLOBAL; }

 private:
  AppData* apdat_ = nullptr;
};

}  // namespace game
