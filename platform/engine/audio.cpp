#include "platform/engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/files.h"

namespace platform {

using Samples = std::vector<uint8_t>;

class AudioClip {
 public:
  // Waits until the clip is decoded. In the device's format; none when loaded without a device, or
  // when the file cannot be decoded.
  const Samples& DecodedSamples() const { return samples.get(); }

  int64_t millis = 0;
  std::shared_future<Samples> samples;
};

struct Voice::State {
  AudioClipPtr clip;
  const Samples* samples = nullptr;  // the clip's, once it plays audibly
  float volume = 1;
  bool loop = false;
  bool playing = false;
  bool audible = false;     // the mixer plays it; otherwise the clock does
  size_t position = 0;      // bytes, when audible
  int64_t startMillis = 0;  // of the current pass, when silent
};

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;

Samples DecodeSamples(std::span<const uint8_t> file) {
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(
      Mix_LoadWAV_RW(stream, /*freesrc=*/1), Mix_FreeChunk);
  if (!chunk) return {};
  return {chunk->abuf, chunk->abuf + chunk->alen};
}

// Decodes clips one after another on a thread of its own, in the order in which they were loaded.
// Loading the game's sounds then holds the UI thread only to read their files, and a voice that
// starts waits for its own clip alone: the title's first tune, loaded first, is soon ready.
class Decoder {
 public:
  std::shared_future<Samples> Add(std::vector<uint8_t> file) {
    const std::lock_guard lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    Job& job = jobs_.emplace_back(Job{std::move(file), {}});
    std::shared_future<Samples> samples = job.samples.get_future().share();
    added_.notify_one();
    return samples;
  }

  // Leaves the waiting clips without samples, and waits for the one being decoded.
  void Cancel() {
    std::unique_lock lock(mutex_);
    for (Job& job : std::exchange(jobs_, {})) job.samples.set_value({});
    idle_.wait(lock, [this] { return !decoding_; });
  }

 private:
  struct Job {
    std::vector<uint8_t> file;
    std::promise<Samples> samples;
  };

  [[noreturn]] void Run() {
    while (true) {
      std::unique_lock lock(mutex_);
      added_.wait(lock, [this] { return !jobs_.empty(); });
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      decoding_ = true;
      lock.unlock();
      job.samples.set_value(DecodeSamples(job.file));
      lock.lock();
      decoding_ = false;
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable added_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool decoding_ = false;
  std::thread thread_;
};

// SDL's own channels cannot change their looping while they play, so the voices are mixed here.
struct Mixer {
  std::mutex mutex;  // guards the list and every state in it against the audio thread
  std::vector<Voice::State*> voices;
  bool open = false;
  Decoder decoder;
};

// Never destroyed: voices of other statics may outlive it.
Mixer& TheMixer() {
  static Mixer& mixer = *new Mixer;
  return mixer;
}

std::unique_lock<std::mutex> LockMixer() { return std::unique_lock(TheMixer().mutex); }

int64_t NowMonotonicMillis() { return MonotonicNanos() / 1'000'000; }

void MixVoice(Voice::State& voice, std::span<uint8_t> output) {
  const int volume = static_cast<int>(voice.volume * SDL_MIX_MAXVOLUME + 0.5f);
  while (voice.playing && !output.empty()) {
    const Samples& samples = *voice.samples;
    const size_t count = std::min(output.size(), samples.size() - voice.position);
    SDL_MixAudioFormat(output.data(), samples.data() + voice.position, AUDIO_S16SYS,
                       static_cast<Uint32>(count), volume);
    output = output.subspan(count);
    voice.position = (voice.position + count) % samples.size();
    if (voice.position == 0) voice.playing = voice.loop;
  }
}

void MixVoices(void* /*context*/, Uint8* stream, int length) {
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
  voice.position = 0;
  voice.startMillis = NowMonotonicMillis();
}

uint64_t LittleEndian(std::string_view bytes) {
  uint64_t value = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
    value = value << 8 | static_cast<uint8_t>(*byte);
  return value;
}

// The length of an Ogg Vorbis file without decoding it: its last page tells the number of samples,
// and its identification header their rate. Nothing for a damaged or cut-off file.
std::optional<int64_t> OggMillis(std::span<const uint8_t> bytes) {
  constexpr std::string_view kPageMark = "OggS";
  constexpr size_t kPageFlagsOffset = 5;
  constexpr int kLastPageFlag = 4;
  constexpr size_t kSampleCountOffset = 6;
  constexpr size_t kPageHeaderSize = 27;
  constexpr std::string_view kIdentificationMark = "\x01vorbis";
  constexpr size_t kRateOffset = 12;

  const std::string_view file(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const size_t header = file.find(kIdentificationMark);
  if (!file.starts_with(kPageMark) || header == file.npos) return std::nullopt;
  const size_t lastPage = file.rfind(kPageMark);
  if (lastPage < header + kRateOffset || lastPage + kPageHeaderSize > file.size())
    return std::nullopt;
  if ((file[lastPage + kPageFlagsOffset] & kLastPageFlag) == 0) return std::nullopt;

  const uint64_t rate = LittleEndian(file.substr(header + kRateOffset, sizeof(uint32_t)));
  const uint64_t samples =
      LittleEndian(file.substr(lastPage + kSampleCountOffset, sizeof(uint64_t)));
  if (rate == 0 || samples > UINT32_MAX) return std::nullopt;
  return static_cast<int64_t>(samples * 1000 / rate);
}

}  // namespace

bool OpenAudioDevice() {
  if (TheMixer().open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr,
                          /*allowed_changes=*/0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_HookMusic(MixVoices, nullptr);
  TheMixer().open = true;
  return true;
}

void CloseAudioDevice() {
  if (!std::exchange(TheMixer().open, false)) return;
  TheMixer().decoder.Cancel();
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  const auto lock = LockMixer();
  for (Voice::State* voice : TheMixer().voices) voice->audible = false;
}

AudioClipPtr LoadAudioClip(const std::string& name) {
  const auto file = ReadAsset(name + ".ogg");
  const auto millis = file ? OggMillis(*file) : std::nullopt;
  if (!millis) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->millis = *millis;
  if (TheMixer().open) {
    clip->samples = TheMixer().decoder.Add(std::move(*file));
  } else {
    std::promise<Samples> none;
    none.set_value({});
    clip->samples = none.get_future().share();
  }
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
  state_->samples = nullptr;
  state_->clip = std::move(clip);
}

// Waits for the clip's samples before it takes the mixer, whose thread must never wait for them.
// Only this thread changes the clip.
void Voice::Play() {
  if (!state_->clip) return;
  const Samples& samples = state_->clip->DecodedSamples();
  const auto lock = LockMixer();
  const bool audible = TheMixer().open && !samples.empty();
  if (TheMixer().open && !audible) return;  // a file that could not be decoded plays nothing
  state_->playing = true;
  state_->audible = audible;
  state_->samples = &samples;
  SeekToStart(*state_);
}

void Voice::Stop() {
  const auto lock = LockMixer();
  state_->playing = false;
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
