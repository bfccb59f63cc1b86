// The loopback server's connections under a hostile local client: slow senders, a taken port,
// lengths and chunk sizes that lie, bodies past the limit. Each case talks to the real program
// over a socket of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/desktop/process.h"
#include "tests/support/loopback_server.h"
#include "tests/support/raw_connection.h"
#include "tests/support/temp_folder.h"

namespace test {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

constexpr milliseconds kPrompt{1000};  // what "answered at once" allows on a busy machine
// 16 MiB, 16,777,216 bytes or 1000000 in hexadecimal. It must equal the server's own limit: the
// last test sends exactly this many bytes and then one more.
constexpr size_t kLongestBody = 16 << 20;
constexpr const char* kPing = "GET /_control/ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

milliseconds Since(Clock::time_point start) {
  return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

// A ping on a new connection, and how long its answer took; the test fails without one.
milliseconds PingTime(int port) {
  // The clock starts before the connection is made, so a server slow to accept counts as slow too.
  const Clock::time_point start = Clock::now();
  RawConnection connection(port);
  connection.Send(kPing);
  // Waits longer than kPrompt, so that a late answer is measured and fails the caller's comparison
  // instead of counting as none.
  const std::optional<RawReply> reply = connection.ReadReply(kPrompt * 5);
  EXPECT_TRUE(reply && reply->body == "pong");
  return Since(start);
}

// Each header passed in must end with its own CR LF, as only the blank line is added here. No
// length is worked out, which lets a case send one that lies.
std::string Post(const std::string& path, const std::string& headers, const std::string& body) {
  return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n" + body;
}

std::string WithLength(const std::string& path, const std::string& body) {
  return Post(path, "Content-Length: " + std::to_string(body.size()) + "\r\n", body);
}

TEST(ServerTransport, SlowClientsLeaveEveryOtherRequestAnswered) {
  constexpr int kSlowClients = 100;
  constexpr int kRounds = 4;
  constexpr milliseconds kTrickle{500};
  constexpr milliseconds kRequestTime{3000};
  // A request time of 3 seconds leaves all four rounds of slow sending, about 2 seconds, inside
  // it, so the connections are still open while the pings are timed.
  LoopbackServer server({.arguments = {"--request-ms", std::to_string(kRequestTime.count())}});
  const Clock::time_point start = Clock::now();
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < kSlowClients; ++i) {
    slow.push_back(std::make_unique<RawConnection>(server.Port()));
    // The request line alone, without the blank line that ends a head, so the request stays
    // unfinished.
    slow.back()->Send("GET /_control/ping HTTP/1.1\r\n");
  }
  for (int round = 0; round < kRounds; ++round) {
    for (auto& connection : slow) connection->Send("X-Slow: " + std::to_string(round) + "\r\n");
    EXPECT_LT(PingTime(server.Port()), kPrompt) << "round " << round;
    std::this_thread::sleep_for(kTrickle);
  }
  // A request that has not come whole within its time is answered so and its connection closed.
  for (auto& connection : slow) {
    const std::optional<RawReply> reply = connection->ReadReply(kRequestTime + kPrompt);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 408);
    EXPECT_TRUE(connection->ClosesWithin(kPrompt * 2));
  }
  // All hundred slow clients together get 5 seconds from the start, so their requests must run out
  // side by side: one after another they would need 3 seconds each.
  EXPECT_LT(Since(start), kRequestTime + kPrompt * 2);
  EXPECT_LT(PingTime(server.Port()), kPrompt);
}

TEST(ServerTransport, ASecondServerOnATakenPortFailsAndTheFirstGoesOn) {
  LoopbackServer first;
  TempFolder folder;
  // The second server has a database of its own, so that the port is all the two compete for.
  platform::Process second({LoopbackServer::Program(), "--port", std::to_string(first.Port()),
                            "--db", folder.Path() + "/second.sqlite"});
  EXPECT_EQ(second.ReadAll(), "");  // it never says that it listens
  EXPECT_NE(second.Wait(), 0);
  for (int i = 0; i < 10; ++i) EXPECT_LT(PingTime(first.Port()), kPrompt);
}

TEST(ServerTransport, KeptAliveRequestsAreAnsweredWithoutWaitingForAnAcknowledgement) {
  // A reply sent in two parts waits for the client's delayed acknowledgement, 40 ms each time.
  constexpr int kRequests = 20;
  // 400 ms for twenty requests. A wait of 40 ms in each would add up to 800 ms and fail.
  constexpr milliseconds kAllRequests{kRequests * 20};
  LoopbackServer server;
  RawConnection connection(server.Port());
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < kRequests; ++i) {
    // The next request goes out after the last reply has been read, on the same connection, and
    // its number in the body shows that the reply belongs to it.
    connection.Send(WithLength("/_control/body", "request " + std::to_string(i)));
    const std::optional<RawReply> reply = connection.ReadReply(kPrompt);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "request " + std::to_string(i));
  }
  EXPECT_LT(Since(start), kAllRequests);
}

// A path as long as the head allows is answered, and the server goes on serving.
TEST(ServerTransport, ALongPathNamesNoEndpointAndTheServerGoesOn) {
  constexpr size_t kPathBytes = 60'000;
  LoopbackServer server;
  std::string path;
  while (path.size() < kPathBytes) path += "/gm1";
  // 15,000 times "/gm1" makes 60,000 bytes. The ending looks like a real endpoint, so the path
  // cannot be told from a good one by its last part.
  path += "/cgi/time.php";
  RawConnection connection(server.Port());
  connection.Send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  const std::optional<RawReply> reply = connection.ReadReply(kPrompt * 5);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 404);
  EXPECT_LT(PingTime(server.Port()), kPrompt);
}

// The bytes go out just as they stand, and the server must answer them with this status and then
// close the connection.
struct BadRequest {
  const char* name;
  std::string bytes;
  int status;
};

TEST(ServerTransport, BadFramingIsRefusedAtOnceAndTheConnectionClosed) {
  const std::string chunked = "Transfer-Encoding: chunked\r\n";
  // In the two cases past the limit for a body only the announced size is sent and no data, so the
  // refusal must come from the number itself. The chunk size 1000001 is hexadecimal and just one
  // byte over.
  const std::vector<BadRequest> cases = {
      {"a negative length", Post("/_control/body", "Content-Length: -1\r\n", ""), 400},
      {"a length with letters", Post("/_control/body", "Content-Length: 12abc\r\n", ""), 400},
      {"two lengths", Post("/_control/body", "Content-Length: 5\r\nContent-Length: 6\r\n", ""),
       400},
      {"a length beside chunks", Post("/_control/body", "Content-Length: 5\r\n" + chunked, ""),
       400},
      {"a negative chunk size", Post("/_control/body", chunked, "-1\r\n"), 400},
      {"a chunk size with letters", Post("/_control/body", chunked, "zz\r\nzz"), 400},
      {"a chunk longer than its size", Post("/_control/body", chunked, "2\r\nabc\r\n"), 400},
      {"a chunk extension past the line's limit",
       Post("/_control/body", chunked, "1;" + std::string(4'000, 'x') + "\r\na\r\n0\r\n\r\n"), 400},
      {"an encoding other than chunks", Post("/_control/body", "Transfer-Encoding: gzip\r\n", ""),
       501},
      {"a length past the limit", Post("/_control/body", "Content-Length: 90000000\r\n", ""), 413},
      {"a chunk past the limit", Post("/_control/body", chunked, "1000001\r\n"), 413},
      {"a head past the limit",
       "GET /_control/ping HTTP/1.1\r\nX-Long: " + std::string(100'000, 'x') + "\r\n\r\n", 431},
      {"no version", "GET /_control/ping\r\n\r\n", 400},
  };
  LoopbackServer server;
  for (const BadRequest& bad : cases) {
    // A new connection for each case, because the server is expected to close the one before.
    RawConnection connection(server.Port());
    const Clock::time_point start = Clock::now();
    connection.Send(bad.bytes);
    const std::optional<RawReply> reply = connection.ReadReply(kPrompt);
    ASSERT_TRUE(reply) << bad.name;
    EXPECT_EQ(reply->status, bad.status) << bad.name;
    EXPECT_TRUE(connection.ClosesWithin(kPrompt * 2)) << bad.name;
    // The sum of the two waits above: one second for the reply and two for the close.
    EXPECT_LT(Since(start), kPrompt * 3) << bad.name;
  }
  EXPECT_LT(PingTime(server.Port()), kPrompt);
}

TEST(ServerTransport, ABodyUpToTheLimitArrivesWholeAndOneByteMoreIsRefused) {
  LoopbackServer server;
  std::string body(kLongestBody, '\0');
  // As 7 is odd, the pattern goes through all 256 byte values before it repeats, line ends and
  // zeros among them, so a body handled as text would not come back the same.
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7);
  {
    RawConnection connection(server.Port());
    // In chunks of uneven sizes, the last chunk's end and the trailer's coming on their own.
    std::string chunks;
    for (size_t at = 0; at < body.size();) {
      // Sixteen chunks of 1,000,003 bytes and a last one of 777,168. The size is no multiple of
      // 256, so two chunks in the wrong order would change the bytes.
      const size_t size = std::min<size_t>(body.size() - at, 1'000'003);
      char line[32];
      // Chunk sizes are hexadecimal in HTTP: 1,000,003 is sent as f4243.
      std::snprintf(line, sizeof line, "%zx\r\n", size);
      chunks += line + body.substr(at, size) + "\r\n";
      at += size;
    }
    connection.Send(Post("/_control/body", "Transfer-Encoding: chunked\r\n", chunks + "0\r\n"));
    connection.Send("\r\n");
    const std::optional<RawReply> reply = connection.ReadReply(kPrompt * 10);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    // Compared inside EXPECT_TRUE, so that a failure does not print two bodies of 16 MiB.
    EXPECT_TRUE(reply->body == body);
  }
  RawConnection connection(server.Port());
  // One byte over the limit, this time with a length in the head instead of chunks.
  connection.Send(WithLength("/_control/body", body + "x"));
  const std::optional<RawReply> reply = connection.ReadReply(kPrompt * 10);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 413);
}

}  // namespace
}  // namespace test
