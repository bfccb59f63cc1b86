#include "framework/entities/core/description.h"

#include "framework/entities/core/entity.h"

namespace ecs {
namespace {

fw::String Join(const fw::Array<int>& values) {
  fw::String text = "{";
  for (int index = 0; index < values.Length(); ++index) {
    if (index > 0) text += ", ";
    text += values[index];
  }
  return text + "}";
}

}  // namespace

Description& Description::Append(const char* name, const fw::String& value) {
  if (!first_) text_ += ", ";
  first_ = false;
  text_ += fw::String(name) + " : " + value;
  return *this;
}

Description& Description::Field(const char* name, int value) {
  return Append(name, fw::String::ValueOf(value));
}

Description& Description::Field(const char* name, float value) {
  return Append(name, fw::String::ValueOf(value));
}

Description& Description::Field(const char* name, bool value) {
  return Append(name, fw::String::ValueOf(value));
}

Description& Description::Field(const char* name, const fw::String& value) {
  return Append(name, value.IsNull() ? fw::String("null") : value);
}

Description& Description::Field(const char* name, const std::shared_ptr<Entity>& value) {
  if (!value) return Append(name, "null");
  return Append(name, fw::String("Entity ") + value->id());
}

Description& Description::Field(const char* name, const fw::Array<int>& value) {
  return Append(name, Join(value));
}

Description& Description::Field(const char* name, const std::optional<fw::Array<int>>& value) {
  return value ? Field(name, *value) : Append(name, "null");
}

Description& Description::Count(const char* name, int count) {
  return Append(name, fw::String("[") + count + "]");
}

}  // namespace ecs
