#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/media/sound_base.h"

namespace fw {

// The mixer: hands a few ports to sounds by priority, keeps a volume for music and one for effects,
// and silences the music while a jingle plays.
class SoundPlayer {
 public:
  static constexpr int MAX_VOLUME = 255;
  static constexpr int MAX_PRIO = 255;
  enum : int { TYPE_BGM, TYPE_SE, TYPE_MAX };
  static constexpr int LOOP_NONE = 0;
  static constexpr int LOOP_INFINITY = -1;
  static constexpr int LOOP_MAX = 255;
  static constexpr int kNoPort = -1;

  enum class JingleState { None, Play, End };

  static SoundPlayer& GetInstance();
  // Stops everything and starts over with the default settings.
  static void Init(bool usePort = false);
  static void Dispose();

  void Play(const SoundPtr& sound);
  void Stop(const SoundPtr& sound);
  // Stops the looping sounds.
  void StopAll();

  void SetVolume(int type, int volume);
  int GetVolume(int type) const { return channels_.at(type).volume; }
  void SetMute(int type, bool mute);
  bool IsMute(int type) const { return channels_.at(type).mute; }
  // A switch: 0 or 1.
  void SetMasterVolume(int type, int volume);
  void ReflectVolumeAndMute();

  // Null ends the jingle at once. Otherwise the music returns a second after it has ended.
  void PlayJingle(const SoundPtr& sound);
  void UpdateJingle();
  JingleState GetJingleState() const { return jingleState_; }

  // Sound goes on while the application is in the background.
  void Suspend() { suspended_ = true; }
  void Resume() { suspended_ = false; }
  bool IsSuspended() const { return suspended_; }
  bool IsSilentMode() const { return false; }
  bool IsOtherAudioPlay() const { return false; }

  // The looping sounds that were started; changes of volume reach only these.
  const std::vector<SoundPtr>& GetPlayingList() const { return playingList_; }
  void AddPlayingList(const SoundPtr& sound);
  void RemovePlayingList(const SoundBase& sound);

  // A free port, else that of the least important sound of at most `priority`, else `kNoPort`.
  int GetPort(int priority);
  void SetPort(int port, const SoundPtr& sound);
  void RemovePort(int port);
  void RemovePort(const SoundBase& sound);
  platform::Voice* GetAudioSource(const SoundBase& sound) const;
  void SetPortMax(int max);
  int GetPortMax() const { return static_cast<int>(port_.size()); }

 private:
  struct Channel {
    int volume = 127;
    int master = 1;
    bool mute = false;
  };
  struct Port {
    std::unique_ptr<platform::Voice> component = std::make_unique<platform::Voice>();
    SoundPtr sound;
  };

  SoundPlayer();
  void ApplyChannel(int type);

  std::array<Channel, TYPE_MAX> channels_;
  std::vector<SoundPtr> playingList_;
  std::vector<Port> port_;
  bool suspended_ = false;
  JingleState jingleState_ = JingleState::None;
  SoundPtr jingle_;
  int64_t jingleEndTime_ = 0;
  std::optional<int> jingleBgmVolume_;
};

}  // namespace fw
