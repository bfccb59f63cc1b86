#pragma once

#include <span>

#include "game/core/singleton.h"
#include "game/customers/character.h"
#include "game/customers/character_tuning.h"
#include "game/customers/route_planner.h"

namespace game {

class ClerkData;

// The pool of people: a slot for the clerk of each group of floors, then the customers. Slots are
// reused, never freed, so a pointer to a character stays valid.
class CharacterManager : public CharacterTuning,
                         public RoutePlanner,
                         public Singleton<CharacterManager> {
 public:
  static constexpr int ANY_KIND = -1;

  CharacterManager() { Reset(); }
  void Reset();  // back to the state after boot

  void Update();  // one tick
  // Once the whole store has moved in a tick: the animation that each customer shows.
  void ChoosePoses();
  void UpdateDispPos();
  void DrawCharacter(Graphics& g);

  // The customers' slots, in use or not.
  std::span<Character> CustomerSlots() {
    return {chara_.begin() + Define::OFF_CUSTOMER, chara_.end()};
  }
  std::span<const Character> CustomerSlots() const {
    return {chara_.begin() + Define::OFF_CUSTOMER, chara_.end()};
  }
  Character* GetCharacterObj();  // the first free customer slot, still marked free; or null
  Character* GenerateCustomer() { return GetCharacterObj(); }
  void AddCharacter(bool onlyPlayer);  // a crowd for demonstrations

  int GetCustomerNum(int customerId) const;  // inside the store or not; may be ANY_KIND
  int GetCustomerNumInDepart(int customerId) const;
  bool CheckCustomerTypeInDepart(int customerId) const;
  int GetCustomerTypeInDepart() const;         // the number of kinds inside
  Vector<Tenant*> GetEntrancesTenant() const;  // every cell of each

  // Hires a clerk for a group of floors. A dismissal assigns `Character(index)` to the slot.
  void SetClerkData(int index, ClerkData& clerk);

  // Somebody has walked in through an entrance.
  void Customer_comeDepart(Character& h);
  void Clerk_comeDepart(Character& h);

  // Passengers of the vehicle whose stop has its origin at (x, y) (vehicle_arrivals.cpp).
  void AppearCustomer_fromTrain(int x, int y, int direct);
  void AppearCustomer_fromBus(int x, int y, int direct);
  void AppearCustomer_fromHeli(int x, int y);
  void AppearCustomer_fromPortal(int x, int y);
  void AppearCustomer_fromCarpet(int x, int y, int carpetIndex, int direct);
  void AppearCustomer_fromCableCar(int x, int y, int direct);
  void AppearCustomer_fromUfo(int x, int y, int direct);
  void AppearCustomer_fromTimeMachine(int x, int y);
  void AppearCustomer_fromShip(int x, int y);

  void Serialize(OutputStream& out) const;
  void Deserialize(InputStream& in);

  FixedArray<Character, Define::MAX_CHARACTER> chara_;

 private:
  void UpdateCharacters();
  void SendIdleClerksToWork();

  int frame_ = 0;
};

}  // namespace game
