#include "store.h"

#include <sqlite3.h>

#include <chrono>
#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace server {
namespace {

constexpr int kBusyMillis = 5000;
constexpr size_t kMostKeptStatements = 256;
constexpr std::chrono::milliseconds kCheckpointEvery{250};
// Past this many pages the log is begun anew: while reads and writes never pause, every reader
// still uses some part of it, and no writer could begin it anew on its own.
constexpr int kMostLogPages = 4096;

std::atomic<uint64_t> nextSerial{1};

void Check(sqlite3* db, int result, const std::string& doing) {
  if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
    throw std::runtime_error(doing + ": " + sqlite3_errmsg(db));
  }
}

void Execute(sqlite3* db, const std::string& sql) {
  char* message = nullptr;
  const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  const std::string text = message == nullptr ? "" : message;
  sqlite3_free(message);
  if (result != SQLITE_OK) throw std::runtime_error("SQL script: " + text);
}

void Bind(sqlite3* db, sqlite3_stmt* statement, int index, const Value& value) {
  int result = SQLITE_OK;
  if (std::holds_alternative<std::nullptr_t>(value)) {
    result = sqlite3_bind_null(statement, index);
  } else if (const auto* number = std::get_if<int64_t>(&value)) {
    result = sqlite3_bind_int64(statement, index, *number);
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    result = sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()),
                               SQLITE_TRANSIENT);
  } else {
    const std::string& bytes = std::get<Blob>(value).bytes;
    result = sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()),
                               SQLITE_TRANSIENT);
  }
  Check(db, result, "binding a value");
}

std::optional<std::string> Column(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  const int length = sqlite3_column_bytes(statement, column);
  return bytes == nullptr ? std::string() : std::string(bytes, length);
}

}  // namespace

// One thread's connection, with the statements it has prepared, each kept for its next use.
struct Store::Connection {
  sqlite3* db = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements;
  // One entry for each change begun and not yet ended: the exceptions in flight at its start.
  std::vector<int> changes;
  bool holdsWriter = false;  // the store's writer lock, for the outermost change
  // What waits for the outermost commit, each with the depth of the change that asked for it.
  std::vector<std::pair<size_t, std::function<void()>>> afterCommit;

  ~Connection() {
    for (const auto& [sql, statement] : statements) sqlite3_finalize(statement);
    sqlite3_close(db);
  }
};

namespace {

// A statement in use: reset for its next use when it is kept, finalized when it is not.
class InUse {
 public:
  InUse(sqlite3_stmt* statement, bool kept) : statement_(statement), kept_(kept) {}
  ~InUse() {
    if (kept_) {
      sqlite3_reset(statement_);
      sqlite3_clear_bindings(statement_);
    } else {
      sqlite3_finalize(statement_);
    }
  }
  InUse(const InUse&) = delete;
  InUse& operator=(const InUse&) = delete;

 private:
  sqlite3_stmt* statement_;
  bool kept_;
};

}  // namespace

namespace {

// SQLite counts the memory it takes under one lock of the whole process, which every connection's
// allocations then queue for. Before SQLite starts; later it refuses, and nothing is lost.
void StopCountingMemory() {
  static const int refused = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  static_cast<void>(refused);
}

}  // namespace

Store::Store(const std::string& path) : path_(path), serial_(nextSerial++) {
  StopCountingMemory();
  sqlite3* db = ThisThreads().db;
  // Kept in the file: every later connection finds it so.
  Execute(db, "PRAGMA journal_mode = WAL");
  checkpointer_ = std::thread([this] { Checkpoint(); });
}

Store::~Store() {
  {
    const std::scoped_lock lock(checkpointMutex_);
    stopping_ = true;
  }
  checkpointWake_.notify_all();
  checkpointer_.join();
  for (Connection* connection : connections_) delete connection;
}

// A passive checkpoint neither waits for readers nor stops writers. When the log has grown long
// all the same, the writers wait on the store's lock while the readers of the log finish, and the
// log is emptied.
void Store::Checkpoint() {
  sqlite3* db = ThisThreads().db;
  std::unique_lock lock(checkpointMutex_);
  while (!checkpointWake_.wait_for(lock, kCheckpointEvery, [this] { return stopping_; })) {
    lock.unlock();
    int logPages = 0;
    int result =
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, nullptr);
    if (result == SQLITE_OK && logPages > kMostLogPages) {
      const std::scoped_lock writing(writer_);
      result = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    if (result != SQLITE_OK && result != SQLITE_BUSY) {
      std::cerr << "vendoria-server: checkpoint: " << sqlite3_errmsg(db) << std::endl;
    }
    lock.lock();
  }
}

Store::Connection& Store::Open() {
  auto connection = std::make_unique<Connection>();
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int result = sqlite3_open_v2(path_.c_str(), &connection->db, flags, nullptr);
  Check(connection->db, result, "opening " + path_);
  sqlite3_busy_timeout(connection->db, kBusyMillis);
  sqlite3_wal_autocheckpoint(connection->db, 0);  // the checkpointer's work
  // A commit need not wait for the disk: a killed server keeps every commit, and a lost commit at
  // a power cut costs a test server nothing, while a synced one can outlast the client's wait.
  Execute(connection->db, "PRAGMA synchronous = NORMAL");
  const std::scoped_lock lock(connectionsMutex_);
  connections_.push_back(connection.get());
  return *connection.release();
}

Store::Connection& Store::ThisThreads() {
  // By the store's serial: a thread may outlive a store and use another at the same address.
  thread_local std::unordered_map<uint64_t, Connection*> mine;
  Connection*& connection = mine[serial_];
  if (connection == nullptr) connection = &Open();
  return *connection;
}

void Store::Script(const std::string& sql) {
  Connection& connection = ThisThreads();
  std::unique_lock<std::mutex> writing;
  if (!connection.holdsWriter) writing = std::unique_lock(writer_);
  Execute(connection.db, sql);
}

std::vector<Row> Store::Run(const std::string& sql, const std::vector<Value>& values) {
  Connection& connection = ThisThreads();
  sqlite3* db = connection.db;
  const auto kept = connection.statements.find(sql);
  sqlite3_stmt* statement = kept == connection.statements.end() ? nullptr : kept->second;
  const bool keep = statement != nullptr || connection.statements.size() < kMostKeptStatements;
  if (statement == nullptr) {
    const unsigned flags = keep ? SQLITE_PREPARE_PERSISTENT : 0;
    Check(db, sqlite3_prepare_v3(db, sql.c_str(), -1, flags, &statement, nullptr), "preparing SQL");
    if (keep) connection.statements.emplace(sql, statement);
  }
  const InUse use(statement, keep);
  std::unique_lock<std::mutex> writing;
  if (!connection.holdsWriter && sqlite3_stmt_readonly(statement) == 0) {
    writing = std::unique_lock(writer_);
  }
  for (size_t i = 0; i < values.size(); ++i) {
    Bind(db, statement, static_cast<int>(i + 1), values[i]);
  }
  std::vector<Row> rows;
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.push_back(Column(statement, column));
    }
    rows.push_back(std::move(row));
  }
  Check(db, result, "running SQL");
  return rows;
}

int64_t Store::LastInsertId() { return sqlite3_last_insert_rowid(ThisThreads().db); }

// The outermost change takes the write lock at once, so that it never has to give up half-way for a
// writer that came later; a nested one is a savepoint inside it.
void Store::Begin(bool write) {
  Connection& connection = ThisThreads();
  const bool outermost = connection.changes.empty();
  const bool takesWriter = write && !connection.holdsWriter;
  if (takesWriter) writer_.lock();
  try {
    Execute(connection.db, !outermost ? "SAVEPOINT nested" : (write ? "BEGIN IMMEDIATE" : "BEGIN"));
  } catch (...) {
    if (takesWriter) writer_.unlock();
    throw;
  }
  connection.holdsWriter = connection.holdsWriter || takesWriter;
  connection.changes.push_back(std::uncaught_exceptions());
}

void Store::End(bool keep) {
  Connection& connection = ThisThreads();
  const size_t depth = connection.changes.size();
  connection.changes.pop_back();
  const bool outermost = connection.changes.empty();
  const char* end = outermost ? (keep ? "COMMIT" : "ROLLBACK")
                              : (keep ? "RELEASE nested" : "ROLLBACK TO nested; RELEASE nested");
  bool ended = true;
  try {
    Execute(connection.db, end);
  } catch (const std::exception& error) {
    // Called from a destructor, it cannot throw: the change is given up instead.
    std::cerr << "vendoria-server: ending a change: " << error.what() << std::endl;
    if (outermost) sqlite3_exec(connection.db, "ROLLBACK", nullptr, nullptr, nullptr);
    ended = false;
  }
  if (outermost && connection.holdsWriter) {
    connection.holdsWriter = false;
    writer_.unlock();
  }
  RunAfterEnd(connection, depth, keep && ended);
}

// What the ended change asked for passes to the one around it, or runs after the outermost commit,
// or goes with a rollback.
void Store::RunAfterEnd(Connection& connection, size_t depth, bool kept) {
  auto& waiting = connection.afterCommit;
  if (!kept) {
    std::erase_if(waiting, [depth](const auto& entry) { return entry.first >= depth; });
    return;
  }
  for (auto& [askedAt, then] : waiting) askedAt = std::min(askedAt, depth - 1);
  if (!connection.changes.empty()) return;
  std::vector<std::pair<size_t, std::function<void()>>> due;
  due.swap(waiting);
  for (const auto& [unused, then] : due) then();
}

void Store::AfterCommit(std::function<void()> then) {
  Connection& connection = ThisThreads();
  if (connection.changes.empty()) return then();
  connection.afterCommit.emplace_back(connection.changes.size(), std::move(then));
}

void Store::Change::lock() { store_.Begin(true); }

void Store::Change::unlock() {
  const int exceptionsAtStart = store_.ThisThreads().changes.back();
  store_.End(std::uncaught_exceptions() <= exceptionsAtStart);
}

Store::Transaction::Transaction(Store& store) : store_(store) { store_.Begin(true); }

Store::Transaction::~Transaction() {
  if (!committed_) store_.End(false);
}

void Store::Transaction::Commit() {
  store_.End(true);
  committed_ = true;
}

Store::Reading::Reading(Store& store) : store_(store) { store_.Begin(false); }

Store::Reading::~Reading() { store_.End(true); }

}  // namespace server
