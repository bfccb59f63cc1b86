// A TCP connection to a port of 127.0.0.1 that sends exactly the bytes it is given, so that a test
// can speak HTTP as a careless or a hostile client would, and read what comes back.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace test {

struct RawReply {
  int status = 0;
  std::string head;  // the status line and the headers
  std::string body;
};

class RawConnection {
 public:
  // Throws std::runtime_error when the port refuses.
  explicit RawConnection(int port);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  // Sends every byte; false when the peer has closed or reset the connection.
  bool Send(const std::string& bytes);
  // One reply, its body as long as its Content-Length says; nothing when none came whole within
  // `wait`.
  std::optional<RawReply> ReadReply(std::chrono::milliseconds wait);
  // Whether the peer closes the connection within `wait`, whatever it sends before.
  bool ClosesWithin(std::chrono::milliseconds wait);

 private:
  // Reads what has come within the time left; false at the end of the connection or of the time.
  bool ReadMore(std::chrono::steady_clock::time_point until);

  int socket_ = -1;
  std::string received_;
};

}  // namespace test
