/*
 * Plays clips through the SoundPlayer singleton and observes their state and volume. Most tests
 * open no audio device, so playback follows the fixture's stopped clock and a test moves it to the
 * exact millisecond. The tests with a device use an SDL driver that writes to a file; there the
 * mixer runs in real time and its output is examined afterwards. The fixture disposes the player
 * and closes the device after each test, since both outlive the test object.
 */
#include <cstdlib>
#include <span>
#include <thread>

#include "framework/media/resource_manager.h"
#include "framework/media/sound_ogg.h"
#include "framework/media/sound_player.h"
#include "platform/audio/audio.h"
#include "platform/files/files.h"
#include "tests/framework/media/media_test.h"
#include "tests/support/temp_folder.h"

namespace fw {
namespace {

constexpr int kMusic = SoundPlayer::TYPE_BGM;
constexpr int kEffect = SoundPlayer::TYPE_SE;
constexpr const char* kClip = "Data/sound/button.ogg";

class SoundTest : public MediaTest {
 protected:
  // Runs before the base fixture's destructor, so the player lets go of its sounds while the clock
  // and media layer are still in place.
  ~SoundTest() override {
    SoundPlayer::Dispose();
    platform::CloseAudioDevice();
  }

  static SoundPtr Effect() { return SoundOGG::Load(String(kClip)); }
  // The same clip as Effect; only type and looping make it music, so both have equal length.
  static SoundPtr Music() {
    const SoundPtr music = Effect();
    music->SetSoundType(kMusic);
    music->SetLoop(SoundPlayer::LOOP_INFINITY);
    return music;
  }
  static int64_t LengthOf(const SoundPtr& sound) {
    return platform::AudioClipMillis(Deref(sound->GetData()));
  }
  static bool Plays(const SoundPtr& sound) { return sound->GetState() == SoundBase::PLAYING; }
  // Opens the device on SDL's "disk" driver, which writes to `output` what a sound card would play.
  static bool OpenDiskDevice(const std::string& output) {
    // Both variables must be set before the device is opened, which is when SDL picks its driver
    // and file.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    return platform::OpenAudioDevice();
  }
  // Plays until the sound ends, for at most 20 seconds.
  static void WaitUntilEnded(const SoundPtr& sound) {
    // The steps sleep for real because the mixer does not follow the stepped clock. The limit of
    // 2000 steps of 10 ms keeps a clip that never ends from hanging the test.
    for (int i = 0; i < 2000 && Plays(sound); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  float VolumeOf(const SoundPtr& sound) const {
    return Deref(player_.GetAudioSource(*sound)).Volume();
  }

  SoundPlayer& player_ = SoundPlayer::GetInstance();
};

TEST_F(SoundTest, WithoutADeviceClipsEndByTheClock) {
  const SoundPtr effect = Effect();
  player_.Play(effect);
  clock_.Advance(LengthOf(effect) - 1);
  player_.Play(effect);  // starts over
  clock_.Advance(LengthOf(effect) - 1);
  // The second Play reset the position. Had it not, the clip would have ended during the second
  // advance; so it is one millisecond short of its end.
  EXPECT_TRUE(Plays(effect));
  clock_.Advance(1);
  EXPECT_FALSE(Plays(effect));

  const SoundPtr music = Music();
  player_.Play(music);
  clock_.Advance(3 * LengthOf(music) + 1);
  // Three rounds and 1 ms have passed. Looping stops only at the end of the round in progress, so
  // after another length - 2 the music is at length - 1 and still plays; the next millisecond ends
  // it.
  music->SetLoop(SoundPlayer::LOOP_NONE);
  clock_.Advance(LengthOf(music) - 2);
  EXPECT_TRUE(Plays(music));
  clock_.Advance(1);
  EXPECT_FALSE(Plays(music));
  player_.StopAll();
  EXPECT_TRUE(player_.GetPlayingList().empty());
}

TEST_F(SoundTest, ANewSoundTakesThePortOfTheLeastImportant) {
  const std::vector sounds = {Music(), Effect(), Effect(), Effect(), Effect()};
  for (const SoundPtr& sound : sounds) player_.Play(sound);
  // Five sounds are one too many. The first effect loses its port, while the music, though older,
  // keeps its own.
  EXPECT_TRUE(Plays(sounds[0]) && Plays(sounds[2]) && Plays(sounds[4]));
  EXPECT_FALSE(Plays(sounds[1]));

  player_.SetPortMax(1);
  player_.Play(sounds[1]);
  // With a single port the effect cannot displace the music.
  EXPECT_FALSE(Plays(sounds[1]));
}

TEST_F(SoundTest, VolumeMuteAndMasterSwitch) {
  const SoundPtr music = Music();
  player_.Play(music);
  // The volume a sound has when nothing was set, on a scale up to 255.
  EXPECT_FLOAT_EQ(VolumeOf(music), 127.0f / 255);
  player_.SetMasterVolume(kMusic, -3);
  EXPECT_EQ(VolumeOf(music), 0);
  // Master values beyond the range do not carry the result out of 0 to 1: -3 silences the music,
  // and 5 with full volume gives exactly 1.
  player_.SetMasterVolume(kMusic, 5);
  player_.SetVolume(kMusic, 255);
  EXPECT_EQ(VolumeOf(music), 1);

  const SoundPtr effect = Effect();
  player_.SetMute(kEffect, true);
  player_.Play(effect);
  // An effect started while its type is muted does not play at all, not even silently.
  EXPECT_FALSE(Plays(effect));
}

TEST_F(SoundTest, TheMusicReturnsASecondAfterAJingle) {
  const SoundPtr music = Music();
  const SoundPtr jingle = Effect();
  player_.Play(music);
  player_.PlayJingle(jingle);
  player_.PlayJingle(jingle);  // must not take the silence for the volume to return to
  // The steps add up: at the start, when the jingle ends, and 999 ms later the music is still
  // silent. The one millisecond after the loop completes the second.
  for (const int64_t millis : {int64_t{0}, LengthOf(jingle), int64_t{999}}) {
    clock_.Advance(millis);
    player_.UpdateJingle();
    EXPECT_EQ(VolumeOf(music), 0);
  }
  clock_.Advance(1);
  player_.UpdateJingle();
  EXPECT_FLOAT_EQ(VolumeOf(music), 127.0f / 255);
}

TEST_F(SoundTest, MissingAndDamagedFilesGiveSoundsWithoutData) {
  const std::vector<uint8_t> intact = Deref(platform::ReadAsset(kClip));
  const test::TempAssets assets;
  // The first line finds whole.ogg although its case and extension differ.
  assets.Add("sound/snd.txt", "Whole.mld\ncut.ogg\nnoise.ogg\nmissing.ogg\nother.wav");
  assets.Add("sound/whole.ogg", {intact.begin(), intact.end()});
  assets.Add("sound/cut.ogg", {intact.begin(), intact.begin() + intact.size() / 2});
  // Just the signature that opens an Ogg page, with nothing behind it.
  assets.Add("sound/noise.ogg", "OggS");
  ResourceManager set;
  set.Load(String("sound"));
  // PAUSED means loaded but not started, in contrast to NO_DATA for the unreadable files.
  EXPECT_EQ(set.sound[0]->GetState(), SoundBase::PAUSED);
  for (const int index : {1, 2, 3}) {
    player_.Play(set.sound[index]);
    EXPECT_EQ(set.sound[index]->GetState(), SoundBase::NO_DATA);
  }
  // The ".wav" entry yields no sound object at all, unlike the missing ".ogg", whose object exists
  // without data.
  EXPECT_FALSE(set.sound[4]);
}

// Clips loaded while the device was open still play, silently, once it has closed.
TEST_F(SoundTest, ClipsLoadedWithTheDeviceOutliveIt) {
  const test::TempFolder folder;
  ASSERT_TRUE(OpenDiskDevice(folder.Path() + "/mix.raw"));
  std::vector<platform::AudioClipPtr> clips;
  for (int i = 0; i < 8; ++i) clips.push_back(platform::LoadAudioClip("Data/sound/main_normal"));
  // Closed before any clip is used, so each must remain valid without the device it was loaded
  // with.
  platform::CloseAudioDevice();

  for (const platform::AudioClipPtr& clip : clips) {
    ASSERT_TRUE(clip);
    platform::Voice voice;
    voice.SetClip(clip);
    voice.Play();
    EXPECT_TRUE(voice.IsPlaying());
  }
}

// SDL's "disk" driver writes to a file what a sound card would play. The test's clock stands still,
// so only the mixer can end a clip.
TEST_F(SoundTest, WithADeviceTheMixerPlaysTheSamples) {
  const test::TempFolder folder;
  const std::string output = folder.Path() + "/mix.raw";
  ASSERT_TRUE(OpenDiskDevice(output));

  const SoundPtr music = Music();
  const SoundPtr effect = Effect();
  player_.Play(music);
  player_.Play(effect);
  WaitUntilEnded(effect);
  EXPECT_FALSE(Plays(effect));
  // The looping music outlasts the effect made from the same clip.
  EXPECT_TRUE(Plays(music));

  // Closed before reading, so that the mixer no longer writes to the file.
  platform::CloseAudioDevice();
  const std::vector<uint8_t> mix = Deref(platform::ReadFile(output));
  EXPECT_GT(std::ranges::count_if(mix, [](uint8_t byte) { return byte != 0; }), 1000);
}

// Once its last voice has ended, the device plays silence, not what its buffer held last.
TEST_F(SoundTest, AfterTheLastVoiceTheDevicePlaysSilence) {
  const test::TempFolder folder;
  const std::string output = folder.Path() + "/mix.raw";
  ASSERT_TRUE(OpenDiskDevice(output));

  const SoundPtr effect = Effect();
  player_.Play(effect);
  WaitUntilEnded(effect);
  ASSERT_FALSE(Plays(effect));
  // Some buffers of 1024 frames, 23 ms each, after the one in which the effect ended.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  platform::CloseAudioDevice();

  const std::vector<uint8_t> mix = Deref(platform::ReadFile(output));
  // 1024 frames of two channels with 2 bytes each: 4096 bytes.
  constexpr size_t kBufferBytes = 1024 * 2 * sizeof(int16_t);
  // Guards the span below, which would otherwise start before the file's first byte.
  ASSERT_GT(mix.size(), 2 * kBufferBytes);
  const std::span<const uint8_t> last(mix.end() - kBufferBytes, mix.end());
  EXPECT_EQ(std::ranges::count_if(last, [](uint8_t byte) { return byte != 0; }), 0);
  // Shows that the effect was heard at all; a wholly silent file would pass the check above.
  EXPECT_GT(std::ranges::count_if(mix, [](uint8_t byte) { return byte != 0; }), 1000);
}

}  // namespace
}  // namespace fw
