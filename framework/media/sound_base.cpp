/*
 * Keeps a sound's clip, type and loop setting, and reaches the voice that plays it through
 * SoundPlayer.
 */
#include "framework/media/sound_base.h"

#include "framework/base/hooks.h"
#include "framework/media/sound_player.h"

namespace fw {

SoundBase::SoundBase(platform::AudioClipPtr clip, int type, int loop)
    : data_(std::move(clip)), type_(type), loop_(loop) {}

void SoundBase::Dispose() {
  CallOnUiThread([this] { data_.reset(); });
  type_ = 0;
}

String SoundBase::ToString() const { return "[" + name_ + "] Sound"; }

// The setting is kept even when no voice holds the sound; a held voice loops only for
// LOOP_INFINITY.
void SoundBase::SetLoop(int loop) {
  loop_ = loop;
  CallOnUiThread([this] {
    if (platform::Voice* voice = Track()) voice->SetLoop(loop_ == SoundPlayer::LOOP_INFINITY);
  });
}

platform::Voice* SoundBase::Track() const {
  return SoundPlayer::GetInstance().GetAudioSource(*this);
}

}  // namespace fw
