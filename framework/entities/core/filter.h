// A condition on the component kinds of an entity: all of one list, at least one of a second,
// none of a third. Equal filters share one subset in the entity manager, so a filter must not
// change once it has been used to get one.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "framework/base/string.h"
#include "framework/entities/core/entity.h"

namespace ecs {

using KindList = std::optional<std::vector<int>>;

class IFilter {
 public:
  virtual ~IFilter() = default;

  virtual bool Matches(const Entity* entity) const = 0;
  virtual uint32_t GetHashCode() const = 0;
  virtual bool Equals(const IFilter& other) const = 0;
  virtual fw::String ToString() const = 0;
  virtual std::unique_ptr<IFilter> Clone() const = 0;
};

// A filter that is built from lists of component kinds.
class IComponentFilter : public IFilter {
 public:
  virtual IComponentFilter& AndKinds(KindList componentTypes) = 0;
  virtual IComponentFilter& OrKinds(KindList componentTypes) = 0;
  virtual IComponentFilter& NorKinds(KindList componentTypes) = 0;
};

class Filter : public IComponentFilter {
 public:
  Filter() = default;

  static Filter And(KindList componentTypes);
  static Filter Or(KindList componentTypes);
  static Filter Nor(KindList componentTypes);
  static Filter And(std::initializer_list<int> componentTypes) {
    return And(KindList(componentTypes));
  }
  static Filter Or(std::initializer_list<int> componentTypes) {
    return Or(KindList(componentTypes));
  }
  static Filter Nor(std::initializer_list<int> componentTypes) {
    return Nor(KindList(componentTypes));
  }

  // Replace one list and answer the same filter, so that lists can be chained.
  Filter& AndKinds(KindList componentTypes) override;
  Filter& OrKinds(KindList componentTypes) override;
  Filter& NorKinds(KindList componentTypes) override;

  bool Matches(const Entity* entity) const override;
  bool Matches(const EntityPtr& entity) const { return Matches(entity.get()); }
  // One bit per kind of each list (kinds 32 apart share a bit), the lists joined by exclusive or.
  // Taken once and kept.
  uint32_t GetHashCode() const override;
  // The same class, and lists equal entry by entry; an absent list differs from an empty one.
  bool Equals(const IFilter& other) const override;
  // "And(0, 3).Nor(21)".
  fw::String ToString() const override;
  std::unique_ptr<IFilter> Clone() const override { return std::make_unique<Filter>(*this); }

  // The hash of one list.
  static uint32_t GetComponentTypesArrayHashCode(const KindList& componentTypes);

 private:
  KindList andComponentTypes_;
  KindList orComponentTypes_;
  KindList norComponentTypes_;
  mutable std::optional<uint32_t> hashCode_;
};

}  // namespace ecs
