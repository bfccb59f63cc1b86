// The support tool's worker: an upload in pieces, or a download in chunks by an inquiry code.
// A transfer can be resumed: pieces and chunks leave the task only once their request has gone
// through, and a retry goes on from the first one still pending.

#include "framework/app/application.h"
#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/base/jlocale.h"
#include "framework/base/log.h"
#include "framework/base/swallow.h"
#include "framework/base/url_coder.h"
#include "framework/codec/streams.h"
#include "framework/online/http.h"
#include "framework/online/pelmo_base.h"
#include "game/core/app_data.h"
#include "game/core/save_slots.h"
#include "game/online/pelmo_service.h"
#include "game/screens/boot/sp_form.h"

namespace game {
namespace {

constexpr int kStartPauseMillis = 100;
// The code while a transfer runs. It stays after a refusal that gives no number of its own.
constexpr int kRunning = -2;
constexpr const char* kUnknown = "other";
constexpr const char* kDefaultFile = "save.bin";

// A reply of "NG", then the code and the text on lines of their own.
struct Refusal {
  std::optional<int> code;
  String text;
};

// The lines NG, -200 and "gone" give the code -200 and the text "gone". Lines that are absent
// leave the code unset and the text null, which Fetch tests before it replaces anything. A reply
// of fewer than two bytes is never a refusal.
std::optional<Refusal> RefusalOf(const Bytes& reply) {
  if (reply.Length() < 2 || reply[0] != 'N' || reply[1] != 'G') return std::nullopt;
  Refusal refusal;
  const Array<String> lines = Utf8Text(reply).Split(u'\n');
  if (lines.Length() >= 2) refusal.code = JInteger::TryParseInt(lines[1].Trim());
  if (lines.Length() >= 3) refusal.text = lines[2].Trim();
  return refusal;
}

// Thrown by the worker for a refusal, whose code and text it has kept.
class RefusedException : public IOException {
 public:
  using IOException::IOException;
};

String SupportBase() {
  return PelmoBase::URL_SP() + "&ver=" + String::ValueOf(Config::APPLI_VERSION);
}

// The code AB12 becomes AB12.bin, encoded because it goes into the query of a URL.
String FileOfCode(const String& code) {
  return code.IsEmpty() ? String(kDefaultFile) : URLEncoder::Encode(code + ".bin");
}

}  // namespace

// A failure to read the user id, the country or the package name is swallowed, so that the upload
// can still go out without it.
SpForm::Sender SpForm::TakeSender() const {
  Sender sender{.device = apdat_->platform_, .country = kUnknown, .packageName = kUnknown};
  if (HasSystemSave()) sender.errorLog = apdat_->GetSysString(SYSSAVES::ERROR);
  Guarded("SpForm: the user id", [&] { sender.userId = PelmoService::GetInstance().GetUserId(); });
  const bool quiet = state_ == STATE_SEND_LIGHT;
  // The country is set first, so it is kept if the package name then fails; the name in that case
  // stays "other".
  try {
    sender.country = JLocale::GetDefault().GetCountry();
    sender.packageName =
        quiet ? IApplication::GetCurrentApp().GetPackageName() : app_->GetPackageName();
  } catch (const std::exception& error) {
    Swallow("SpForm: the country and package", error);
  }
  return sender;
}

void SpForm::Run() {
  JThread::Sleep(kStartPauseMillis);
  errorCode_ = kRunning;
  errorText_ = nullptr;
  succeed_ = false;
  try {
    const int state = state_;
    if (state == STATE_SEND || state == STATE_SEND_LIGHT) RunUpload();
    if (state == STATE_RECV) RunDownload();
    succeed_ = true;
  } catch (const RefusedException& error) {
    if (Config::PRINT) Log::Info(String("support refused: ") + ExceptionText(error));
  } catch (const std::exception& error) {
    errorCode_ = Http::GetErrorCode();
    errorText_ = Http::GetErrorUrl();
    if (Config::PRINT) Log::Info(String("support failed: ") + ExceptionText(error));
  }
  // Must stay the last write. IsWorking loads with acquire, so a thread that sees false there also
  // sees succeed_, the error and recv_ as this run left them.
  working_.store(false, std::memory_order_release);
}

void SpForm::SetPending(int count) { pending_.store(count, std::memory_order_release); }

void SpForm::RunUpload() {
  String base = SupportBase();
  if (crashReport_) {
    const String folder = state_ == STATE_SEND_LIGHT ? "&folder=info_crash_" : "&folder=crash_";
    base += folder + sender_.packageName;
  }
  // A retry finds planned_ set and goes on with the pieces left, so the game's data is not read
  // again halfway through an upload.
  if (!planned_) MakeSendDataTask();
  while (!uploadTask_.empty()) {
    SendPiece(base, uploadTask_.front());
    uploadTask_.erase(uploadTask_.begin());
    SetPending(static_cast<int>(uploadTask_.size()));
  }
}

void SpForm::SendPiece(const String& base, const SupportPiece& piece) {
  const String url = base + "&file=" + piece.file + "&index=" + String::ValueOf(piece.index) +
                     "&date=(" + date_ + ")&uid=" + sender_.userId + "&country=" + sender_.country;
  Http::Connect(url, piece.data, true);
}

void SpForm::MakeSendDataTask() {
  const int code = JInteger::ParseInt(commands_.at(send_)[ITEM_CODE]);
  const SupportPackage::Upload upload = SupportPackage::Build(code);
  String report = "dev=" + sender_.device;
  report += "\nver" + String::ValueOf(Config::APPLI_VERSION);
  report += "\nerr=" + sender_.errorLog + "\n";
  report += upload.label;
  if (!upload.failedRead.IsNull()) report += "\nfailed-read[" + upload.failedRead + "]";
  uploadTask_ = SupportPackage::Cut(Utf8Bytes(report), upload.payload);
  // Set only once the pieces are made: if Build or Cut throws, the next attempt starts from the
  // beginning.
  planned_ = true;
  // Stays fixed while the pending count falls, so the percentage carries on across a retry instead
  // of starting again from 0.
  taskMax_ = static_cast<int>(uploadTask_.size());
  SetPending(taskMax_);
}

// A refusal keeps its code and text; any other reply is the bytes asked for.
Bytes SpForm::Fetch(const String& url) {
  Bytes reply = Http::Connect(url, std::nullopt, false);
  if (const std::optional<Refusal> refusal = RefusalOf(reply)) {
    // A code of -200 is kNoSuchData, for which FinishDownload tells the player that there is no
    // such data instead of offering a retry.
    if (refusal->code) errorCode_ = *refusal->code;
    if (!refusal->text.IsNull()) errorText_ = refusal->text;
    throw RefusedException("the support server refused " + url);
  }
  return reply;
}

void SpForm::RunDownload() {
  const String base = SupportBase() + "&load=" + FileOfCode(recvDataId_);
  if (!planned_) PlanDownload(base);
  while (!downloadTask_.empty()) {
    const SupportChunk chunk = downloadTask_.front();
    const Bytes reply = Fetch(base + "&pos=" + String::ValueOf(chunk.position) +
                              "&len=" + String::ValueOf(chunk.length));
    // A short chunk would leave a gap that the delete below makes for ever.
    if (reply.Length() != chunk.length) {
      throw IOException(String("a chunk of ") + reply.Length() + " bytes, not " + chunk.length);
    }
    // PlanDownload gave recv_ its full size, so a chunk goes straight to its own position.
    std::copy(reply.begin(), reply.end(), recv_.begin() + chunk.position);
    downloadTask_.erase(downloadTask_.begin());
    SetPending(static_cast<int>(downloadTask_.size()));
  }
  // Reached only with every chunk in memory. If this request fails, the task is already empty and
  // planned_ still set, so a retry repeats just the deletion. No deletion is asked for when the
  // default file was loaded.
  if (!recvDataId_.IsEmpty()) {
    Http::Connect(SupportBase() + "&delete=" + FileOfCode(recvDataId_), std::nullopt, true);
  }
}

void SpForm::PlanDownload(const String& base) {
  const Bytes reply = Fetch(base + "&size=1");
  const int size = JInteger::ParseInt(Utf8Text(reply).Trim());
  if (size < 0) throw IOException(String("a download of ") + size + " bytes");
  downloadTask_ = SupportPackage::Chunks(size);
  recv_ = Bytes(size);
  // From here on the task and the buffer belong together; FinishDownload clears this flag before
  // Restore takes recv_ away.
  planned_ = true;
  taskMax_ = static_cast<int>(downloadTask_.size());
  SetPending(taskMax_);
}

}  // namespace game
