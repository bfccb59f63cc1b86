// The transmission screen over the title: its worker, its result step and its error dialog.

#include <gtest/gtest.h>

#include <atomic>

#include "framework/base/config.h"
#include "game/online/connect_form.h"
#include "game/online/http_form.h"
#include "game/screens/runtime/form_manager.h"
#include "platform/clock/clock.h"
#include "tests/play/game_driver.h"

namespace {

using game::HttpForm;

class HttpFormTest : public testing::Test {
 protected:
  HttpFormTest() { game_.WaitForTopScreen("TitleForm"); }

  // A connect method that waits until the test lets it go, and then succeeds or throws.
  HttpForm::HttpMethod Work(bool fails) {
    return [this, fails](HttpForm&, HttpForm::ResultData& data) {
      platform::WaitUntil([this] { return release_.load(); });
      data.Add("answer", 42);
      if (fails) throw fw::IOException("no way through");
    };
  }

  HttpForm::HttpMethod Result() {
    return [this](HttpForm&, HttpForm::ResultData& data) {
      ++results_;
      succeeded_ = data.Succeed;
      error_ = data.Error;
      answer_ = data.HasKey("answer") ? std::any_cast<int>(data.Get("answer")) : 0;
    };
  }

  std::shared_ptr<HttpForm> Open(HttpForm::HttpMethod connect, bool processError = true) {
    auto form = std::make_shared<HttpForm>(std::move(connect), Result());
    form->ProcessError = processError;
    game::FormManager::GetInstance().Push(form);
    game_.WaitForTopScreen("HttpForm");
    return form;
  }

  play::GameDriver game_;
  std::atomic<bool> release_ = false;
  int results_ = 0;
  bool succeeded_ = false;
  fw::String error_;
  int answer_ = 0;
};

TEST_F(HttpFormTest, WithoutWorkItSucceedsAtOnce) {
  Open(nullptr);
  game_.WaitUntilClosed("HttpForm");
  EXPECT_EQ(results_, 1);
  EXPECT_TRUE(succeeded_);
}

// The indicator turns while the work runs; the back key does not end it.
TEST_F(HttpFormTest, TheResultStepReadsWhatTheWorkKept) {
  const auto form = Open(Work(false));
  game_.Press(platform::Key::Escape);
  game_.Run(30);
  EXPECT_TRUE(game_.IsOnTop("HttpForm"));
  EXPECT_EQ(form->GetThreadState(), HttpForm::THSTATE_RUN);
  EXPECT_EQ(results_, 0);
  release_ = true;
  game_.WaitUntilClosed("HttpForm");
  EXPECT_EQ(results_, 1);
  EXPECT_TRUE(succeeded_);
  EXPECT_EQ(answer_, 42);
}

TEST_F(HttpFormTest, AFailureShowsTheDialogInsteadOfTheResult) {
  Open(Work(true));
  release_ = true;
  game_.WaitUntilClosed("HttpForm");
  game_.WaitForTopScreen("SubFormDialog");
  game_.WaitForText("はい");
  EXPECT_TRUE(game_.Shows("いいえ"));
  EXPECT_EQ(results_, 0);
  game_.Press(platform::Key::Return);  // the keyboard answers it too
  game_.WaitUntilClosed("SubFormDialog");
  EXPECT_EQ(results_, 0);
}

TEST_F(HttpFormTest, WithoutTheDialogTheResultStepHearsOfTheFailure) {
  Open(Work(true), /*processError=*/false);
  release_ = true;
  game_.WaitUntilClosed("HttpForm");
  EXPECT_EQ(results_, 1);
  EXPECT_FALSE(succeeded_);
  EXPECT_FALSE(game_.IsOpen("SubFormDialog"));
}

// Popped by another while the work runs, the form lives on until the work ends, and nothing
// follows.
TEST_F(HttpFormTest, PoppedWhileWorkingItEndsQuietly) {
  std::weak_ptr<HttpForm> watched;
  {
    const auto form = Open(Work(false));
    watched = form;
    form->Pop();
  }
  game_.WaitUntilClosed("HttpForm");
  game_.Run(10);
  EXPECT_FALSE(watched.expired());
  release_ = true;
  game_.RunUntil([&] { return watched.expired(); }, "the form to go");
  EXPECT_EQ(results_, 0);
  EXPECT_FALSE(game_.IsOpen("SubFormDialog"));
}

}  // namespace

namespace {

// The connecting panel stays until its task says that it has ended, and counts its updates.
TEST(ConnectFormTest, APushedPanelPopsOnceToldToClose) {
  play::GameDriver game;
  game.WaitForTopScreen("TitleForm");
  game::FormManager::GetInstance().Push(std::make_shared<game::ConnectForm>());
  game.WaitForTopScreen("ConnectForm");
  const int frame = game::ConnectForm::Frame();
  game.Run(20);
  EXPECT_TRUE(game.IsOnTop("ConnectForm"));
  EXPECT_GE(game::ConnectForm::Frame(), frame + 19);
  game::ConnectForm::close_ = true;
  game.Run(2);
  EXPECT_FALSE(game.IsOpen("ConnectForm"));
}

}  // namespace
