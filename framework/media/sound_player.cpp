/*
 * Keeps one player behind GetInstance, with a volume channel for each sound type. Play reads the
 * channel when a sound starts; later changes go through ApplyChannel, which reaches just the
 * sounds in playingList_. A jingle borrows the music channel: PlayJingle saves its volume and sets
 * it to 0, and UpdateJingle has to be called regularly to bring it back. Ports are handled apart
 * from this, by GetPort, SetPort and RemovePort.
 */
#include "framework/media/sound_player.h"

#include <algorithm>

#include "framework/base/jsystem.h"

namespace fw {
namespace {

constexpr int kDefaultPortCount = 4;
constexpr int kSilenceAfterJingleMillis = 1000;

std::unique_ptr<SoundPlayer> instance;

}  // namespace

SoundPlayer::SoundPlayer() : port_(kDefaultPortCount) {}

SoundPlayer& SoundPlayer::GetInstance() {
  if (!instance) instance.reset(new SoundPlayer);
  return *instance;
}

void SoundPlayer::Init(bool /*usePort*/) {
  Dispose();
  GetInstance();
}

void SoundPlayer::Dispose() {
  // The sounds stop while instance is still set, so a Stop that calls GetInstance finds this
  // player and does not create another.
  if (instance) instance->StopAll();
  instance.reset();
}

void SoundPlayer::Play(const SoundPtr& sound) {
  const Channel& channel = channels_.at(Deref(sound).GetSoundType());
  sound->Play(channel.volume * channel.master, channel.mute);
}

void SoundPlayer::Stop(const SoundPtr& sound) { Deref(sound).Stop(); }

void SoundPlayer::StopAll() {
  // The list is emptied first, so a Stop that calls RemovePlayingList cannot disturb the loop.
  for (const SoundPtr& sound : std::exchange(playingList_, {})) sound->Stop();
}

void SoundPlayer::SetVolume(int type, int volume) {
  channels_.at(type).volume = volume;
  ApplyChannel(type);
}

void SoundPlayer::SetMute(int type, bool mute) {
  channels_.at(type).mute = mute;
  ApplyChannel(type);
}

void SoundPlayer::SetMasterVolume(int type, int volume) {
  channels_.at(type % TYPE_MAX).master = std::clamp(volume, 0, 1);
  ApplyChannel(type);
}

void SoundPlayer::ReflectVolumeAndMute() {
  ApplyChannel(TYPE_BGM);
  ApplyChannel(TYPE_SE);
}

void SoundPlayer::ApplyChannel(int type) {
  const Channel& channel = channels_.at(type);
  // Works on a copy, because a sound may change playingList_ while its volume is set.
  for (const SoundPtr& sound : std::vector(playingList_)) {
    if (sound->GetSoundType() == type)
      sound->SetVolume(channel.volume * channel.master, channel.mute);
  }
}

void SoundPlayer::PlayJingle(const SoundPtr& sound) {
  if (!sound) {
    if (const SoundPtr playing = std::exchange(jingle_, nullptr)) playing->Stop();
    if (const auto saved = std::exchange(jingleBgmVolume_, std::nullopt))
      SetVolume(TYPE_BGM, *saved);
    jingleState_ = JingleState::None;
    return;
  }
  // Saves the volume only once. If a second jingle starts during the first, the channel is already
  // at 0, and saving that would leave the music silent for good.
  if (!jingleBgmVolume_) jingleBgmVolume_ = GetVolume(TYPE_BGM);
  jingle_ = sound;
  SetVolume(TYPE_BGM, 0);
  Play(sound);
  jingleState_ = JingleState::Play;
}

void SoundPlayer::UpdateJingle() {
  const int64_t now = JSystem::CurrentTimeMillis();
  if (jingleState_ == JingleState::Play) {
    const int state = jingle_ ? jingle_->GetState() : SoundBase::NO_DATA;
    if (state != SoundBase::PAUSED && state != SoundBase::NO_DATA) return;
    jingle_ = nullptr;
    jingleEndTime_ = now;
    jingleState_ = JingleState::End;
  } else if (jingleState_ == JingleState::End) {
    // With an end at 5000, the music returns at the first call from 6000 on. A clock that was set
    // back ends the wait at once.
    if (now < jingleEndTime_ || now - jingleEndTime_ >= kSilenceAfterJingleMillis)
      PlayJingle(nullptr);
  }
}

void SoundPlayer::AddPlayingList(const SoundPtr& sound) {
  if (std::ranges::find(playingList_, sound) == playingList_.end()) playingList_.push_back(sound);
}

void SoundPlayer::RemovePlayingList(const SoundBase& sound) {
  std::erase_if(playingList_, [&](const SoundPtr& listed) { return listed.get() == &sound; });
}

int SoundPlayer::GetPort(int priority) {
  for (int port = 0; port < GetPortMax(); ++port) {
    if (port_[port].sound && !port_[port].component->IsPlaying()) RemovePort(port);
  }
  int chosen = kNoPort;
  // Starting one above `priority` lets a sound displace an equal one. For priority 5 and holders
  // of 7, 5, 3 and 3, port 2 is chosen: the first of the lowest.
  int lowest = priority + 1;
  for (int port = 0; port < GetPortMax(); ++port) {
    const SoundPtr& holder = port_[port].sound;
    if (!holder) return port;
    if (holder->GetPriority() < lowest) {
      lowest = holder->GetPriority();
      chosen = port;
    }
  }
  return chosen;
}

void SoundPlayer::SetPort(int port, const SoundPtr& sound) {
  port_.at(port).component->SetClip(sound ? sound->GetData() : nullptr);
  port_[port].sound = sound;
}

void SoundPlayer::RemovePort(int port) { SetPort(port, nullptr); }

void SoundPlayer::RemovePort(const SoundBase& sound) {
  for (int port = 0; port < GetPortMax(); ++port) {
    if (port_[port].sound.get() == &sound) RemovePort(port);
  }
}

platform::Voice* SoundPlayer::GetAudioSource(const SoundBase& sound) const {
  for (const Port& port : port_) {
    if (port.sound.get() == &sound) return port.component.get();
  }
  return nullptr;
}

// Shrinking destroys the voices at the end, so pointers from GetAudioSource to them become
// invalid. With no ports left, GetPort returns kNoPort.
void SoundPlayer::SetPortMax(int max) { port_.resize(std::max(max, 0)); }

}  // namespace fw
