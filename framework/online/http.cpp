/*
 * Runs blocking web requests by polling and turns replies into chunks or exceptions.
 * HttpObject::Connect repeats ConnectOnce for as long as the failure allows a question and the
 * user answers yes; each attempt starts the request, polls it, reads the reply and records a
 * failure for the getters. Its mutex is held for short steps only, so another thread can interrupt
 * between polls. The Http functions give each calling thread an entry with a fresh performer per
 * request and keep the recent ones, so that an outcome can be read afterwards, also from another
 * thread.
 */
#include "framework/online/http.h"

#include <algorithm>
#include <atomic>
#include <string_view>
#include <vector>

#include "framework/app/dialog.h"
#include "framework/base/boxed_values.h"
#include "framework/base/clock_time.h"
#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/jcalendar.h"
#include "framework/base/jsystem.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/server_settings.h"
#include "platform/net/web_request.h"

namespace fw {
namespace {

constexpr int kPollMillis = 10;
constexpr int64_t kNanosPerMilli = 1'000'000;
constexpr int kRetryPauseMillis = 500;
constexpr int kLengthBytes = 4;
constexpr int kStatusBytes = 2;
constexpr int kStatusAndSeparatorBytes = 3;
constexpr const char* kFixedScoreReply = "OK\n0,0";
constexpr const char* kInternetOffText =
    "インターネット通信は無効です！。Config.INTERNETを確認してください。";
constexpr const char* kCheckConnectionJa = "通信を許可し電波状況<br>を確認して下さい";
constexpr const char* kCheckConnectionEn =
    "Make sure to allow connection to network and<br>check your signal quality.";

// An exchange that another thread called off.
FW_EXCEPTION(InterruptedIOException, IOException);

void Mark(int step) { PelmoPlugin::LogAndroidOnly(String("[HttpObject._connect] ") + step); }

String Utf8Of(const Bytes& bytes, int from) {
  const std::string text(bytes.begin() + from, bytes.end());
  return String::FromUtf8(text);
}

String Digits(int value, int width) { return String::ValueOf(value).PadLeft(width, u'0'); }

String TwoDigits(int value) { return Digits(value, 2); }

int32_t ReadBigEndian(const Bytes& bytes, int at) {
  // Gathered unsigned, so that shifting into the top bit is well defined. Bytes 00 00 01 02 give
  // 258, and four ff bytes give -1, which ReadReply refuses as a length.
  uint32_t value = 0;
  for (int i = 0; i < kLengthBytes; ++i) value = value << 8 | bytes[at + i];
  return static_cast<int32_t>(value);
}

std::vector<uint8_t> ToVector(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

Bytes WithPostMark(const Bytes& body) {
  const auto mark = static_cast<uint32_t>(ServerSettings::PostMark());
  // The mark goes behind the body, highest byte first: a body of 3 bytes becomes 7, and a mark of
  // 258 ends it with 00 00 01 02.
  Bytes marked(body.Length() + kLengthBytes);
  std::copy(body.begin(), body.end(), marked.begin());
  for (int i = 0; i < kLengthBytes; ++i) {
    marked[body.Length() + i] = static_cast<uint8_t>(mark >> (8 * (kLengthBytes - 1 - i)));
  }
  return marked;
}

String WithTimeStamp(const String& url) {
  // "a" becomes "a?_ts=..." and "a?b=1" becomes "a?b=1&_ts=...".
  return url + (url.Contains("?") ? "&" : "?") + HttpObject::GetTimeStampParam();
}

EndOfStreamException ShortRead(int requested, int read) {
  return EndOfStreamException(String("request[") + requested + "] read[" + read + "]");
}

}  // namespace

// One attempt's request together with the rules for reading its reply. The address already has its
// time stamp and the body its mark, and both are made anew for each attempt.
struct HttpObject::Exchange {
  String url;
  std::optional<Bytes> body;
  bool check = false;
  bool split = false;
};

// How long a request may take: a reply is late only once the time-out has passed on the game's
// clock and on the machine's. Under the real clock the two agree; under a test's stepped clock
// neither alone can tell a slow server from a stalled one.
struct HttpObject::ReplyWait {
  int64_t gameStartMillis = 0;
  int64_t machineStartNanos = 0;
  int timeoutMillis = 0;

  static ReplyWait Begin(int timeoutMillis) {
    return {.gameStartMillis = JSystem::CurrentTimeMillis(),
            .machineStartNanos = platform::MachineMonotonicNanos(),
            .timeoutMillis = timeoutMillis};
  }

  bool IsOver() const {
    const int64_t gameMillis = JSystem::CurrentTimeMillis() - gameStartMillis;
    const int64_t machineMillis =
        (platform::MachineMonotonicNanos() - machineStartNanos) / kNanosPerMilli;
    // With a time-out of 5000, a game clock that jumped 6000 while the machine's moved 40 is not
    // over yet.
    return gameMillis >= timeoutMillis && machineMillis >= timeoutMillis;
  }
};

HttpObject::HttpObject(bool retryEnable) : retryEnable_(retryEnable) {}

HttpObject::~HttpObject() = default;

Bytes HttpObject::Connect(const String& url, const std::optional<Bytes>& send, bool check) {
  Array<Bytes> chunks = Connect(url, send, check, false);
  // Without splitting, a successful read gives exactly one chunk, empty if the reply held no data.
  return chunks.Length() == 0 ? Bytes() : std::move(chunks[0]);
}

Array<Bytes> HttpObject::Connect(const String& url, const std::optional<Bytes>& send, bool check,
                                 bool split) {
  for (int question = 0;; ++question) {
    try {
      return ConnectOnce(url, send, check, split);
    } catch (...) {
      bool mayAsk = false;
      {
        const std::scoped_lock lock(mutex_);
        // Copied out so that the mutex is free while the dialog is open. ReadReply raises the flag
        // for a time-out or a transport error; a server's error, a malformed reply or an
        // interruption goes straight to the caller.
        mayAsk = askRetry_;
      }
      if (!mayAsk || !AskRetry(question)) throw;
    }
  }
}

bool HttpObject::AskRetry(int question) const {
  // The first question comes at once; each later one waits, so that quick repeated failures do not
  // bring the dialog straight back.
  if (question > 0) JThread::Sleep(kRetryPauseMillis);
  const bool japanese = Hooks::Get().IsJapanese();
  Dialog dialog(Dialog::DIALOG_YESNO, japanese ? "接続確認" : "Connection");
  dialog.SetText(japanese ? "ネットワーク接続に失敗しました。\n電波が無いか、通信が許可されていない"
                            "可能性があります。"
                          : "Failure to network connection. \nOr radio waves do not, there is a "
                            "possibility that the communication is not permitted.");
  const String captions = japanese ? "再接続,中止" : "Retry,Cancel";
  std::vector<String> buttons;
  for (const String& caption : captions.Split(u',')) buttons.push_back(caption);
  dialog.SetButtons(std::move(buttons));
  return dialog.Show() == Dialog::BUTTON_YES;
}

Array<Bytes> HttpObject::ConnectOnce(const String& url, const std::optional<Bytes>& send,
                                     bool check, bool split) {
  Mark(1);
  {
    const std::scoped_lock lock(mutex_);
    // Lowered before anything can fail, so that a flag left by an earlier attempt cannot raise a
    // question about this one.
    askRetry_ = false;
  }
  // Such an address never reaches the network. The fixed text goes back whole, status included,
  // whatever check and split say, and the recorded outcome stays as it was.
  if (url.Contains("get_score.php")) {
    return Array<Bytes>(Cells<Bytes>{StringEx::GetBytes(kFixedScoreReply)});
  }
  {
    const std::scoped_lock lock(mutex_);
    // An interruption counts from here on; one that came before this reset is forgotten. The rest
    // is cleared so that the getters speak of this attempt alone.
    interrupted_ = false;
    errorUrl_ = nullptr;
    errorText_ = nullptr;
    errorTextOrg_ = nullptr;
    error_ = nullptr;
    errorCode_ = 0;
  }
  Exchange exchange{.url = WithTimeStamp(url), .body = send, .check = check, .split = split};
  if (Config::TRACE_URL && Config::PRINT) Log::Info("[URL] " + exchange.url);
  // Marks the exchange's own copy, so the caller's bytes stay unchanged and a repeated attempt
  // does not carry two marks. A request without a body gets none.
  if (exchange.body && Config::POST_MARK) exchange.body = WithPostMark(*exchange.body);
  Mark(2);
  const ReplyWait wait = ReplyWait::Begin(ServerSettings::RequestTimeoutMillis());
  try {
    // Thrown inside the try, so that this failure too is recorded with its address and code.
    if (!Config::INTERNET) throw Exception(kInternetOffText);
    // Without a server there is nothing to wait for, and nobody to ask about trying again.
    if (!platform::WebRequest::IsServerAddress(exchange.url.Utf8())) {
      throw IOException("no server is set for " + url);
    }
    Start(exchange);
    Mark(3);
    while (!PollFinished(wait)) {
      Mark(4);
      // No mutex is held during the pause, which is when Interrupt can get in.
      platform::PauseForOutside(kPollMillis);
    }
    Mark(4);
    Mark(5);
    Array<Bytes> chunks = ReadReply(exchange);
    // ReadReply reports failure through error_ and returns no chunks, so the error must be looked
    // at before the result is used.
    if (const std::exception_ptr error = TakeError()) std::rethrow_exception(error);
    Dispose();
    Mark(6);
    return chunks;
  } catch (...) {
    RecordFailure(exchange.url);
    throw;
  }
}

std::exception_ptr HttpObject::TakeError() const {
  const std::scoped_lock lock(mutex_);
  return error_;
}

void HttpObject::Dispose() {
  const std::scoped_lock lock(mutex_);
  http_.reset();
}

void HttpObject::RecordFailure(const String& url) {
  const std::scoped_lock lock(mutex_);
  errorUrl_ = url;
  // Keeps a code that the server sent or that Interrupt set; any other failure gets the general
  // one.
  if (errorCode_ == 0) errorCode_ = Http::HTTP_NG;
  http_.reset();
}

void HttpObject::Start(const Exchange& exchange) {
  std::optional<std::vector<uint8_t>> body;
  if (exchange.body) body = ToVector(*exchange.body);
  // Built before the mutex is taken, so the lock covers just the hand-over.
  auto request = std::make_unique<platform::WebRequest>(exchange.url.Utf8(), std::move(body));
  const std::scoped_lock lock(mutex_);
  // An interruption that came first leaves no request to wait for.
  if (!interrupted_) http_ = std::move(request);
}

bool HttpObject::PollFinished(const ReplyWait& wait) {
  const std::scoped_lock lock(mutex_);
  // No request means that it was interrupted. Polling comes before the time-out test, so a reply
  // that has arrived is taken even when it is late.
  if (!http_ || http_->Poll()) return true;
  if (!wait.IsOver()) return false;
  // Dropping the request is how a time-out is passed on: ReadReply finds none and, with no
  // interruption noted, reports "timeout".
  http_.reset();
  return true;
}

Array<Bytes> HttpObject::ReadReply(const Exchange& exchange) {
  const std::scoped_lock lock(mutex_);
  // Must be tested first, because an interruption also leaves no request and would otherwise pass
  // for a time-out and raise the retry question.
  if (interrupted_) {
    error_ = std::make_exception_ptr(InterruptedIOException("interrupted"));
    askRetry_ = false;
    return {};
  }
  if (!http_) {
    error_ = std::make_exception_ptr(IOException("timeout"));
    askRetry_ = retryEnable_;
    return {};
  }
  if (!http_->Error().empty()) {
    error_ = std::make_exception_ptr(IOException(String(http_->Error())));
    askRetry_ = retryEnable_;
    return {};
  }
  const Bytes reply(Cells<uint8_t>(http_->Reply()));
  const int total = reply.Length();
  int consumed = 0;
  if (exchange.check) {
    if (total < kStatusBytes) {
      error_ = std::make_exception_ptr(IOException(String("response ") + total + " bytes"));
      return {};
    }
    // The byte after the status is skipped without being looked at: "OK\nabc" leaves "abc". A bare
    // "OK" is accepted and leaves no data.
    consumed = total >= kStatusAndSeparatorBytes ? kStatusAndSeparatorBytes : kStatusBytes;
    if (reply[0] != 'O' || reply[1] != 'K') {
      ReadServerError(reply, consumed);
      return {};
    }
  }
  std::vector<Bytes> chunks;
  // When splitting, each chunk follows its own length. The bytes 00 00 00 02 'h' 'i' 00 00 00 00
  // give "hi" and then an empty chunk, with consumed going 4, 6, 10. Otherwise a single pass takes
  // all that remains.
  while (consumed < total) {
    int length = total - consumed;
    if (exchange.split) {
      if (length < kLengthBytes) {
        error_ = std::make_exception_ptr(ShortRead(kLengthBytes, length));
        return {};
      }
      length = ReadBigEndian(reply, consumed);
      consumed += kLengthBytes;
      // A length from the reply is checked before anything is made of it.
      if (length < 0 || length > total - consumed) {
        error_ = std::make_exception_ptr(ShortRead(length, total - consumed));
        return {};
      }
    }
    chunks.emplace_back(
        Cells<uint8_t>(reply.begin() + consumed, reply.begin() + consumed + length));
    consumed += length;
  }
  // Unsplit callers get one empty chunk for a reply without data; split callers get an empty
  // array.
  if (chunks.empty() && !exchange.split) chunks.emplace_back();
  return Array<Bytes>(std::move(chunks));
}

// The three bytes of the status are already consumed: a decimal code, a newline, and a text whose
// '|' stand for line breaks.
void HttpObject::ReadServerError(const Bytes& reply, int consumed) {
  // The caller holds the mutex. "NG\n12\nBusy|Wait" gives code 12 and the text "Busy", a line
  // break, "Wait"; further lines are dropped, but this field keeps the whole reply.
  errorTextOrg_ = Utf8Of(reply, 0);
  const String rest = Utf8Of(reply, consumed);
  const Array<String> lines = StringUtil::Split(rest, "\n");
  if (lines.Length() > 0) {
    try {
      errorCode_ = JInteger::ParseInt(lines[0]);
      // With a code alone the text stays null, and GetErrorText falls back to its advice about the
      // connection.
      if (lines.Length() > 1) errorText_ = lines[1].Replace("|", "\n");
    } catch (const std::exception&) {
      errorCode_ = Http::HTTP_NG;
      // A reply without a leading number is kept as one line of text, with angle brackets turned
      // into round ones so that no tags remain in it.
      errorText_ = rest.Replace("<", "(").Replace(">", ")").Replace("\n", " ");
    }
  }
  if (Config::PRINT) Log::Info(String("Http\t\t[error]") + errorCode_ + ":" + errorText_);
  error_ = std::make_exception_ptr(PelmoException("http error", errorText_));
}

void HttpObject::Interrupt() {
  const std::scoped_lock lock(mutex_);
  interrupted_ = true;
  // The waiting thread finds the request gone at its next poll and throws from there; its
  // RecordFailure then fills in the address cleared below and keeps the code.
  http_.reset();
  errorUrl_ = nullptr;
  errorCode_ = Http::HTTP_NG;
}

bool HttpObject::IsConnect() const {
  const std::scoped_lock lock(mutex_);
  return http_ != nullptr;
}

int HttpObject::GetErrorCode() const {
  const std::scoped_lock lock(mutex_);
  return errorCode_;
}

String HttpObject::GetErrorText() const {
  String text;
  {
    const std::scoped_lock lock(mutex_);
    text = errorText_;
  }
  // The mutex is already released here, so the hooks are not called under it.
  if (!text.IsNull()) return text;
  const Hooks& hooks = Hooks::Get();
  if (hooks.IsJapanese()) return hooks.TranslateText(kCheckConnectionJa, false);
  return kCheckConnectionEn;
}

String HttpObject::GetErrorText2() const {
  const std::scoped_lock lock(mutex_);
  return errorTextOrg_;
}

String HttpObject::GetErrorUrl() const {
  const std::scoped_lock lock(mutex_);
  return errorUrl_;
}

int HttpObject::PopErrorCode() {
  const std::scoped_lock lock(mutex_);
  // Read and cleared under one lock, so two callers cannot both receive the same code.
  return std::exchange(errorCode_, 0);
}

String HttpObject::PopErrorText() {
  // Called before the lock is taken, because it takes the same mutex itself. With no text
  // recorded, the caller receives the fallback text.
  const String text = GetErrorText();
  const std::scoped_lock lock(mutex_);
  errorText_ = nullptr;
  return text;
}

String HttpObject::PopErrorUrl() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(errorUrl_, nullptr);
}

String HttpObject::GetTimeStampParam() {
  JCalendar calendar = JCalendar::GetInstance();
  calendar.SetTimeInMillis(ClockTime::GetTime());
  return "_ts=" + Digits(calendar.Get(JCalendar::YEAR), 4) +
         TwoDigits(calendar.Get(JCalendar::MONTH) + 1) +
         TwoDigits(calendar.Get(JCalendar::DAY_OF_MONTH)) +
         TwoDigits(calendar.Get(JCalendar::HOUR_OF_DAY)) +
         TwoDigits(calendar.Get(JCalendar::MINUTE)) + TwoDigits(calendar.Get(JCalendar::SECOND));
}

}  // namespace fw

namespace fw::Http {
namespace {

constexpr int kMostThreads = 20;

// The performer that a thread used last, and whether a request runs on it.
struct HttpThread {
  JThread thread;
  // Shared, so a getter can go on using a performer after its entry has been replaced or dropped
  // from the list.
  std::shared_ptr<HttpObject> http;
  bool connect = false;
};

using Entry = std::shared_ptr<HttpThread>;

// Guards the list and the fields of its entries. It may be held while a performer's mutex is
// taken, but not the other way round.
std::mutex lock_;
std::vector<Entry> httpThreads_;  // most recently used first
std::atomic<bool> isRetryEnable{false};

void MoveToFront(const Entry& entry) {
  const auto found = std::find(httpThreads_.begin(), httpThreads_.end(), entry);
  // Moves one entry and keeps the order of the others: A, B, C with C found becomes C, A, B. An
  // entry no longer listed is left out.
  if (found != httpThreads_.end()) std::rotate(httpThreads_.begin(), found, found + 1);
}

void EvictOneIdle() {
  // Searched from the back, so the idle entry unused for longest goes first.
  const auto idle = std::find_if(httpThreads_.rbegin(), httpThreads_.rend(),
                                 [](const Entry& entry) { return !entry->connect; });
  // The base of a reverse iterator lies one element further on, so it is advanced first to name
  // the found entry itself.
  if (idle != httpThreads_.rend()) httpThreads_.erase(std::next(idle).base());
}

Entry TakeEntryForThisThread() {
  const std::scoped_lock lock(lock_);
  const JThread current = JThread::CurrentThread();
  const auto found = std::find_if(httpThreads_.begin(), httpThreads_.end(),
                                  [&](const Entry& entry) { return entry->thread == current; });
  Entry entry;
  if (found != httpThreads_.end()) {
    entry = *found;
    MoveToFront(entry);
  } else {
    entry = std::make_shared<HttpThread>(HttpThread{.thread = current});
    httpThreads_.insert(httpThreads_.begin(), entry);
    // The list grows by one here, so dropping one entry is enough to bring it back to the limit.
    if (static_cast<int>(httpThreads_.size()) > kMostThreads) EvictOneIdle();
  }
  // A fresh performer for each request, so no old outcome shows through. The retry setting is read
  // now, and a later change does not reach this request.
  entry->http = std::make_shared<HttpObject>(isRetryEnable);
  entry->connect = true;
  return entry;
}

void ReleaseEntry(const Entry& entry) {
  const std::scoped_lock lock(lock_);
  MoveToFront(entry);
  entry->connect = false;
}

// The calling thread's performer; else the most recent idle one; else the most recent one.
std::shared_ptr<HttpObject> GetHttp() {
  const std::scoped_lock lock(lock_);
  if (httpThreads_.empty()) return nullptr;
  const JThread current = JThread::CurrentThread();
  for (const Entry& entry : httpThreads_) {
    if (entry->thread == current) return entry->http;
  }
  // Lets a thread that made no request itself read the latest finished outcome.
  for (const Entry& entry : httpThreads_) {
    if (!entry->connect) return entry->http;
  }
  return httpThreads_.front()->http;
}

}  // namespace

Bytes Connect(const String& url, const std::optional<Bytes>& send, bool check) {
  Array<Bytes> chunks = Connect(url, send, check, false);
  return chunks.Length() == 0 ? Bytes() : std::move(chunks[0]);
}

Array<Bytes> Connect(const String& url, const std::optional<Bytes>& send, bool check, bool split) {
  const Entry entry = TakeEntryForThisThread();
  // Runs on an exception too; otherwise the entry would count as busy for good and not be evicted.
  const ScopeExit release([&entry] { ReleaseEntry(entry); });
  if (Config::DEBUG && Hooks::Get().CheckUiThread()) {
    PelmoPlugin::ShowToast("UIスレッドで通信が行われました。\niOS版ではフリーズします。\n" + url,
                           0);
  }
  // Runs without lock_, so other threads can connect, read outcomes or interrupt meanwhile.
  return entry->http->Connect(url, send, check, split);
}

int GetErrorCode() {
  const auto http = GetHttp();
  // Before the first request, or after ForgetOutcomes, there is no performer, and 0 stands for no
  // error.
  return http ? http->GetErrorCode() : 0;
}

String GetErrorText() {
  const auto http = GetHttp();
  return http ? http->GetErrorText() : String("");
}

String GetErrorText2() {
  const auto http = GetHttp();
  return http ? http->GetErrorText2() : String("");
}

String GetErrorUrl() {
  const auto http = GetHttp();
  return http ? http->GetErrorUrl() : String("");
}

int PopErrorCode() {
  const auto http = GetHttp();
  return http ? http->PopErrorCode() : 0;
}

String PopErrorText() {
  const auto http = GetHttp();
  return http ? http->PopErrorText() : String("");
}

String PopErrorUrl() {
  const auto http = GetHttp();
  return http ? http->PopErrorUrl() : String("");
}

bool IsRetryEnable() { return isRetryEnable; }

void SetRetryEnable(bool enable) { isRetryEnable = enable; }

void Interrupt() {
  const std::scoped_lock lock(lock_);
  for (const Entry& entry : httpThreads_) {
    // Idle performers are passed over, since an interruption would overwrite the outcome they
    // still hold.
    if (entry->connect) entry->http->Interrupt();
  }
}

void ForgetOutcomes() {
  const std::scoped_lock lock(lock_);
  // A request under way goes on, as its thread holds the entry itself; when it ends, ReleaseEntry
  // does not put the entry back.
  httpThreads_.clear();
}

}  // namespace fw::Http
