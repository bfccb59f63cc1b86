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

  // Where the hint puts the shop that it asks for: beside a model, on the stairs at one end of the
  // ground floor, or at one end of a floor (counted from 1F).
  enum class Place : int {
    NONE,
    LEFT_OF,
    RIGHT_OF,
    LEFT_STAIRS,
    RIGHT_STAIRS,
    LEFT_END,
    RIGHT_END,
  };

  // Columns.
  String text_;
  int placedModel_ = -1;  // the shop that the hint asks for; -1 when it names no place
  Place place_ = Place::NONE;
  int placeAnchor_ = 0;  // the model beside which, or the floor at whose end
  ScriptLines startScript_;
  ScriptLines endScript_;

  // Progress, kept in the game save.
  int tutorialState_ = NOT_EXECUTE;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
