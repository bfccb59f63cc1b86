#pragma once

#include "framework/base/types.h"

namespace fw {

class InputStream;
class OutputStream;

// An identifier that knows the type that declared it: equal values of different types differ.
class Id {
 public:
  static constexpr int kNone = -1;

  static Id Empty() { return Id(); }

  Id() = default;
  // `type` is the declaring type's full, dotted name; `name` that of the constant.
  explicit Id(int value, const String& type = "", const String& name = "Unknown");

  int Value() const { return value_; }
  const String& Type() const { return type_; }
  const String& Key() const { return key_; }
  const String& Name() const { return name_; }
  String ToString() const;

  explicit operator int() const { return value_; }
  bool operator==(int value) const { return value_ == value; }
  bool operator==(const Id& other) const { return key_ == other.key_; }

  void Serialize(OutputStream& out) const;
  void Deserialize(InputStream& in);

 private:
  int value_ = kNone;
  String type_ = "";
  String key_ = "";
  String name_ = "Unknown";
};

}  // namespace fw
