// The server's connections. One thread watches every socket and reads requests as their bytes
// come; only a whole request goes to a worker, so a client that sends slowly, or that keeps an
// idle connection open, holds no worker. Each request must arrive whole within a time-out of its
// own, counted from its first byte, however its bytes trickle in; a reply leaves in one send.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "http_request.h"

namespace server {

struct TransportSettings {
  RequestLimits limits;
  std::chrono::milliseconds requestTime{0};  // for one request to arrive whole
  std::chrono::milliseconds idleTime{0};     // a kept-alive connection waits this long for the next
  std::chrono::milliseconds writeTime{0};    // for a client to take its reply
  int workers = 0;
  int backlog = 0;
  size_t mostConnections = 0;  // more are closed as they come
};

using Dispatch = std::function<HttpReply(const HttpRequest&)>;

class Transport {
 public:
  Transport(const TransportSettings& settings, Dispatch dispatch);
  ~Transport();
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;

  // Listens on 127.0.0.1 at `port`, 0 for a free one, and answers the port. Throws
  // std::runtime_error when the port is taken or cannot be had.
  int Listen(const std::string& address, int port);
  // Serves on the calling thread until Stop.
  void Serve();
  // From any thread.
  void Stop();

 private:
  using Clock = std::chrono::steady_clock;
  enum class Stage { Reading, Busy, Held, Writing, Draining, Closed };

  struct Connection {
    int socket = -1;
    Stage stage = Stage::Reading;
    RequestReader reader;
    std::string input;
    std::string output;
    size_t written = 0;
    bool requestBegun = false;  // a byte of the next request has come
    bool keepAlive = true;
    bool headRequest = false;
    bool closeAfter = false;
    uint32_t watching = 0;  // the events asked of the poller
    Clock::time_point deadline;
  };

  struct Job {
    int socket = -1;
    HttpRequest request;
  };
  struct Answer {
    int socket = -1;
    HttpReply reply;
  };

  void Accept();
  void OnReadable(Connection& connection);
  void OnWritable(Connection& connection);
  void ReadRequests(Connection& connection);
  void Refuse(Connection& connection);
  void StartReply(Connection& connection, const HttpReply& reply);
  void Send(Connection& connection);
  void Drain(Connection& connection);
  void TakeAnswers();
  void CheckDeadlines();
  void Watch(Connection& connection, uint32_t events);
  void Close(Connection& connection);
  void Sweep();
  void WaitForReading(Connection& connection);
  void RunWorker();

  TransportSettings settings_;
  Dispatch dispatch_;
  int listener_ = -1;
  int poller_ = -1;
  int wake_ = -1;  // an event that the workers and Stop raise
  bool stopping_ = false;
  std::unordered_map<int, Connection> connections_;
  // Closed in this turn of the loop: their sockets stay open, so that no new connection takes
  // their number, until the turn has ended and nothing refers to them any more.
  std::vector<int> closed_;
  Clock::time_point lastCheck_;

  std::mutex jobsMutex_;
  std::condition_variable jobsReady_;
  std::deque<Job> jobs_;
  bool workersStop_ = false;
  std::mutex answersMutex_;
  std::vector<Answer> answers_;
  std::atomic<bool> stopRequested_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace server
