// Opens the chat-and-ranking service for the game through the maker's club app: the game's id, a
// chat or ranking number and, for a ranking, the player's scores go packed to the club app.
//
// The send data, big-endian: the product id (4), the number (8) and, for a ranking only, the
// count of score lists (4) and per list its length (4) and its values (8 each).
#pragma once

#include <memory>
#include <vector>

#include "framework/base/types.h"

namespace fw {

class LobiManager {
 public:
  static constexpr int TYPE_CHAT = 0;
  static constexpr int TYPE_RANKING = 1;
  using ScoreLists = std::vector<std::vector<int64_t>>;

  LobiManager();
  virtual ~LobiManager() = default;
  LobiManager(const LobiManager&) = delete;
  LobiManager& operator=(const LobiManager&) = delete;

  // Null until a game subclass has made one.
  static LobiManager* GetInstance();
  static void SetInstance(std::unique_ptr<LobiManager> instance);

  virtual ScoreLists GetScoreList() const = 0;
  // Whether the service is offered outside Japan too.
  virtual bool IsGlobal() const = 0;

  bool IsEnabled() const;
  Bytes WriteSendData(int type, int number) const;
  // Saves first; a failure only goes to the log.
  void Open(int type, int number);

  const String& GetCountry() const { return country_; }

 private:
  String country_;
};

}  // namespace fw
