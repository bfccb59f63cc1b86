/*
 * Keeps a character's queue of commands in order while a running handler changes it, and turns the
 * queue into integer records and back for saves.
 */
#include "game/customers/command_queue.h"

#include "game/core/app_data.h"

namespace game {
namespace {

// Every stored command but a wait ends in this speed, which nothing reads.
constexpr int kStoredSpeed = 1000;

Array<int> ToRecord(const Command& command) {
  if (command.id == Command::SCR_WAIT) return {command.id, command.first, command.second};
  return {command.id, command.first, command.second, kStoredSpeed};
}

}  // namespace

void CommandQueue::Add(const Command& command) {
  // In a handler the index moves on with each call, so commands added in turn keep their order:
  // the first goes to 1, the next to 2.
  Insert(insertScriptIndex_ == kNone ? Size() : insertScriptIndex_++, command);
}

void CommandQueue::Insert(int index, const Command& command) {
  commands_.InsertElementAt(command, index);
  // Run removes the command at this index, so it must follow the shift: inserting at 0 moves a
  // running command from 0 to 1.
  if (index <= running_) ++running_;
}

void CommandQueue::Clear() {
  commands_.Clear();
  running_ = kNone;
  // The running command is gone too, so the handler's next command becomes the head.
  if (insertScriptIndex_ != kNone) insertScriptIndex_ = 0;
}

void CommandQueue::Serialize(OutputStream& out) const {
  Vector<Array<int>> records;
  for (const Command& command : commands_) records.Add(ToRecord(command));
  AppData::SerializeScripts(out, records);
}

void CommandQueue::Deserialize(InputStream& in) {
  Clear();
  for (const Array<int>& record : AppData::DeserializeScripts(in)) {
    Add({static_cast<Command::CommandId>(record[0]), {record[1], record[2]}});
  }
}

}  // namespace game
