#include "framework/app/id.h"

#include "framework/codec/stream_util.h"

namespace fw {

Id::Id(int value, const String& type, const String& name)
    : value_(value), type_(type), name_(name) {
  if (value != kNone) key_ = type.IsEmpty() ? String::ValueOf(value) : type + "." + value;
}

String Id::ToString() const {
  const String text = name_ + "(" + value_ + ")";
  const int dot = type_.LastIndexOf(u'.');
  return dot < 0 ? text : type_.Substring(dot + 1) + "." + text;
}

void Id::Serialize(OutputStream& out) const {
  StreamUtil::WriteString(out, name_);
  StreamUtil::WriteString(out, type_);
  StreamUtil::WriteString(out, key_);
  StreamUtil::WriteInt(out, value_);
}

void Id::Deserialize(InputStream& in) {
  name_ = StreamUtil::ReadString(in);
  type_ = StreamUtil::ReadString(in);
  key_ = StreamUtil::ReadString(in);
  value_ = StreamUtil::ReadInt(in);
}

}  // namespace fw
