/*
 * Checks how a parameter limits its value, level and rates, and how single parameters and whole
 * sets survive a trip through a byte stream. Some tests edit the serialized bytes before reading
 * them back, which ties them to the exact field positions. The set tests follow a builder that
 * stays connected to the set it built.
 */
#include <gtest/gtest.h>

#include "framework/base/errors.h"
#include "framework/codec/stream_util.h"
#include "framework/codec/streams.h"
#include "framework/entities/params/param_set.h"

namespace ecs {
namespace {

TEST(ParameterTest, AddAndSubAnswerWhatDidNotFit) {
  Parameter hp(Param::HP, 90, 100, 1, 10, 0, 100);
  // 90 + 30 is 20 over the maximum, and that excess is the answer. Sub works alike at the lower
  // end: 10 - 30 answers -20 and the value stops at 0.
  EXPECT_EQ(hp.Add(30), 20);
  EXPECT_EQ(hp.value(), 100);
  hp.Set(10);
  EXPECT_EQ(hp.Sub(30), -20);
  EXPECT_EQ(hp.value(), 0);

  // A maximum of 0 means no limits: the value may go negative, the rate is 0, and AddMaxValue
  // leaves the maximum at 0.
  Parameter unbounded(Param::Attack, 0, 0, 0, 0, 0, 0);
  unbounded.Set(-40);
  EXPECT_EQ(unbounded.Add(-5), 0);
  EXPECT_EQ(unbounded.value(), -45);
  EXPECT_EQ(unbounded.rate(), 0);
  unbounded.AddMaxValue(50);
  EXPECT_EQ(unbounded.maxValue(), 0);
}

TEST(ParameterTest, RatesIncludeBonusesAndNeverDivideByZero) {
  fw::ByteArrayOutputStream output;
  Parameter(Param::MP, 60, 100, 1, 9, 1, 1000).Serialize(output);
  fw::Bytes bytes = output.ToByteArray();
  ASSERT_EQ(bytes.size(), 25u);
  // The bonuses sit at bytes 5..8 of the form: value 50 + 10 of maximum 100 + 20.
  bytes[6] = 10;
  bytes[8] = 20;
  // Multi-byte fields are stored high byte first, so this low byte turns the saved 60 into 50.
  bytes[2] = 50;
  fw::ByteArrayInputStream input(bytes);
  Parameter mp;
  mp.Deserialize(input);
  EXPECT_EQ(mp.value(), 60);
  EXPECT_EQ(mp.maxValue(), 120);
  EXPECT_EQ(mp.rate(), 50);
  // One of 1000 is only a tenth of a percent, yet it answers 1, so that a started bar differs from
  // an empty one, which answers 0.
  EXPECT_EQ(mp.expRate(), 1);
  EXPECT_EQ(Parameter(Param::MP, 0, 100, 0, 0, 0, 1000).expRate(), 0);

  // A base maximum of 100 with a bonus of -100: the maximum is 0, and the rate answers 0.
  bytes[7] = 0xFF;
  bytes[8] = 0x9C;
  fw::ByteArrayInputStream again(bytes);
  mp.Deserialize(again);
  EXPECT_EQ(mp.maxValue(), 0);
  EXPECT_EQ(mp.rate(), 0);
}

TEST(ParameterTest, LevelsAndSixteenBitFields) {
  Parameter level(Param::Speed, 0, 0, 8, 10, 0, 0);
  // Unlike Add, AddLevel answers the levels gained: 10 - 8 = 2. SubLevel answers the shortfall, 3
  // - 5 = -2.
  EXPECT_EQ(level.AddLevel(5), 2);
  EXPECT_EQ(level.level(), 10);
  EXPECT_EQ(level.AddLevel(5), 0);
  Parameter low(Param::Speed, 0, 0, 3, 10, 0, 0);
  EXPECT_EQ(low.SubLevel(5), -2);
  EXPECT_EQ(low.level(), 0);

  fw::ByteArrayOutputStream output;
  Parameter(Param::HP, 40000, 0, 0, 0, 70000, 0).Serialize(output);
  fw::ByteArrayInputStream input(output.ToByteArray());
  Parameter back;
  back.Deserialize(input);
  // The value is written in 16 bits and read back signed: 40000 - 65536 = -25536. Experience has a
  // wider field and keeps 70000.
  EXPECT_EQ(back.value(), -25536);
  EXPECT_EQ(back.exp(), 70000);
}

TEST(ParamSetTest, KeepsInsertionOrderSharesTheBuilderAndRoundTrips) {
  ParamSet::ParamSetBuilder builder = ParamSet::Builder();
  builder.Add(Param::Thunder, 1, 0, 0, 0, 0, 0).Add(Param::HP, 50, 100, 1, 10, 0, 8);
  ParamSet set = builder.Build();
  // Additions made after Build still reach the set, since both use the same storage; a repeated
  // key is ignored.
  builder.Add(Param::Attack, 7, 0, 0, 0, 0, 0).Add(Param::HP, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(set.keys(), (std::vector<int>{Param::Thunder, Param::HP, Param::Attack}));
  EXPECT_EQ(set[Param::HP].value(), 50);  // the first addition stays
  EXPECT_EQ(set.Get(Param::MP), nullptr);
  EXPECT_THROW(set[Param::MP], fw::ArgumentException);

  fw::ByteArrayOutputStream output;
  set.Serialize(output);
  ParamSet().Serialize(output);
  fw::ByteArrayInputStream input(output.ToByteArray());
  ParamSet loaded;
  loaded.Deserialize(input);
  EXPECT_EQ(loaded.keys(), set.keys());
  EXPECT_EQ(loaded[Param::Attack].value(), 7);
  loaded.Deserialize(input);  // an absent set leaves it as it was
  EXPECT_EQ(loaded.count(), 3);

  EXPECT_THROW(ParamSet().count(), fw::NullReferenceException);

  // Built by hand because a builder drops repeated keys: a presence flag, the count, then a key
  // byte before each parameter.
  fw::ByteArrayOutputStream twice;
  fw::StreamUtil::WriteBoolean(twice, true);
  fw::StreamUtil::WriteByte(twice, 2);
  for (int copy = 0; copy < 2; ++copy) {
    fw::StreamUtil::WriteByte(twice, 4);
    Parameter(4, 0, 0, 0, 0, 0, 0).Serialize(twice);
  }
  fw::ByteArrayInputStream duplicate(twice.ToByteArray());
  EXPECT_THROW(ParamSet().Deserialize(duplicate), fw::ArgumentException);
}

}  // namespace
}  // namespace ecs
