/*
 * Moves the pool of clerks and customers through a tick: those present update first, then areas
 * let newcomers in, and at intervals idle clerks get a route. Slots below Define::OFF_CUSTOMER
 * belong to clerks and match Store().clerk_id by index; the rest hold customers, and flg_exist
 * tells whether a slot is in use. Drawing takes disp_pos as UpdateDispPos last left it, so that
 * call has to follow movement. Saving and loading run through one function, which keeps their
 * layouts identical.
 */
#include "game/customers/character_manager.h"

#include "game/core/data/area_data.h"
#include "game/core/data/clerk_data.h"
#include "game/customers/character_kit.h"
#include "game/customers/character_pose.h"
#include "game/store/save_fields.h"
#include "game/store/store_viewer.h"

namespace game {

using namespace character_kit;

namespace {

constexpr int kTicksBetweenClerkChecks = 150;
constexpr int kClerkBody = 0;  // the customer record that all clerks share

// The flag comes first because a free slot can still carry the c_data_id of its last occupant;
// even ANY_KIND skips free slots.
bool IsOfKind(const Character& person, int customerId) {
  return person.flg_exist &&
         (customerId == CharacterManager::ANY_KIND || person.c_data_id == customerId);
}

void AdmitFromAreas() {
  for (AreaData& area : Data::areaData()) {
    Character* customer = InFever() ? area.Proc_appearCntFeverVer() : area.Proc_appearCnt();
    if (!customer) continue;
    customer->AddCommandEntranceInDepart();
    area.AddDuplicateCharacterNum(*customer);
  }
}

// Puts a clerk on the street, with nothing to do yet.
void AppearAsClerk(Character& person, int clerkId) {
  // The record is shared, so the write to regular_info reaches everyone who points at it.
  // SetBaseData runs last, once the record and clerk_id are in place.
  person.c_data = &Data::customerData()[kClerkBody];
  person.c_data->regular_info = CustomerData::CUSTOMER_ID_CLERK;
  person.clerk_id = clerkId;
  person.SetBaseData();
}

// A built spot on the ground floor or the one above it.
Pixel RandomSpotIndoors() {
  constexpr int kMargin = 15;
  constexpr int kGroundFloorY = TenantMap::BASE_POS_Y + TenantMap::FLOOR_OFFSET_Y;
  // Draws again until the cell under the point is built, so the store needs a built cell within
  // this range of x on one of the two floors.
  while (true) {
    const int x = kMargin + AppData::Random(Camera::DEPART_SCREEN_W - kMargin);
    const int y = kGroundFloorY + CELL_H * Util::Random(2);
    const Address cell = TenantMap::GetAddressFromPos(Vector3D(x, y, 0));
    if (Building().IsBuilt(cell.x, cell.y)) return {x, y};
  }
}

// A clerk's slot is stored whole even when it is empty; a free customer slot is only its flag.
void SavedFields(auto&& fields, auto& pool) {
  for (int slot = 0; slot < pool.Length(); ++slot) {
    auto& person = pool[slot];
    // On loading, this call fills the flag that the next line tests, so the flag has to precede
    // the other fields. A free customer slot keeps its remaining fields as they were in memory.
    fields(person.flg_exist);
    if (slot < Define::OFF_CUSTOMER || person.flg_exist) fields(person);
    if (person.id != slot) throw FormatException(String("Wrong character in slot ") + slot);
  }
}

}  // namespace

void CharacterManager::Reset() {
  // Each slot gets its own index as id, which SavedFields insists on.
  for (int slot = 0; slot < chara_.Length(); ++slot) chara_[slot] = Character(slot);
  frame_ = 0;
}

void CharacterManager::Update() {
  // Checks fall on frames 0, 150, 300 and so on, so the first tick after a reset is one. The
  // counter also runs in ticks that return early below; a check due in such a tick is dropped, not
  // postponed.
  const bool checksClerks = frame_++ % kTicksBetweenClerkChecks == 0;
  UpdateCharacters();
  if (PlayerData::ChReturnHour_entrance()) return;
  AdmitFromAreas();
  if (checksClerks) SendIdleClerksToWork();
}

void CharacterManager::UpdateCharacters() {
  const StoreHour hour = StoreHour::Now();
  for (Character& person : chara_) {
    if (!person.flg_exist) continue;
    person.Update(hour);
    if (!(person.flg_move & Character::FLG_ARRIVE_ENTRANCE)) continue;
    // The door gets the command in each tick while the arrival flag stays set; a goal cell without
    // an entrance is passed over.
    if (const auto& door = CellAt(person.goal_address).entrance) door->OpenCommand();
  }
}

void CharacterManager::SendIdleClerksToWork() {
  for (int slot = 0; slot < Define::OFF_CUSTOMER; ++slot) {
    const int clerkId = Store().clerk_id[slot];
    if (clerkId == PlayerData::CLERK_ID_NONE) continue;
    Character& clerk = chara_[slot];
    if (!clerk.flg_exist) AppearAsClerk(clerk, clerkId);  // lost in a demolition, but still hired
    // A clerk with commands left is busy, and a new route would interfere with them.
    if (!clerk.script_.IsEmpty()) continue;

    if (!clerk.flg_inDepart) {
      Trace(Data::clerkData()[clerkId].name_, " is not in depart yet");
      clerk.AddCommandEntranceInDepart();
    }
    // The result is ignored: a clerk whose script is still empty gets another try at the next
    // check.
    SetMoveRoute(clerk, ROUTE_MODE_GO);
  }
}

void CharacterManager::ChoosePoses() {
  for (Character& person : chara_) {
    if (person.flg_exist) CharacterPose::Choose(person);
  }
}

void CharacterManager::UpdateDispPos() {
  for (Character& person : chara_) {
    if (person.flg_exist) person.disp_pos = Camera::ConvertGlobalToDispPos(person.pos);
  }
}

void CharacterManager::DrawCharacter(Graphics& g) {
  for (Character& person : chara_) {
    if (!person.flg_exist) continue;
    const auto [x, y] = person.disp_pos;
    if (StoreViewer::Current().CheckViewArea(x, y, 0, 0)) person.Draw(g, x, y);
  }
}

// Nothing is reserved here: until the caller sets flg_exist, a second call returns the same slot.
Character* CharacterManager::GetCharacterObj() {
  for (Character& slot : CustomerSlots()) {
    if (!slot.flg_exist) return &slot;
  }
  return nullptr;
}

void CharacterManager::AddCharacter(bool onlyPlayer) {
  constexpr int kStandingAnimation = 3;
  for (const CustomerData& kind : Data::customerData()) {
    if (!kind.Check(onlyPlayer ? CustomerData::FLAG_CLERK : CustomerData::FLAG_INIT)) continue;
    // The count equals the next free index only while customers fill their slots without gaps, as
    // after a reset: with 3 present, the new one goes to OFF_CUSTOMER + 3.
    const int slot = Define::OFF_CUSTOMER + GetCustomerNum(ANY_KIND);
    if (!chara_.HasIndex(slot)) return;
    const Pixel at = RandomSpotIndoors();
    const int facing = AppData::Random(2);
    chara_[slot] = Character({slot, kind.id_, at.x, at.y, 0, 0, kStandingAnimation, facing},
                             kind.id_ == kClerkBody);
    chara_[slot].flg_inDepart = true;
  }
}

int CharacterManager::GetCustomerNum(int customerId) const {
  return std::ranges::count_if(
      CustomerSlots(), [=](const Character& person) { return IsOfKind(person, customerId); });
}

int CharacterManager::GetCustomerNumInDepart(int customerId) const {
  return std::ranges::count_if(CustomerSlots(), [=](const Character& person) {
    return IsOfKind(person, customerId) && person.flg_inDepart;
  });
}

bool CharacterManager::CheckCustomerTypeInDepart(int customerId) const {
  return GetCustomerNumInDepart(customerId) > 0;
}

// Counts kinds, not people: five customers of two kinds give 2.
int CharacterManager::GetCustomerTypeInDepart() const {
  return std::ranges::count_if(Data::customerData(), [this](const CustomerData& kind) {
    return !kind.Check(CustomerData::FLAG_CLERK) && CheckCustomerTypeInDepart(kind.id_);
  });
}

Vector<Tenant*> CharacterManager::GetEntrancesTenant() const {
  Vector<Tenant*> entrances;
  for (Tenant& cell : Building().Cells()) {
    if (cell.flg_exist && cell.HasType(Tenant::TYPE_ENTRANCE)) entrances.Add(&cell);
  }
  return entrances;
}

// The next check for idle clerks sends it in.
void CharacterManager::SetClerkData(int index, ClerkData& clerk) {
  Store().clerk_id[index] = clerk.id_;
  Character& person = chara_[index];
  person.clerkAction = AppData::Random(Character::CLERKACT_VARIANTS);
  AppearAsClerk(person, clerk.id_);
  person.RefillMonthlyStock();
}

void CharacterManager::Customer_comeDepart(Character& h) {
  // Without a route the customer is sent out again and the arrival flag stays set, so
  // UpdateCharacters goes on opening the door at goal_address.
  if (!SetMoveRoute(h, ROUTE_MODE_GO)) {
    h.AddCommand(Character::SCR_ENTRANCE_OUT_DEPART, h.goal_address);
    return;
  }
  h.flg_move &= ~Character::FLG_ARRIVE_ENTRANCE;
  h.StartVisit();
}

void CharacterManager::Clerk_comeDepart(Character& h) {
  h.flg_inDepart = true;
  if (SetMoveRoute(h, ROUTE_MODE_HASHIGO)) {
    h.flg_exist = true;
    // Clears every movement bit, including FLG_CLERK_NO_TENANT from an earlier failure; the other
    // branch only adds that bit.
    h.flg_move = 0;
  } else {
    Trace("Clerk nowhere to go ");
    h.flg_move |= Character::FLG_CLERK_NO_TENANT;
  }
}

void CharacterManager::Serialize(OutputStream& out) const { SavedFields(FieldWriter(out), chara_); }

void CharacterManager::Deserialize(InputStream& in) { SavedFields(FieldReader(in), chara_); }

}  // namespace game
