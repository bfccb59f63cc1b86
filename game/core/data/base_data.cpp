/*
 * Gives table records their shared loading and saving: Load hands the split line to the subclass's
 * ReadColumns, and Deserialize must read in the order that Serialize writes, new_ before state_.
 */
#include "game/core/data/base_data.h"

#include "framework/codec/stream_util.h"
#include "game/core/string_array_stream.h"

namespace game {

BaseData& BaseData::Load(const String& line) {
  if (line.IsEmpty()) return *this;
  StringArrayStream fields(line);
  ReadColumns(fields);
  return *this;
}

// Touches progress only; id_ and flag_ keep what the table gave them.
void BaseData::OnCreate() {
  state_ = STATE_UNFOUND;
  new_ = false;
  share_ = false;
  deleteNew_ = false;
}

void BaseData::Find(bool isNew) {
  state_ = STATE_FOUND;
  new_ = isNew;
}

void BaseData::Serialize(OutputStream& stream) {
  StreamUtil::WriteBoolean(stream, new_);
  StreamUtil::WriteByte(stream, state_);
}

void BaseData::Deserialize(InputStream& stream) {
  new_ = StreamUtil::ReadBoolean(stream);
  state_ = StreamUtil::ReadByte(stream);
}

}  // namespace game
