/*
 * Turns the fields of components into bytes and back, one overload per field type. The call
 * operators of FieldWriter and FieldReader pass a component's fields, left to right, to the
 * overload for each type. The stream holds no field names or type tags, so both sides must walk
 * the same list, and a changed order or type changes the byte form. Containers are built from the
 * scalar overloads or handed to EntityUtil.
 */
#include "framework/entities/kinds/component_forms.h"

#include "framework/codec/stream_util.h"
#include "framework/entities/core/entity_util.h"

namespace ecs {
namespace {

// The game's int-array form: a present mark, the count and the entries, or the absent mark.
constexpr int kArrayPresent = 0;
constexpr int kArrayAbsent = 1;

}  // namespace

void FieldWriter::Write(int value) { fw::StreamUtil::WriteInt(stream_, value); }

void FieldWriter::Write(float value) { fw::StreamUtil::WriteFloat(stream_, value); }

void FieldWriter::Write(bool value) { fw::StreamUtil::WriteBoolean(stream_, value); }

void FieldWriter::Write(const fw::String& value) { fw::StreamUtil::WriteString(stream_, value); }

void FieldWriter::Write(const EntityPtr& value) { EntityUtil::SerializeEntityRef(stream_, value); }

// An empty array is still present: {4, 7} gives mark 0 and then the ints 2, 4, 7, while {} gives
// mark 0 and the int 0.
void FieldWriter::Write(const IntArray& value) {
  fw::StreamUtil::WriteByte(stream_, kArrayPresent);
  Write(value.Length());
  for (int entry : value) Write(entry);
}

void FieldWriter::Write(const std::optional<IntArray>& value) {
  if (value) {
    Write(*value);
  } else {
    fw::StreamUtil::WriteByte(stream_, kArrayAbsent);
  }
}

void FieldWriter::Write(const EntityList& value) {
  EntityUtil::SerializeEntityList(stream_, value);
}

void FieldWriter::Write(const std::optional<EntityList>& value) {
  EntityUtil::SerializeEntityList(stream_, value);
}

void FieldWriter::Write(const EntityQueue& value) {
  EntityUtil::SerializeEntityQueue(stream_, value);
}

void FieldWriter::Write(const EntityGrid& value) {
  EntityUtil::SerializeEntityRefDoubleArray(stream_, value);
}

// The list has a count but no present mark of its own.
void FieldWriter::Write(const fw::Vector<Command>& value) {
  Write(value.Size());
  for (const Command& command : value) Write(command);
}

void FieldWriter::Write(const math::Vector3& value) { value.Serialize(stream_); }

void FieldWriter::Write(const std::shared_ptr<ParamSet>& value) {
  // The flag is true for present, the opposite sense to the array mark, where 0 means present.
  Write(value != nullptr);
  if (value) value->Serialize(stream_);
}

void FieldReader::Read(int& value) { value = fw::StreamUtil::ReadInt(stream_); }

void FieldReader::Read(float& value) { value = fw::StreamUtil::ReadFloat(stream_); }

void FieldReader::Read(bool& value) { value = fw::StreamUtil::ReadBoolean(stream_); }

void FieldReader::Read(fw::String& value) { value = fw::StreamUtil::ReadString(stream_); }

void FieldReader::Read(EntityPtr& value) { value = EntityUtil::DeserializeEntityRef(stream_); }

// An absent array becomes an empty one, so writing the field again gives the present mark and a
// count of 0.
void FieldReader::Read(IntArray& value) {
  std::optional<IntArray> read;
  Read(read);
  value = read.value_or(IntArray());
}

void FieldReader::Read(std::optional<IntArray>& value) {
  // Any mark other than 0 counts as absent, and no count is read after it.
  if (fw::StreamUtil::ReadByte(stream_) != kArrayPresent) {
    value.reset();
    return;
  }
  int count = 0;
  Read(count);
  IntArray entries(count);
  for (int& entry : entries) Read(entry);
  value = std::move(entries);
}

void FieldReader::Read(EntityList& value) {
  value = EntityUtil::DeserializeEntityList(stream_).value_or(EntityList());
}

void FieldReader::Read(std::optional<EntityList>& value) {
  value = EntityUtil::DeserializeEntityList(stream_);
}

void FieldReader::Read(EntityQueue& value) {
  value = EntityUtil::DeserializeEntityQueue(stream_).value_or(EntityQueue());
}

void FieldReader::Read(EntityGrid& value) {
  value = EntityUtil::DeserializeEntityRefDoubleArray(stream_).value_or(EntityGrid());
}

void FieldReader::Read(fw::Vector<Command>& value) {
  int count = 0;
  Read(count);
  // Starts from an empty list, so reading into a component that already has commands replaces
  // them.
  value = fw::Vector<Command>();
  for (int index = 0; index < count; ++index) {
    Command command;
    Read(command);
    value.Add(std::move(command));
  }
}

void FieldReader::Read(math::Vector3& value) { value.Deserialize(stream_); }

void FieldReader::Read(std::shared_ptr<ParamSet>& value) {
  bool present = false;
  Read(present);
  if (!present) {
    value = nullptr;
    return;
  }
  // A new set is made instead of refilling the old one, which other holders of the shared pointer
  // may still use.
  value = std::make_shared<ParamSet>();
  value->Deserialize(stream_);
}

}  // namespace ecs
