#include "http_transport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace server {
namespace {

constexpr int kMostEvents = 256;
constexpr size_t kReadBytes = 64 * 1024;
constexpr std::chrono::milliseconds kTick{50};  // how often the deadlines are looked at
constexpr std::chrono::milliseconds kDrainTime{1000};
constexpr int kSpareDescriptors = 64;  // for the database, the log and the program's own
constexpr const char* kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr int kTimedOut = 408;
constexpr int kInternalError = 500;

[[noreturn]] void ThrowSystemError(const std::string& doing) {
  throw std::runtime_error(doing + ": " + std::strerror(errno));
}

bool WouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK; }

// Every connection needs a descriptor: ask for as many as the settings allow, where the system's
// hard limit lets us.
size_t RaiseDescriptorLimit(size_t connections) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return connections;
  const rlim_t wanted = connections + kSpareDescriptors;
  if (limit.rlim_cur < wanted) {
    limit.rlim_cur = std::min(wanted, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
  }
  return std::min<size_t>(connections, limit.rlim_cur - kSpareDescriptors);
}

HttpReply TextReply(int status, const std::string& text) {
  return {.status = status, .contentType = "text/plain", .body = text + "\n", .closeAfter = true};
}

}  // namespace

Transport::Transport(const TransportSettings& settings, Dispatch dispatch)
    : settings_(settings), dispatch_(std::move(dispatch)) {
  settings_.mostConnections = RaiseDescriptorLimit(settings_.mostConnections);
  poller_ = epoll_create1(EPOLL_CLOEXEC);
  wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (poller_ < 0 || wake_ < 0) ThrowSystemError("starting the connections' watch");
  for (int i = 0; i < settings_.workers; ++i) workers_.emplace_back([this] { RunWorker(); });
}

Transport::~Transport() {
  {
    const std::scoped_lock lock(jobsMutex_);
    workersStop_ = true;
  }
  jobsReady_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  for (const auto& [socket, connection] : connections_) close(socket);
  for (const int descriptor : {listener_, poller_, wake_}) {
    if (descriptor >= 0) close(descriptor);
  }
}

int Transport::Listen(const std::string& address, int port) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listener_ < 0) ThrowSystemError("opening a socket");
  // Lets a restarted server take its port back from connections still closing; unlike sharing
  // the port, it never lets two servers listen on one.
  const int yes = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in socketAddress{};
  socketAddress.sin_family = AF_INET;
  socketAddress.sin_port = htons(static_cast<uint16_t>(port));
  if (inet_pton(AF_INET, address.c_str(), &socketAddress.sin_addr) != 1) {
    throw std::runtime_error("not an IPv4 address: " + address);
  }
  const std::string where = address + ":" + std::to_string(port);
  if (bind(listener_, reinterpret_cast<sockaddr*>(&socketAddress), sizeof socketAddress) != 0) {
    if (errno == EADDRINUSE) throw std::runtime_error(where + " is in use by another program");
    ThrowSystemError("cannot listen on " + where);
  }
  if (listen(listener_, settings_.backlog) != 0) ThrowSystemError("cannot listen on " + where);
  socklen_t length = sizeof socketAddress;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&socketAddress), &length);
  return ntohs(socketAddress.sin_port);
}

void Transport::Stop() {
  stopRequested_ = true;
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
}

void Transport::Serve() {
  for (const int descriptor : {listener_, wake_}) {
    epoll_event event{.events = EPOLLIN, .data = {.fd = descriptor}};
    epoll_ctl(poller_, EPOLL_CTL_ADD, descriptor, &event);
  }
  std::array<epoll_event, kMostEvents> events{};
  while (!stopRequested_) {
    const int count = epoll_wait(poller_, events.data(), kMostEvents, kTick.count());
    if (count < 0 && errno != EINTR) ThrowSystemError("watching the connections");
    for (int i = 0; i < count; ++i) {
      const int descriptor = events[i].data.fd;
      if (descriptor == listener_) {
        Accept();
      } else if (descriptor == wake_) {
        uint64_t raised = 0;
        [[maybe_unused]] const ssize_t read = ::read(wake_, &raised, sizeof raised);
        TakeAnswers();
      } else if (const auto found = connections_.find(descriptor); found != connections_.end()) {
        Connection& connection = found->second;
        if (connection.stage == Stage::Writing) {
          OnWritable(connection);
        } else if (connection.stage != Stage::Closed) {
          OnReadable(connection);
        }
      }
    }
    if (Clock::now() - lastCheck_ >= kTick) CheckDeadlines();
    Sweep();
  }
}

void Transport::Accept() {
  while (true) {
    const int socket = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) {
      if (!WouldBlock() && errno != EINTR && errno != ECONNABORTED) {
        std::cerr << "vendoria-server: accepting: " << std::strerror(errno) << std::endl;
      }
      return;
    }
    if (connections_.size() >= settings_.mostConnections) {
      close(socket);
      continue;
    }
    // Replies leave whole in one send; nothing is gained by holding a small one back.
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    Connection& connection =
        connections_
            .try_emplace(socket,
                         Connection{.socket = socket, .reader = RequestReader(settings_.limits)})
            .first->second;
    WaitForReading(connection);
  }
}

void Transport::Watch(Connection& connection, uint32_t events) {
  if (events == connection.watching) return;
  epoll_event event{.events = events, .data = {.fd = connection.socket}};
  if (connection.watching == 0) {
    epoll_ctl(poller_, EPOLL_CTL_ADD, connection.socket, &event);
  } else if (events == 0) {
    // Not watched at all while a worker has it: a peer's hang-up would be reported endlessly.
    epoll_ctl(poller_, EPOLL_CTL_DEL, connection.socket, nullptr);
  } else {
    epoll_ctl(poller_, EPOLL_CTL_MOD, connection.socket, &event);
  }
  connection.watching = events;
}

void Transport::WaitForReading(Connection& connection) {
  connection.stage = Stage::Reading;
  connection.requestBegun = false;
  connection.deadline = Clock::now() + settings_.idleTime;
  Watch(connection, EPOLLIN);
}

void Transport::OnReadable(Connection& connection) {
  const int socket = connection.socket;
  std::array<char, kReadBytes> buffer{};
  while (true) {
    const ssize_t count = recv(socket, buffer.data(), buffer.size(), 0);
    if (count < 0 && (WouldBlock() || errno == EINTR)) return;
    if (count <= 0) {
      // The peer has closed or broken the connection. One whose request is with a worker still
      // gets its reply, if it reads it; then the connection ends.
      if (connection.stage == Stage::Busy || connection.stage == Stage::Held) {
        connection.closeAfter = true;
        return;
      }
      return Close(connection);
    }
    if (connection.stage == Stage::Draining) continue;
    connection.input.append(buffer.data(), static_cast<size_t>(count));
    ReadRequests(connection);
    if (connection.stage != Stage::Reading && connection.stage != Stage::Draining) return;
  }
}

void Transport::ReadRequests(Connection& connection) {
  if (!connection.requestBegun && !connection.input.empty()) {
    connection.requestBegun = true;
    connection.deadline = Clock::now() + settings_.requestTime;
  }
  const RequestReader::Outcome outcome = connection.reader.Read(connection.input);
  if (connection.reader.TakeContinueRequest()) {
    // A few bytes on a connection that has sent us a head: the socket takes them at once, and a
    // client that misses them sends its body after a wait of its own.
    send(connection.socket, kContinue, std::strlen(kContinue), MSG_NOSIGNAL | MSG_DONTWAIT);
  }
  if (outcome == RequestReader::Outcome::Refused) return Refuse(connection);
  if (outcome == RequestReader::Outcome::NeedMore) return;
  HttpRequest request = connection.reader.Take();
  connection.keepAlive = request.keepAlive;
  connection.headRequest = request.method == "HEAD";
  connection.stage = Stage::Busy;
  Watch(connection, 0);
  {
    const std::scoped_lock lock(jobsMutex_);
    jobs_.push_back({connection.socket, std::move(request)});
  }
  jobsReady_.notify_one();
}

void Transport::Refuse(Connection& connection) {
  connection.input.clear();
  connection.headRequest = false;
  StartReply(connection,
             TextReply(connection.reader.RefusalStatus(), connection.reader.RefusalText()));
}

void Transport::StartReply(Connection& connection, const HttpReply& reply) {
  connection.closeAfter = connection.closeAfter || reply.closeAfter || !connection.keepAlive ||
                          reply.bodyBytesSent.has_value();
  connection.output = SerializedReply(reply, connection.headRequest, !connection.closeAfter);
  connection.written = 0;
  if (reply.delayMillis > 0) {
    connection.stage = Stage::Held;
    connection.deadline = Clock::now() + std::chrono::milliseconds(reply.delayMillis);
    Watch(connection, 0);
    return;
  }
  Send(connection);
}

void Transport::Send(Connection& connection) {
  while (connection.written < connection.output.size()) {
    const ssize_t count = send(connection.socket, connection.output.data() + connection.written,
                               connection.output.size() - connection.written, MSG_NOSIGNAL);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && WouldBlock()) {
      if (connection.stage != Stage::Writing) {
        connection.stage = Stage::Writing;
        connection.deadline = Clock::now() + settings_.writeTime;
      }
      Watch(connection, EPOLLOUT);
      return;
    }
    if (count < 0) return Close(connection);
    connection.written += static_cast<size_t>(count);
  }
  connection.output.clear();
  if (connection.closeAfter) return Drain(connection);
  WaitForReading(connection);
  // A client may have sent its next request behind the last one.
  if (!connection.input.empty()) ReadRequests(connection);
}

void Transport::OnWritable(Connection& connection) { Send(connection); }

// Ends our side and reads what the peer still sends for a moment before closing: closing with
// unread bytes would reset the connection and could lose the reply just sent.
void Transport::Drain(Connection& connection) {
  shutdown(connection.socket, SHUT_WR);
  connection.stage = Stage::Draining;
  connection.input.clear();
  connection.deadline = Clock::now() + kDrainTime;
  Watch(connection, EPOLLIN);
}

void Transport::Close(Connection& connection) {
  Watch(connection, 0);
  connection.stage = Stage::Closed;
  closed_.push_back(connection.socket);
}

void Transport::Sweep() {
  for (const int socket : closed_) {
    close(socket);
    connections_.erase(socket);
  }
  closed_.clear();
}

void Transport::TakeAnswers() {
  std::vector<Answer> answers;
  {
    const std::scoped_lock lock(answersMutex_);
    answers.swap(answers_);
  }
  for (Answer& answer : answers) {
    const auto found = connections_.find(answer.socket);
    if (found != connections_.end()) StartReply(found->second, answer.reply);
  }
}

void Transport::CheckDeadlines() {
  const Clock::time_point now = Clock::now();
  lastCheck_ = now;
  std::vector<int> expired;
  for (const auto& [socket, connection] : connections_) {
    const bool waits = connection.stage == Stage::Busy || connection.stage == Stage::Closed;
    if (!waits && connection.deadline <= now) expired.push_back(socket);
  }
  for (const int socket : expired) {
    Connection& connection = connections_.at(socket);
    if (connection.stage == Stage::Held) {
      Send(connection);
    } else if (connection.stage == Stage::Reading && connection.requestBegun) {
      connection.headRequest = false;
      StartReply(connection, TextReply(kTimedOut, "the request did not arrive in time"));
    } else {
      Close(connection);
    }
  }
}

void Transport::RunWorker() {
  while (true) {
    Job job;
    {
      std::unique_lock lock(jobsMutex_);
      jobsReady_.wait(lock, [this] { return workersStop_ || !jobs_.empty(); });
      if (workersStop_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    Answer answer{.socket = job.socket};
    try {
      answer.reply = dispatch_(job.request);
    } catch (const std::exception& error) {
      std::cerr << "vendoria-server: " << job.request.path << ": " << error.what() << std::endl;
      answer.reply = TextReply(kInternalError, "the server failed");
    } catch (...) {
      std::cerr << "vendoria-server: " << job.request.path << ": failed" << std::endl;
      answer.reply = TextReply(kInternalError, "the server failed");
    }
    {
      const std::scoped_lock lock(answersMutex_);
      answers_.push_back(std::move(answer));
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
  }
}

}  // namespace server
