/*
 * Keeps named records, each with a timer, nested or flat as the mode asks. BeginSample finds or
 * adds a record, starts its timer and pushes it on openSamples; EndSample stops the one on top, so
 * samples have to end in the reverse order of their start. FrameUpdate moves the timers into
 * totals and SecondUpdate turns the totals into the rows of Logs, so a record needs a FrameUpdate
 * before it can show. The state is shared without a lock; only `enabled` is atomic, and samples
 * off the UI thread are ignored.
 */
#include "framework/base/profiler.h"

#include <list>

#include "framework/base/extensions.h"
#include "framework/base/hooks.h"
#include "platform/clock/clock.h"

namespace fw::Profiler {
namespace {

constexpr double kNanosPerMilli = 1e6;
constexpr char16_t kIndent = u'\u3000';

class Stopwatch {
 public:
  void Start() {
    if (!startedAt_) startedAt_ = platform::MonotonicNanos();
  }
  void Stop() {
    // Has to come before the reset, which drops the running part.
    banked_ = ElapsedNanos();
    startedAt_.reset();
  }
  int64_t ElapsedNanos() const {
    return banked_ + (startedAt_ ? platform::MonotonicNanos() - *startedAt_ : 0);
  }

 private:
  int64_t banked_ = 0;
  std::optional<int64_t> startedAt_;
};

struct Record {
  std::string name;
  std::list<Record> children;  // In the order in which they were first seen.
  Stopwatch timer;             // For the present frame.

  // Since the last SecondUpdate.
  int calls = 0;
  int frames = 0;
  int64_t nanos = 0;
};

std::atomic<bool> enabled = false;
bool visible = false;
Modes mode = Modes::Normal;
std::list<Record> records;
// These point into the lists of records. A std::list does not move its elements as it grows, so
// they stay valid; a vector there would break them.
std::vector<Record*> openSamples;  // Innermost last.
Array<Row> logs;

bool IsSampling() { return enabled && Hooks::Get().CheckUiThread(); }

// The sample whose time stands still while another runs inside it, if any.
Record* SampleThatYields() {
  return mode == Modes::Normal || openSamples.empty() ? nullptr : openSamples.back();
}

Record& FindOrAdd(std::list<Record>& siblings, std::string_view name) {
  const auto found = std::ranges::find(siblings, name, &Record::name);
  return found != siblings.end() ? *found : siblings.emplace_back(Record{std::string(name)});
}

void CloseFrame(std::list<Record>& siblings) {
  for (Record& record : siblings) {
    // A sample still open is counted up to here and its timer replaced by a fresh one, so no time
    // is counted in two frames.
    record.nanos += std::exchange(record.timer, {}).ElapsedNanos();
    ++record.frames;
    CloseFrame(record.children);
  }
}

// Nothing for a record that is too rare and too quick to be of interest.
std::optional<Row> Summarise(const Record& record, int depth) {
  if (record.frames == 0) return std::nullopt;
  const int64_t nanosPerFrame = (record.nanos + record.timer.ElapsedNanos()) / record.frames;
  const double millis = static_cast<double>(nanosPerFrame) / kNanosPerMilli;
  // Whole division: 30 calls in 60 frames count as 0. Such a record still gets a row if it
  // averages 1 ms a frame, as with 120 ms over those 60 frames.
  const int callsPerFrame = record.calls / record.frames;
  if (callsPerFrame == 0 && millis < 1) return std::nullopt;
  const String indent(kIndent, depth);
  return Row{indent, indent + record.name + " (" + callsPerFrame + ")",
             Extensions::ToString(millis, 3, 2) + " ms "};
}

void CloseSecond(std::list<Record>& siblings, int depth, std::vector<Row>& rows) {
  for (Record& record : siblings) {
    if (record.calls == 0) continue;
    if (const auto row = Summarise(record, depth)) rows.push_back(*row);
    record.calls = 0;
    record.frames = 0;
    record.nanos = 0;
    CloseSecond(record.children, depth + 1, rows);
  }
}

}  // namespace

void Controller::Dispose() {
  // The exchange lets only the first call end a sample. Otherwise the destructor, running after an
  // explicit Dispose, would end the enclosing one.
  if (std::exchange(Enabled, false)) EndSample();
}

Controller BeginSample(std::string_view name) {
  if (!IsSampling()) return Controller(false);
  const bool nests = mode != Modes::Flat && !openSamples.empty();
  Record& record = FindOrAdd(nests ? openSamples.back()->children : records, name);
  // In Unit and Flat the outer timer is stopped here and resumed by EndSample, so the inner time
  // is not counted twice.
  if (Record* outer = SampleThatYields()) outer->timer.Stop();
  record.timer.Start();
  ++record.calls;
  openSamples.push_back(&record);
  return Controller(true);
}

void EndSample() {
  if (!IsSampling() || openSamples.empty()) return;
  openSamples.back()->timer.Stop();
  openSamples.pop_back();
  if (Record* outer = SampleThatYields()) outer->timer.Start();
}

void FrameUpdate() {
  if (!enabled) return;
  CloseFrame(records);
  // A Controller left over from the old frame then finds nothing open, and EndSample returns at
  // once.
  openSamples.clear();
}

void SecondUpdate() {
  if (!enabled) return;
  std::vector<Row> rows;
  CloseSecond(records, 0, rows);
  logs = Array<Row>(std::move(rows));
}

void Reset() {
  openSamples.clear();
  records.clear();
  logs = {};
}

const Array<Row>& Logs() { return logs; }
void SetLogs(Array<Row> rows) { logs = std::move(rows); }

bool Visible() { return visible; }

void SetVisible(bool value) {
  visible = value;
  if (value) Reset();
}

bool Enabled() { return enabled; }

void SetEnabled(bool value) {
  enabled = value;
  if (value) Reset();
}

Modes Mode() { return mode; }

void SetMode(Modes value) {
  mode = value;
  Reset();
}

void ChangePattern() {
  if (!visible) {
    SetMode(Modes::Normal);
    SetVisible(true);
    SetEnabled(true);
  } else if (enabled) {
    // Pausing does not Reset, so the last rows stay there to be read.
    SetEnabled(false);
  } else if (mode == Modes::Flat) {
    SetMode(Modes::Normal);
    SetVisible(false);
  } else {
    SetMode(mode == Modes::Normal ? Modes::Unit : Modes::Flat);
    SetEnabled(true);
  }
}

void WithoutSampling(const std::function<void()>& action) {
  // Sets the flag directly, since SetEnabled(true) would Reset and lose the measurements.
  const ScopeExit restore([wasEnabled = enabled.exchange(false)] { enabled = wasEnabled; });
  action();
}

}  // namespace fw::Profiler
