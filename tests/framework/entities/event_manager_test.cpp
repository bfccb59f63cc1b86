/*
 * Registers, removes and calls event handlers, and checks that the manager tells them apart by
 * event type, number of arguments, object and method. Recorder turns the calls it gets into text,
 * so one comparison covers order, values and calls that must not happen. Captured stderr shows
 * which removals are reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/base/log.h"
#include "framework/entities/core/event_manager.h"

namespace ecs {
namespace {

// Writes down what it is handed.
struct Recorder {
  void OnOne(int value) { calls.push_back("one " + std::to_string(value)); }
  void OnTwo(int first, int second) {
    calls.push_back("two " + std::to_string(first) + " " + std::to_string(second));
  }
  // Takes one argument like OnOne but of another type, which gives the tests a handler that was
  // never registered.
  void OnText(std::string text) { calls.push_back(text); }
  std::vector<std::string> calls;
};

// The expected log text below spells this number out, so the two must change together.
constexpr int kType = 11;

TEST(EventManagerTest, HandlersRunInOrderAndAreRemovedOneRegistrationAtATime) {
  EventManager events;
  Recorder recorder;
  // Sending a type without handlers is allowed and leaves no trace in the calls.
  events.Send(kType, 1);
  events.AddEventHandler(kType, Handler(&recorder, &Recorder::OnOne));
  // Registering the same handler twice keeps both registrations, so the send of 2 is recorded
  // twice.
  events.AddEventHandler(kType, Handler(&recorder, &Recorder::OnOne));
  events.Send(kType, 2);
  testing::internal::CaptureStderr();
  // One removal takes out one of the two equal registrations, so the send of 3 is recorded once.
  // The handler is built anew here, so it is matched by its object and method.
  events.RemoveEventHandler(kType, Handler(&recorder, &Recorder::OnOne));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "EventManager: Remove handler type is 11\n");
  events.Send(kType, 3);
  events.RemoveEventHandler(kType, Handler(&recorder, &Recorder::OnOne));
  events.Send(kType, 4);
  events.AddEventHandler(kType, Handler(&recorder, &Recorder::OnOne));
  events.Send(kType, 5);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"one 2", "one 2", "one 3", "one 5"}));

  // Taking out what is not there says nothing, before and after everything was removed.
  testing::internal::CaptureStderr();
  events.RemoveEventHandler(kType, Handler(&recorder, &Recorder::OnText));
  events.RemoveEventHandler(kType + 1, Handler(&recorder, &Recorder::OnOne));
  events.RemoveAllEventHandlers();
  events.RemoveEventHandler(kType, Handler(&recorder, &Recorder::OnOne));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(EventManagerTest, AFailingHandlerStopsTheSendAndKeepsTheRegistrations) {
  EventManager events;
  Recorder recorder;
  struct Thrower {
    void OnSend(int) { throw fw::InvalidOperationException("refused"); }
  } thrower;
  events.AddEventHandler(kType, Handler(&thrower, &Thrower::OnSend));
  events.AddEventHandler(kType, Handler(&recorder, &Recorder::OnOne));
  EXPECT_THROW(events.Send(kType, 1), fw::InvalidOperationException);
  // The recorder was registered behind the thrower, so the exception ended the send before its
  // turn.
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_EQ(events.HandlerCount(kType, 1), 2);
}

TEST(EventManagerTest, ArityTypeAndObjectKeepHandlersApart) {
  EventManager events;
  Recorder first;
  Recorder second;
  events.AddEventHandler(23, Handler(&first, &Recorder::OnOne));
  events.AddEventHandler(23, Handler(&second, &Recorder::OnTwo));
  events.Send(23, 1);
  events.Send(23, 2, 3);
  events.Send(24, 4);
  // Neither this pair of object and method nor the next was registered, so both removals leave the
  // handlers as they are, and the send of 5 still reaches the first recorder.
  events.RemoveEventHandler(23, Handler(&second, &Recorder::OnOne));
  events.RemoveEventHandler(23, Handler(&first, &Recorder::OnTwo));
  events.Send(23, 5);
  EXPECT_EQ(first.calls, (std::vector<std::string>{"one 1", "one 5"}));
  EXPECT_EQ(second.calls, (std::vector<std::string>{"two 2 3"}));
  // The number of arguments fits the registered handler but the type does not, which throws and
  // does not skip the handler.
  EXPECT_THROW(events.Send(23, std::string("not an int")), EventArgumentException);
}

TEST(EventManagerTest, AHandlerAddedDuringASendWaitsForTheNext) {
  EventManager events;
  Recorder recorder;
  struct Adder {
    void OnSend(int) {
      ++sends;
      // Adds one more registration per send. The first send calls the adder alone; the second
      // calls the adder and the recorder added by the first, hence a single "one 2".
      events->AddEventHandler(kType, Handler(recorder, &Recorder::OnOne));
    }
    EventManager* events;
    Recorder* recorder;
    int sends = 0;
  } adder{&events, &recorder};
  events.AddEventHandler(kType, Handler(&adder, &Adder::OnSend));
  events.Send(kType, 1);
  EXPECT_TRUE(recorder.calls.empty());
  events.Send(kType, 2);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"one 2"}));
  events.RemoveAllEventHandlers();
  events.Send(kType, 3);
  // The third send came after everything was removed, so the count stays at the two earlier ones.
  EXPECT_EQ(adder.sends, 2);
  EXPECT_EQ(events.HandlerCount(kType, 1), 0);
}

}  // namespace
}  // namespace ecs
