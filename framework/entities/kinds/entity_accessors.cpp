// The accessors of the template game's component kinds, and the pools of released components and
// shared marker objects that they draw on.

#include <array>

#include "framework/entities/collections/pools.h"
#include "framework/entities/core/entity.h"
#include "framework/entities/kinds/components.h"

namespace ecs {
namespace {

// What the entity classes keep for the whole process: one last-in-first-out pool of released
// components per kind, and the one object that every holder of a shared kind holds.
struct ClassState {
  // Indexed directly by component kind number, so a kind must lie between 0 and Counts - 1. The
  // stored pointers have the base type; Take relies on pool k holding only objects of the class
  // that belongs to kind k.
  std::array<std::vector<ComponentPtr>, ComponentType::Counts> pools;
  // Created together with the state and reused by each AddMap call, so there is one set of map
  // values for the whole process, however many entities carry the kind.
  std::shared_ptr<MapComponent> map = std::make_shared<MapComponent>();
  std::shared_ptr<SyncAnimationComponent> syncAnimation =
      std::make_shared<SyncAnimationComponent>();
  std::shared_ptr<InvisibleComponent> invisible = std::make_shared<InvisibleComponent>();
  std::shared_ptr<PlayerComponent> player = std::make_shared<PlayerComponent>();
};

// Null until the first State() call and again after ResetEntityClassState, so reach it through
// State() and not directly.
std::unique_ptr<ClassState> classState;

// Builds the state on first use, which spares callers any setup call. There is no lock around the
// check and the creation, so all callers have to be on one thread. The reference dies with
// ResetEntityClassState; fetch it again and do not store it.
ClassState& State() {
  if (!classState) classState = std::make_unique<ClassState>();
  return *classState;
}

// Fallback for texture ids and for the four texture rectangle arrays. Resource ids use RSRES::MAX
// as their fallback.
constexpr int kNoImage = -1;

// An absent or empty array of an image becomes the one entry `fallback`.
IntArray OrSingle(std::optional<IntArray> values, int fallback) {
  // Both cases end in a one-entry array, so an image component filled through AddImage has at
  // least one entry in each of its arrays. With fallback -1, a missing array and an empty one both
  // give {-1}, while {7, 8} passes through unchanged.
  if (!values || values->IsEmpty()) return IntArray{fallback};
  // The optional is this function's own parameter, so its array can be moved out without touching
  // anything the caller still uses.
  return std::move(*values);
}

}  // namespace

// Drops the pooled components and the shared objects in one go; the next State() call starts with
// empty pools and new shared objects. A shared_ptr held elsewhere keeps its old object alive, so
// an entity that still holds the old map object will not see what a later AddMap writes into the
// new one.
void ResetEntityClassState() {
  classState.reset();
  collections::Pools::Reset();
}

// Counts the released components waiting for reuse, not those attached to entities. Two releases
// of a kind followed by one add of it leave 1. Asking before anything else has used the state
// creates it and gives 0.
int Entity::PoolCount(int componentType) {
  return static_cast<int>(State().pools[componentType].size());
}

// Typed lookup behind the read accessors. A null result means only that the entity has no
// component of this kind; a component of another class under the same number throws, so a mix-up
// is not mistaken for absence.
template <typename Kind>
std::shared_ptr<Kind> Entity::Get(int componentType) const {
  const ComponentPtr component = GetComponent(componentType);
  if (!component) return nullptr;
  // The checked cast matters beyond reading: Release goes through here too, so an object of the
  // wrong class is stopped before it can enter a pool.
  auto typed = std::dynamic_pointer_cast<Kind>(component);
  if (!typed) throw WrongComponentClassException(fw::String("kind ") + componentType);
  return typed;
}

// Supplies the component for an Add accessor, from the pool if possible and otherwise newly made.
// A reused object comes back with the values it had when released, because neither Release nor
// this method clears it. The Add accessor must therefore set whatever the next holder may read,
// including lists and pointers that are not among its parameters.
template <typename Kind>
std::shared_ptr<Kind> Entity::Take(int componentType) {
  std::vector<ComponentPtr>& pool = State().pools[componentType];
  if (pool.empty()) return std::make_shared<Kind>();
  // An unchecked cast is enough because Release, which fills the pool, has already checked the
  // class through Get. The pointer is copied out before pop_back destroys the pool's own entry.
  auto reused = std::static_pointer_cast<Kind>(pool.back());
  pool.pop_back();
  return reused;
}

// Detaches the component and keeps it for the next Take of the same kind. If A is released and
// then B, the next two adds receive B and then A. A pointer obtained earlier from a read accessor
// still refers to the same object, so its values change once another entity takes it; do not keep
// such pointers past a remove.
template <typename Kind>
Entity& Entity::Release(int componentType) {
  // This local pointer keeps the component alive between its removal from the entity and its entry
  // into the pool.
  const std::shared_ptr<Kind> held = Get<Kind>(componentType);
  // Removing an absent kind does nothing, so a second remove in a row cannot put the same object
  // into the pool twice.
  if (!held) return *this;
  Remove(componentType);
  State().pools[componentType].push_back(held);
  return *this;
}

// ---- Position ----

std::shared_ptr<PositionComponent> Entity::position() const {
  return Get<PositionComponent>(ComponentType::Position);
}
// The has accessors ask about the kind number alone and skip the class check in Get, so true does
// not promise that the matching read accessor will not throw.
bool Entity::hasPosition() const { return Contains(ComponentType::Position); }
// Typical of the pooled kinds: take an object, overwrite its values, then attach it. Filling comes
// before Add so that the entity does not receive a component still showing its last holder's
// values. A field added to the component later needs its own assignment here, or it will carry
// over from the previous use.
Entity& Entity::AddPosition(float x, float y, float z, float offsetX, float offsetY, float offsetZ,
                            EntityPtr parent) {
  auto component = Take<PositionComponent>(ComponentType::Position);
  component->x = x;
  component->y = y;
  component->z = z;
  component->offsetX = offsetX;
  component->offsetY = offsetY;
  component->offsetZ = offsetZ;
  // Replaces the parent left from the object's last use, even when the new one is null. The
  // component shares ownership, so the parent entity lives at least as long as this pointer stays
  // in place.
  component->parent = std::move(parent);
  return Add(ComponentType::Position, component);
}
Entity& Entity::RemovePosition() { return Release<PositionComponent>(ComponentType::Position); }

// ---- Speed ----

std::shared_ptr<SpeedComponent> Entity::speed() const {
  return Get<SpeedComponent>(ComponentType::Speed);
}
bool Entity::hasSpeed() const { return Contains(ComponentType::Speed); }
Entity& Entity::AddSpeed(float vx, float vy, float vz) {
  auto component = Take<SpeedComponent>(ComponentType::Speed);
  // Passes the three values through the component's own setter, which here stands in for the
  // field-by-field overwrite of the other pooled kinds.
  component->Set(vx, vy, vz);
  return Add(ComponentType::Speed, component);
}
Entity& Entity::RemoveSpeed() { return Release<SpeedComponent>(ComponentType::Speed); }

// ---- Seb ----

std::shared_ptr<SebComponent> Entity::seb() const { return Get<SebComponent>(ComponentType::Seb); }
bool Entity::hasSeb() const { return Contains(ComponentType::Seb); }
// Shorthand for a single layer: layer 3 becomes the array {3}, and the overload below does the
// rest, so both forms store layers the same way.
Entity& Entity::AddSeb(int res, int id, int frame, int layer) {
  return AddSeb(res, id, frame, IntArray{layer});
}
Entity& Entity::AddSeb(int res, int id, int frame, IntArray layers) {
  auto component = Take<SebComponent>(ComponentType::Seb);
  component->res = res;
  component->id = id;
  component->frame = frame;
  component->layers = std::move(layers);
  return Add(ComponentType::Seb, component);
}
Entity& Entity::RemoveSeb() { return Release<SebComponent>(ComponentType::Seb); }

// ---- Camera and depth: a new object every time, and no remove accessor ----

std::shared_ptr<CameraComponent> Entity::camera() const {
  return Get<CameraComponent>(ComponentType::Camera);
}
// Does not use Take, so there are no old values to clear and a camera pointer obtained earlier is
// not rewritten by this call. A field left unset here has the default of a new component.
Entity& Entity::AddCamera(int angle, int scale) {
  auto component = std::make_shared<CameraComponent>();
  component->angle = angle;
  component->scale = scale;
  return Add(ComponentType::Camera, component);
}

std::shared_ptr<DepthComponent> Entity::depth() const {
  return Get<DepthComponent>(ComponentType::Depth);
}
// Follows AddCamera in bypassing the pool. Should a remove accessor based on Release be added,
// this would have to switch to Take, or released objects would pile up unused.
Entity& Entity::AddDepth(int depth, int extra) {
  auto component = std::make_shared<DepthComponent>();
  component->depth = depth;
  component->extra = extra;
  return Add(ComponentType::Depth, component);
}

// ---- Cell ----

std::shared_ptr<CellComponent> Entity::cell() const {
  return Get<CellComponent>(ComponentType::Cell);
}
bool Entity::hasCell() const { return Contains(ComponentType::Cell); }
Entity& Entity::AddCell(int xi, int yi, EntityPtr parent) {
  auto component = Take<CellComponent>(ComponentType::Cell);
  component->xi = xi;
  component->yi = yi;
  component->parent = std::move(parent);
  // The children are not a parameter, so they are reset by hand. A pooled cell released with three
  // children would otherwise pass those three on to its next entity.
  component->children = EntityList();
  return Add(ComponentType::Cell, component);
}
// Moves the existing cell in place: only xi and yi change, and the object stays the same, so
// pointers to it see the new coordinates. The last two parameters are unnamed and ignored; parent
// and children keep their values.
Entity& Entity::ChangeCell(int xi, int yi, const EntityPtr&, const EntityList&) {
  auto component = cell();
  // cell() returns null for an entity without a cell, and this turns that into an exception before
  // the pointer is used. AddCell has to come first.
  if (!component) throw MissingComponentException("ChangeCell without a cell");
  component->xi = xi;
  component->yi = yi;
  return *this;
}
Entity& Entity::RemoveCell() { return Release<CellComponent>(ComponentType::Cell); }

// ---- Color ----

std::shared_ptr<ColorComponent> Entity::color() const {
  return Get<ColorComponent>(ComponentType::Color);
}
bool Entity::hasColor() const { return Contains(ComponentType::Color); }
Entity& Entity::AddColor(int r, int g, int b, int a) {
  auto component = Take<ColorComponent>(ComponentType::Color);
  component->Set(r, g, b, a);
  return Add(ComponentType::Color, component);
}
Entity& Entity::RemoveColor() { return Release<ColorComponent>(ComponentType::Color); }

// ---- Image ----

std::shared_ptr<ImageComponent> Entity::image() const {
  return Get<ImageComponent>(ComponentType::Image);
}
bool Entity::hasImage() const { return Contains(ComponentType::Image); }
// Wraps each number in a one-entry array and forwards to the array overload. The numbers are kept
// as given: the fallbacks replace only missing or empty arrays, not single values.
Entity& Entity::AddImage(int texId, int resId, int texU, int texV, int texW, int texH) {
  return AddImage(IntArray{texId}, IntArray{resId}, IntArray{texU}, IntArray{texV}, IntArray{texW},
                  IntArray{texH});
}
// Each array is defaulted on its own, and their lengths are not compared. For texIds {5} with
// everything else absent, the component gets texIds {5}, resIds {RSRES::MAX} and {-1} for each of
// the four rectangle arrays.
Entity& Entity::AddImage(std::optional<IntArray> texIds, std::optional<IntArray> resIds,
                         std::optional<IntArray> texU, std::optional<IntArray> texV,
                         std::optional<IntArray> texW, std::optional<IntArray> texH) {
  auto component = Take<ImageComponent>(ComponentType::Image);
  component->texIds = OrSingle(std::move(texIds), kNoImage);
  component->resIds = OrSingle(std::move(resIds), RSRES::MAX);
  component->texUList = OrSingle(std::move(texU), kNoImage);
  component->texVList = OrSingle(std::move(texV), kNoImage);
  component->texWList = OrSingle(std::move(texW), kNoImage);
  component->texHList = OrSingle(std::move(texH), kNoImage);
  return Add(ComponentType::Image, component);
}
// For images without a texture rectangle. The four nullopt arguments come out as {-1} arrays,
// which also overwrites any rectangle left in a pooled component.
Entity& Entity::AddImage(std::optional<IntArray> texIds, std::optional<IntArray> resIds) {
  return AddImage(std::move(texIds), std::move(resIds), std::nullopt, std::nullopt, std::nullopt,
                  std::nullopt);
}
Entity& Entity::RemoveImage() { return Release<ImageComponent>(ComponentType::Image); }

// ---- Equip ----

std::shared_ptr<EquipComponent> Entity::equip() const {
  return Get<EquipComponent>(ComponentType::Equip);
}
bool Entity::hasEquip() const { return Contains(ComponentType::Equip); }
Entity& Entity::AddEquip(std::optional<IntArray> dataIds) {
  auto component = Take<EquipComponent>(ComponentType::Equip);
  // Only an absent argument gets the default array, whose size is SLOT_END. An array that is
  // present but empty is stored empty, unlike in AddImage, so code that reads by slot depends on
  // the caller passing a full-length array.
  component->dataIds = dataIds ? std::move(*dataIds) : IntArray(EquipComponent::SLOT_END);
  return Add(ComponentType::Equip, component);
}
Entity& Entity::RemoveEquip() { return Release<EquipComponent>(ComponentType::Equip); }

// ---- MapChip ----

std::shared_ptr<MapChipComponent> Entity::mapChip() const {
  return Get<MapChipComponent>(ComponentType::MapChip);
}
bool Entity::hasMapChip() const { return Contains(ComponentType::MapChip); }
Entity& Entity::AddMapChip(int dataId, int staffId) {
  constexpr int kNoVisitor = -1;
  auto component = Take<MapChipComponent>(ComponentType::MapChip);
  component->dataId = dataId;
  component->staffId = staffId;
  // Visitors are not a parameter, so each add starts with all slots free and none inherited from
  // the pool. With three slots the array would be {-1, -1, -1}.
  component->visitingHumanIds_ = IntArray(MapChipComponent::kVisitorSlots, kNoVisitor);
  return Add(ComponentType::MapChip, component);
}
Entity& Entity::RemoveMapChip() { return Release<MapChipComponent>(ComponentType::MapChip); }

// ---- Animation ----

std::shared_ptr<AnimationComponent> Entity::animation() const {
  return Get<AnimationComponent>(ComponentType::Animation);
}
bool Entity::hasAnimation() const { return Contains(ComponentType::Animation); }
// Both values come from the caller and overwrite those of the pooled object; backup is not derived
// from rate.
Entity& Entity::AddAnimation(int rate, int backup) {
  auto component = Take<AnimationComponent>(ComponentType::Animation);
  component->rate = rate;
  component->backup = backup;
  return Add(ComponentType::Animation, component);
}
Entity& Entity::RemoveAnimation() { return Release<AnimationComponent>(ComponentType::Animation); }

// ---- Map: the one shared object ----

std::shared_ptr<MapComponent> Entity::map() const { return Get<MapComponent>(ComponentType::Map); }
Entity& Entity::AddMap(int width, int height, int sizeW, int sizeH, int stepX, int stepZ,
                       int areaWidth, int areaHeight, EntityGrid mapChips) {
  // Writes straight into the object that all map holders share. A second AddMap, even on another
  // entity, therefore changes what the first entity's map() shows.
  MapComponent& shared = *State().map;
  shared.width = width;
  shared.height = height;
  shared.sizeW = sizeW;
  shared.sizeH = sizeH;
  shared.stepX = stepX;
  shared.stepZ = stepZ;
  shared.areaWidth = areaWidth;
  shared.areaHeight = areaHeight;
  shared.mapChips = std::move(mapChips);
  return Add(ComponentType::Map, State().map);
}
// Uses Remove and not Release, because the shared object must not enter a pool from which Take
// could hand it out as a free one. Its sizes and map chips stay as they are until the next AddMap
// overwrites them.
Entity& Entity::RemoveMap() { return Remove(ComponentType::Map); }

// ---- Direction ----

std::shared_ptr<DirectionComponent> Entity::direction() const {
  return Get<DirectionComponent>(ComponentType::Direction);
}
bool Entity::hasDirection() const { return Contains(ComponentType::Direction); }
// The lock flag is written on each add, so a direction released while locked does not lock its
// next holder.
Entity& Entity::AddDirection(int dir, bool locked) {
  auto component = Take<DirectionComponent>(ComponentType::Direction);
  component->dir = dir;
  component->locked = locked;
  return Add(ComponentType::Direction, component);
}
Entity& Entity::RemoveDirection() { return Release<DirectionComponent>(ComponentType::Direction); }

// ---- The shared markers ----

std::shared_ptr<SyncAnimationComponent> Entity::syncAnimation() const {
  return Get<SyncAnimationComponent>(ComponentType::SyncAnimation);
}
bool Entity::hasSyncAnimation() const { return Contains(ComponentType::SyncAnimation); }
// Attaches the shared object itself, so adding this marker allocates no component. Since the
// holders have one object in common, a per-entity value must not be stored in it.
Entity& Entity::AddSyncAnimation() {
  return Add(ComponentType::SyncAnimation, State().syncAnimation);
}
// Detaches only. The shared object stays in the class state for the other holders, and the pool
// count of this kind is not changed.
Entity& Entity::RemoveSyncAnimation() { return Remove(ComponentType::SyncAnimation); }

std::shared_ptr<InvisibleComponent> Entity::invisible() const {
  return Get<InvisibleComponent>(ComponentType::Invisible);
}
bool Entity::hasInvisible() const { return Contains(ComponentType::Invisible); }
Entity& Entity::AddInvisible() { return Add(ComponentType::Invisible, State().invisible); }
// Goes through Remove for the same reason as the other shared kinds: pooling the one object would
// add a further entry for it with each removal.
Entity& Entity::RemoveInvisible() { return Remove(ComponentType::Invisible); }

std::shared_ptr<PlayerComponent> Entity::player() const {
  return Get<PlayerComponent>(ComponentType::Player);
}
bool Entity::hasPlayer() const { return Contains(ComponentType::Player); }
// Nothing here limits the marker to one entity; several can hold it at once, and all of them then
// return the same pointer from player().
Entity& Entity::AddPlayer() { return Add(ComponentType::Player, State().player); }
Entity& Entity::RemovePlayer() { return Remove(ComponentType::Player); }

// ---- Human ----

std::shared_ptr<HumanComponent> Entity::human() const {
  return Get<HumanComponent>(ComponentType::Human);
}
bool Entity::hasHuman() const { return Contains(ComponentType::Human); }
Entity& Entity::AddHuman(int charaDataId, int frame, int level, int exp, int state, int posOffsetX,
                         int posOffsetZ, int attackFrame, EntityPtr opponent, int invincibleTime,
                         int formationIndex, float dashSpeed) {
  auto component = Take<HumanComponent>(ComponentType::Human);
  // The script list is not a parameter. Without this line a reused component would start with the
  // commands of the human that released it.
  component->scripts = fw::Vector<Command>();
  component->charaDataId = charaDataId;
  // The level goes through a setter while its neighbours are plain assignments; keep the call when
  // changing this list.
  component->SetLevel(level);
  component->exp = exp;
  component->state = state;
  component->posOffsetX = posOffsetX;
  component->posOffsetZ = posOffsetZ;
  component->attackFrame = attackFrame;
  // Shares ownership of the opponent, and also clears the one from the last use when the argument
  // is null.
  component->opponent = std::move(opponent);
  component->frame = frame;
  component->invincibleTime = invincibleTime;
  component->formationIndex = formationIndex;
  component->dashSpeed = dashSpeed;
  return Add(ComponentType::Human, component);
}
// Empties the script list of a human that is already attached and leaves level, state and the
// other values alone. It needs an earlier AddHuman; without one it throws before anything is
// changed.
Entity& Entity::InitScript() {
  auto component = human();
  if (!component) throw MissingComponentException("InitScript without a human");
  component->scripts = fw::Vector<Command>();
  return *this;
}
Entity& Entity::RemoveHuman() { return Release<HumanComponent>(ComponentType::Human); }

// ---- ModifyAnimation ----

std::shared_ptr<ModifyAnimationComponent> Entity::modifyAnimation() const {
  return Get<ModifyAnimationComponent>(ComponentType::ModifyAnimation);
}
bool Entity::hasModifyAnimation() const { return Contains(ComponentType::ModifyAnimation); }
Entity& Entity::AddModifyAnimation(int type, float x, float y, float z, float scaleX, float scaleY,
                                   int angle, int frame, int maxFrame, int anchor, bool destroy,
                                   bool loop, int alpha) {
  auto component = Take<ModifyAnimationComponent>(ComponentType::ModifyAnimation);
  // The conversion from int is not checked at run time, so callers have to pass a number that the
  // Type enumeration defines.
  component->type = static_cast<ModifyAnimationComponent::Type>(type);
  component->x = x;
  component->y = y;
  component->z = z;
  component->scaleX = scaleX;
  component->scaleY = scaleY;
  component->angle = angle;
  component->frame = frame;
  component->maxFrame = maxFrame;
  component->anchor = anchor;
  component->destroy = destroy;
  component->loop = loop;
  component->alpha = alpha;
  return Add(ComponentType::ModifyAnimation, component);
}
Entity& Entity::RemoveModifyAnimation() {
  return Release<ModifyAnimationComponent>(ComponentType::ModifyAnimation);
}

// ---- Monster ----

std::shared_ptr<MonsterComponent> Entity::monster() const {
  return Get<MonsterComponent>(ComponentType::Monster);
}
bool Entity::hasMonster() const { return Contains(ComponentType::Monster); }
// The data id is the only value set here, so anything else the component might come to hold would
// survive reuse unless it is reset in this method.
Entity& Entity::AddMonster(int dataId) {
  auto component = Take<MonsterComponent>(ComponentType::Monster);
  component->dataId = dataId;
  return Add(ComponentType::Monster, component);
}
Entity& Entity::RemoveMonster() { return Release<MonsterComponent>(ComponentType::Monster); }

// ---- Button ----

std::shared_ptr<ButtonComponent> Entity::button() const {
  return Get<ButtonComponent>(ComponentType::Button);
}
bool Entity::hasButton() const { return Contains(ComponentType::Button); }
Entity& Entity::AddButton(int id, int value, bool dynamic, bool autoDestroy, int scale,
                          const fw::String& text, int textOffsetX, int textOffsetY,
                          EntityPtr parent, int offsetX, int offsetY) {
  auto component = Take<ButtonComponent>(ComponentType::Button);
  component->id = id;
  component->value = value;
  component->dynamic = dynamic;
  component->autoDestroy = autoDestroy;
  component->scale = scale;
  component->text = text;
  component->textOffsetX = textOffsetX;
  component->textOffsetY = textOffsetY;
  // Overwrites the parent of the previous button along with its text and offsets, so that a reused
  // button keeps no link to its old owner.
  component->parent = std::move(parent);
  component->offsetX = offsetX;
  component->offsetY = offsetY;
  return Add(ComponentType::Button, component);
}
Entity& Entity::RemoveButton() { return Release<ButtonComponent>(ComponentType::Button); }

// ---- Fukidashi ----

std::shared_ptr<FukidashiComponent> Entity::fukidashi() const {
  return Get<FukidashiComponent>(ComponentType::Fukidashi);
}
bool Entity::hasFukidashi() const { return Contains(ComponentType::Fukidashi); }
// The type does double duty: it is stored, and it selects the row of the offset table whose three
// entries become offX, offY and offZ. It must therefore be a valid row index. The caller cannot
// pass offsets of its own.
Entity& Entity::AddFukidashi(int id, int type, EntityPtr parent, int frameMax) {
  const fw::Array<int>& offset = FukidashiComponent::DEFUALT_OFFSET()[type];
  auto component = Take<FukidashiComponent>(ComponentType::Fukidashi);
  component->dataId = id;
  component->type = type;
  // The frame counter is not a parameter and has to restart at 0. A pooled component released at
  // frame 40 would otherwise begin its next use at 40.
  component->frame = 0;
  component->frameMax = frameMax;
  component->offX = offset[0];
  component->offY = offset[1];
  component->offZ = offset[2];
  component->parent = std::move(parent);
  return Add(ComponentType::Fukidashi, component);
}
Entity& Entity::RemoveFukidashi() { return Release<FukidashiComponent>(ComponentType::Fukidashi); }

// ---- Gauge ----

std::shared_ptr<GaugeComponent> Entity::gauge() const {
  return Get<GaugeComponent>(ComponentType::Gauge);
}
bool Entity::hasGauge() const { return Contains(ComponentType::Gauge); }
// Stores the points as given, without clamping or ordering: from 80 to 30 of 100 is kept as
// exactly those three numbers. As in AddFukidashi, the type must index a row of the offset table,
// here the gauge's own, and the frame starts at 0.
Entity& Entity::AddGauge(int type, int fromPoint, int toPoint, int maxPoint, EntityPtr parent,
                         int frameMax, int flag, int option, int option2) {
  const fw::Array<int>& offset = GaugeComponent::DEFUALT_OFFSET()[type];
  auto component = Take<GaugeComponent>(ComponentType::Gauge);
  component->gaugeType = type;
  component->fromPt = fromPoint;
  component->toPt = toPoint;
  component->maxPt = maxPoint;
  component->frame = 0;
  component->frameMax = frameMax;
  component->offX = offset[0];
  component->offY = offset[1];
  component->offZ = offset[2];
  component->flag = flag;
  component->option = option;
  component->option2 = option2;
  component->parent = std::move(parent);
  return Add(ComponentType::Gauge, component);
}
Entity& Entity::RemoveGauge() { return Release<GaugeComponent>(ComponentType::Gauge); }

// ---- AI ----

std::shared_ptr<AIComponent> Entity::ai() const { return Get<AIComponent>(ComponentType::AI); }
bool Entity::hasAI() const { return Contains(ComponentType::AI); }
Entity& Entity::AddAI(std::optional<CommandList> scripts, int state) {
  auto component = Take<AIComponent>(ComponentType::AI);
  // An absent list becomes an empty one and does not mean "keep the old scripts", which in a
  // pooled component would belong to another entity.
  component->scripts = scripts ? std::move(*scripts) : CommandList();
  component->state = state;
  return Add(ComponentType::AI, component);
}
Entity& Entity::RemoveAI() { return Release<AIComponent>(ComponentType::AI); }

// ---- Garbage ----

std::shared_ptr<GarbageComponent> Entity::garbage() const {
  return Get<GarbageComponent>(ComponentType::Garbage);
}
bool Entity::hasGarbage() const { return Contains(ComponentType::Garbage); }
// The argument is stored as it comes, with no current frame added to it.
Entity& Entity::AddGarbage(int frameToDestroy) {
  auto component = Take<GarbageComponent>(ComponentType::Garbage);
  component->frame = frameToDestroy;
  return Add(ComponentType::Garbage, component);
}
Entity& Entity::RemoveGarbage() { return Release<GarbageComponent>(ComponentType::Garbage); }

// ---- Parameter ----

std::shared_ptr<ParameterComponent> Entity::parameter() const {
  return Get<ParameterComponent>(ComponentType::Parameter);
}
bool Entity::hasParameter() const { return Contains(ComponentType::Parameter); }
Entity& Entity::AddParameter(std::shared_ptr<ParamSet> paramSet, std::optional<EntityList> extras) {
  auto component = Take<ParameterComponent>(ComponentType::Parameter);
  // Only the pointer is handed over. If the caller keeps a copy of it, both refer to the same
  // ParamSet, and a change through one shows through the other.
  component->paramSet = std::move(paramSet);
  // Leaving out the extras gives an empty list, which also drops the entities that a reused
  // component still referred to.
  component->extras = extras ? std::move(*extras) : EntityList();
  return Add(ComponentType::Parameter, component);
}
Entity& Entity::RemoveParameter() { return Release<ParameterComponent>(ComponentType::Parameter); }

// ---- Enemy ----

std::shared_ptr<EnemyComponent> Entity::enemy() const {
  return Get<EnemyComponent>(ComponentType::Enemy);
}
bool Entity::hasEnemy() const { return Contains(ComponentType::Enemy); }
Entity& Entity::AddEnemy(int level, int flag, int state, int frame, int dataId, EntityPtr target) {
  auto component = Take<EnemyComponent>(ComponentType::Enemy);
  component->level = level;
  component->flag = flag;
  component->state = state;
  component->frame = frame;
  component->dataId = dataId;
  // Shares ownership of the target and replaces the one from the last use; null leaves the enemy
  // without a target.
  component->target = std::move(target);
  return Add(ComponentType::Enemy, component);
}
Entity& Entity::RemoveEnemy() { return Release<EnemyComponent>(ComponentType::Enemy); }

// ---- Battle ----

std::shared_ptr<BattleComponent> Entity::battle() const {
  return Get<BattleComponent>(ComponentType::Battle);
}
// The lower-case b is part of the declared name, so callers have to spell it this way.
bool Entity::hasbattle() const { return Contains(ComponentType::Battle); }
Entity& Entity::AddBattle(std::optional<EntityQueue> opponents) {
  auto component = Take<BattleComponent>(ComponentType::Battle);
  if (opponents) {
    component->opponents = std::move(*opponents);
  } else {
    // A pooled component may still hold opponents from its last battle, so leaving out the
    // argument has to empty the queue explicitly.
    component->opponents.clear();
  }
  return Add(ComponentType::Battle, component);
}
Entity& Entity::RemoveBattle() { return Release<BattleComponent>(ComponentType::Battle); }

// ---- Effect ----

std::shared_ptr<EffectComponent> Entity::effect() const {
  return Get<EffectComponent>(ComponentType::Effect);
}
bool Entity::hasEffect() const { return Contains(ComponentType::Effect); }
// Here the starting frame comes from the caller, so an effect can begin part-way, for example at
// frame 10 of 30; the gauge and fukidashi kinds start at 0.
Entity& Entity::AddEffect(int type, int value, bool depth, int frame, int maxFrame,
                          EntityPtr parent) {
  auto component = Take<EffectComponent>(ComponentType::Effect);
  component->type = type;
  component->value = value;
  component->depth = depth;
  component->frame = frame;
  component->maxFrame = maxFrame;
  component->parent = std::move(parent);
  return Add(ComponentType::Effect, component);
}
Entity& Entity::RemoveEffect() { return Release<EffectComponent>(ComponentType::Effect); }

// ---- Projectile ----

std::shared_ptr<ProjectileComponent> Entity::projectile() const {
  return Get<ProjectileComponent>(ComponentType::Projectile);
}
bool Entity::hasProjectile() const { return Contains(ComponentType::Projectile); }
// Takes both end points and the frame counts as independent values. Nothing is computed from
// distance and speed here, so the caller has to supply a maxFrame that fits them.
Entity& Entity::AddProjectile(const math::Vector3& start, const math::Vector3& end, int speed,
                              int maxHeight, int maxFrame, int frame, EntityPtr parent) {
  auto component = Take<ProjectileComponent>(ComponentType::Projectile);
  component->start = start;
  component->end = end;
  component->speed = speed;
  component->maxHeight = maxHeight;
  component->maxFrame = maxFrame;
  component->frame = frame;
  component->parent = std::move(parent);
  return Add(ComponentType::Projectile, component);
}
Entity& Entity::RemoveProjectile() {
  return Release<ProjectileComponent>(ComponentType::Projectile);
}

// ---- Input: a marker, pooled like the data kinds ----

std::shared_ptr<InputComponent> Entity::input() const {
  return Get<InputComponent>(ComponentType::Input);
}
bool Entity::hasInput() const { return Contains(ComponentType::Input); }
// There is no value to set, so the taken object is attached as it is. If the component gains a
// field, it must be reset between Take and Add as in the data kinds.
Entity& Entity::AddInput() {
  return Add(ComponentType::Input, Take<InputComponent>(ComponentType::Input));
}
Entity& Entity::RemoveInput() { return Release<InputComponent>(ComponentType::Input); }

// ---- Emitter ----

std::shared_ptr<EmitterComponent> Entity::emitter() const {
  return Get<EmitterComponent>(ComponentType::Emitter);
}
bool Entity::hasEmitter() const { return Contains(ComponentType::Emitter); }
// The starting frame is the caller's choice, as is the interval; neither is checked against the
// other or against zero.
Entity& Entity::AddEmitter(int category, int type, int interval, int frame, int maxEmitNum,
                           int arg1) {
  auto component = Take<EmitterComponent>(ComponentType::Emitter);
  component->category = category;
  component->type = type;
  component->interval = interval;
  component->frame = frame;
  component->maxEmitNum = maxEmitNum;
  component->arg1 = arg1;
  return Add(ComponentType::Emitter, component);
}
Entity& Entity::RemoveEmitter() { return Release<EmitterComponent>(ComponentType::Emitter); }

// ---- Collision ----

std::shared_ptr<CollisionComponent> Entity::collision() const {
  return Get<CollisionComponent>(ComponentType::Collision);
}
bool Entity::hasCollision() const { return Contains(ComponentType::Collision); }
Entity& Entity::AddCollision(int radius, int offsetX, int offsetY, int offsetZ, bool visited) {
  auto component = Take<CollisionComponent>(ComponentType::Collision);
  component->radius = radius;
  component->offsetX = offsetX;
  component->offsetY = offsetY;
  component->offsetZ = offsetZ;
  // Set on each add, so that a collision released after being visited does not come back already
  // marked.
  component->visited = visited;
  return Add(ComponentType::Collision, component);
}
Entity& Entity::RemoveCollision() { return Release<CollisionComponent>(ComponentType::Collision); }

// ---- Drop ----

std::shared_ptr<DropComponent> Entity::drop() const {
  return Get<DropComponent>(ComponentType::Drop);
}
bool Entity::hasDrop() const { return Contains(ComponentType::Drop); }
// The frame and the start coordinates x0 and z0 are arguments and are not read from the entity's
// position, so the caller passes them even if the entity already has one.
Entity& Entity::AddDrop(int type, int value, float x0, float z0, int frame) {
  auto component = Take<DropComponent>(ComponentType::Drop);
  component->type = type;
  component->value = value;
  component->x0 = x0;
  component->z0 = z0;
  component->frame = frame;
  return Add(ComponentType::Drop, component);
}
Entity& Entity::RemoveDrop() { return Release<DropComponent>(ComponentType::Drop); }

}  // namespace ecs
