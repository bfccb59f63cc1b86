/*
 * Implements a stat's arithmetic, its percentages and its byte form. Changes to the value and the
 * level are held within their limits, and the part that did not fit, or the change made, is handed
 * back to the caller. Bonuses count in the value shown and its rate, but the limits use the base
 * maximum alone.
 */
#include "framework/entities/params/parameter.h"

#include <algorithm>

#include "framework/base/errors.h"
#include "framework/codec/stream_util.h"
#include "framework/entities/math/clamp.h"

namespace ecs {
namespace {

constexpr int kPercent = 100;

// Rounds down, so 1 of 3 gives 33. The whole must not be 0, which the callers check first.
int Percent(int part, int whole) { return std::clamp(part * kPercent / whole, 0, kPercent); }

}  // namespace

const std::vector<fw::String> Param::Names = {"体力",   "魔力",     "防御力", "攻撃力", "回復力",
                                              "素早さ", "攻撃速度", "命中率", "会心率", "回避率",
                                              "火",     "水",       "雷"};
const std::vector<fw::String> Param::OmitNames = {"体", "魔", "防", "攻", "回", "速", "攻速",
                                                  "命", "会", "避", "火", "水", "雷"};

Parameter::Parameter(int id, int value, int maxValue, int level, int maxLevel, int exp, int maxExp)
    : id_(id),
      value_(value),
      maxValue_(maxValue),
      level_(level),
      maxLevel_(maxLevel),
      exp_(exp),
      maxExp_(maxExp) {}

const fw::String& Parameter::name() const {
  fw::CheckIndex(id_, Param::Names.size());
  return Param::Names[id_];
}

int Parameter::rate() const {
  // The base maximum marks an unbounded stat; the sum with the bonus is the divisor, and a
  // negative bonus can bring it to 0.
  if (maxValue_ == 0 || maxValue() == 0) return 0;
  return Percent(value(), maxValue());
}

int Parameter::levelRate() const {
  if (maxLevel_ == 0) return 0;
  return Percent(level_, maxLevel_);
}

int Parameter::expRate() const {
  if (maxExp_ != 0) {
    const int rate = Percent(exp_, maxExp_);
    // 1 of 1000 rounds down to 0 percent and falls through to the last line, which shows 1.
    if (rate != 0) return rate;
  }
  return exp_ > 0 ? 1 : 0;
}

int Parameter::Bounded(int value) const {
  if (maxValue_ == 0) return value;
  return math::Clamp(value, 0, maxValue_);
}

int Parameter::Add(int value) {
  // With 80 of 100, adding 30 stores 100 and answers 10; taking off 100 stores 0 and answers -20.
  // An unbounded stat takes the whole amount and answers 0.
  const int wanted = value_ + value;
  value_ = Bounded(wanted);
  return wanted - value_;
}

int Parameter::Sub(int value) { return Add(-value); }

void Parameter::Set(int value) { value_ = Bounded(value); }

void Parameter::Full() {
  if (maxValue_ != 0) value_ = maxValue_;
}

void Parameter::AddMaxValue(int value) {
  if (maxValue_ != 0) maxValue_ += value;
}

int Parameter::AddLevel(int level) {
  if (level_ >= maxLevel_) return 0;
  const int old = level_;
  // Level 3 of 5 raised by 4 becomes 5 and answers 2.
  level_ = math::Clamp(level_ + level, 1, maxLevel_);
  return level_ - old;
}

int Parameter::SubLevel(int level) {
  // Level 3 lowered by 5 becomes 0 and answers -2.
  const int wanted = level_ - level;
  level_ = math::Clamp(wanted, 0, maxLevel_);
  return wanted - level_;
}

void Parameter::Serialize(fw::OutputStream& stream) const {
  using namespace fw::StreamUtil;
  WriteByte(stream, id_);
  // Deserialize walks the same six fields in the same order; a change to one list needs the same
  // change to the other.
  for (const int field : {value_, maxValue_, extraValue_, extraMaxValue_, level_, maxLevel_}) {
    WriteShort(stream, field);
  }
  WriteInt(stream, exp_);
  WriteInt(stream, maxExp_);
  WriteInt(stream, expBuf_);
}

void Parameter::Deserialize(fw::InputStream& stream) {
  using namespace fw::StreamUtil;
  id_ = ReadByte(stream);
  for (int* field : {&value_, &maxValue_, &extraValue_, &extraMaxValue_, &level_, &maxLevel_}) {
    *field = ReadShort(stream);
  }
  exp_ = ReadInt(stream);
  maxExp_ = ReadInt(stream);
  expBuf_ = ReadInt(stream);
}

}  // namespace ecs
