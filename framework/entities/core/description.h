// The debug text of a component: its short class name, then its public fields as
// "name : value" joined by ", " in parentheses.
#pragma once

#include <memory>
#include <optional>

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace ecs {

class Entity;

class Description {
 public:
  explicit Description(const char* name) : text_(fw::String(name) + " (") {}

  Description& Field(const char* name, int value);
  Description& Field(const char* name, float value);
  Description& Field(const char* name, bool value);
  Description& Field(const char* name, const fw::String& value);
  Description& Field(const char* name, const std::shared_ptr<Entity>& value);
  Description& Field(const char* name, const fw::Array<int>& value);
  Description& Field(const char* name, const std::optional<fw::Array<int>>& value);
  // Lists and other containers are shown by their size.
  Description& Count(const char* name, int count);

  fw::String Text() const { return text_ + ")"; }

 private:
  Description& Append(const char* name, const fw::String& value);

  fw::String text_;
  bool first_ = true;
};

}  // namespace ecs
