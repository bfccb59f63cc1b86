/*
 * Loads a tutorial step's columns and keeps its state in the game save. The base's part comes
 * first in both saving and loading, and the two orders must stay equal.
 */
#include "game/core/data/tutorial_data.h"

#include "game/core/data/saved_fields.h"
#include "game/core/string_array_stream.h"

namespace game {

void TutorialData::ReadColumns(StringArrayStream& line) {
  // The column holds a plain number, which must match the order of the Place values: 2 is
  // RIGHT_OF.
  int place = 0;
  line.Read(id_, text_, placedModel_, place, placeAnchor_, startScript_, endScript_);
  place_ = static_cast<Place>(place);
}

void TutorialData::ResetProgress() {
  BaseData::ResetProgress();
  tutorialState_ = NOT_EXECUTE;
}

void TutorialData::Serialize(OutputStream& stream) {
  BaseData::Serialize(stream);
  WriteProgress(stream, tutorialState_);
}

void TutorialData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  ReadProgress(stream, tutorialState_);
}

}  // namespace game
