/*
 * Carries one HTTP or HTTPS request without a thread of its own: the constructor queues it on a
 * private curl multi handle, and each call of Poll moves it on. Success and failure both end in
 * Finish, which records the error text, empty for success, and frees the curl handles. While the
 * transfer lives, curl holds pointers into this object's body_ and reply_, so those must stay
 * where they are.
 */
#include "platform/engine/web_request.h"

#include <curl/curl.h>

#include <mutex>

namespace platform {
namespace {

constexpr long kCheckPeer = 1;
constexpr long kCheckHostName = 2;
constexpr const char* kProtocols = "http,https";
constexpr int kFirstFailingStatus = 400;

std::once_flag curlStarted;

void StartCurl() {
  std::call_once(curlStarted, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t Collect(char* data, size_t size, size_t count, void* reply) {
  auto& bytes = *static_cast<std::vector<uint8_t>*>(reply);
  const size_t length = size * count;
  bytes.insert(bytes.end(), data, data + length);
  // curl delivers the reply in pieces and treats any count other than the full length as a write
  // error that ends the transfer.
  return length;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

struct WebRequest::Transfer {
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  curl_slist* headers = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
  bool added = false;

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The easy handle must leave the multi handle before either is cleaned up, and the header list
    // goes last because the easy handle refers to it.
    if (added) curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }

  // The content type of a POST, or none where curl would name a form's; and no wait for a
  // "100 Continue" before a large body.
  void SetHeaders(const std::string& contentType) {
    headers = curl_slist_append(headers, ("Content-Type:" + contentType).c_str());
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  }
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
    Finish("no server at \"" + url + "\"");
    return;
  }
  StartCurl();
  transfer_ = std::make_unique<Transfer>();
  CURL* easy = transfer_->easy;
  if (easy == nullptr || transfer_->multi == nullptr) {
    Finish("the network library could not start");
    return;
  }
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  // A redirect is not followed: a 302 ends the request with that status and no error.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, kCheckPeer);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, kCheckHostName);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer_->errorText);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply_);
  if (body) {
    // curl does not copy POSTFIELDS, so the bytes move into the member before their address is
    // taken. The explicit size lets the body contain zero bytes.
    body_ = std::move(*body);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body_.data());
  }
  transfer_->SetHeaders(contentType);
  transfer_->added = curl_multi_add_handle(transfer_->multi, easy) == CURLM_OK;
  if (!transfer_->added) Finish("the request could not be queued");
}

WebRequest::~WebRequest() = default;

bool WebRequest::Poll(int waitMillis) {
  // After Finish there is no transfer_ to use, so this check must come first.
  if (done_) return true;
  CURLM* multi = transfer_->multi;
  int running = 0;
  curl_multi_perform(multi, &running);
  if (running > 0 && waitMillis > 0) {
    curl_multi_poll(multi, nullptr, 0, waitMillis, nullptr);
    // Handles what arrived during the wait, so that a request which has just ended is reported by
    // this call.
    curl_multi_perform(multi, &running);
  }
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    const CURLcode result = message->data.result;
    if (result != CURLE_OK) {
      // Copied out because Finish destroys the Transfer that holds errorText.
      const std::string detail = transfer_->errorText;
      Finish(detail.empty() ? curl_easy_strerror(result) : detail);
      return true;
    }
    long status = 0;
    curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
    status_ = static_cast<int>(status);
    Finish(status_ >= kFirstFailingStatus ? "HTTP " + std::to_string(status_) : "");
    // Finish has freed multi, so the loop must not read from it again.
    return true;
  }
  return false;
}

void WebRequest::Finish(const std::string& error) {
  error_ = error;
  done_ = true;
  transfer_.reset();
}

}  // namespace platform
