#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "framework/app/launcher.h"
#include "framework/base/types.h"
#include "platform/input/event.h"
#include "tests/play/screen_reader.h"

namespace play {

// What the driver throws when a step cannot be done or a frame shows a problem.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class Language { English, Japanese };

// The language as the names of the tests that run in it say it.
inline std::string LanguageName(Language language) {
  return language == Language::English ? "English" : "Japanese";
}

// A second, in frames: the pause that a player takes before a deliberate click.
inline constexpr int kPauseBeforeAClick = 30;
// Frames between a quick double click's release and its second press.
inline constexpr int kDoubleTapGap = 3;

struct Options {
  uint64_t seed = 1;
  Language language = Language::English;
  int width = 720;  // pixels
  int height = 960;
  // Draw with OpenGL, which screenshots need. Without it frames run many times as fast.
  bool render = false;
  // Where saves are kept; by default a new temporary folder.
  std::string dataFolder{};
  std::string settings{};  // as in the settings file: "debug = true"
  // A settings file, read as the program reads it, in place of `settings`.
  std::string settingsFile{};
  // Problems that frames show are collected in Problems() in place of being thrown.
  bool keepGoing = false;
  // Lets time pass as it does for a player, with the workers running beside the UI thread, as the
  // race checks need. Frames then take their real time, and a run cannot be repeated exactly.
  bool realTime = false;
  // Redraws every frame whole, where only what changed would do; the pictures must not differ.
  bool wholeRedraw = false;
};

// Names the cases of a suite whose parameter is the Options by their window's size, as
// "1024x768".
struct ByWindowSize {
  template <typename ParamInfo>
  std::string operator()(const ParamInfo& info) const {
    const Options& options = info.param;
    return std::to_string(options.width) + "x" + std::to_string(options.height);
  }
};

// The same, the language first, as "Japanese1024x768", for a suite run in both languages.
struct ByLanguageAndWindowSize {
  template <typename ParamInfo>
  std::string operator()(const ParamInfo& info) const {
    return LanguageName(info.param.language) + ByWindowSize()(info);
  }
};

// Names the cases of a suite whose parameter is a language and a number, as "Japanese2".
struct ByLanguageAndNumber {
  template <typename ParamInfo>
  std::string operator()(const ParamInfo& info) const {
    return LanguageName(std::get<0>(info.param)) + std::to_string(std::get<1>(info.param));
  }
};

// The tall window and the small wide one that players had, in each language.
inline std::vector<Options> TallAndSmallWindowsInBothLanguages() {
  std::vector<Options> windows;
  for (const Language language : {Language::English, Language::Japanese}) {
    windows.push_back({.language = language, .width = 720, .height = 960});
    windows.push_back({.language = language, .width = 1024, .height = 768});
  }
  return windows;
}

// Plays an application in this process as a player would, under the stepped clock, so that the
// same options and steps give the same run. Positions are the game's units from the window's top
// left corner, with 240 to its short side. Any step fails on a swallowed error or a message box
// that was not declared, and in English on kana or kanji. See docs/testing.md.
class Driver {
 public:
  static constexpr int kPatienceFrames = 900;

  struct Point {
    float x = 0;
    float y = 0;
  };

  // The application starts with the first step, so what it needs declared can come before.
  Driver(fw::ApplicationFactory makeApplication, const Options& options = {});
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  virtual ~Driver();

  // ---- Time. A wait runs no frame when it is already satisfied. ----

  void Run(int frames = 1);
  void RunUntil(const std::function<bool()>& condition, const std::string& what,
                int frames = kPatienceFrames);
  // From now on each frame takes so much longer, as on a machine that other programs keep busy.
  // Counts only under the stepped clock.
  void SlowDown(int extraMillisPerFrame) { extraFrameMillis_ = extraMillisPerFrame; }
  // Called after every frame from now on, also those that other players' steps run.
  void WatchEachFrame(std::function<void()> watcher) { watcher_ = std::move(watcher); }
  // A screen is named by its class, or by a word of its ToString.
  void WaitForScreen(const fw::String& name, int frames = kPatienceFrames);
  void WaitForTopScreen(const fw::String& name, int frames = kPatienceFrames);
  void WaitUntilClosed(const fw::String& name, int frames = kPatienceFrames);
  void WaitForText(const fw::String& text, int frames = kPatienceFrames);

  // ---- Input. Each runs the few frames that it takes. ----

  // Waits until the text is shown and at rest. See FindText.
  void Click(const fw::String& text);
  void Click(float x, float y);
  // Presses and releases between two frames, as a quick hand or a scripting tool does.
  void QuickClick(float x, float y);
  // Two quick clicks kDoubleTapGap frames apart, then the pause before the player's next click.
  void QuickDoubleClick(Point at);
  // Both clicks of a double click between two frames, as a scripting tool's comes when the frames
  // take longer than the gap between its clicks; then the pause before the player's next click.
  void DoubleClickInOneFrame(Point at);
  // Presses, moves across and releases between two frames, as a quick swipe or a scripting tool's
  // drag does.
  void QuickDrag(Point from, Point to);
  void Drag(Point from, Point to, int frames = 10);
  // The ways a player's pointer sweeps across: all between two frames, pressed and released around
  // one jump, in steps released on the move, or in steps and resting before it lets go.
  enum class Sweep { InOneFrame, InOneJump, ReleasedOnTheMove, RestingBeforeTheRelease };
  void SweepThePointer(Sweep sweep, Point from, Point to);
  void MouseDown(Point at);
  void MouseMove(Point to);
  void MouseUp();
  // Positive zooms in. The zoom lingers a moment after the last notch; `untilTheZoomEnds` waits.
  void Wheel(Point at, int notches, bool untilTheZoomEnds = true);
  void Press(platform::Key key, int heldFrames = 1);
  // Presses the key behind the modifier, as a tool that types keys on X types a key that its
  // keyboard map gives on a shifted level: the modifier goes down first and up first, all between
  // two frames.
  void PressBehind(platform::Key modifier, platform::Key key);
  void Resize(int width, int height);  // pixels
  // The window loses its focus to another, as to the browser, and gets it back.
  void LeaveWindow();
  void ReturnToWindow();
  // Waits for the text panel, replaces its text and confirms.
  void EnterText(const fw::String& text);
  // Types into the open text panel and leaves it open.
  void Type(const fw::String& text);
  // Closes the window, and fails when a queued answer was never asked for.
  void Quit();

  // ---- Declarations, made before the step that needs them ----

  // Queues the button to click in the next message box; or the entry for a blocking text panel.
  void Answer(const fw::String& caption, const std::string& screenshot = "");
  // Links then fail to open, as on a desktop without a browser.
  void HaveNoBrowser();
  // Full screen stays a window, as a desktop without a window manager has it.
  void HaveNoFullScreen();
  // Swallowed errors whose "where: what" contains `part` are fine from now on.
  void AllowError(const std::string& part);
  // For a name that a Japanese game stored. Typed texts are allowed by themselves.
  void AllowJapanese(const fw::String& text);

  // ---- Looking at the latest frame ----

  std::vector<fw::String> Screens() const;  // from the bottom up
  bool IsOpen(const fw::String& name) const;
  bool IsOnTop(const fw::String& name) const;
  // In drawing order. Under a native panel only that panel's.
  std::vector<ScreenText> Texts() const;
  // The centre of the topmost line that is the text, or else of the topmost that contains it. A
  // Japanese source text also finds its translation.
  std::optional<Point> FindText(const fw::String& text) const;
  bool Shows(const fw::String& text) const { return FindText(text).has_value(); }
  // The centres of the pictures without words that the game names so, in drawing order.
  std::vector<Point> FindPictures(const fw::String& name) const;
  // The screens and the texts with their positions, for a person to read.
  std::string Describe() const;
  void Screenshot(const std::string& pngPath);

  Point Size() const;
  int Frame() const { return frame_; }
  bool IsRunning() const;
  const std::vector<std::string>& Messages() const;  // of the message boxes so far
  const std::string& LastOpenedUrl() const;
  int OpenedUrlCount() const;
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  struct Rig;

  void StartOnce();
  void Step();
  void Post(platform::Event::Type type);
  float PixelsPerUnit() const;
  Point CentreOf(const ScreenText& text) const;
  void SaveScreen(const std::string& pngPath);
  void CheckPanelTexts();
  void CheckLanguage(const fw::String& text);
  void Note(const std::string& problem);
  void ReportProblems();

  Options options_;
  std::unique_ptr<Rig> rig_;
  bool started_ = false;
  int frame_ = 0;
  int extraFrameMillis_ = 0;
  // Moves the pressed pointer across in steps, one a frame.
  void MoveAcross(Point from, Point to, int frames);

  Point mouse_;
  std::vector<std::string> allowedErrors_;
  std::vector<fw::String> allowedJapanese_;
  std::set<std::string> seenProblems_;
  std::vector<std::string> problems_;
  std::function<void()> watcher_;
};

}  // namespace play
