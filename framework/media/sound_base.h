#pragma once

#include <memory>

#include "framework/base/types.h"
#include "framework/media/media_fwd.h"
#include "platform/audio/audio.h"

namespace fw {

// A piece of music or an effect. Play it through `SoundPlayer`. Always held by `SoundPtr`.
class SoundBase : public std::enable_shared_from_this<SoundBase> {
 public:
  static constexpr int MAX_VOLUME_SPF = 127;
  enum : int { EVENT_PAUSE = -3, EVENT_LOOP, EVENT_END };
  enum : int { NO_DATA, READY, PLAYING, PAUSED };
  enum : int { MIN_PRIORITY, NORM_PRIORITY, MAX_PRIORITY };

  SoundBase(platform::AudioClipPtr clip, int type, int loop);
  virtual ~SoundBase() = default;

  virtual void Play(int volume, bool mute) = 0;
  virtual void SetVolume(int volume, bool mute) = 0;
  virtual void Stop() = 0;
  virtual void Dispose();
  virtual int GetState() const = 0;

  void SetName(const String& name) { name_ = name; }
  const String& GetName() const { return name_; }
  String ToString() const;
  int GetSoundType() const { return type_; }
  void SetSoundType(int type) { type_ = type; }
  int GetLoop() const { return loop_; }
  void SetLoop(int loop);
  int GetPriority() const { return priority_; }
  const platform::AudioClipPtr& GetData() const { return data_; }

 protected:
  // The voice of the port that holds this sound, or null.
  platform::Voice* Track() const;

  String name_ = "";
  platform::AudioClipPtr data_;
  int type_ = 0;
  int loop_ = 0;
  int priority_ = NORM_PRIORITY;
};

}  // namespace fw
