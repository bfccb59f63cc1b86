#pragma once

#include "game/building/door.h"

namespace fw {
class InputStream;
class OutputStream;
}  // namespace fw

namespace game {

class Tenant;

// The sliding door of a store entrance.
class Entrance : public Door {
 public:
  explicit Entrance(Tenant& cell) : tenant(&cell) {}

  void Update();
  void SetAnime();
  void OpenCommand();  // somebody wants to pass

  void Serialize(fw::OutputStream& out) const;
  void Deserialize(fw::InputStream& in);

  Tenant* tenant = nullptr;
};

}  // namespace game
