// The blocking HTTP layer of the online side: one request on behalf of the calling thread, with a
// time-out, the "OK" status check, replies split into length-prefixed chunks, the calling thread's
// last error, and the question whether to try again.
#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <optional>

#include "framework/base/types.h"

namespace platform {
class WebRequest;
}

namespace fw {

// A failure of the connection itself. Its status is always -1.
class ConnectionException : public IOException {
 public:
  using IOException::IOException;
  int GetStatus() const { return -1; }
};

// The performer of one exchange, and the keeper of its outcome. Its error fields may be read from
// any thread.
class HttpObject {
 public:
  explicit HttpObject(bool retryEnable);
  virtual ~HttpObject();
  HttpObject(const HttpObject&) = delete;
  HttpObject& operator=(const HttpObject&) = delete;

  // The first chunk, without splitting.
  Bytes Connect(const String& url, const std::optional<Bytes>& send, bool check);
  // One exchange, repeated while the player asks for another try.
  virtual Array<Bytes> Connect(const String& url, const std::optional<Bytes>& send, bool check,
                               bool split);

  // Makes the running exchange fail with "interrupted" at its next poll. Any thread.
  void Interrupt();
  bool IsConnect() const;

  int GetErrorCode() const;
  // The server's text, or the advice to check the connection when it gave none.
  String GetErrorText() const;
  String GetErrorText2() const;  // the whole reply of a server error
  String GetErrorUrl() const;
  int PopErrorCode();
  String PopErrorText();
  String PopErrorUrl();
  bool IsRetryEnable() const { return retryEnable_; }

  // "_ts=" and the game clock as yyyyMMddHHmmss.
  static String GetTimeStampParam();

 private:
  struct Exchange;
  struct ReplyWait;

  Array<Bytes> ConnectOnce(const String& url, const std::optional<Bytes>& send, bool check,
                           bool split);
  void Start(const Exchange& exchange);
  bool PollFinished(const ReplyWait& wait);
  Array<Bytes> ReadReply(const Exchange& exchange);
  void ReadServerError(const Bytes& reply, int consumed);
  bool AskRetry(int question) const;
  std::exception_ptr TakeError() const;
  void Dispose();
  void RecordFailure(const String& url);

  mutable std::mutex mutex_;
  std::unique_ptr<platform::WebRequest> http_;
  String errorUrl_;
  int errorCode_ = 0;
  String errorText_;
  String errorTextOrg_;
  std::exception_ptr error_;
  bool askRetry_ = false;
  bool interrupted_ = false;
  const bool retryEnable_ = false;
};

namespace Http {

constexpr int HTTP_OK = 0;
constexpr int HTTP_NG = -98;

// One request for the calling thread; blocks until it ends and throws its failure.
Bytes Connect(const String& url, const std::optional<Bytes>& send, bool check);
Array<Bytes> Connect(const String& url, const std::optional<Bytes>& send, bool check, bool split);

// The outcome of the calling thread's last request, or of the most recent idle one when the
// calling thread has made none; 0 and empty texts before any request.
int GetErrorCode();
String GetErrorText();
String GetErrorText2();
String GetErrorUrl();
int PopErrorCode();
String PopErrorText();
String PopErrorUrl();

// Whether new performers may ask the player to try again after a failed connection.
bool IsRetryEnable();
void SetRetryEnable(bool enable);

// Interrupts every running request.
void Interrupt();

// Forgets the performers of every thread and their outcomes, as before the first request, so that
// a fresh start reads 0 and empty texts. No request may be running.
void ForgetOutcomes();

}  // namespace Http
}  // namespace fw
