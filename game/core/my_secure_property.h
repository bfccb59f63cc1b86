#pragma once

#include <memory>

#include "game/core/prelude.h"
#include "game/core/save_slots.h"

namespace fw {
class Property;
}

namespace game {

// The container of one game's save, addressed by SAVEI, SAVEL, SAVES and SAVEB. It starts with the
// defaults of a new game.
class MySecureProperty {
 public:
  MySecureProperty();

  int GetInt(int saveId) const;
  void SetInt(int saveId, int value);
  void AddInt(int saveId, int addValue) { SetInt(saveId, GetInt(saveId) + addValue); }

  int64_t GetLong(int saveId) const;
  void SetLong(int saveId, int64_t value);
  void AddLong(int saveId, int64_t addValue) { SetLong(saveId, GetLong(saveId) + addValue); }

  String GetString(int saveId) const;
  void SetString(int saveId, const String& value);

  const Bytes& GetBin(int saveId) const;
  void SetBin(int saveId, Bytes value);

  // Slots that the data does not reach keep their values.
  void Load(const Bytes& data);

  // Shared, because an automatic save may still hold the tree when the next game replaces it.
  const std::shared_ptr<Property>& Tree() const { return tree_; }

 private:
  std::shared_ptr<Property> tree_;
};

}  // namespace game
