// The server's one SQLite file. Statements take their values as bound parameters, never as text
// pasted into the SQL. Safe on any thread: one statement runs at a time.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

struct Blob {
  std::string bytes;
};

using Value = std::variant<std::nullptr_t, int64_t, std::string, Blob>;
using Row = std::vector<std::optional<std::string>>;  // a null column is nothing

class Store {
 public:
  explicit Store(const std::string& path);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Statements without values, such as the CREATE TABLE of an endpoint group.
  void Script(const std::string& sql);
  // One statement; its rows, each column as text or bytes. Throws std::runtime_error.
  std::vector<Row> Run(const std::string& sql, const std::vector<Value>& values = {});
  int64_t LastInsertId();

  // For a group that needs several statements to stand together.
  std::recursive_mutex& Lock() { return mutex_; }

  // One change of several statements, under the store's lock: what ran within it is kept at
  // Commit, and undone when it is left without (a refused request). Changes may nest.
  class Transaction {
   public:
    explicit Transaction(Store& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

   private:
    Store& store_;
    std::unique_lock<std::recursive_mutex> lock_;
    bool committed_ = false;
  };

 private:
  std::recursive_mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace server
