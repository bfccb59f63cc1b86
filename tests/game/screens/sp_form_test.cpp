#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "framework/app/ui_exception.h"
#include "framework/online/http.h"
#include "game/screens/boot/sp_form.h"

namespace game {
namespace {

// On a thread that made no request the script and its code are empty and 0; the error follows
// from its type's name on, and a connection or drawing failure adds its status.
TEST(SpFormTest, TheErrorTextSaysWhereAndWhatAndItsStatus) {
  struct Case {
    const char* name;
    std::function<String()> text;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"an input failure", [] { return SpForm::ErrorText(IOException("cut")); },
       ",0\nIOException: cut"},
      {"a connection", [] { return SpForm::ErrorText(ConnectionException("lost")); },
       ",0\nConnectionException: lost,-1"},
      {"the drawing layer", [] { return SpForm::ErrorText(UIException()); }, ",0\nUIException,-1"},
  };
  fw::Http::ForgetOutcomes();  // an earlier test's failed request is not this thread's
  for (const Case& c : cases) {
    String text;
    std::thread fresh([&] { text = c.text(); });
    fresh.join();
    EXPECT_EQ(text, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace game
