// The online protocol as any local process can speak it to vendoria-server: game-server requests
// with their parameters scrambled and digested as the game's client does, but holding whatever
// values a test chooses, and plain requests as they stand.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace test {

class ProtocolClient {
 public:
  using Params = std::map<std::string, std::string>;

  struct Reply {
    int status = 0;  // the HTTP status; 0 when no reply came
    std::string body;
  };

  // An installation that has logged in.
  struct Player {
    std::string userId;
    std::string friendId;
  };

  explicit ProtocolClient(int port) : port_(port) {}

  // An endpoint below the game's cgi folder ("friend/friend_apply.php"), or one of the common
  // server ("com/cgi/langpack.php"), with its parameters scrambled. A body makes a POST.
  Reply Game(const std::string& endpoint, const Params& params,
             const std::optional<std::string>& body = std::nullopt) const;
  // Any path, with the parameters scrambled.
  Reply Scrambled(const std::string& path, const Params& params,
                  const std::optional<std::string>& body = std::nullopt) const;
  // Any path, with its query as written ("/boot/ranking.php?m=1").
  Reply Plain(const std::string& pathAndQuery,
              const std::optional<std::string>& body = std::nullopt) const;
  // A new installation, signed up by its first login.
  Player SignUp() const;
  // Game() as this player: his user id joins the parameters.
  Reply As(const Player& player, const std::string& endpoint, Params params,
           const std::optional<std::string>& body = std::nullopt) const;

 private:
  int port_ = 0;
};

// A value as a query holds it.
std::string QueryEncoded(const std::string& value);
// The payload of an "OK" reply; nothing for any other.
std::optional<std::string> Payload(const ProtocolClient::Reply& reply);
// The error code of an error reply ("NG", a line, the code); 0 for any other reply.
int ErrorCode(const ProtocolClient::Reply& reply);

}  // namespace test
