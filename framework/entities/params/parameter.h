// One numbered stat of a character: a gauge value with its maximum, a level with its highest
// level, experience towards the next level and a buffer of experience not yet applied, with
// bonuses on top of the value and the maximum.
#pragma once

#include <vector>

#include "framework/base/string.h"
#include "framework/codec/streams.h"

namespace ecs {

// The stat numbers.
struct Param {
  static constexpr int HP = 0;
  static constexpr int MP = 1;
  static constexpr int Defense = 2;
  static constexpr int Attack = 3;
  static constexpr int Recovery = 4;
  static constexpr int Speed = 5;
  static constexpr int AttackSpeed = 6;
  static constexpr int HitRate = 7;
  static constexpr int CritialRate = 8;
  static constexpr int EvadeRate = 9;
  static constexpr int Fire = 10;
  static constexpr int Aqua = 11;
  static constexpr int Thunder = 12;
  static constexpr int End = 13;  // the number of stats

  // Display names by stat number, full and short.
  static const std::vector<fw::String> Names;
  static const std::vector<fw::String> OmitNames;
};

class Parameter {
 public:
  Parameter() = default;
  Parameter(int id, int value, int maxValue, int level, int maxLevel, int exp, int maxExp);

  int id() const { return id_; }
  int value() const { return value_ + extraValue_; }
  int maxValue() const { return maxValue_ + extraMaxValue_; }
  int extraValue() const { return extraValue_; }
  int extraMaxValue() const { return extraMaxValue_; }
  int level() const { return level_; }
  int maxLevel() const { return maxLevel_; }
  int exp() const { return exp_; }
  void set_exp(int exp) { exp_ = exp; }
  int maxExp() const { return maxExp_; }
  void set_maxExp(int maxExp) { maxExp_ = maxExp; }
  int expBuf() const { return expBuf_; }
  void set_expBuf(int expBuf) { expBuf_ = expBuf; }
  const fw::String& name() const;

  // Percentages 0 to 100. An unbounded stat, and one whose maximum with its bonus is 0, show 0.
  int rate() const;
  int levelRate() const;
  // Positive experience shows at least 1.
  int expRate() const;

  // Each answers what did not fit within 0 and the base maximum (0 when all of it did).
  int Add(int value);
  int Sub(int value);
  void Set(int value);
  void SetMaxValue(int maxValue) { maxValue_ = maxValue; }
  void Full();
  // An unbounded stat stays unbounded.
  void AddMaxValue(int value);
  // Answers the change of level.
  int AddLevel(int level);
  // Answers the part that was not taken off, as a negative number.
  int SubLevel(int level);
  void ChargeExpBuf(int exp) { expBuf_ += exp; }

  // 25 bytes: the id as a byte, the value, maximum, bonuses, level and highest level as shorts,
  // then experience, experience needed and the buffer as int32.
  void Serialize(fw::OutputStream& stream) const;
  void Deserialize(fw::InputStream& stream);

 private:
  // Within 0 and the base maximum, unless the stat is unbounded.
  int Bounded(int value) const;

  int id_ = 0;
  int value_ = 0;
  int maxValue_ = 0;  // 0: the value is unbounded
  int extraValue_ = 0;
  int extraMaxValue_ = 0;
  int level_ = 0;
  int maxLevel_ = 0;
  int exp_ = 0;
  int maxExp_ = 0;
  int expBuf_ = 0;
};

}  // namespace ecs
