#include "game/online/my_lobi.h"

#include "game/core/app_data.h"

namespace game {

MyLobi::MyLobi() : apdat_(&AppData::GetInstance()) {}

MyLobi& MyLobi::GetInstance() {
  if (!LobiManager::GetInstance()) LobiManager::SetInstance(std::make_unique<MyLobi>());
  return static_cast<MyLobi&>(*LobiManager::GetInstance());
}

// One list: the ranking's number and the high score.
MyLobi::ScoreLists MyLobi::GetScoreList() const {
  return {{RANKING_NUMBER_HIGHSCORE, apdat_->GetHighScore()}};
}

}  // namespace game
