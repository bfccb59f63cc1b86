// The server procedure call: a form POST stepped once a frame, and the routines that run it.

#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/routine.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/base/url_coder.h"
#include "platform/net/web_request.h"

namespace fw {
namespace {

constexpr const char* kFormType = "application/x-www-form-urlencoded";
constexpr float kMillisPerSecond = 1000;

// "keyword1=...&keyword2=...", each value escaped as a form field is.
std::string FormBody(const Array<String>& values) {
  String body = "";
  for (int i = 0; i < values.Length(); ++i) {
    if (i > 0) body += "&";
    body += String("keyword") + (i + 1) + "=" + URLEncoder::Encode(values[i]);
  }
  return body.Utf8();
}

class TimeOutWatch : public Routine {
 public:
  TimeOutWatch(std::shared_ptr<platform::WebRequest> request, float timeoutSec)
      : request_(std::move(request)), timeoutMillis_(timeoutSec * kMillisPerSecond) {}

  // The request time, then a look each frame; the last look gives one more frame.
  bool Step() override {
    if (lastFrame_) return false;
    const int64_t now = JSystem::CurrentTimeMillis();
    if (requestTime_ < 0) requestTime_ = now;
    if (request_->Poll()) {
      lastFrame_ = true;
    } else if (static_cast<float>(now - requestTime_) >= timeoutMillis_) {
      Log::Info("TimeOut");
      lastFrame_ = true;
    }
    return true;
  }

 private:
  std::shared_ptr<platform::WebRequest> request_;
  float timeoutMillis_ = 0;
  int64_t requestTime_ = -1;
  bool lastFrame_ = false;
};

class ServerProcedure : public Routine {
 public:
  ServerProcedure(const String& url, const Array<String>& values, String& answer)
      : url_(url.IsNull() ? std::string() : url.Utf8()), values_(values), answer_(answer) {}

  bool Step() override {
    if (!request_) {
      const std::string body = FormBody(values_);
      request_ = std::make_shared<platform::WebRequest>(
          url_, std::vector<uint8_t>(body.begin(), body.end()), kFormType);
      watch_ = IApplication::CheckTimeOut(request_, IApplication::TIMEOUT_SEC);
    }
    if (watch_->Advance()) return true;
    StoreAnswer();
    return false;
  }

 private:
  // A late answer never becomes the answer: after a time-out it is the empty text.
  void StoreAnswer() {
    if (!request_->IsDone() || !request_->Error().empty()) {
      answer_ = "";
      return;
    }
    const std::vector<uint8_t>& reply = request_->Reply();
    answer_ = String::FromUtf8(std::string(reply.begin(), reply.end()));
  }

  std::string url_;
  Array<String> values_;
  String& answer_;
  std::shared_ptr<platform::WebRequest> request_;
  std::shared_ptr<Routine> watch_;
};

}  // namespace

void IApplication::StartRoutine(std::shared_ptr<Routine> routine) {
  routines_.push_back(std::move(routine));
}

void IApplication::StepRoutines() {
  // A step may start another routine: it waits for the next frame.
  std::vector<std::shared_ptr<Routine>> running = std::move(routines_);
  routines_.clear();
  for (const std::shared_ptr<Routine>& routine : running) {
    if (routine->Advance()) routines_.push_back(routine);
  }
}

std::shared_ptr<Routine> IApplication::DoProcOnSrv(const String& url, const Array<String>& values) {
  return std::make_shared<ServerProcedure>(url, values, ret_);
}

String IApplication::GetRetOfSrvProc() { return GetCurrentApp().ret_; }

std::shared_ptr<Routine> IApplication::CheckTimeOut(std::shared_ptr<platform::WebRequest> request,
                                                    float timeoutSec) {
  return std::make_shared<TimeOutWatch>(std::move(request), timeoutSec);
}

}  // namespace fw
