/*
 * Writes suspended scripts and quest records to the save stream and reads them back. Values carry
 * no names there, so both directions must keep the same order.
 */
#include "game/store/delay_event.h"

#include "game/store/save_fields.h"

namespace game {
namespace {

// One list serves both directions, so quest fields cannot get out of step. The record is const
// when writing.
void QuestFields(auto&& fields, auto& record) {
  fields(record.bestExp, record.bestMoney, record.challengeCount, record.clearCount);
  fields(record.defeatedCount, record.rescuedCount, record.bestTotalGaveDamage);
}

}  // namespace

void DelayEvent::Serialize(OutputStream& out) const {
  FieldWriter fields(out);
  // A null string is stored as an empty one, so it comes back empty and not null.
  const String args = args_.IsNull() ? "" : args_;
  fields(delayId_, line_, wait_, talkChara_, args);
  fields.Counted(Vector<int>(argi_));
}

void DelayEvent::Deserialize(InputStream& in) {
  FieldReader fields(in);
  // Must mirror the order in Serialize by hand.
  fields(delayId_, line_, wait_, talkChara_, args_);
  Vector<int> argi;
  fields.Counted(argi);
  argi_ = argi.ToArray();
}

void DelayEvent::SerializeList(OutputStream& out, const Vector<DelayEvent>& events) {
  FieldWriter(out).Counted(events);
}

Vector<DelayEvent> DelayEvent::DeserializeList(InputStream& in) {
  Vector<DelayEvent> events;
  FieldReader(in).Counted(events);
  return events;
}

void QuestRecord::Serialize(OutputStream& out) const { QuestFields(FieldWriter(out), *this); }

void QuestRecord::Deserialize(InputStream& in) { QuestFields(FieldReader(in), *this); }

}  // namespace game
