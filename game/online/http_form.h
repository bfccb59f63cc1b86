// An overlay that runs one piece of network work on a worker while a turning "Transmission"
// indicator shows, and then hands the outcome to a result step on the UI thread. The worker shares
// ownership of the form, so the form lives until the work has ended even when it is popped.
#pragma once

#include <any>
#include <atomic>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "framework/base/jthread.h"
#include "game/screens/runtime/my_form_base.h"

namespace game {

class HttpForm : public MyFormBase {
 public:
  static constexpr int FORMID_HTTP = 909;
  enum : int { THSTATE_NONE, THSTATE_RUN, THSTATE_SUCCESS, THSTATE_FAILURE };

  // What the work keeps for the result step. The worker writes it; the UI thread reads it only
  // once the work has ended.
  class ResultData {
   public:
    void Add(const String& key, std::any value) { data_[key] = std::move(value); }
    // Empty when the key is absent.
    std::any Get(const String& key) const;
    bool HasKey(const String& key) const { return data_.contains(key); }

    bool Succeed = false;
    String Error;
    std::exception_ptr Exception;

    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

   private:
    std::map<String, std::any> data_;
  };

  using HttpMethod = std::function<void(HttpForm& form, ResultData& data)>;

  HttpForm(HttpMethod connectMethod, HttpMethod resultMethod);

  void SetConnectMethod(HttpMethod method) { connectMethod_ = std::move(method); }
  void SetResultMethod(HttpMethod method) { resultMethod_ = std::move(method); }
  // On a failure: show the error and skip the result step (true), or call the result step.
  bool ProcessError = true;

  String ToString() const override { return "HttpForm"; }
  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  bool CheckMainWindow() override { return false; }

  // The "Transmission" indicator in the middle of the game view. Any drawing on the UI thread.
  static void DrawConnect(Graphics& g);

  int GetThreadState() const { return threadState_.load(std::memory_order_acquire); }

 private:
  void Run(const std::shared_ptr<ResultData>& data, const HttpMethod& connect);
  void TakeSuccess(const std::shared_ptr<ResultData>& data);
  void TakeFailure(const std::shared_ptr<ResultData>& data);
  void ShowError(const String& text);

  HttpMethod connectMethod_;
  HttpMethod resultMethod_;
  std::atomic<int> threadState_ = THSTATE_NONE;
  std::shared_ptr<ResultData> resultData_;
  std::mutex threadMutex_;
  JThread thread_;  // cleared by the worker when it ends
};

}  // namespace game
