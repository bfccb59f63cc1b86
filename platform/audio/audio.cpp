#include "platform/audio/audio.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/ogg_stream.h"
#include "platform/clock/clock.h"
#include "platform/files/files.h"

namespace platform {

class AudioClip {
 public:
  int64_t millis = 0;
  FileReaderPtr file;  // none when loaded without a device
};

struct Voice::State {
  AudioClipPtr clip;
  std::unique_ptr<OggStream> stream;  // the clip's samples as they play, when audible
  float volume = 1;
  bool loop = false;
  bool playing = false;
  bool audible = false;     // the mixer plays it; otherwise the clock does
  bool heardPass = false;   // the current pass through the clip has given samples
  int64_t startMillis = 0;  // of the current pass, when silent
};

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr size_t kMixPieceBytes = 4096;

// The voices are mixed here, into the device's buffer from SDL's audio thread, so that a voice
// can change its looping while it plays.
struct Mixer {
  std::mutex mutex;  // guards the list and every state in it against the audio thread
  std::vector<Voice::State*> voices;
  bool open = false;
  SDL_AudioDeviceID device = 0;
};

// Never destroyed: voices of other statics may outlive it.
Mixer& TheMixer() {
  static Mixer& mixer = *new Mixer;
  return mixer;
}

std::unique_lock<std::mutex> LockMixer() { return std::unique_lock(TheMixer().mutex); }

int64_t NowMonotonicMillis() { return MonotonicNanos() / 1'000'000; }

// A clip with no samples at all ends after its first pass, even when it loops.
void EndPass(Voice::State& voice) {
  voice.playing = voice.loop && voice.heardPass && voice.stream->Rewind();
  voice.heardPass = false;
}

void MixVoice(Voice::State& voice, std::span<uint8_t> output) {
  const int volume = static_cast<int>(voice.volume * SDL_MIX_MAXVOLUME + 0.5f);
  std::array<uint8_t, kMixPieceBytes> samples{};
  while (voice.playing && !output.empty()) {
    const size_t wanted = std::min(output.size(), samples.size());
    const size_t count = voice.stream->Read(std::span(samples).first(wanted));
    if (count == 0) {
      EndPass(voice);
      continue;
    }
    SDL_MixAudioFormat(output.data(), samples.data(), AUDIO_S16SYS, static_cast<Uint32>(count),
                       volume);
    output = output.subspan(count);
    voice.heardPass = true;
  }
}

// SDL hands the device's buffer over as it last was: it starts as silence.
void MixVoices(void* /*context*/, Uint8* stream, int length) {
  constexpr uint8_t kSilence = 0;  // of signed samples
  std::memset(stream, kSilence, static_cast<size_t>(length));
  const auto lock = LockMixer();
  for (Voice::State* voice : TheMixer().voices) {
    if (voice->audible) MixVoice(*voice, {stream, static_cast<size_t>(length)});
  }
}

// Ends a silent voice whose time is up, or moves it on to the pass that it has reached.
void CatchUpWithClock(Voice::State& voice) {
  if (!voice.playing || voice.audible) return;
  const int64_t length = std::max<int64_t>(voice.clip->millis, 1);
  const int64_t passes = (NowMonotonicMillis() - voice.startMillis) / length;
  voice.startMillis += passes * length;
  if (passes > 0) voice.playing = voice.loop;
}

void SeekToStart(Voice::State& voice) {
  voice.startMillis = NowMonotonicMillis();
  voice.heardPass = false;
  if (voice.audible && !voice.stream->Rewind()) voice.playing = false;
}

uint64_t LittleEndian(std::string_view bytes) {
  uint64_t value = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
    value = value << 8 | static_cast<uint8_t>(*byte);
  return value;
}

// An Ogg page is at most its header, a table of 255 segment lengths and 255 segments of 255 bytes.
constexpr size_t kLongestOggPage = 27 + 255 + 255 * 255;

// The length of an Ogg Vorbis file without decoding it: its last page tells the number of samples,
// and its identification header, on the first page, their rate. Only the first and the last
// longest page's worth of the file are read. Nothing for a damaged or cut-off file.
std::optional<int64_t> OggMillis(const FileReader& file) {
  constexpr std::string_view kPageMark = "OggS";
  constexpr size_t kPageFlagsOffset = 5;
  constexpr int kLastPageFlag = 4;
  constexpr size_t kSampleCountOffset = 6;
  constexpr size_t kPageHeaderSize = 27;
  constexpr std::string_view kIdentificationMark = "\x01vorbis";
  constexpr size_t kRateOffset = 12;

  const std::vector<uint8_t> firstBytes = file.ReadPiece(0, kLongestOggPage);
  const int64_t lastStart = std::max<int64_t>(file.Size() - int64_t{kLongestOggPage}, 0);
  const std::vector<uint8_t> lastBytes = file.ReadPiece(lastStart, kLongestOggPage);
  const std::string_view first(reinterpret_cast<const char*>(firstBytes.data()), firstBytes.size());
  const std::string_view last(reinterpret_cast<const char*>(lastBytes.data()), lastBytes.size());

  const size_t header = first.find(kIdentificationMark);
  if (!first.starts_with(kPageMark) || header == first.npos) return std::nullopt;
  if (header + kRateOffset + sizeof(uint32_t) > first.size()) return std::nullopt;
  const size_t lastPage = last.rfind(kPageMark);
  if (lastPage == last.npos || lastPage + kPageHeaderSize > last.size()) return std::nullopt;
  if (lastStart + static_cast<int64_t>(lastPage) < static_cast<int64_t>(header + kRateOffset))
    return std::nullopt;
  if ((last[lastPage + kPageFlagsOffset] & kLastPageFlag) == 0) return std::nullopt;

  const uint64_t rate = LittleEndian(first.substr(header + kRateOffset, sizeof(uint32_t)));
  const uint64_t samples =
      LittleEndian(last.substr(lastPage + kSampleCountOffset, sizeof(uint64_t)));
  if (rate == 0 || samples > UINT32_MAX) return std::nullopt;
  return static_cast<int64_t>(samples * 1000 / rate);
}

}  // namespace

// The device takes the samples in the format that the voices are decoded to; SDL converts them
// where the sound card wants another.
bool OpenAudioDevice() {
  if (TheMixer().open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted = {};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = MixVoices;
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(/*device=*/nullptr, /*iscapture=*/0, &wanted, /*obtained=*/nullptr,
                          /*allowed_changes=*/0);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  TheMixer().device = device;
  TheMixer().open = true;
  SDL_PauseAudioDevice(device, /*pause_on=*/0);
  return true;
}

// Closing the device waits for its thread, so no mix is under way after it.
void CloseAudioDevice() {
  if (!std::exchange(TheMixer().open, false)) return;
  SDL_CloseAudioDevice(std::exchange(TheMixer().device, 0));
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  const auto lock = LockMixer();
  for (Voice::State* voice : TheMixer().voices) {
    voice->audible = false;
    voice->stream.reset();
  }
}

AudioClipPtr LoadAudioClip(const std::string& name) {
  FileReaderPtr file = OpenAsset(name + ".ogg");
  std::optional<int64_t> millis;
  try {
    if (file) millis = OggMillis(*file);
  } catch (const FileError&) {
    return nullptr;  // as a file that cannot be opened
  }
  if (!millis) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->millis = *millis;
  if (TheMixer().open) clip->file = std::move(file);
  return clip;
}

int64_t AudioClipMillis(const AudioClip& clip) { return clip.millis; }

Voice::Voice() : state_(std::make_shared<State>()) {
  const auto lock = LockMixer();
  TheMixer().voices.push_back(state_.get());
}

Voice::~Voice() {
  const auto lock = LockMixer();
  std::erase(TheMixer().voices, state_.get());
}

void Voice::SetClip(AudioClipPtr clip) {
  const auto lock = LockMixer();
  state_->playing = false;
  state_->audible = false;
  state_->stream.reset();
  state_->clip = std::move(clip);
}

// Opens the clip's decoder before it takes the mixer, whose thread must not wait for that.
// Only this thread changes the clip.
void Voice::Play() {
  if (!state_->clip) return;
  std::unique_ptr<OggStream> stream = OggStream::Open(state_->clip->file, kSampleRate, kChannels);
  const auto lock = LockMixer();
  const bool audible = TheMixer().open && stream;
  if (TheMixer().open && !audible) return;  // a file that could not be decoded plays nothing
  state_->playing = true;
  state_->audible = audible;
  state_->heardPass = false;
  state_->stream = std::move(stream);
  state_->startMillis = NowMonotonicMillis();
}

void Voice::Stop() {
  const auto lock = LockMixer();
  state_->playing = false;
  state_->audible = false;
  state_->stream.reset();
}

void Voice::Rewind() {
  const auto lock = LockMixer();
  CatchUpWithClock(*state_);
  SeekToStart(*state_);
}

bool Voice::IsPlaying() const {
  const auto lock = LockMixer();
  CatchUpWithClock(*state_);
  return state_->playing;
}

void Voice::SetVolume(float volume) {
  const auto lock = LockMixer();
  state_->volume = std::clamp(volume, 0.0f, 1.0f);
}

float Voice::Volume() const { return state_->volume; }

void Voice::SetLoop(bool loop) {
  const auto lock = LockMixer();
  CatchUpWithClock(*state_);
  state_->loop = loop;
}

bool Voice::Loops() const { return state_->loop; }

}  // namespace platform
