#pragma once

#include "game/core/prelude.h"

namespace fw {
class InputStream;
class OutputStream;
}  // namespace fw

namespace game {

// The suspended rest of an action script.
struct DelayEvent {
  int delayId_ = -1;  // the event
  int line_ = 0;      // where to resume
  int wait_ = 0;      // in steps of the main screen
  int talkChara_ = -1;
  String args_ = "";
  Array<int> argi_;

  void Serialize(OutputStream& out) const;
  void Deserialize(InputStream& in);

  // The save block of all pending scripts.
  static void SerializeList(OutputStream& out, const Vector<DelayEvent>& events);
  static Vector<DelayEvent> DeserializeList(InputStream& in);
};

// The best results of a quest. The store keeps none.
struct QuestRecord {
  int bestExp = 0;
  int bestMoney = 0;
  int challengeCount = 0;
  int clearCount = 0;
  int defeatedCount = 0;
  int rescuedCount = 0;
  int bestTotalGaveDamage = 0;

  void Serialize(OutputStream& out) const;
  void Deserialize(InputStream& in);
};

}  // namespace game
