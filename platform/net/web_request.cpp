/*
 * Runs one HTTP request without blocking beyond the wait that its caller allows. The constructor
 * checks the address, sets up a curl transfer and queues it; repeated calls of Poll then drive it
 * and gather the reply until it is done. Success and failure both end in Finish, which records the
 * outcome and frees the transfer.
 */
#include "platform/net/web_request.h"

#include "platform/net/curl_library.h"

namespace platform {
namespace {

constexpr long kCheckPeer = 1;
// With 2, curl requires the certificate to name the host that was asked for.
constexpr long kCheckHostName = 2;
constexpr const char* kProtocols = "http,https";
constexpr int kFirstFailingStatus = 400;

// Curl calls this for each piece of the reply as it arrives. Returning any other length than the
// one given would make it abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* reply) {
  auto& bytes = *static_cast<std::vector<uint8_t>*>(reply);
  const size_t length = size * count;
  bytes.insert(bytes.end(), data, data + length);
  return length;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// Owns the curl handles of one request. `curl` is declared before `easy` and `multi` because their
// initializers call through it.
struct WebRequest::Transfer {
  explicit Transfer(const CurlLibrary& library) : curl(library) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The easy handle has to leave the multi handle before it is cleaned up, and the header list
    // must outlive the easy handle that refers to it.
    if (added) curl.multiRemove(multi, easy);
    curl.easyCleanup(easy);
    curl.multiCleanup(multi);
    curl.listFreeAll(headers);
  }

  // The content type of a POST, or none where curl would name a form's; and no wait for a
  // "100 Continue" before a large body.
  void SetHeaders(const std::string& contentType) {
    headers = curl.listAppend(headers, ("Content-Type:" + contentType).c_str());
    headers = curl.listAppend(headers, "Expect:");
    curl.easySetOption(easy, CURLOPT_HTTPHEADER, headers);
  }

  const CurlLibrary& curl;
  CURL* easy = curl.easyInit();
  CURLM* multi = curl.multiInit();
  curl_slist* headers = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
  bool added = false;
};

bool WebRequest::IsServerAddress(const std::string& url) {
  for (const std::string scheme : {"http://", "https://"}) {
    if (StartsWith(url, scheme)) {
      const size_t hostStart = scheme.size();
      return url.size() > hostStart && url[hostStart] != '/' && url[hostStart] != ':';
    }
  }
  return false;
}

WebRequest::WebRequest(const std::string& url, std::optional<std::vector<uint8_t>> body,
                       const std::string& contentType) {
  if (!IsServerAddress(url)) {
    // A request that fails in the constructor is already done, so the first Poll returns true
    // without touching a transfer.
    Finish("no server at \"" + url + "\"");
    return;
  }
  const CurlLibrary* curl = Curl();
  if (curl == nullptr) {
    Finish("the network library could not be opened");
    return;
  }
  transfer_ = std::make_unique<Transfer>(*curl);
  CURL* easy = transfer_->easy;
  if (easy == nullptr || transfer_->multi == nullptr) {
    Finish("the network library could not start");
    return;
  }
  // Curl reads the value as a variadic argument, so its type must be exactly what the option
  // expects, hence 1L and curl_off_t. Curl also keeps the pointers to `reply_` and the error text,
  // so both must stay in place during the transfer.
  const auto set = [&](CURLoption option, auto value) { curl->easySetOption(easy, option, value); };
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_FOLLOWLOCATION, 0L);
  set(CURLOPT_SSL_VERIFYPEER, kCheckPeer);
  set(CURLOPT_SSL_VERIFYHOST, kCheckHostName);
  set(CURLOPT_ERRORBUFFER, transfer_->errorText);
  set(CURLOPT_WRITEFUNCTION, Collect);
  set(CURLOPT_WRITEDATA, &reply_);
  if (body) {
    // Curl does not copy the body, so a member holds it until the transfer ends. An empty body
    // still makes a POST; only an absent one does not.
    body_ = std::move(*body);
    set(CURLOPT_POST, 1L);
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    set(CURLOPT_POSTFIELDS, body_.data());
  }
  transfer_->SetHeaders(contentType);
  transfer_->added = curl->multiAdd(transfer_->multi, easy) == CURLM_OK;
  if (!transfer_->added) Finish("the request could not be queued");
}

// Defined here because destroying the transfer needs its complete type.
WebRequest::~WebRequest() = default;

bool WebRequest::Poll(int waitMillis) {
  if (done_) return true;
  const CurlLibrary& curl = transfer_->curl;
  CURLM* multi = transfer_->multi;
  int running = 0;
  curl.multiPerform(multi, &running);
  // With a wait of 0 the call never sleeps; otherwise it sleeps until there is activity or the
  // time is up, and then works once more.
  if (running > 0 && waitMillis > 0) {
    curl.multiPoll(multi, nullptr, 0, waitMillis, nullptr);
    curl.multiPerform(multi, &running);
  }
  int left = 0;
  while (const CURLMsg* message = curl.multiInfoRead(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    const CURLcode result = message->data.result;
    if (result != CURLE_OK) {
      // Copied first, because Finish frees the buffer it comes from. Curl's general text for the
      // code serves where no detail was written.
      const std::string detail = transfer_->errorText;
      Finish(detail.empty() ? curl.easyErrorText(result) : detail);
      return true;
    }
    long status = 0;
    curl.easyGetInfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
    status_ = static_cast<int>(status);
    // A 404 becomes the error "HTTP 404". Redirects are not followed, so a 302 ends here without
    // an error, its status kept.
    Finish(status_ >= kFirstFailingStatus ? "HTTP " + std::to_string(status_) : "");
    return true;
  }
  return false;
}

void WebRequest::Finish(const std::string& error) {
  error_ = error;
  done_ = true;
  // Nothing may use the transfer after this, so Poll returns straight after Finish and checks
  // `done_` first.
  transfer_.reset();
}

}  // namespace platform
