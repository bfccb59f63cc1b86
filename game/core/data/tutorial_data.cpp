#include "game/core/data/tutorial_data.h"

#include "game/core/data/saved_fields.h"
#include "game/core/string_array_stream.h"

namespace game {

void TutorialData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, text_, TutorialTarget0, TutorialTarget1, startScript_, endScript_);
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
