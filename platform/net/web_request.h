// One HTTP or HTTPS exchange: a GET, or a POST of raw bytes. It runs on the thread that polls it,
// never opens a socket for an address that names no http or https server, and always checks the
// server's certificate.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class WebRequest {
 public:
  // A POST of exactly `body` when there is one, else a GET. A POST says it holds `contentType` when
  // that is given, and names no type otherwise. Nothing is sent before the first Poll.
  WebRequest(const std::string& url, std::optional<std::vector<uint8_t>> body,
             const std::string& contentType = "");
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Moves the exchange on, waiting at most `waitMillis` for the network. True once it has ended.
  bool Poll(int waitMillis = 0);
  bool IsDone() const { return done_; }

  // Empty after a successful exchange; otherwise what went wrong, in words. An HTTP status of 400
  // or above is a failure too ("HTTP 404").
  const std::string& Error() const { return error_; }
  const std::vector<uint8_t>& Reply() const { return reply_; }
  int Status() const { return status_; }

  // Whether `url` names a server that a request may go to: an http or https address with a host.
  static bool IsServerAddress(const std::string& url);

 private:
  struct Transfer;

  void Finish(const std::string& error);

  std::unique_ptr<Transfer> transfer_;
  std::vector<uint8_t> body_;
  std::vector<uint8_t> reply_;
  std::string error_;
  int status_ = 0;
  bool done_ = false;
};

}  // namespace platform
