#include "framework/codec/property.h"

#include "framework/base/string_util.h"
#include "framework/codec/stream_util.h"

namespace fw {
namespace {

// Real trees are two or three deep; a damaged image must not exhaust the stack.
constexpr int kDeepestTree = 64;

// `read` takes a copy of a slot's present value and gives its new one.
template <typename T, typename Reader>
void MergeSlots(Array<T>& slots, int count, Reader read) {
  const bool takesStoredLength = slots.IsEmpty();
  if (takesStoredLength && count < 0) ThrowBadIndex(count, 0);
  for (int i = 0; i < count; ++i) {
    T value = read(slots.HasIndex(i) ? slots[i] : T{});
    if (takesStoredLength) slots.Resize(i + 1);
    if (slots.HasIndex(i)) slots[i] = std::move(value);
  }
}

// Texts in a tree are never translated, unlike those of StreamUtil::ReadString.
String ReadText(InputStream& stream) {
  const std::optional<Bytes> bytes = StreamUtil::ReadBlock(stream);
  return bytes ? StringUtil::GetString(*bytes) : String();
}

void WriteText(OutputStream& os, const String& text) {
  StreamUtil::WriteBlock(os, text.IsNull() ? std::nullopt : std::optional(Utf8Bytes(text)));
}

}  // namespace

String PropertyBase::GetTypeTag(int type) {
  constexpr FixedArray kTags{"pro", "int", "lng", "str", "bin"};
  return kTags.HasIndex(type) ? kTags[type] : nullptr;
}

Property::Property(Array<Property> pros, Array<int> ints, Array<int64_t> lngs, Array<String> strs,
                   Array<std::optional<Bytes>> bins)
    : pros(std::move(pros)), ints(std::move(ints)), lngs(std::move(lngs)), strs(std::move(strs)) {
  SetData(std::move(bins));
}

int Property::Size(int type) const {
  const FixedArray sizes{pros.Length(), ints.Length(), lngs.Length(), strs.Length(), bins.Length()};
  return sizes.HasIndex(type) ? sizes[type] : 0;
}

Bytes Property::ToByteArray() const {
  ByteArrayOutputStream image;
  ToByteArray(image);
  return image.ToByteArray();
}

void Property::ToByteArray(OutputStream& os) const {
  StreamUtil::WriteInt(os, GetTypeNum());
  for (int type = 0; type < GetTypeNum(); ++type) {
    StreamUtil::WriteInt(os, type);
    StreamUtil::WriteInt(os, Size(type));
    Write(os, type);
  }
}

void Property::Write(OutputStream& os, int type) const {
  switch (type) {
    case TYPE_PRO:
      for (const Property& child : pros) StreamUtil::WriteBlock(os, child.ToByteArray());
      break;
    case TYPE_INT:
      for (int value : ints) StreamUtil::WriteInt(os, value);
      break;
    case TYPE_LNG:
      for (int64_t value : lngs) StreamUtil::WriteLong(os, value);
      break;
    case TYPE_STR:
      for (const String& text : strs) WriteText(os, text);
      break;
    case TYPE_BIN:
      for (const auto& bytes : bins) StreamUtil::WriteBlock(os, bytes);
      break;
  }
}

void Property::Load(const Bytes& data) {
  ByteArrayInputStream stream(data);
  Load(stream);
}

void Property::Load_iOS_OLD(const Bytes& data) {
  ByteArrayInputStream stream(data);
  Load_iOS_OLD(stream);
}

void Property::LoadSections(InputStream& stream, Ending ending, int depth) {
  if (depth > kDeepestTree) throw IOException("The property tree is nested too deeply.");
  const int sections = StreamUtil::ReadInt(stream);
  for (int i = 0; i < sections; ++i) {
    if (ending == Ending::kWithTheData && stream.Available() <= 0) return;
    const int type = StreamUtil::ReadInt(stream);
    const int count = StreamUtil::ReadInt(stream);
    ReadSection(stream, type, count, depth);
  }
}

void Property::ReadSection(InputStream& stream, int type, int size, int depth) {
  const auto readChild = [&](Property child) {
    ByteArrayInputStream image(Deref(StreamUtil::ReadBlock(stream)));
    child.LoadSections(image, Ending::kAsAnnounced, depth + 1);
    return child;
  };
  switch (type) {
    case TYPE_PRO:
      return MergeSlots(pros, size, readChild);
    case TYPE_INT:
      return MergeSlots(ints, size, [&](int) { return StreamUtil::ReadInt(stream); });
    case TYPE_LNG:
      return MergeSlots(lngs, size, [&](int64_t) { return StreamUtil::ReadLong(stream); });
    case TYPE_STR:
      return MergeSlots(strs, size, [&](const String&) { return ReadText(stream); });
    case TYPE_BIN:
      return MergeSlots(bins, size, [&](const auto&) { return StreamUtil::ReadBlock(stream); });
  }
}

void CheckWholeImage(const Bytes& image) {
  ByteArrayInputStream in(image);
  const int sections = StreamUtil::ReadInt(in);
  if (sections < 1) throw IOException("A record holds no sections: " + String::ValueOf(sections));
  in.SetPosition(0);
  Property whole;
  whole.Load(in);
  if (in.Available() > 0) throw IOException("A record goes on after its image ends.");
}

}  // namespace fw
