#include <gtest/gtest.h>

#include "framework/media/resource_manager.h"
#include "framework/media/sound_player.h"
#include "platform/clock/clock.h"
#include "tests/support/rules/rules_fixture.h"

namespace game {
namespace {

// Plays until it is stopped, and counts its starts.
class CountingSound : public SoundBase {
 public:
  CountingSound() : SoundBase(nullptr, SoundPlayer::TYPE_SE, SoundPlayer::LOOP_NONE) {}
  void Play(int, bool) override {
    ++starts;
    playing = true;
  }
  void SetVolume(int, bool) override {}
  void Stop() override { playing = false; }
  int GetState() const override { return playing ? PLAYING : PAUSED; }

  int starts = 0;
  bool playing = false;
};

class GameSoundTest : public ::test::RulesTest {
 protected:
  GameSoundTest() {
    App().resSound_ = std::make_shared<ResourceManager>();
    App().resSound_->sound = Array<SoundPtr>(AppData::RESSOUND_END);
    // Each id gets an object of its own; one shared object would mix the counts of different
    // sounds.
    for (SoundPtr& sound : App().resSound_->sound) sound = std::make_shared<CountingSound>();
    App().SetSysInt(SYSSAVEI::SE_LEVEL, 5);
    App().SetSysInt(SYSSAVEI::BGM_LEVEL, 2);
    App().SetBgmVolume();
  }
  ~GameSoundTest() override { SoundPlayer::Dispose(); }

  static CountingSound& Sound(int id) {
    // The unchecked cast holds because the constructor put a CountingSound in every slot.
    return static_cast<CountingSound&>(*App().resSound_->sound[id]);
  }
  static int MusicVolume() { return SoundPlayer::GetInstance().GetVolume(SoundPlayer::TYPE_BGM); }

  platform::SteppedClock clock_;
};

TEST_F(GameSoundTest, OnePieceOfMusicPlaysAndIsNotRestarted) {
  App().PlayBgm(AppData::RESSOUND_BGM_TITLE_MAE);
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  App().PlayBgm(AppData::RESSOUND_BGM_MAIN_DOWNER);
  App().PlayBgm(AppData::RESSOUND_BGM_MAIN_DOWNER);
  EXPECT_FALSE(Sound(AppData::RESSOUND_BGM_TITLE_MAE).playing);
  EXPECT_EQ(Sound(AppData::RESSOUND_BGM_MAIN_DOWNER).starts, 1);
  App().StopBGM();
  EXPECT_FALSE(Sound(AppData::RESSOUND_BGM_MAIN_DOWNER).playing);
  EXPECT_TRUE(Sound(AppData::RESSOUND_SE_BUTTON).playing);
}

TEST_F(GameSoundTest, TheMusicReturnsInThe21stFrameAfterAJingle) {
  App().PlayJingle(AppData::RESSOUND_SE_LEVELUP);
  for (int frame = 0; frame < 50; ++frame) App().UpdateJingle();
  // The wait is counted from this call, not from the start of the jingle: 50 frames have gone by,
  // and the music is still silent 20 frames later.
  App().PlayJingle(-1);
  for (int frame = 0; frame < 20; ++frame) App().UpdateJingle();
  EXPECT_EQ(MusicVolume(), 0);
  App().UpdateJingle();
  EXPECT_EQ(MusicVolume(), 102);
}

TEST_F(GameSoundTest, SilencedEffectsLeaveTheMusicAlone) {
  App().SetSysInt(SYSSAVEI::SE_LEVEL, 0);
  App().PriPlaySe_downBgmVolume(AppData::RESSOUND_SE_LEVELUP);
  App().PlaySe(AppData::RESSOUND_SE_LEVELUP);
  EXPECT_EQ(MusicVolume(), 102);
  EXPECT_EQ(Sound(AppData::RESSOUND_SE_LEVELUP).starts, 0);
}

TEST_F(GameSoundTest, TheMostUrgentRequestPlaysAtMostOnceIn150Milliseconds) {
  const auto requestAfter = [this](int millis) {
    clock_.Advance(millis);
    App().playSeTable_[9] = 3;
    App().playSeTable_[12] = 3;
    App().playSeTable_[20] = 2;
    App().PlaySeFinal();
    return std::pair(Sound(9).starts, Sound(12).starts);
  };
  // Ids 9 and 12 tie at 3 and 12 wins, while 20 loses with 2. After exactly 150 ms 12 is still
  // held back, so 9 plays; 1 ms later, 151 ms after its start, 12 may play again.
  EXPECT_EQ(requestAfter(1000), std::pair(0, 1));
  EXPECT_EQ(requestAfter(150), std::pair(1, 1));
  EXPECT_EQ(requestAfter(1), std::pair(1, 2));
  // No request was made since the last call, so a start of 20 here would mean that a losing
  // request had been kept.
  App().PlaySeFinal();
  EXPECT_EQ(Sound(20).starts, 0);
}

}  // namespace
}  // namespace game
