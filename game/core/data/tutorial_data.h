#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A step of the tutorial: its hint, and the conditions that start and complete it.
class TutorialData : public BaseData {
 public:
  static constexpr int NOT_EXECUTE = 0;
  static constexpr int EXCUTING = 1;
  static constexpr int COMPLETE = 2;
  static constexpr int MAX = 3;

  void ResetProgress() override;
  void Serialize(OutputStream& stream) override;
  void Deserialize(InputStream& stream) override;

  // Columns.
  String text_;
  int TutorialTarget0 = 0;
  int TutorialTarget1 = 0;
  ScriptLines startScript_;
  ScriptLines endScript_;

  // Progress, kept in the game save.
  int tutorialState_ = NOT_EXECUTE;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
