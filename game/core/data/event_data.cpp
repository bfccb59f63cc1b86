/*
 * Reads an event's columns and carries its run count through reset, save and load.
 */
#include "game/core/data/event_data.h"

#include "game/core/data/saved_fields.h"
#include "game/core/string_array_stream.h"

namespace game {

void EventData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, onceLimit_, termsScript_, execsScript_, flag_);
}

void EventData::ResetProgress() {
  BaseData::ResetProgress();
  execNum_ = 0;
  isExecuted_ = false;
}

void EventData::Serialize(OutputStream& stream) {
  BaseData::Serialize(stream);
  // Deserialize must read these two in the same order, after the base's part.
  WriteProgress(stream, execNum_, isExecuted_);
}

void EventData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  ReadProgress(stream, execNum_, isExecuted_);
}

void EventData::AddExeCount() {
  // Stops at the largest int, since signed overflow is undefined and a negative count would make
  // isExecuted() false.
  if (execNum_ < std::numeric_limits<int>::max()) ++execNum_;
  isExecuted_ = true;
}

void EventData::InitData() {
  execNum_ = 0;
  isExecuted_ = false;
}

}  // namespace game
