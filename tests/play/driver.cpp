// Running frames, and checking each.
#include "tests/play/driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/language/language.h"
#include "tests/play/driver_rig.h"

namespace play {

using fw::String;

Driver::Driver(fw::ApplicationFactory makeApplication, const Options& options)
    : options_(options), rig_(std::make_unique<Rig>(makeApplication, options)) {
  // The callback holds `this`, which stays valid because the driver owns the rig and cannot be
  // copied. It looks at a box's texts itself, as Step only looks once the loop's step has
  // returned.
  rig_->plugin.onBox = [this](const std::string& screenshot) {
    CheckPanelTexts();
    if (!screenshot.empty()) SaveScreen(screenshot);
  };
}

Driver::~Driver() {
  try {
    Quit();
  } catch (const Failure& failure) {
    // The failure caught here no longer counts as uncaught, so a count above zero means that
    // another exception is already ending the test, and this one is left unsaid.
    if (std::uncaught_exceptions() == 0) ADD_FAILURE() << failure.what();
  }
}

// True before the start too, so that the first Run passes its check and gets as far as Step, which
// starts the loop.
bool Driver::IsRunning() const { return !started_ || rig_->loop.IsRunning(); }

void Driver::Quit() {
  rig_->loop.Quit();
  for (const auto& answer : std::exchange(rig_->plugin.answers, {})) {
    Note("no box asked for the answer \"" + answer.text.Utf8() + "\"");
  }
  ReportProblems();
}

void Driver::StartOnce() {
  if (std::exchange(started_, true)) return;
  rig_->loop.Start();
  ReportProblems();
}

void Driver::Step() {
  StartOnce();
  if (!IsRunning()) return;
  rig_->reader.BeginFrame();
  rig_->loop.Step();
  if (extraFrameMillis_ > 0 && rig_->clock) rig_->clock->Advance(extraFrameMillis_);
  ++frame_;
  if (fw::Language::English()) {
    for (const ScreenText& line : rig_->reader.Texts()) CheckLanguage(line.text);
  }
  CheckPanelTexts();
  ReportProblems();
  // Comes after the report, so a frame whose problem is thrown does not reach the watcher.
  if (watcher_) watcher_();
}

// Quitting is an error only before the first frame: if the application quits in the second of five
// frames, the other three steps return at once and Run ends normally.
void Driver::Run(int frames) {
  if (!IsRunning()) throw Failure("the application has quit");
  for (int i = 0; i < frames; ++i) Step();
}

// The condition is tested before each frame and once after the last. With `frames` at 2 it is
// tested after 0, 1 and 2 frames, and only the third miss throws.
void Driver::RunUntil(const std::function<bool()>& condition, const std::string& what, int frames) {
  StartOnce();
  for (int waited = 0; !condition(); ++waited) {
    if (!IsRunning()) throw Failure("the application quit while waiting for " + what);
    if (waited >= frames) {
      throw Failure(fmt::format("waited {} frames in vain for {}\n{}", frames, what, Describe()));
    }
    Step();
  }
}

void Driver::WaitForScreen(const String& name, int frames) {
  RunUntil([&] { return IsOpen(name); }, "the screen " + name.Utf8(), frames);
}

void Driver::WaitForTopScreen(const String& name, int frames) {
  RunUntil([&] { return IsOnTop(name); }, name.Utf8() + " to be on top", frames);
}

void Driver::WaitUntilClosed(const String& name, int frames) {
  RunUntil([&] { return !IsOpen(name); }, name.Utf8() + " to close", frames);
}

void Driver::WaitForText(const String& text, int frames) {
  RunUntil([&] { return Shows(text); }, "the text \"" + text.Utf8() + "\"", frames);
}

void Driver::Answer(const String& caption, const std::string& screenshot) {
  if (!screenshot.empty() && !options_.render) throw Failure("a screenshot needs `render`");
  rig_->plugin.answers.push_back({caption, screenshot});
}

void Driver::AllowError(const std::string& part) { allowedErrors_.push_back(part); }

void Driver::AllowJapanese(const String& text) {
  if (HasJapanese(text)) allowedJapanese_.push_back(text);
}

const std::vector<std::string>& Driver::Messages() const { return rig_->plugin.messages; }

const std::string& Driver::LastOpenedUrl() const { return rig_->window.LastOpenedUrl(); }
int Driver::OpenedUrlCount() const { return rig_->window.OpenedUrlCount(); }

void Driver::CheckPanelTexts() {
  if (!fw::Language::English()) return;
  for (const platform::ShownText& shown : rig_->plugin.ShownTexts()) {
    if (!shown.isPlayersOwn) CheckLanguage(shown.text);
  }
}

// Cuts the allowed texts out and looks for kana or kanji in what remains. With タロウ allowed, "タロウ
// wins" passes, while "タロウの勝ち" leaves "の勝ち" and is noted.
void Driver::CheckLanguage(const String& text) {
  if (!HasJapanese(text)) return;
  String rest = text;
  for (const String& allowed : allowedJapanese_) {
    if (allowed.Contains(text)) return;  // a part of it, as a line break leaves
    rest = rest.Replace(allowed, "");
  }
  if (HasJapanese(rest)) Note("untranslated text \"" + text.Utf8() + "\"");
}

// Remembers problems by their text without the frame, for the driver's whole life, so a text that
// stays on screen for 100 frames is listed once and a thrown problem is not thrown again.
void Driver::Note(const std::string& problem) {
  if (!seenProblems_.insert(problem).second) return;
  const std::vector<String> screens = Screens();
  const std::string top = screens.empty() ? "no screen" : screens.back().Utf8();
  problems_.push_back(fmt::format("frame {}, {}: {}", frame_, top, problem));
}

void Driver::ReportProblems() {
  for (const std::string& error : fw::TakeSwallowedErrors()) {
    const auto covers = [&](const std::string& part) { return error.find(part) != error.npos; };
    if (std::ranges::none_of(allowedErrors_, covers)) Note("swallowed error in " + error);
  }
  for (const std::string& problem : std::exchange(rig_->plugin.problems, {})) Note(problem);

  if (options_.keepGoing || problems_.empty()) return;
  // Empties the list before throwing, so the Quit that follows in the destructor does not report
  // the same lines twice.
  throw Failure(fmt::format("{}", fmt::join(std::exchange(problems_, {}), "\n")));
}

}  // namespace play
