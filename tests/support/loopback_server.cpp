/*
 * Runs the server program as a child process for a test and points the game's settings at it.
 * Construction starts the process, learns the port from the first line it prints, and only then
 * builds the address that the settings are made from. The replaced settings are kept and put back
 * by the destructor before it ends the process. Failure controls and support publishing go over
 * HTTP through Control, while Query opens the server's SQLite file directly.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>
#include <sqlite3.h>

#include <stdexcept>

#include "framework/base/settings.h"
#include "platform/desktop/process.h"

namespace test {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kListening = "listening on http://127.0.0.1:";
constexpr int kControlTimeoutSeconds = 5;
constexpr const char* kOk = "OK\n";

// Finds the announcement anywhere in the line and reads the number after it: "8080" followed by
// other text still gives 8080, because stoi stops at the first character that is not a digit. A
// line without the announcement goes into the exception, so the test shows what the program said
// instead.
int PortOf(const std::string& line) {
  const size_t at = line.find(kListening);
  if (at == std::string::npos) throw std::runtime_error("vendoria-server did not start: " + line);
  return std::stoi(line.substr(at + std::string(kListening).size()));
}

}  // namespace

const char* LoopbackServer::Program() { return VENDORIA_SERVER; }

LoopbackServer::LoopbackServer(Options options) : options_(std::move(options)) {
  // Has to come first: port_ is 0 until the server has reported its port, and the addresses below
  // are built from it. If it throws, no setting has been changed yet.
  Start();
  address_ = "http://" + std::string(kLoopback) + ":" + std::to_string(port_) + "/";
  for (const auto& [key, value] : SettingsLines()) {
    const fw::String old = fw::Settings::Get(key.c_str());
    // nullopt marks a key that had no value before, which a plain string could not tell from an
    // empty one.
    replacedSettings_[key] = old.IsNull() ? std::nullopt : std::optional(old.Utf8());
    fw::Settings::Set(key.c_str(), value.c_str());
  }
}

LoopbackServer::~LoopbackServer() {
  for (const auto& [key, old] : replacedSettings_) {
    fw::Settings::Set(key.c_str(), old ? fw::String(old->c_str()) : fw::String(""));
  }
  // Ends the process while folder_, which holds its database file, still exists; members are
  // destroyed only after this body.
  Stop();
}

std::map<std::string, std::string> LoopbackServer::SettingsLines() const {
  // address_ ends in a slash, so the paths are appended without one. The host entries are built
  // from port_ instead, because they carry no closing slash. Before the constructor has set
  // address_, these values would be bare paths.
  return {
      {"server.game", address_},
      {"server.game_dev", address_},
      {"server.common", address_},
      {"server.common_dev", address_},
      {"server.support", address_ + "support/"},
      {"server.backup", address_ + "backup/"},
      {"server.backup_save", address_ + "save/"},
      {"server.user_id", address_ + "boot/userid.php?"},
      {"server.boot_counter", address_ + "boot/counter.php?"},
      {"host.web", "http://127.0.0.1:" + std::to_string(port_)},
      {"host.account", "http://127.0.0.1:" + std::to_string(port_)},
      {"host.account_dev", "http://127.0.0.1:" + std::to_string(port_)},
      {"path.package", "pkg"},
      {"server.analytics", address_ + "collect"},
      {"net.timeout_ms", std::to_string(options_.requestTimeoutMillis)},
  };
}

std::string LoopbackServer::SettingsText() const {
  std::string text;
  for (const auto& [key, value] : SettingsLines()) text += key + " = " + value + "\n";
  return text;
}

void LoopbackServer::Start() {
  if (process_) return;
  // port_ is 0 at the first start and keeps the reported port afterwards, so a restart asks for
  // the same one, and address_ and the settings stay right.
  std::vector<std::string> arguments{VENDORIA_SERVER,
                                     "--port",
                                     std::to_string(port_),
                                     "--db",
                                     folder_.Path() + "/server.sqlite",
                                     "--stall-ms",
                                     std::to_string(options_.stallMillis)};
  if (options_.testControls) arguments.push_back("--test-controls");
  arguments.insert(arguments.end(), options_.arguments.begin(), options_.arguments.end());
  process_ = std::make_unique<platform::Process>(arguments);
  port_ = PortOf(process_->ReadLine());
}

void LoopbackServer::Stop() { process_.reset(); }

std::string LoopbackServer::Control(const std::string& path) const {
  httplib::Client client(kLoopback, port_);
  client.set_connection_timeout(kControlTimeoutSeconds);
  client.set_read_timeout(kControlTimeoutSeconds);
  const httplib::Result result = client.Post(path);
  // A result without a reply tests false, so this is checked before the status is read.
  if (!result || result->status != 200) throw std::runtime_error("the server refused " + path);
  return result->body;
}

void LoopbackServer::SetFailure(const std::string& pathEnd, const std::string& mode) const {
  // pathEnd is encoded because a "&" or "=" in it would otherwise split the query. mode goes in as
  // it stands, so it must be a plain word.
  Control("/_control/fail?path=" + httplib::detail::encode_query_param(pathEnd) + "&mode=" + mode);
}

void LoopbackServer::ClearFailures() const { Control("/_control/clear"); }

std::string LoopbackServer::PublishSupportUpload() const {
  const std::string reply = Control("/_support/publish");
  // A reply can have status 200 and still not begin with OK, so the text is checked as well.
  // "OK\nA1" returns "A1".
  if (!reply.starts_with(kOk)) throw std::runtime_error("nothing to publish: " + reply);
  return reply.substr(std::string(kOk).size());
}

std::vector<std::vector<std::string>> LoopbackServer::Query(const std::string& sql) const {
  sqlite3* db = nullptr;
  const std::string path = folder_.Path() + "/server.sqlite";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite may hand out a handle even when opening fails, and it has to be closed; closing a
    // null one does nothing.
    sqlite3_close(db);
    throw std::runtime_error("cannot open " + path);
  }
  // The server may hold a lock on the file while it writes, so a read waits up to 5000 ms before
  // it gives up.
  sqlite3_busy_timeout(db, kControlTimeoutSeconds * 1000);
  sqlite3_stmt* statement = nullptr;
  std::vector<std::vector<std::string>> rows;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The text belongs to the statement and lasts only until the next step, so it is copied
        // here.
        row.emplace_back(text == nullptr ? "" : text);
      }
      rows.push_back(std::move(row));
    }
  }
  // The message is owned by the connection, so it is copied before the statement and the
  // connection go.
  const std::string error = sqlite3_errmsg(db);
  // The statement stays null when the SQL does not compile, and also when it is empty, so both end
  // in the exception below, after the clean-up.
  const bool prepared = statement != nullptr;
  sqlite3_finalize(statement);
  sqlite3_close(db);
  if (!prepared) throw std::runtime_error("bad query: " + error);
  return rows;
}

}  // namespace test
