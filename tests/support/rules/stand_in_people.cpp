// The least of the character pool that the store's rules need. It goes when game/customers has the
// real thing.

#include "game/building/tenant_map.h"
#include "game/core/data/clerk_data.h"
#include "game/customers/character_manager.h"
#include "game/store/player_data.h"

namespace game {
namespace {

// An id of -1 matches every character that exists. A slot whose flg_exist is off never matches,
// whatever id it still holds.
bool IsOfKind(const Character& character, int customerId) {
  return character.flg_exist && (customerId == -1 || character.c_data_id == customerId);
}

}  // namespace

void Character::SetBaseData() { flg_exist = true; }
void CommandQueue::Add(const Command&) {}

int CharacterManager::GetCustomerNum(int customerId) const {
  return std::ranges::count_if(chara_, [&](const Character& c) { return IsOfKind(c, customerId); });
}

// Counts a subset of what GetCustomerNum counts for the same id, so it is never the larger of the
// two.
int CharacterManager::GetCustomerNumInDepart(int customerId) const {
  return std::ranges::count_if(
      chara_, [&](const Character& c) { return IsOfKind(c, customerId) && c.flg_inDepart; });
}

// Returns the first free slot from OFF_CUSTOMER on, or null when all are taken. Nothing here marks
// the slot as used: until flg_exist is set, as SetBaseData does, a second call returns the same
// one.
Character* CharacterManager::GetCharacterObj() {
  for (int slot = Define::OFF_CUSTOMER; slot < chara_.Length(); ++slot) {
    if (!chara_[slot].flg_exist) return &chara_[slot];
  }
  return nullptr;
}

Vector<Tenant*> CharacterManager::GetEntrancesTenant() const {
  Vector<Tenant*> entrances;
  for (Tenant& cell : TenantMap::GetInstance().Cells()) {
    if (cell.flg_exist && cell.HasType(Tenant::TYPE_ENTRANCE)) entrances.AddElement(&cell);
  }
  return entrances;
}

// Only the clerk's id is kept, in the player data; no character in the pool changes.
void CharacterManager::SetClerkData(int index, ClerkData& clerk) {
  PlayerData::GetInstance().clerk_id[index] = clerk.id_;
}
void CharacterManager::Reset() { chara_.Fill({}); }
// Writes nothing, and Deserialize reads nothing, so the two agree on the stream's layout.
void CharacterManager::Serialize(OutputStream&) const {}
void CharacterManager::Deserialize(InputStream&) {}

// No passengers alight.
void CharacterManager::AppearCustomer_fromTrain(int, int, int) {}
void CharacterManager::AppearCustomer_fromBus(int, int, int) {}
void CharacterManager::AppearCustomer_fromHeli(int, int) {}
void CharacterManager::AppearCustomer_fromPortal(int, int) {}
void CharacterManager::AppearCustomer_fromCarpet(int, int, int, int) {}
void CharacterManager::AppearCustomer_fromCableCar(int, int, int) {}
void CharacterManager::AppearCustomer_fromUfo(int, int, int) {}
void CharacterManager::AppearCustomer_fromTimeMachine(int, int) {}
void CharacterManager::AppearCustomer_fromShip(int, int) {}

}  // namespace game
