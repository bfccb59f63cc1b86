#pragma once

// The state of a small state machine: its id, the frames spent in it, and whether it has just been
// entered.

#include "game/screens/runtime/save_or_load.h"

namespace game {

template <typename T>
class StateHolder {
 public:
  T Get() const { return id_; }
  // Setting the current state restarts it.
  void Set(T id) {
    id_ = id;
    Set();
  }
  void Set() {
    counter_ = 0;
    initFlag_ = true;
  }
  // Counts a frame; true from the waitFrame-th on.
  bool Wait(int waitFrame) { return ++counter_ >= waitFrame; }

  void SaveOrLoad(TwoWayStream stream) {
    MyFormEditor::SaveOrLoad::Set(stream, id_);
    MyFormEditor::SaveOrLoad::Set(stream, initFlag_);
    MyFormEditor::SaveOrLoad::Set(stream, counter_);
  }

  int counter_ = 0;

 protected:
  StateHolder(T id, bool entered) : initFlag_(entered), id_(id) {}

  bool initFlag_ = false;
  T id_{};
};

namespace MyFormEditor {

// For screens and scroll lists. Its first state counts as just entered.
template <typename T>
class State : public StateHolder<T> {
 public:
  explicit State(T id = {}) : StateHolder<T>(id, true) {}

  bool IsInit(bool changeFlag) {
    return changeFlag ? std::exchange(this->initFlag_, false) : this->initFlag_;
  }

  void SaveOrLoad(TwoWayStream stream) {
    StateHolder<T>::SaveOrLoad(stream);
    MyFormEditor::SaveOrLoad::Set(stream, counterMax_);
  }

  int counterMax_ = 0;
};

}  // namespace MyFormEditor

namespace MyLib {

// For the main screen and its info bars.
template <typename T>
class State : public StateHolder<T> {
 public:
  State() : StateHolder<T>(T{}, false) {}
  explicit State(T id) : StateHolder<T>(id, true) {}

  // True once after each Set.
  bool IsInit() { return std::exchange(this->initFlag_, false); }

  // The flag and 16 bits of the counter; the id is the owner's to save.
  void Serialize(OutputStream& out) const {
    StreamUtil::WriteBoolean(out, this->initFlag_);
    StreamUtil::WriteShort(out, this->counter_);
  }
  void Deserialize(InputStream& in) {
    this->initFlag_ = StreamUtil::ReadBoolean(in);
    this->counter_ = StreamUtil::ReadShort(in);
  }
};

}  // namespace MyLib
}  // namespace game
