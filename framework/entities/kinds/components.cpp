// The few operations of the component classes, their class-wide tables, and their extra bytes.

#include "framework/entities/kinds/components.h"

#include "framework/codec/stream_util.h"
#include "framework/entities/core/entity_hooks.h"

namespace ecs {
namespace {

constexpr int kByteBits = 8;
constexpr int kByteMask = 0xFF;
constexpr int kInvincibleSeconds = 3;

}  // namespace

void SpeedComponent::Set(float newVx, float newVy, float newVz) {
  vx = newVx;
  vy = newVy;
  vz = newVz;
}

// Drops the children that came back as null references, so code that walks the list after a load
// need not meet them. An absent list stays absent and does not become an empty one.
void CellComponent::OnDeserialized() {
  if (children) children->RemoveIf([](const EntityPtr& child) { return child == nullptr; });
}

void SebComponent::set_layer(int value) {
  // Several layers are replaced by a new array of one entry, while an array of one is overwritten
  // in place: {3, 5} set to 7 becomes {7}.
  if (layers.Length() > 1) layers = IntArray(1);
  layers[0] = value;
}

void ColorComponent::Set(int newR, int newG, int newB, int newA) {
  r = newR;
  g = newG;
  b = newB;
  a = newA;
}

void ColorComponent::SerializeExtra(fw::OutputStream& stream) {
  // The channels are widened to unsigned first, because an alpha of 128 or more reaches the sign
  // bit. Alpha 255, red 16, green 32, blue 48 pack to 0xFF102030. Nothing is masked here, so each
  // channel has to lie in 0 to 255: a green of 256 would land in the lowest bit of red.
  const uint32_t packed = (static_cast<uint32_t>(a) << (3 * kByteBits)) |
                          (static_cast<uint32_t>(r) << (2 * kByteBits)) |
                          (static_cast<uint32_t>(g) << kByteBits) | static_cast<uint32_t>(b);
  fw::StreamUtil::WriteInt(stream, static_cast<int>(packed));
}

void ColorComponent::DeserializeExtra(fw::InputStream& stream) {
  const auto packed = static_cast<uint32_t>(fw::StreamUtil::ReadInt(stream));
  // Each shift brings one channel to the low byte and the mask cuts off those above it: 0xFF102030
  // shifted by 16 is 0xFF10, which masks to a red of 16.
  a = static_cast<int>(packed >> (3 * kByteBits)) & kByteMask;
  r = static_cast<int>(packed >> (2 * kByteBits)) & kByteMask;
  g = static_cast<int>(packed >> kByteBits) & kByteMask;
  b = static_cast<int>(packed) & kByteMask;
}

void AIComponent::SerializeExtra(fw::OutputStream& stream) {
  FieldWriter writer(stream);
  // The count goes first because the reader has no other way to know where the commands end.
  writer(scripts.Count());
  for (int index = 0; index < scripts.Count(); ++index) writer(scripts[index]);
}

void AIComponent::DeserializeExtra(fw::InputStream& stream) {
  FieldReader reader(stream);
  int count = 0;
  reader(count);
  // Commands held before the read are discarded, not added to.
  scripts = CommandList();
  for (int index = 0; index < count; ++index) {
    // The list cannot hold an absent command, so it comes back as an empty one.
    std::optional<Command> command;
    reader(command);
    scripts.Add(command.value_or(Command()));
  }
}

const fw::Array<fw::String>& HumanComponent::STATE_NAMES() {
  // Built on the first call and then shared by all callers for the life of the process.
  static const fw::Array<fw::String> names{"待機中",     "歩行中",     "攻撃中",    "バウンド中",
                                           "飛んでいく", "やられてる", "バンザイ中"};
  return names;
}

int HumanComponent::INVINCIBLE_TIME() {
  // The result is in frames and is worked out on each call, so it follows the current frame rate:
  // at 60 frames per second it is 180.
  return kInvincibleSeconds * EntityHooks::Get().framesPerSecond;
}

const IntArray& HumanComponent::RES_IDS() {
  // Every character has the same resource set, so the table is one value repeated kCharacterCount
  // times.
  static const IntArray resIds(kCharacterCount, RSRES::CHARA);
  return resIds;
}

const fw::Array<fw::String>& EnemyComponent::STATE_NAMES() {
  // The first five names equal those of HumanComponent, but entry 5 is fleeing here and being
  // beaten there, so an index past 4 cannot be carried from one table to the other.
  static const fw::Array<fw::String> names{"待機中",     "歩行中",     "攻撃中",
                                           "バウンド中", "飛んでいく", "逃げる"};
  return names;
}

const fw::Array<fw::Array<int>>& FukidashiComponent::DEFUALT_OFFSET() {
  static const fw::Array<fw::Array<int>> offsets{{-36, 0, -30}, {-36, 0, -20}};
  return offsets;
}

const fw::Array<fw::Array<int>>& GaugeComponent::DEFUALT_OFFSET() {
  // Rows are told apart by position alone. Merging equal ones, such as rows 1 and 2, would shift
  // the index of every later row.
  static const fw::Array<fw::Array<int>> offsets{
      {-50, 0, -20}, {-50, 0, -50}, {-50, 0, -50}, {-75, 0, -50},
      {-60, 0, -35}, {-75, 0, -50}, {-30, 0, -30}, {-75, 0, -50},
  };
  return offsets;
}

// Adds the values that the extras hold for the same id to this component's own: 10 here, 5 in one
// extra and no such id in another give 15. The own item is read without a ContainsId test; only
// the extras are tested.
int ParameterComponent::GetValue(int id) {
  int total = Item(id).value();
  for (const EntityPtr& extra : extras) {
    // Each extra is expected to be a non-null entity with a parameter component; there is no test
    // here that skips one without.
    ParameterComponent& other = fw::Deref(fw::Deref(extra).parameter());
    // Item is used and not GetValue, so the extras of an extra are not counted.
    if (other.ContainsId(id)) total += other.Item(id).value();
  }
  return total;
}

// The same sum over the maximum values. A change to which extras count in GetValue has to be made
// here too, or value and maximum no longer cover the same items.
int ParameterComponent::GetMaxValue(int id) {
  int total = Item(id).maxValue();
  for (const EntityPtr& extra : extras) {
    ParameterComponent& other = fw::Deref(fw::Deref(extra).parameter());
    if (other.ContainsId(id)) total += other.Item(id).maxValue();
  }
  return total;
}

int ParameterComponent::AddIfContainsId(int id, int value) {
  Parameter* parameter = Get(id);
  // For an id that is not held, the amount comes back unchanged and nothing is stored.
  return parameter ? parameter->Add(value) : value;
}

// The class made for a kind must be the one its accessors name, since Entity::Get casts to that
// class and throws WrongComponentClassException on a mismatch. A new kind needs a case here and a
// number below ComponentType::Counts, which sizes the pools.
ComponentPtr ComponentFactory::Create(int type) {
  switch (type) {
    case ComponentType::Position:
      return std::make_shared<PositionComponent>();
    case ComponentType::Speed:
      return std::make_shared<SpeedComponent>();
    case ComponentType::Seb:
      return std::make_shared<SebComponent>();
    case ComponentType::Camera:
      return std::make_shared<CameraComponent>();
    case ComponentType::Depth:
      return std::make_shared<DepthComponent>();
    case ComponentType::Cell:
      return std::make_shared<CellComponent>();
    case ComponentType::Color:
      return std::make_shared<ColorComponent>();
    case ComponentType::Image:
      return std::make_shared<ImageComponent>();
    case ComponentType::Equip:
      return std::make_shared<EquipComponent>();
    case ComponentType::MapChip:
      return std::make_shared<MapChipComponent>();
    case ComponentType::Animation:
      return std::make_shared<AnimationComponent>();
    // Map, SyncAnimation, Invisible and Player also have one process-wide object in
    // EntityClassState. The object made here is a separate one, so such a component has to be
    // recognised by its kind and not by comparing pointers.
    case ComponentType::Map:
      return std::make_shared<MapComponent>();
    case ComponentType::Direction:
      return std::make_shared<DirectionComponent>();
    case ComponentType::SyncAnimation:
      return std::make_shared<SyncAnimationComponent>();
    case ComponentType::Human:
      return std::make_shared<HumanComponent>();
    case ComponentType::ModifyAnimation:
      return std::make_shared<ModifyAnimationComponent>();
    case ComponentType::Monster:
      return std::make_shared<MonsterComponent>();
    case ComponentType::Button:
      return std::make_shared<ButtonComponent>();
    case ComponentType::Fukidashi:
      return std::make_shared<FukidashiComponent>();
    case ComponentType::Gauge:
      return std::make_shared<GaugeComponent>();
    case ComponentType::AI:
      return std::make_shared<AIComponent>();
    case ComponentType::Invisible:
      return std::make_shared<InvisibleComponent>();
    case ComponentType::Garbage:
      return std::make_shared<GarbageComponent>();
    case ComponentType::Parameter:
      return std::make_shared<ParameterComponent>();
    case ComponentType::Enemy:
      return std::make_shared<EnemyComponent>();
    case ComponentType::Battle:
      return std::make_shared<BattleComponent>();
    case ComponentType::Effect:
      return std::make_shared<EffectComponent>();
    case ComponentType::Projectile:
      return std::make_shared<ProjectileComponent>();
    case ComponentType::Input:
      return std::make_shared<InputComponent>();
    case ComponentType::Bullet:
      return std::make_shared<BulletComponent>();
    case ComponentType::Player:
      return std::make_shared<PlayerComponent>();
    case ComponentType::Emitter:
      return std::make_shared<EmitterComponent>();
    case ComponentType::Collision:
      return std::make_shared<CollisionComponent>();
    case ComponentType::Drop:
      return std::make_shared<DropComponent>();
    // Reached for Damage, for Counts and for numbers outside the table; callers have to handle the
    // null.
    default:
      return nullptr;
  }
}

}  // namespace ecs
