#pragma once

#include "game/core/prelude.h"

namespace fw {
class InputStream;
class OutputStream;
}  // namespace fw

namespace game {

class StringArrayStream;

// A condition or action script: one list of numbers for each line.
using ScriptLines = Array<Array<int>>;

// One row of a master-data table: its id, its flag bits, and how far the player has got with it.
// A list column that the table marks absent is kept as an empty list.
class BaseData {
 public:
  static constexpr int STATE_UNFOUND = 0;
  static constexpr int STATE_FOUND = 1;
  static constexpr int STATE_UNFINDED = STATE_UNFOUND;
  static constexpr int STATE_FINDED = STATE_FOUND;
  static constexpr int STATE_COMPLETED = 2;

  BaseData(const BaseData&) = delete;
  BaseData& operator=(const BaseData&) = delete;
  virtual ~BaseData() = default;

  // Reads one line of the table's file. An empty line leaves the record as it is.
  BaseData& Load(const String& line);

  // Sets up the progress that a new game starts with.
  virtual void NewGame() {}
  // Puts the progress back to what it was when the table had just been read.
  virtual void ResetProgress() { OnCreate(); }
  void OnCreate();

  // The saved progress. A record class appends its own fields to the base's two bytes.
  virtual void Serialize(OutputStream& stream);
  virtual void Deserialize(InputStream& stream);
  virtual void Deserialized() {}

  // Hooks for progress that is shared between save slots, and for records that run scripts on a
  // timer. No table uses them yet.
  virtual void Share() {}
  virtual void SerializeShare(OutputStream&) {}
  virtual void DeserializeShare(InputStream&) {}
  virtual int GetTiming() const { return 0; }
  virtual bool CheckTerm() const { return false; }
  virtual bool CheckNotFind() const { return false; }

  virtual void Find(bool isNew);
  void ChangeState(int state) { state_ = state; }
  bool isUnfound() const { return state_ == STATE_UNFOUND; }
  // A completed record is neither found nor unfound.
  bool isFound() const { return state_ == STATE_FOUND; }
  bool isNew() const { return new_; }
  // True when flag_ has any bit of the mask.
  bool Check(int bit) const { return (flag_ & bit) != 0; }

  int state_ = STATE_UNFOUND;
  bool new_ = false;
  bool share_ = false;
  bool deleteNew_ = false;
  int id_ = -1;  // also the index in the table
  int flag_ = 0;

 protected:
  BaseData() = default;

 private:
  virtual void ReadColumns(StringArrayStream& line) = 0;
};

}  // namespace game
