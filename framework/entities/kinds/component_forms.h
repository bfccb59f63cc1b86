// The byte form of a component's fields. A component lists its fields once, in declaration
// order, in a `Fields(form)` function; writing and reading walk that one list. Numbers are
// big-endian at full width, references to entities are in the reference form of EntityUtil, and
// int arrays in the game's int-array form.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "framework/base/string.h"
#include "framework/codec/streams.h"
#include "framework/entities/core/component.h"
#include "framework/entities/core/entity.h"
#include "framework/entities/math/vector3.h"
#include "framework/entities/params/param_set.h"

namespace ecs {

class FieldWriter {
 public:
  explicit FieldWriter(fw::OutputStream& stream) : stream_(stream) {}

  template <typename... Fields>
  void operator()(const Fields&... fields) {
    (Write(fields), ...);
  }

 private:
  void Write(int value);
  void Write(float value);
  void Write(bool value);
  void Write(const fw::String& value);
  void Write(const EntityPtr& value);
  void Write(const IntArray& value);
  void Write(const std::optional<IntArray>& value);
  void Write(const EntityList& value);
  void Write(const std::optional<EntityList>& value);
  void Write(const EntityQueue& value);
  void Write(const EntityGrid& value);
  void Write(const fw::Vector<Command>& value);
  void Write(const math::Vector3& value);
  void Write(const std::shared_ptr<ParamSet>& value);
  template <typename Enum>
  requires std::is_enum_v<Enum>
  void Write(Enum value) { Write(static_cast<int>(value)); }

  fw::OutputStream& stream_;
};

class FieldReader {
 public:
  explicit FieldReader(fw::InputStream& stream) : stream_(stream) {}

  template <typename... Fields>
  void operator()(Fields&... fields) {
    (Read(fields), ...);
  }

 private:
  void Read(int& value);
  void Read(float& value);
  void Read(bool& value);
  void Read(fw::String& value);
  void Read(EntityPtr& value);
  void Read(IntArray& value);
  void Read(std::optional<IntArray>& value);
  void Read(EntityList& value);
  void Read(std::optional<EntityList>& value);
  void Read(EntityQueue& value);
  void Read(EntityGrid& value);
  void Read(fw::Vector<Command>& value);
  void Read(math::Vector3& value);
  void Read(std::shared_ptr<ParamSet>& value);
  template <typename Enum>
  requires std::is_enum_v<Enum>
  void Read(Enum& value) {
    int number = 0;
    Read(number);
    value = static_cast<Enum>(number);
  }

  fw::InputStream& stream_;
};

// A component whose bytes are its fields, as its class lists them.
template <typename Self>
class FieldsComponent : public IComponent {
 public:
  void Serialize(fw::OutputStream& stream) override {
    FieldWriter writer(stream);
    static_cast<Self*>(this)->Fields(writer);
  }
  void Deserialize(fw::InputStream& stream) override {
    FieldReader reader(stream);
    static_cast<Self*>(this)->Fields(reader);
  }
};

}  // namespace ecs
