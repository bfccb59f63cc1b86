// The accessors of the drawing kinds: sprite animation, colour, images, animation rate, the
// shared markers and timed changes of drawing.

#include "framework/entities/kinds/entity_accessor_helpers.h"

namespace ecs {

namespace {

constexpr int kNoImage = -1;

// An absent or empty array of an image becomes the one entry `fallback`.
IntArray OrSingle(std::optional<IntArray> values, int fallback) {
  // The result has at least one entry, which the single-value getters of ImageComponent need
  // because they read entry 0. The braces matter: they make an array holding the fallback, while
  // parentheses would take the number as a length.
  if (!values || values->IsEmpty()) return IntArray{fallback};
  // The explicit move is needed because the array inside the optional would otherwise be copied on
  // return.
  return std::move(*values);
}

}  // namespace

// ---- Seb ----

std::shared_ptr<SebComponent> Entity::seb() const { return Get<SebComponent>(ComponentType::Seb); }
// Asks by kind number alone, without the class check that seb() makes.
bool Entity::hasSeb() const { return Contains(ComponentType::Seb); }
Entity& Entity::AddSeb(int res, int id, int frame, int layer) {
  return AddSeb(res, id, frame, IntArray{layer});
}
Entity& Entity::AddSeb(int res, int id, int frame, IntArray layers) {
  // Take may hand back a pooled object that still has the values of its last entity, so every
  // field is assigned below. A field added to SebComponent must be set here as well, or an old
  // value shows through.
  auto component = Take<SebComponent>(ComponentType::Seb);
  component->res = res;
  component->id = id;
  component->frame = frame;
  // The array should have at least one entry, as layer() reads entry 0.
  component->layers = std::move(layers);
  // Attached last, so the entity receives a component that is already filled in.
  return Add(ComponentType::Seb, component);
}
// The object goes into the pool and may be refilled for another entity, so a pointer obtained
// earlier from seb() must not be used after this. Without such a component nothing happens.
Entity& Entity::RemoveSeb() { return Release<SebComponent>(ComponentType::Seb); }

// ---- Color ----

std::shared_ptr<ColorComponent> Entity::color() const {
  return Get<ColorComponent>(ComponentType::Color);
}
bool Entity::hasColor() const { return Contains(ComponentType::Color); }
Entity& Entity::AddColor(int r, int g, int b, int a) {
  auto component = Take<ColorComponent>(ComponentType::Color);
  // Set covers all four channels, so nothing of a reused colour remains.
  component->Set(r, g, b, a);
  return Add(ComponentType::Color, component);
}
Entity& Entity::RemoveColor() { return Release<ColorComponent>(ComponentType::Color); }

// ---- Image ----

std::shared_ptr<ImageComponent> Entity::image() const {
  return Get<ImageComponent>(ComponentType::Image);
}
bool Entity::hasImage() const { return Contains(ComponentType::Image); }
Entity& Entity::AddImage(int texId, int resId, int texU, int texV, int texW, int texH) {
  // The texture id comes before the resource set here, while the byte form of ImageComponent
  // starts with the resource sets.
  return AddImage(IntArray{texId}, IntArray{resId}, IntArray{texU}, IntArray{texV}, IntArray{texW},
                  IntArray{texH});
}
Entity& Entity::AddImage(std::optional<IntArray> texIds, std::optional<IntArray> resIds,
                         std::optional<IntArray> texU, std::optional<IntArray> texV,
                         std::optional<IntArray> texW, std::optional<IntArray> texH) {
  // The lists are filled independently and their lengths are not compared. Texture ids {4, 5} with
  // no region arrays leave two ids beside region lists of the single entry -1, so a reader must
  // not index the regions by the number of ids.
  auto component = Take<ImageComponent>(ComponentType::Image);
  component->texIds = OrSingle(std::move(texIds), kNoImage);
  // The fallback is 15, the number for no resource set, and not -1 as in the other lists.
  component->resIds = OrSingle(std::move(resIds), RSRES::MAX);
  component->texUList = OrSingle(std::move(texU), kNoImage);
  component->texVList = OrSingle(std::move(texV), kNoImage);
  component->texWList = OrSingle(std::move(texW), kNoImage);
  component->texHList = OrSingle(std::move(texH), kNoImage);
  return Add(ComponentType::Image, component);
}
Entity& Entity::AddImage(std::optional<IntArray> texIds, std::optional<IntArray> resIds) {
  // Leaving the regions out gives each of the four region lists the single entry -1.
  return AddImage(std::move(texIds), std::move(resIds), std::nullopt, std::nullopt, std::nullopt,
                  std::nullopt);
}
Entity& Entity::RemoveImage() { return Release<ImageComponent>(ComponentType::Image); }

// ---- Animation ----

std::shared_ptr<AnimationComponent> Entity::animation() const {
  return Get<AnimationComponent>(ComponentType::Animation);
}
bool Entity::hasAnimation() const { return Contains(ComponentType::Animation); }
Entity& Entity::AddAnimation(int rate, int backup) {
  auto component = Take<AnimationComponent>(ComponentType::Animation);
  component->rate = rate;
  // Pass kNoBackup when there is nothing to return to. A backup of 0 counts as an animation, and
  // isPlayingCutInAnimation() would then be true.
  component->backup = backup;
  return Add(ComponentType::Animation, component);
}
Entity& Entity::RemoveAnimation() { return Release<AnimationComponent>(ComponentType::Animation); }

// ---- The shared markers ----

std::shared_ptr<SyncAnimationComponent> Entity::syncAnimation() const {
  return Get<SyncAnimationComponent>(ComponentType::SyncAnimation);
}
bool Entity::hasSyncAnimation() const { return Contains(ComponentType::SyncAnimation); }
Entity& Entity::AddSyncAnimation() {
  // All holders get the same object, so nothing is taken from the pool. After
  // ResetEntityClassState a new shared object is made, and entities marked earlier may still hold
  // the previous one.
  return Add(ComponentType::SyncAnimation, SharedClassState().syncAnimation);
}
// Remove and not Release: the shared object still belongs to other holders and must not enter the
// pool.
Entity& Entity::RemoveSyncAnimation() { return Remove(ComponentType::SyncAnimation); }

std::shared_ptr<InvisibleComponent> Entity::invisible() const {
  return Get<InvisibleComponent>(ComponentType::Invisible);
}
bool Entity::hasInvisible() const { return Contains(ComponentType::Invisible); }
Entity& Entity::AddInvisible() {
  return Add(ComponentType::Invisible, SharedClassState().invisible);
}
// Takes the mark off this entity alone; the shared object lives on in EntityClassState.
Entity& Entity::RemoveInvisible() { return Remove(ComponentType::Invisible); }

std::shared_ptr<PlayerComponent> Entity::player() const {
  return Get<PlayerComponent>(ComponentType::Player);
}
bool Entity::hasPlayer() const { return Contains(ComponentType::Player); }
// Whatever is written through player() is seen by every entity that holds the shared object.
Entity& Entity::AddPlayer() { return Add(ComponentType::Player, SharedClassState().player); }
Entity& Entity::RemovePlayer() { return Remove(ComponentType::Player); }

// ---- ModifyAnimation ----

std::shared_ptr<ModifyAnimationComponent> Entity::modifyAnimation() const {
  return Get<ModifyAnimationComponent>(ComponentType::ModifyAnimation);
}
bool Entity::hasModifyAnimation() const { return Contains(ComponentType::ModifyAnimation); }
Entity& Entity::AddModifyAnimation(int type, float x, float y, float z, float scaleX, float scaleY,
                                   int angle, int frame, int maxFrame, int anchor, bool destroy,
                                   bool loop, int alpha) {
  auto component = Take<ModifyAnimationComponent>(ComponentType::ModifyAnimation);
  // The number is cast without a range check, so callers pass 0 (Pop) to 10 (None); 6 gives
  // FadeIn. The same numbers are written to the stream, so reordering the enumerators would change
  // the meaning of saved data.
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
  // With this all thirteen fields are set, which a reused object requires.
  component->alpha = alpha;
  return Add(ComponentType::ModifyAnimation, component);
}
// As with the other pooled kinds, pointers from modifyAnimation() must be dropped before this
// call.
Entity& Entity::RemoveModifyAnimation() {
  return Release<ModifyAnimationComponent>(ComponentType::ModifyAnimation);
}

}  // namespace ecs
