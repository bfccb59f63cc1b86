/*
 * Plays a packaged sound on a port of SoundPlayer. Play rewinds a sound that is already playing;
 * otherwise it gives up the old port, asks for a new one by priority and starts the voice there.
 * The voice is looked up through the player, so the port must be set before volume, looping or
 * playback can reach it. A start that fails ends in Stop.
 */
#include "framework/media/sound_ogg.h"

#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/media/file_names.h"
#include "framework/media/sound_player.h"

namespace fw {
namespace {

constexpr int kEditorVolumePercent = 10;

}  // namespace

SoundPtr SoundOGG::Load(const String& file) {
  const std::string name = WithoutExtension(file).Utf8();
  auto clip = CallOnUiThread([&] { return platform::LoadAudioClip(name); });
  return std::make_shared<SoundOGG>(std::move(clip), SoundPlayer::TYPE_SE, SoundPlayer::LOOP_NONE);
}

SoundPtr SoundOGG::Load(InputStream& /*stream*/) {
  throw NotSupportedException("load:ストリームからのロードは対応していません。");
}

SoundPtr SoundOGG::Load(const Bytes& /*data*/) {
  throw NotSupportedException("load:バイナリからのロードは対応していません。");
}

void SoundOGG::Play(int volume, bool mute) {
  CallOnUiThread([&] {
    if (GetState() == PLAYING) {
      SetVolume(volume, mute);
      Track()->Rewind();
      return;
    }
    Stop();
    // A muted effect is not started at all, while other types start at volume 0, so a later
    // SetVolume can make them heard.
    if (type_ == SoundPlayer::TYPE_SE && mute) return;
    if (!Guarded("SoundOGG::Play", [&] { StartOnPort(volume, mute); })) Stop();
  });
}

void SoundOGG::StartOnPort(int volume, bool mute) {
  const bool loops = loop_ != SoundPlayer::LOOP_NONE;
  const int oneShotPriority = type_ == SoundPlayer::TYPE_BGM ? NORM_PRIORITY : MIN_PRIORITY;
  priority_ = loops ? MAX_PRIORITY : oneShotPriority;

  SoundPlayer& player = SoundPlayer::GetInstance();
  const int port = player.GetPort(priority_);
  // Without a port the sound just stays silent; this is not treated as a failure.
  if (port == SoundPlayer::kNoPort) return;
  player.SetPort(port, shared_from_this());
  SetVolume(volume, mute);
  if (loops) player.AddPlayingList(shared_from_this());
  platform::Voice& voice = Deref(Track());
  voice.SetLoop(loops);
  voice.Play();
}

void SoundOGG::SetVolume(int volume, bool mute) {
  // Whole-number arithmetic: a volume of 85 becomes 8.
  if (Config::ZARNU_EDITOR) volume = volume * kEditorVolumePercent / 100;
  CallOnUiThread([&] {
    if (platform::Voice* voice = Track()) {
      voice->SetVolume(mute ? 0 : static_cast<float>(volume) / SoundPlayer::MAX_VOLUME);
    }
  });
}

void SoundOGG::Stop() {
  const SoundPtr keepAlive = shared_from_this();  // the player may hold the last reference
  CallOnUiThread([this] {
    SoundPlayer& player = SoundPlayer::GetInstance();
    player.RemovePort(*this);
    if (loop_ != SoundPlayer::LOOP_NONE) player.RemovePlayingList(*this);
  });
}

void SoundOGG::Dispose() {
  const SoundPtr keepAlive = shared_from_this();
  // Comes first, so that the port is given up before the base drops the clip.
  Stop();
  SoundBase::Dispose();
}

// PAUSED also covers a sound that was stopped or has not been played yet.
int SoundOGG::GetState() const {
  return CallOnUiThread([this]() -> int {
    if (!data_) return NO_DATA;
    const platform::Voice* voice = Track();
    return voice && voice->IsPlaying() ? PLAYING : PAUSED;
  });
}

}  // namespace fw
