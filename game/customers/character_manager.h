#pragma once

#include "game/core/prelude.h"
#include "game/core/singleton.h"
#include "game/customers/character.h"
#include "game/store/define.h"

namespace fw {
class InputStream;
class OutputStream;
}  // namespace fw

namespace game {

class ClerkData;
class Tenant;

// The pool of customers and clerks.
class CharacterManager : public Singleton<CharacterManager> {
 public:
  int GetCustomerNumInDepart(int customerId) const;  // -1 counts every kind
  int GetCustomerNum(int customerId) const;          // inside the store or not
  Character* GenerateCustomer();  // the first free customer slot, still marked free; or null
  Vector<Tenant*> GetEntrancesTenant() const;
  void SetClerkData(int index, ClerkData& clerk);

  // Passengers of the vehicle whose stop has its origin at (x, y).
  void AppearCustomer_fromTrain(int x, int y, int direct);
  void AppearCustomer_fromBus(int x, int y, int direct);
  void AppearCustomer_fromHeli(int x, int y);
  void AppearCustomer_fromPortal(int x, int y);
  void AppearCustomer_fromCarpet(int x, int y, int carpetIndex, int direct);
  void AppearCustomer_fromCableCar(int x, int y, int direct);
  void AppearCustomer_fromUfo(int x, int y, int direct);
  void AppearCustomer_fromTimeMachine(int x, int y);
  void AppearCustomer_fromShip(int x, int y);

  void Reset();  // back to the state after boot
  void Serialize(OutputStream& out) const;
  void Deserialize(InputStream& in);

  FixedArray<Character, Define::MAX_CHARACTER> chara_;
};

}  // namespace game
