// The base of every component: plain data that an entity holds, at most one of each kind.
#pragma once

#include <memory>

#include "framework/base/string.h"
#include "framework/codec/streams.h"

namespace ecs {

class IComponent {
 public:
  virtual ~IComponent() = default;

  // A component's own bytes. None of the template game's components writes any, but two write
  // extra bytes after them.
  virtual void Serialize(fw::OutputStream&) {}
  virtual void Deserialize(fw::InputStream&) {}
  virtual void SerializeExtra(fw::OutputStream&) {}
  virtual void DeserializeExtra(fw::InputStream&) {}
  virtual void OnBeforeSerialize() {}
  virtual void OnDeserialized() {}

  // The class's short name and its public fields, for debug text: "Speed (vx : 1, vy : 0, vz : 0)".
  virtual fw::String Describe() const = 0;
};

using ComponentPtr = std::shared_ptr<IComponent>;

}  // namespace ecs
