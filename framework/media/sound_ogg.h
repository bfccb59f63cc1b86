#pragma once

#include "framework/media/sound_base.h"

namespace fw {

class InputStream;

// A sound from a packaged Ogg Vorbis file.
class SoundOGG : public SoundBase {
 public:
  using SoundBase::SoundBase;

  // An effect that plays once. A missing or damaged file gives a sound in the state `NO_DATA`.
  static SoundPtr Load(const String& file);
  // Sounds load by name only: these throw.
  static SoundPtr Load(InputStream& stream);
  static SoundPtr Load(const Bytes& data);

  void Play(int volume, bool mute) override;
  void SetVolume(int volume, bool mute) override;
  void Stop() override;
  void Dispose() override;
  int GetState() const override;

 private:
  void StartOnPort(int volume, bool mute);
};

}  // namespace fw
