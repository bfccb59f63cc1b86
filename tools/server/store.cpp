#include "store.h"

#include <sqlite3.h>

#include <iostream>
#include <stdexcept>

namespace server {
namespace {

constexpr int kBusyMillis = 5000;

void Check(sqlite3* db, int result, const std::string& doing) {
  if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
    throw std::runtime_error(doing + ": " + sqlite3_errmsg(db));
  }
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

Store::Store(const std::string& path) {
  Check(db_, sqlite3_open(path.c_str(), &db_), "opening " + path);
  sqlite3_busy_timeout(db_, kBusyMillis);
  Script("PRAGMA journal_mode = WAL");
  // A commit need not wait for the disk: on a busy machine a synced commit can outlast the
  // client's time-out, and a lost commit at a power cut costs a test server nothing.
  Script("PRAGMA synchronous = NORMAL");
}

Store::~Store() { sqlite3_close(db_); }

void Store::Script(const std::string& sql) {
  const std::scoped_lock lock(mutex_);
  char* message = nullptr;
  const int result = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
  const std::string text = message == nullptr ? "" : message;
  sqlite3_free(message);
  if (result != SQLITE_OK) throw std::runtime_error("SQL script: " + text);
}

std::vector<Row> Store::Run(const std::string& sql, const std::vector<Value>& values) {
  const std::scoped_lock lock(mutex_);
  sqlite3_stmt* statement = nullptr;
  Check(db_, sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), "preparing SQL");
  std::vector<Row> rows;
  try {
    for (size_t i = 0; i < values.size(); ++i)
      Bind(db_, statement, static_cast<int>(i + 1), values[i]);
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
      Row row;
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.push_back(Column(statement, column));
      }
      rows.push_back(std::move(row));
    }
    Check(db_, result, "running SQL");
  } catch (...) {
    sqlite3_finalize(statement);
    throw;
  }
  sqlite3_finalize(statement);
  return rows;
}

// A savepoint rather than BEGIN, so that a change may run inside another.
Store::Transaction::Transaction(Store& store) : store_(store), lock_(store.mutex_) {
  store_.Script("SAVEPOINT change");
}

Store::Transaction::~Transaction() {
  if (committed_) return;
  try {
    store_.Script("ROLLBACK TO change; RELEASE change");
  } catch (const std::exception& error) {
    std::cerr << "undoing a change: " << error.what() << std::endl;
  }
}

void Store::Transaction::Commit() {
  store_.Script("RELEASE change");
  committed_ = true;
}

int64_t Store::LastInsertId() {
  const std::scoped_lock lock(mutex_);
  return sqlite3_last_insert_rowid(db_);
}

}  // namespace server
