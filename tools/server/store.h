// The server's one SQLite file. Statements take their values as bound parameters, never as text
// pasted into the SQL. Safe on any thread: each thread has a connection of its own, and the file
// is kept as a write-ahead log, so readers never wait for each other nor for a writer, and see only
// committed changes. Writers take turns on a lock of the store's: SQLite's own turn-taking sleeps
// for milliseconds at a time.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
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
  // Of the calling thread's latest insert.
  int64_t LastInsertId();
  // Runs `then` once the calling thread's open change is committed, or at once when none is open;
  // never when the change, or the part of it that asked, is rolled back.
  void AfterCommit(std::function<void()> then);

  // A write transaction of the calling thread, for statements that stand or fall together:
  // `const std::scoped_lock change(store.Lock());`. The outermost begins by taking SQLite's write
  // lock, so that no other writer comes between its statements, and ends by committing, or by
  // rolling back when it ends through an exception; a nested one is a savepoint within it.
  class Change {
   public:
    explicit Change(Store& store) : store_(store) {}
    void lock();
    void unlock();

   private:
    Store& store_;
  };
  Change& Lock() { return change_; }

  // A snapshot for several reads that must agree, which waits for nobody; only reads run in it.
  class Reading {
   public:
    explicit Reading(Store& store);
    ~Reading();
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

   private:
    Store& store_;
  };

  // The same write transaction as an object: what ran within it is kept at Commit, and undone
  // when it is left without (a refused request). It nests with Lock() and with itself.
  class Transaction {
   public:
    explicit Transaction(Store& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

   private:
    Store& store_;
    bool committed_ = false;
  };

 private:
  struct Connection;
  Connection& ThisThreads();
  Connection& Open();
  void Begin(bool write);
  void End(bool keep);
  void RunAfterEnd(Connection& connection, size_t depth, bool kept);
  void Checkpoint();

  const std::string path_;
  const uint64_t serial_;  // tells this store's connections from a former store's at its address
  Change change_{*this};
  std::mutex writer_;  // held by the thread whose statement or change writes
  std::mutex connectionsMutex_;
  std::vector<Connection*> connections_;  // of every thread that used the store
  // Copies the log into the file on a thread of its own, so that no writer waits for the disk.
  std::mutex checkpointMutex_;
  std::condition_variable checkpointWake_;
  bool stopping_ = false;
  std::thread checkpointer_;
};

}  // namespace server
