/*
 * Speaks raw TCP to a loopback port, with deadlines on every read. ReadReply collects bytes in
 * received_ through ReadMore until a head and its body are complete, then removes just those
 * bytes, so replies that arrive together are returned one by one. ClosesWithin reads past that
 * buffer and discards what it gets, so it belongs after the last reply a test wants.
 */
#include "tests/support/raw_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kHeadEnd = "\r\n\r\n";
constexpr size_t kHeadEndBytes = 4;
constexpr size_t kReadBytes = 64 * 1024;
constexpr size_t kStatusAt = 9;  // "HTTP/1.1 " comes before it

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

size_t ContentLength(const std::string& head) {
  const std::string lower = Lower(head);
  // The leading line break ties the match to the start of a header line, so a name that merely
  // ends in "content-length" is not taken.
  const std::string name = "\r\ncontent-length:";
  const size_t at = lower.find(name);
  if (at == std::string::npos) return 0;
  return std::stoul(lower.substr(at + name.size()));
}

}  // namespace

RawConnection::RawConnection(int port) {
  socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  if (socket_ < 0 || connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    // The destructor does not run when the constructor throws, so the socket is closed here.
    if (socket_ >= 0) close(socket_);
    throw std::runtime_error("cannot connect to port " + std::to_string(port));
  }
}

RawConnection::~RawConnection() { close(socket_); }

bool RawConnection::Send(const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer into
    // an error result instead of a signal that would end the test program.
    const ssize_t count = send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) return false;
    sent += static_cast<size_t>(count);
  }
  return true;
}

bool RawConnection::ReadMore(Clock::time_point until) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
  // The cast drops fractions, so less than one millisecond left counts as time over.
  if (left.count() <= 0) return false;
  pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
  if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
  std::array<char, kReadBytes> buffer{};
  const ssize_t count = recv(socket_, buffer.data(), buffer.size(), 0);
  if (count <= 0) return false;
  received_.append(buffer.data(), static_cast<size_t>(count));
  return true;
}

std::optional<RawReply> RawConnection::ReadReply(std::chrono::milliseconds wait) {
  // One deadline covers head and body together. After a time-out the bytes read so far stay in
  // received_, and a later call goes on from them.
  const Clock::time_point until = Clock::now() + wait;
  size_t headEnd = std::string::npos;
  while ((headEnd = received_.find(kHeadEnd)) == std::string::npos) {
    if (!ReadMore(until)) return std::nullopt;
  }
  RawReply reply;
  reply.head = received_.substr(0, headEnd);
  reply.status = std::stoi(reply.head.substr(kStatusAt));
  const size_t bodyStart = headEnd + kHeadEndBytes;
  // Without a Content-Length this is 0: the body is empty, and any bytes after the head stay for
  // the next call.
  const size_t length = ContentLength(reply.head);
  while (received_.size() < bodyStart + length) {
    if (!ReadMore(until)) return std::nullopt;
  }
  reply.body = received_.substr(bodyStart, length);
  received_.erase(0, bodyStart + length);
  return reply;
}

bool RawConnection::ClosesWithin(std::chrono::milliseconds wait) {
  const Clock::time_point until = Clock::now() + wait;
  while (Clock::now() < until) {
    pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    // At least 1 ms, because the deadline may pass after the loop's check, and poll takes a
    // negative time-out as waiting for ever.
    if (poll(&ready, 1, static_cast<int>(std::max<int64_t>(left.count(), 1))) <= 0) continue;
    std::array<char, kReadBytes> buffer{};
    // A reset counts as closing, just as an orderly end does.
    if (recv(socket_, buffer.data(), buffer.size(), 0) <= 0) return true;
  }
  return false;
}

}  // namespace test
