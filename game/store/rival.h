#pragma once

#include "game/core/prelude.h"
#include "game/core/singleton.h"

namespace fw {
class InputStream;
class OutputStream;
}  // namespace fw

namespace game {

class RivalData;

// The rival store next door. It takes a share of the customers until the player's store has worn
// its hit points down; some months after it has withdrawn, another one opens.
class Rival : public Singleton<Rival> {
 public:
  enum : int { MODE_SLEEP, MODE_NOTAPPEAR, MODE_EXIST, MODE_TOESCAPE };
  static constexpr int RIVALEVA_GROW_POINT = 30;

  void Reset();  // back to the state after boot
  void NewGame();
  void AppearFirst();
  void Update(int elapsed);
  void Update_month();
  bool ChExistNow() const { return mode_ == MODE_EXIST || mode_ == MODE_TOESCAPE; }
  void Appear();
  void Escape();
  void SetAppearCnt();
  void DecideName();
  void SetRivalParam();
  int GetMonthlyAtkPoint() const;

  void Serialize(OutputStream& out) const;
  void Deserialize(InputStream& in);

  String name_ = "";
  int mode_ = MODE_SLEEP;
  int rivalCnt_ = 0;  // countdown to its appearance or withdrawal
  int exist_month = 0;
  int rival_departLv = 0;
  int hp_ = 0;
  int maxHP_ = 0;
  int r_data_id = 0;
  RivalData* r_data = nullptr;
  int quality_ = 0;
  int topic_ = 0;
  int income_ = 0;

  // Only carried through the save; the arrays go by area.
  Array<int> eva_;
  Array<int> strong_;
  FixedArray<Array<int>, 3> rival_share;
  int decline_ = 0;
  int base_incomeData = 0;
  FixedArray<int, 12> rival_income;

 private:
  void SizeTablesByAreas();
};

}  // namespace game
