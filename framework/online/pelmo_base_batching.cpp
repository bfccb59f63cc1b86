// The request entry points, and the batching window that can answer the usual requests of a
// start-up from one exchange.
//
// The record kept between windows, in the preference "BATCH_CONNECTION", is Base64 of:
//   int n, then n x (text address, text readable address, int length or -1, body bytes)
// The batch request's body: int n, then n x (text address, int length or -1, body bytes).

#include <regex>

#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/base/swallow.h"
#include "framework/codec/base64.h"
#include "framework/codec/stream_util.h"
#include "framework/io/player_prefs.h"
#include "framework/online/pelmo_base.h"

namespace fw {
namespace {

constexpr const char* kRecordPreference = "BATCH_CONNECTION";
constexpr int kCarriedOver = 1;  // a request that outlives a window in which it was not made
constexpr int kLoggedAnswerLength = 100;

struct Pattern {
  int kind = 0;
  std::regex expression;
};

const char* const kBuiltInPatterns[] = {
    "login\\.php\\?userid=[0-9]+",
    "counter\\.php\\?values=boot\\+1&",
    "appli\\.php\\?mode=update",
    "regist_friend\\.php",
    "friend_get\\.php",
    "arena_log\\.php\\?mode=list",
    "gamedata\\.php\\?mode=get",
    "1\tlineup\\.php\\?mode=list",
    "friend_random\\.php",
};

// Shared by every client, as the preference is.
struct BatchingState {
  std::mutex lock;
  std::vector<PelmoBase::ConnectCommand> previous;
  std::vector<PelmoBase::ConnectCommand> recorded;
  std::vector<String> log;
  std::vector<Pattern> patterns;
  std::atomic<bool> open = false;
};

BatchingState& Batching() {
  static BatchingState state;
  return state;
}

Pattern PatternOf(const String& entry) {
  const Array<String> pieces = entry.Split(u'\t');
  const bool hasKind = pieces.Length() > 1;
  const String text = hasKind ? pieces[1] : pieces[0];
  return {.kind = hasKind ? JInteger::ParseInt(pieces[0]) : 0,
          .expression = std::regex("\\b" + text.Utf8() + "\\b")};
}

bool Matches(const Pattern& pattern, const String& readable) {
  return std::regex_search(readable.Utf8(), pattern.expression);
}

bool MatchesAny(const std::vector<Pattern>& patterns, const String& readable) {
  return std::any_of(patterns.begin(), patterns.end(),
                     [&](const Pattern& pattern) { return Matches(pattern, readable); });
}

void WriteBody(OutputStream& stream, const std::optional<Bytes>& body) {
  StreamUtil::WriteBlock(stream, body);
}

std::vector<PelmoBase::ConnectCommand> ReadRecord(const String& text) {
  const std::optional<Bytes> bytes = Base64::Decode(text);
  if (!bytes) throw FormatException("the batch record is no Base64");
  ByteArrayInputStream stream(*bytes);
  std::vector<PelmoBase::ConnectCommand> commands;
  const int count = StreamUtil::ReadInt(stream);
  for (int i = 0; i < count; ++i) {
    PelmoBase::ConnectCommand command{.url_ = StreamUtil::ReadString(stream)};
    command.decodeUrl_ = StreamUtil::ReadString(stream);
    command.send_ = StreamUtil::ReadBlock(stream);
    commands.push_back(std::move(command));
  }
  return commands;
}

String WrittenRecord(const std::vector<PelmoBase::ConnectCommand>& commands) {
  ByteArrayOutputStream stream;
  StreamUtil::WriteInt(stream, static_cast<int>(commands.size()));
  for (const PelmoBase::ConnectCommand& command : commands) {
    StreamUtil::WriteString(stream, command.url_);
    StreamUtil::WriteString(stream, command.decodeUrl_);
    WriteBody(stream, command.send_);
  }
  return Base64::Encode(stream.ToByteArray());
}

Bytes BatchBody(const std::vector<PelmoBase::ConnectCommand>& commands) {
  ByteArrayOutputStream stream;
  StreamUtil::WriteInt(stream, static_cast<int>(commands.size()));
  for (const PelmoBase::ConnectCommand& command : commands) {
    StreamUtil::WriteString(stream, command.url_);
    WriteBody(stream, command.send_);
  }
  return stream.ToByteArray();
}

// An answer as the transport would cut it; nothing when its status is not "OK".
std::optional<Array<Bytes>> PartsOf(const Bytes& answer, bool check, bool split) {
  ByteArrayInputStream stream(answer);
  if (check) {
    if (answer.Length() < 2 || answer[0] != 'O' || answer[1] != 'K') return std::nullopt;
    stream.Skip(answer.Length() > 2 ? 3 : 2);
  }
  std::vector<Bytes> parts;
  if (split) {
    while (stream.Available() > 0) {
      const int length = StreamUtil::ReadInt(stream);
      if (length < 0 || length > stream.Available()) throw EOFException("batch answer part");
      parts.push_back(StreamUtil::Read(stream, length));
    }
  } else {
    parts.push_back(StreamUtil::Read(stream, stream.Available()));
  }
  if (parts.empty() && !split) parts.emplace_back();
  return Array<Bytes>(parts.begin(), parts.end());
}

String Shown(const Bytes& part) {
  String text = Utf8Text(part).Replace("\n", "\\n");
  if (text.Length() > kLoggedAnswerLength) text = text.Substring(0, kLoggedAnswerLength) + "...";
  return text;
}

}  // namespace

bool PelmoBase::ConnectCommand::Equals(const String& url, const std::optional<Bytes>& send) const {
  return url_ == url && send_ == send;
}

String PelmoBase::MakeUrl(const String& cgi, const std::optional<Bytes>& send) {
  return MakeUrl(this, appliVersion_, GetUserId(), GetHost(), cgi, send);
}

String PelmoBase::MakeUrl(const String& cgi) { return MakeUrl(cgi, std::nullopt); }

Array<Bytes> PelmoBase::HttpConnect(const String& url, const std::optional<Bytes>& send, bool check,
                                    bool split) {
  if (IsConnectBatching()) {
    if (std::optional<Array<Bytes>> answer = RegistConnectBatching(url, send, check, split)) {
      return *answer;
    }
  }
  if (HttpObject* connection = FindConnection()) {
    return connection->Connect(url, send, check, split);
  }
  return Http::Connect(url, send, check, split);
}

std::optional<Bytes> PelmoBase::HttpConnect(const String& url, const std::optional<Bytes>& send,
                                            bool check) {
  const Array<Bytes> parts = HttpConnect(url, send, check, false);
  if (parts.IsEmpty()) return std::nullopt;
  return parts[0];
}

bool PelmoBase::IsConnectBatching() { return Batching().open; }

void PelmoBase::StartConnectBatching(const std::vector<String>& extraPatterns) {
  if (OfflineMode()) return;
  BatchingState& state = Batching();
  std::vector<Pattern> patterns;
  for (const char* entry : kBuiltInPatterns) patterns.push_back(PatternOf(entry));
  for (const String& entry : extraPatterns) patterns.push_back(PatternOf(entry));

  std::vector<ConnectCommand> previous = CallOnUiThread([] {
    std::vector<ConnectCommand> commands;
    Guarded("PelmoBase::StartConnectBatching", [&] {
      if (PlayerPrefs::HasKey(kRecordPreference)) {
        commands = ReadRecord(PlayerPrefs::GetString(kRecordPreference, ""));
      }
    });
    return commands;
  });

  if (!previous.empty()) {
    const int64_t started = JSystem::CurrentTimeMillis();
    const std::optional<Array<Bytes>> parts = CgiBatch(BatchBody(previous));
    if (!parts || parts->Length() > static_cast<int>(previous.size())) {
      throw IOException("the batch answer does not fit its commands");
    }
    String report =
        String("通信バッチの実行結果(") + (JSystem::CurrentTimeMillis() - started) + "ms)";
    for (int i = 0; i < parts->Length(); ++i) {
      previous[i].result_ = (*parts)[i];
      report += String("\n#") + (i + 1) + " " + previous[i].decodeUrl_ + "\n\t[" +
                String::ValueOf((*parts)[i].Length()).PadLeft(3) + " bytes] " + Shown((*parts)[i]);
    }
    if (Config::PRINT) Log::Info(report);
  }

  const std::lock_guard lock(state.lock);
  state.patterns = std::move(patterns);
  state.previous = std::move(previous);
  state.recorded.clear();
  state.open = true;
}

std::optional<Array<Bytes>> PelmoBase::CgiBatch(const Bytes& body) {
  if (OfflineMode()) return std::nullopt;
  return HttpConnect(MakeUrl("batch.php", body), body, true, true);
}

std::optional<Array<Bytes>> PelmoBase::RegistConnectBatching(const String& url,
                                                             const std::optional<Bytes>& send,
                                                             bool check, bool split) {
  BatchingState& state = Batching();
  if (OfflineMode() || url.IsNull() || !state.open || !url.Contains(".php")) return std::nullopt;
  const std::lock_guard lock(state.lock);

  std::optional<Bytes> answer;
  for (ConnectCommand& command : state.previous) {
    if (command.result_ && command.Equals(url, send)) {
      answer = std::exchange(command.result_, std::nullopt);
      break;
    }
  }

  const bool alreadyRecorded =
      std::any_of(state.recorded.begin(), state.recorded.end(),
                  [&](const ConnectCommand& command) { return command.Equals(url, send); });
  if (!alreadyRecorded) {
    const String readable = DecodeUrl(url);
    if (MatchesAny(state.patterns, readable)) {
      state.recorded.push_back({.url_ = url, .decodeUrl_ = readable, .send_ = send});
      state.log.push_back("○\t" + readable);
    } else {
      state.log.push_back("×\t" + readable);
    }
  }

  if (!answer) return std::nullopt;
  return PartsOf(*answer, check, split);
}

std::optional<Bytes> PelmoBase::RegistConnectBatching(const String& url,
                                                      const std::optional<Bytes>& send,
                                                      bool check) {
  const std::optional<Array<Bytes>> parts = RegistConnectBatching(url, send, check, false);
  if (!parts || parts->IsEmpty()) return std::nullopt;
  return (*parts)[0];
}

void PelmoBase::EndConnectBatching() {
  BatchingState& state = Batching();
  std::vector<ConnectCommand> recorded;
  std::vector<String> log;
  {
    const std::lock_guard lock(state.lock);
    if (!state.open.exchange(false)) return;
    for (const Pattern& pattern : state.patterns) {
      if ((pattern.kind & kCarriedOver) == 0) continue;
      const auto matching = [&](const ConnectCommand& command) {
        return Matches(pattern, command.decodeUrl_);
      };
      if (std::any_of(state.recorded.begin(), state.recorded.end(), matching)) continue;
      const auto carried = std::find_if(state.previous.begin(), state.previous.end(), matching);
      if (carried != state.previous.end()) state.recorded.push_back(*carried);
    }
    recorded = state.recorded;
    log = state.log;
  }
  CallOnUiThread([&] {
    PlayerPrefs::SetString(kRecordPreference, WrittenRecord(recorded));
    PlayerPrefs::Save();
  });
  if (Config::PRINT && !log.empty()) {
    String text = "バッチ記録\t接続先";
    for (const String& line : log) text += "\n" + line;
    Log::Info(text);
  }
}

}  // namespace fw
