// Sound clips and the voices that play them. Without an audio device everything still works,
// silently, and clips end by the clock. UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

// Starts sound output. False when there is no device; voices then stay silent.
bool OpenAudioDevice();
void CloseAudioDevice();

// Loads a packaged Ogg Vorbis file by its name without extension; null when missing or cut off.
// With a device the clip keeps its file open, and each voice that plays it reads and decodes it as
// it goes; one that cannot be decoded plays nothing.
AudioClipPtr LoadAudioClip(const std::string& name);
int64_t AudioClipMillis(const AudioClip& clip);

// Plays one clip at a time.
class Voice {
 public:
  Voice();
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  // Stops the voice. Null detaches the clip.
  void SetClip(AudioClipPtr clip);
  // Starts the clip from its beginning; does nothing without one.
  void Play();
  void Stop();
  void Rewind();
  bool IsPlaying() const;

  void SetVolume(float volume);  // 0 to 1
  float Volume() const;
  // May change while playing: the current pass through the clip then becomes the last, or not.
  void SetLoop(bool loop);
  bool Loops() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace platform
