/*
 * Tests entities against up to three lists of component kinds, and gives a filter the hash and
 * equality by which equal filters are recognised. And, Or and Nor start a filter with one list,
 * and the Kinds methods replace a list in place. GetHashCode keeps its first result and Equals
 * calls it, so the lists must be final before either is used.
 */
#include "framework/entities/core/filter.h"

#include "framework/base/log.h"

namespace ecs {
namespace {

// Kinds past this share their bit with kinds 32 lower.
constexpr int kHashBits = 32;
constexpr int kHashBitMask = kHashBits - 1;

// Absent and empty lists alike set no condition and hash to 0, though Equals tells them apart.
bool IsEmpty(const KindList& kinds) { return !kinds || kinds->empty(); }

fw::String Format(const char* word, const std::vector<int>& kinds) {
  fw::String text = fw::String(word) + "(";
  for (size_t index = 0; index < kinds.size(); ++index) {
    if (index > 0) text += ", ";
    text += kinds[index];
  }
  return text + ")";
}

void AppendList(fw::String& text, const char* word, const KindList& kinds) {
  // An absent list leaves no trace in the text, while an empty one is written with bare brackets,
  // as in "And()".
  if (!kinds) return;
  if (!text.IsEmpty()) text += ".";
  text += Format(word, *kinds);
}

}  // namespace

Filter Filter::And(KindList componentTypes) {
  Filter filter;
  filter.andComponentTypes_ = std::move(componentTypes);
  return filter;
}

Filter Filter::Or(KindList componentTypes) {
  Filter filter;
  filter.orComponentTypes_ = std::move(componentTypes);
  return filter;
}

Filter Filter::Nor(KindList componentTypes) {
  Filter filter;
  filter.norComponentTypes_ = std::move(componentTypes);
  return filter;
}

Filter& Filter::AndKinds(KindList componentTypes) {
  andComponentTypes_ = std::move(componentTypes);
  return *this;
}

Filter& Filter::OrKinds(KindList componentTypes) {
  orComponentTypes_ = std::move(componentTypes);
  return *this;
}

Filter& Filter::NorKinds(KindList componentTypes) {
  norComponentTypes_ = std::move(componentTypes);
  return *this;
}

bool Filter::Matches(const Entity* entity) const {
  if (entity == nullptr) return false;
  // Each list is dereferenced only after IsEmpty has ruled out an absent one. A filter without
  // lists matches every entity but null.
  if (!IsEmpty(andComponentTypes_) && !entity->ContainsAll(*andComponentTypes_)) return false;
  if (!IsEmpty(orComponentTypes_) && !entity->ContainsAny(*orComponentTypes_)) return false;
  return IsEmpty(norComponentTypes_) || !entity->ContainsAny(*norComponentTypes_);
}

uint32_t Filter::GetComponentTypesArrayHashCode(const KindList& componentTypes) {
  if (IsEmpty(componentTypes)) return 0;
  if (componentTypes->size() > kHashBits) {
    fw::Log::Println(
        "Filter.GetComponentTypesArrayHashCode: コンポーネントの種類数が 32 "
        "を超えています。計算結果がおかしくなるかもしれません。");
  }
  uint32_t hash = 0;
  // The sum does not depend on the order of the kinds, but shared bits carry: {0, 3} gives 1 + 8 =
  // 9, while {0, 32} gives 1 + 1 = 2, the same as {1}.
  for (int kind : *componentTypes) hash += 1u << (static_cast<unsigned>(kind) & kHashBitMask);
  return hash;
}

uint32_t Filter::GetHashCode() const {
  if (!hashCode_) {
    hashCode_ = GetComponentTypesArrayHashCode(andComponentTypes_) ^
                GetComponentTypesArrayHashCode(orComponentTypes_) ^
                GetComponentTypesArrayHashCode(norComponentTypes_);
  }
  return *hashCode_;
}

bool Filter::Equals(const IFilter& other) const {
  if (typeid(other) != typeid(*this)) return false;
  // Different hashes settle the matter early. Equal ones do not: {0, 3} and {3, 0} both hash to 9
  // but differ as lists.
  if (other.GetHashCode() != GetHashCode()) return false;
  const auto& filter = static_cast<const Filter&>(other);
  return andComponentTypes_ == filter.andComponentTypes_ &&
         orComponentTypes_ == filter.orComponentTypes_ &&
         norComponentTypes_ == filter.norComponentTypes_;
}

fw::String Filter::ToString() const {
  fw::String text = "";
  AppendList(text, "And", andComponentTypes_);
  AppendList(text, "Or", orComponentTypes_);
  AppendList(text, "Nor", norComponentTypes_);
  return text;
}

}  // namespace ecs
