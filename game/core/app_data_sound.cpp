// Music, effects and jingles.

#include "framework/base/jsystem.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_player.h"
#include "game/core/app_data.h"

namespace game {
namespace {

// Plays one music track at a time, and effects and jingles over it. A jingle mutes the music, and
// UpdateJingle, called repeatedly, brings the volume back some time after it has ended.
// PlaySeFinal picks a single effect from the requests gathered in playSeTable_ and then empties
// the table.
constexpr int kNoSound = -1;
constexpr int kFramesOfSilenceAfterJingle = 20;
constexpr int kShortestRepeatMillis = 150;

bool IsPlaying(const SoundPtr& sound) { return sound && sound->GetState() == SoundBase::PLAYING; }

void SetMusicVolume(int volume) {
  SoundPlayer::GetInstance().SetVolume(SoundPlayer::TYPE_BGM, volume);
}

}  // namespace

SoundPtr AppData::Sound(int id) const { return resSound().sound[id]; }

void AppData::StopPlayingMusic() {
  for (const int id : BGM) {
    if (IsPlaying(Sound(id))) SoundPlayer::GetInstance().Stop(Sound(id));
  }
}

// Forms ask for music before the boot has loaded any, which is no error.
void AppData::PlayBgm(int bgm) {
  if (!resSound_) return;
  Guarded("AppData::PlayBgm", [&] {
    // Asking for the track that is already playing lets it run on instead of starting it over.
    if (bgm != kNoSound && IsPlaying(Sound(bgm))) return;
    StopPlayingMusic();
    if (bgm != kNoSound) SoundPlayer::GetInstance().Play(Sound(bgm));
  });
}

void AppData::StopBGM() { PlayBgm(kNoSound); }

void AppData::PlaySe(int se) {
  if (GetSysInt(SYSSAVEI::SE_LEVEL) != 0) SoundPlayer::GetInstance().Play(Sound(se));
}

void AppData::StopSe(int se) { SoundPlayer::GetInstance().Stop(Sound(se)); }

void AppData::PriPlaySe_downBgmVolume(int se) {
  // Touches only the music. SetBgmVolume restores the level the player has set.
  if (GetSysInt(SYSSAVEI::SE_LEVEL) != 0 && Search(SE, se) >= 0) SetMusicVolume(0);
}

void AppData::SetBgmVolume() { SetMusicVolume(GetSysInt(SYSSAVEI::BGM_LEVEL) * VOLUME_PER_LEVEL); }

void AppData::PlayJingle(int jingle) {
  if (jingle != kNoSound) {
    SetJingle(Sound(jingle));
    PlaySe(jingle);
  } else if (jingle_) {
    // jingle_ stays set, so the music returns through UpdateJingle after the usual silence.
    SoundPlayer::GetInstance().Stop(jingle_);
  }
}

void AppData::SetJingle(const SoundPtr& sound) {
  jingle_ = sound;
  jingleWait_ = kFramesOfSilenceAfterJingle;
  if (sound) {
    SetMusicVolume(0);
  } else {
    SetBgmVolume();
  }
}

void AppData::UpdateJingle() {
  if (!jingle_ || IsPlaying(jingle_)) return;
  // Counts only calls in which the jingle is not playing. From 20, the first twenty such calls
  // just count down and the next one restores the music.
  if (jingleWait_-- <= 0) SetJingle(nullptr);
}

void AppData::PlaySeFinal() {
  const int64_t now = JSystem::CurrentTimeMillis();
  int winner = kNoSound;
  for (int id = 0; id < RESSOUND_END; ++id) {
    if (playSeTable_[id] == 0 || now - playSeTime_[id] <= kShortestRepeatMillis) continue;
    // The highest value wins, and among equal ones the higher id: with 5 for both 3 and 7, effect
    // 7 plays.
    if (winner == kNoSound || playSeTable_[id] >= playSeTable_[winner]) winner = id;
  }
  // Also drops the requests that lost or came too soon after their last play; they have to be made
  // again.
  playSeTable_.Fill(0);
  if (winner == kNoSound) return;

  playSeTime_[winner] = now;
  Guarded("AppData::PlaySeFinal", [&] { SoundPlayer::GetInstance().Play(Sound(winner)); });
}

}  // namespace game
