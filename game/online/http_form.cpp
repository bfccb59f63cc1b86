/*
 * Carries a caller's step to a worker thread and its outcome back to the UI thread. Init starts
 * the worker with a fresh ResultData; Run fills it and then stores a final state; Update polls
 * that state and turns it into a pop followed by the result step or an error dialog. The release
 * store in Run pairs with the acquire load in Update, so what the worker wrote to the result is
 * visible by the time it is read.
 */
#include "game/online/http_form.h"

#include "framework/app/application.h"
#include "framework/app/zozovura.h"
#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/matrix.h"
#include "framework/media/seb.h"
#include "framework/online/http.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/sub_form_dialog.h"

namespace game {
namespace {

constexpr float kHalf = 0.5f;
constexpr int kDegreesPerStep = 30;
constexpr int kFramesPerTurnStep = 2;
constexpr int kFramesPerDot = 4;
constexpr int kMostDots = 4;
constexpr int kFontSize = 10;
constexpr int kTextLeftShift = 7;
constexpr int kTextRise = 42;
constexpr const char* kTransmission = "Transmission";

}  // namespace

std::any HttpForm::ResultData::Get(const String& key) const {
  // An absent key gives an empty std::any, on which a by-value std::any_cast throws; use HasKey
  // first where the entry is optional.
  const auto found = data_.find(key);
  return found == data_.end() ? std::any() : found->second;
}

HttpForm::HttpForm(HttpMethod connectMethod, HttpMethod resultMethod)
    : MyFormBase(FORMID_HTTP),
      connectMethod_(std::move(connectMethod)),
      resultMethod_(std::move(resultMethod)) {}

bool HttpForm::Init() {
  MyFormBase::Init();
  // Set before the worker starts; set later, it could overwrite the final state of a worker that
  // ended quickly.
  threadState_.store(THSTATE_RUN, std::memory_order_release);
  const auto data = std::make_shared<ResultData>();
  resultData_ = data;
  // The worker keeps the form alive, and gives its share back on the UI thread.
  auto self = std::static_pointer_cast<HttpForm>(shared_from_this());
  // The connect method is copied, so SetConnectMethod has no effect on work already begun. The
  // lambda is mutable so that it can move its share of the form into the UI-thread task.
  JThread worker([self, data, connect = connectMethod_]() mutable {
    self->Run(data, connect);
    Hooks::Get().RunOnUiThread([form = std::move(self)] {}, false);
  });
  {
    // Stored before Start because Run clears thread_ as its last act; stored afterwards, the
    // handle of a finished worker could stay behind.
    const std::scoped_lock lock(threadMutex_);
    thread_ = worker;
  }
  worker.Start();
  SetSoftLabel("", "");
  return true;
}

void HttpForm::Run(const std::shared_ptr<ResultData>& data, const HttpMethod& connect) {
  try {
    // A form without a connect method counts as a success and goes straight on to the result step.
    if (connect) connect(*this, *data);
    data->Succeed = true;
    threadState_.store(THSTATE_SUCCESS, std::memory_order_release);
  } catch (const std::exception& error) {
    Log::Info(String("HttpForm: ") + error.what());
    // The result's fields are filled before the state is stored below, since Update may read them
    // as soon as it sees the failure.
    data->Error = Http::PopErrorText();
    data->Exception = std::current_exception();
    data->Succeed = false;
    threadState_.store(THSTATE_FAILURE, std::memory_order_release);
  }
  const std::scoped_lock lock(threadMutex_);
  thread_ = JThread();
}

bool HttpForm::Update() {
  MyFormBase::Update();
  const int state = threadState_.load(std::memory_order_acquire);
  if (state == THSTATE_SUCCESS) TakeSuccess(resultData_);
  if (state == THSTATE_FAILURE) TakeFailure(resultData_);
  return true;
}

// The result step runs after the pop; the form stays alive for it.
void HttpForm::TakeSuccess(const std::shared_ptr<ResultData>& data) {
  const auto self = shared_from_this();
  // Cleared before the pop, so that the same outcome is not taken twice and Draw stops showing the
  // indicator.
  threadState_.store(THSTATE_NONE, std::memory_order_relaxed);
  Pop();
  if (resultMethod_) resultMethod_(*this, *data);
}

void HttpForm::TakeFailure(const std::shared_ptr<ResultData>& data) {
  const auto self = shared_from_this();
  threadState_.store(THSTATE_NONE, std::memory_order_relaxed);
  if (Config::PRINT) Log::Info("HttpForm error: " + data->Error);
  Pop();
  // With ProcessError off, the result step also runs for failures and has to look at Succeed
  // itself.
  if (ProcessError) {
    ShowError(data->Error);
  } else if (resultMethod_) {
    resultMethod_(*this, *data);
  }
}

// The form being popped, the dialog lands on top of the stack. Its answer is not read.
void HttpForm::ShowError(const String& text) {
  const auto dialog = SubFormDialog::MakeDialog(text, SubFormDialog::BUTTON_ID::YES_NO);
  dialog->AnswerWithSelectKey();
  Push(dialog);
}

void HttpForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (threadState_.load(std::memory_order_relaxed) != THSTATE_NONE) DrawConnect(g);
}

bool HttpForm::Finish() { return MyFormBase::Finish(); }

void HttpForm::DrawConnect(Graphics& g) {
  g.PushOrigin(0, 0);
  try {
    const GameView& view = GameView::GetInstance();
    const int cx = view.GetGameWidth() / 2;
    const int cy = view.GetGameHeight() / 2;
    const int frames = IApplication::GetCurrentApp().GetTotalFrames();

    g.PushMatrix(Matrix::Scale(kHalf, kHalf));
    Zozovura::ConnectingBg().Draw(g, cx, cy);
    // The integer division comes first, so the picture jumps 30 degrees every two frames: frame 5
    // gives 2 * 30 = 60, and a full turn takes 24 frames.
    g.PushMatrix(Matrix::Rotate(static_cast<float>(frames / kFramesPerTurnStep * kDegreesPerStep)));
    Zozovura::ConnectingAnim().Draw(g, cx, cy);
    g.PopMatrix();
    g.PopMatrix();

    g.PushFont(kFontSize);
    // Measured without the dots, so the word stays in place while they come and go.
    const int width = g.StringWidth(kTransmission);
    // Zero to three dots, changing every four frames: frame 13 gives 3, frame 16 gives 0 again.
    const String dots(u'.', frames / kFramesPerDot % kMostDots);
    g.SetColor(Graphics::GetColorOfRGB(255, 255, 255));
    g.DrawString(String(kTransmission) + dots, cx - width / 2 - kTextLeftShift, cy - kTextRise,
                 Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
    g.PopFont();
  } catch (const std::exception& error) {
    // A frame without the indicator; the next one draws it again.
    Swallow("HttpForm::DrawConnect", error);
  }
  g.PopOrigin();
}

}  // namespace game
