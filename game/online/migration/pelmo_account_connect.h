// The player's web account as the migration sees it: a data code sent from one device is
// recorded under the account, so that another device signed in to the same account finds it.
#pragma once

#include <memory>
#include <optional>

#include "game/core/prelude.h"

namespace game {

class PelmoAccountConnect {
 public:
  static PelmoAccountConnect& GetInstance();

  // Links the data code to the web account; false when not signed in or when it fails.
  bool SendPelmoAccountMigData(const String& passward);
  // {user id, data code, seconds} of the account's linked data; nothing when there is none, when
  // not signed in, or when it fails.
  std::optional<Array<String>> GetPelmoAccountMigData();

 private:
  static String PageAddress(const String& query);
  static Bytes AccountBody();

  static inline std::unique_ptr<PelmoAccountConnect> instance_;
};

}  // namespace game
