/*
 * Runs a text script against the game. RunScript gives the text to a Player, which parses it into
 * statements and looks up each one in kCommands, the table that the help is printed from as well.
 * Option commands change options_ through SetUp; the first command to call Drive makes the driver
 * from them, and from then on SetUp throws. A command takes its arguments off the Statement in the
 * order written, and Execute refuses any left over. The first failure ends the script, while
 * problems that the driver gathers are printed as it goes and make the result false.
 */
#include "tests/play/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "platform/files/files.h"
#include "platform/window/window.h"
#include "tests/play/driver.h"
#include "tests/play/script_words.h"
#include "tests/play/store_words.h"

namespace play {
namespace {

// The tries that Until gives its command before it fails, so that a goal that never comes cannot
// hang the script.
constexpr int kMostRepeats = 200;
constexpr int kDragFrames = 10;

// A run of a script. The driver is made by the first command that is no option.
class Player {
 public:
  Player(const fw::ApplicationFactory& makeApplication, std::ostream& out)
      : out_(out), makeApplication_(makeApplication) {}

  void Play(const std::string& script, const std::string& folder);
  void Execute(Statement statement);
  void Include(const std::string& file);
  // True when no frame showed a problem.
  bool Finish();

  Options& SetUp();
  Driver& Drive();
  // endl flushes, so the lines printed so far are out even if the game then crashes.
  void Print(const std::string& text) { out_ << text << std::endl; }

 private:
  void PrintNewProblems();

  std::ostream& out_;
  // Held by reference until Drive makes the driver, so the factory must outlive the player.
  const fw::ApplicationFactory& makeApplication_;
  Options options_ = {.render = true, .keepGoing = true};
  std::optional<Driver> driver_;
  // The folder of the script being played, from which Include finds its files.
  std::filesystem::path folder_;
  // Both the index of the next problem to print and, in Finish, the count that decides the result.
  size_t printedProblems_ = 0;
};

Driver::Point TakePoint(Statement& s) {
  const float x = s.Number();
  return {x, s.Number()};
}

void SetSize(Player& p, Statement& s) {
  p.SetUp().width = s.Count();
  p.SetUp().height = s.Count();
}

void AddSetting(Player& p, Statement& s) {
  const std::string key = s.Text();
  // Adds a line to the settings text: `set debug true` appends "debug = true". A key set twice
  // stands there twice.
  p.SetUp().settings += key + " = " + s.Text() + "\n";
}

void SetLanguage(Player& p, Statement& s) {
  p.SetUp().language = s.Either("en", "ja") ? Language::English : Language::Japanese;
}

// The driver's method is a template argument, so each Wait<...> is a plain function that fits
// Command::run.
template <void (Driver::*wait)(const fw::String&, int)>
void Wait(Player& p, Statement& s) {
  const std::string name = s.Text();
  (p.Drive().*wait)(name, s.CountOr(Driver::kPatienceFrames));
}

void Click(Player& p, Statement& s) {
  // The first argument decides: `click 120 160` clicks a place, `click Start` a text.
  if (!s.NextIsNumber()) return p.Drive().Click(s.Text());
  const Driver::Point at = TakePoint(s);
  p.Drive().Click(at.x, at.y);
}

void Drag(Player& p, Statement& s) {
  const Driver::Point from = TakePoint(s);
  const Driver::Point to = TakePoint(s);
  p.Drive().Drag(from, to, s.CountOr(kDragFrames));
}

void Wheel(Player& p, Statement& s) {
  const Driver::Point at = TakePoint(s);
  p.Drive().Wheel(at, s.Count());
}

void PressKey(Player& p, Statement& s) {
  const platform::Key key = s.Key();
  p.Drive().Press(key, s.CountOr(1));
}

void Resize(Player& p, Statement& s) {
  // Taken before the call, since the two counts could otherwise be read in either order and
  // `resize 360 480` come out as 480 by 360.
  const int width = s.Count();
  p.Drive().Resize(width, s.Count());
}

void Answer(Player& p, Statement& s) {
  const std::string caption = s.Text();
  p.Drive().Answer(caption, s.HasMore() ? s.Text() : "");
}

void Repeat(Player& p, Statement& s) {
  const int times = s.Count();
  // Rest is the inner command with its arguments, as in `repeat 3 click 120 160`. Execute takes
  // its statement by value, so every pass starts with the arguments unread.
  const Statement command = s.Rest();
  for (int i = 0; i < times; ++i) p.Execute(command);
}

void Until(Player& p, Statement& s) {
  const std::string goal = s.Text();
  const Statement command = s.Rest();
  Driver& driver = p.Drive();
  // The goal is looked for before each try: if it is there already, the command never runs, and
  // after the 200th run there is one more look before the failure.
  for (int tries = 0; !driver.IsOnTop(goal) && !driver.Shows(goal); ++tries) {
    if (tries == kMostRepeats) throw Failure(goal + " never came\n" + driver.Describe());
    p.Execute(command);
  }
}

constexpr int kCloseZoom = 200;

void Focus(Player& p, Statement& s) {
  // Called for its effect: FocusOnModel is given no driver, so the game has to be started
  // beforehand.
  p.Drive();
  const int model = s.Count();
  // Scripts count from 1, the call from 0: `focus 12 2` passes 1, and `focus 12` passes 0, both
  // with zoom 200.
  const int nth = s.CountOr(1) - 1;
  FocusOnModel(model, nth, s.CountOr(kCloseZoom));
}

void WaitVehicle(Player& p, Statement& s) {
  const int model = s.Count();
  const int mode = s.Count();
  WaitForVehicle(p.Drive(), model, mode, s.CountOr(Driver::kPatienceFrames));
  p.Print(DescribeVehicle(model));
}

void Shots(Player& p, Statement& s) {
  const int frames = s.Count();
  const std::string prefix = s.Text();
  // Each frame is run before its shot, and numbers start at 1 with four digits: `shots 3 a` writes
  // a0001.png to a0003.png.
  for (int frame = 1; frame <= frames; ++frame) {
    p.Drive().Run();
    p.Drive().Screenshot(fmt::format("{}{:04}.png", prefix, frame));
  }
}

void PrintShownFrames(Player& p, Statement&) {
  // The window is asked for directly and not through the driver, so the driver is made first.
  p.Drive();
  p.Print(fmt::format("{} frames shown", platform::Window::Current().ShownFrames()));
}

// A row of the table: Execute matches the name and calls run, which must take all its arguments
// off the statement. The arguments and effect are text for the help and check nothing.
struct Command {
  const char* name;
  const char* arguments;
  const char* effect;
  void (*run)(Player&, Statement&);
};

// The help lists the commands in this order. The lambdas must capture nothing, or they would not
// convert to the function pointer in Command.
constexpr Command kCommands[] = {
    {"seed", "N", "option: the seed of all chance (1)",
     [](Player& p, Statement& s) { p.SetUp().seed = std::stoull(s.Text()); }},
    {"language", "en|ja", "option: the locale (en)", SetLanguage},
    {"size", "W H", "option: the window in pixels (720 960)", SetSize},
    {"gpu", "gl|null", "option: null is much faster, but takes no screenshots (gl)",
     [](Player& p, Statement& s) { p.SetUp().render = s.Either("gl", "null"); }},
    {"redraw", "changed|whole", "option: whole draws every frame whole, which must look the same",
     [](Player& p, Statement& s) { p.SetUp().wholeRedraw = s.Either("whole", "changed"); }},
    {"clock", "stepped|real", "option: real lets workers run beside the frames (stepped)",
     [](Player& p, Statement& s) { p.SetUp().realTime = s.Either("real", "stepped"); }},
    {"data", "FOLDER", "option: keep saves there (a temporary folder)",
     [](Player& p, Statement& s) { p.SetUp().dataFolder = s.Text(); }},
    {"set", "KEY VALUE", "option: a setting, such as debug true", AddSetting},
    {"settings", "FILE", "option: read the settings file as the program does",
     [](Player& p, Statement& s) { p.SetUp().settingsFile = s.Text(); }},
    {"run", "[FRAMES]", "run frames, 30 to the second",
     [](Player& p, Statement& s) { p.Drive().Run(s.CountOr(1)); }},
    {"wait", "SCREEN [FRAMES]", "until the screen is open", Wait<&Driver::WaitForScreen>},
    {"wait-top", "SCREEN [FRAMES]", "until it is on top", Wait<&Driver::WaitForTopScreen>},
    {"wait-closed", "SCREEN [FRAMES]", "until it has closed", Wait<&Driver::WaitUntilClosed>},
    {"wait-text", "TEXT [FRAMES]", "until the text is shown", Wait<&Driver::WaitForText>},
    {"click", "TEXT | X Y", "click a text once it is at rest, or a place", Click},
    {"drag", "X Y X Y [FRAMES]", "drag from one place to another", Drag},
    {"down", "X Y", "press the mouse button",
     [](Player& p, Statement& s) { p.Drive().MouseDown(TakePoint(s)); }},
    {"move", "X Y", "move the mouse",
     [](Player& p, Statement& s) { p.Drive().MouseMove(TakePoint(s)); }},
    {"up", "", "release the button", [](Player& p, Statement&) { p.Drive().MouseUp(); }},
    {"wheel", "X Y NOTCHES", "turn the wheel; positive zooms in", Wheel},
    {"key", "KEY [FRAMES]", "up down left right return escape soft1 .. soft4, a letter", PressKey},
    {"resize", "W H", "resize the window, in pixels", Resize},
    {"type", "TEXT", "type into the text panel",
     [](Player& p, Statement& s) { p.Drive().Type(s.Text()); }},
    {"enter", "TEXT", "type into the text panel and confirm",
     [](Player& p, Statement& s) { p.Drive().EnterText(s.Text()); }},
    {"answer", "BUTTON [PNG]", "beforehand: the button for the next message box", Answer},
    {"allow-error", "PART", "beforehand: accept swallowed errors that contain PART",
     [](Player& p, Statement& s) { p.Drive().AllowError(s.Text()); }},
    {"allow-japanese", "TEXT", "beforehand: accept this text in English",
     [](Player& p, Statement& s) { p.Drive().AllowJapanese(s.Text()); }},
    {"no-full-screen", "", "from now on, full screen stays a window",
     [](Player& p, Statement&) { p.Drive().HaveNoFullScreen(); }},
    {"focus", "MODEL [NTH] [ZOOM]", "centre the store's view on a model, zoomed in (200)", Focus},
    {"wait-vehicle", "MODEL MODE [FRAMES]", "until the stop's vehicle is in the mode (2 stopped)",
     WaitVehicle},
    {"wait-door", "MODEL [FRAMES]", "until a customer opens a door of the model",
     [](Player& p, Statement& s) {
       const int model = s.Count();
       WaitForDoor(p.Drive(), model, s.CountOr(Driver::kPatienceFrames));
     }},
    {"doors", "MODEL", "print the doors of a model: + opening, - closing, and their counts",
     [](Player& p, Statement& s) { p.Print(DescribeDoors(s.Count())); }},
    {"show", "ending|rank|web|keyboard|friend|migration|news|rivals|ranking",
     "open a form that nothing in the game opens",
     [](Player& p, Statement& s) {
       // Makes sure that there is a game, as ShowForm is given no driver.
       p.Drive();
       ShowForm(s.Text());
     }},
    {"play", "FRAMES", "run frames in the store, answering its windows as the automatic player",
     [](Player& p, Statement& s) { PlayInTheStore(p.Drive(), s.Count()); }},
    {"look", "", "list the open screens, and the texts with their places",
     [](Player& p, Statement&) { p.Print(p.Drive().Describe()); }},
    {"shown", "", "print how many frames have been shown: a frame that repeats the last is not",
     PrintShownFrames},
    {"shot", "PNG", "save a screenshot",
     [](Player& p, Statement& s) { p.Drive().Screenshot(s.Text()); }},
    {"shots", "FRAMES PREFIX", "run frames, saving each as PREFIX0001.png and on", Shots},
    {"repeat", "N COMMAND", "do the command N times", Repeat},
    {"until", "SCREEN|TEXT COMMAND", "repeat until that is on top, or shown", Until},
    {"include", "FILE", "play another script",
     [](Player& p, Statement& s) { p.Include(s.Text()); }},
    {"quit", "", "close the window", [](Player& p, Statement&) { p.Drive().Quit(); }},
};

Options& Player::SetUp() {
  if (driver_) throw Failure("options come before the other commands");
  return options_;
}

// Made once and then kept, so included scripts go on in the same game.
Driver& Player::Drive() { return driver_ ? *driver_ : driver_.emplace(makeApplication_, options_); }

void Player::Play(const std::string& script, const std::string& folder) {
  // An included script has its own folder while it plays; the outer one comes back at the end. A
  // throw skips that, but it also ends the run in RunScript.
  const std::filesystem::path outerFolder = std::exchange(folder_, folder);
  for (const Statement& statement : ParseScript(script)) {
    try {
      Execute(statement);
    } catch (const std::exception& error) {
      // Printed before the throw, so the problems that led up to a failure stand above its FAILED
      // line.
      PrintNewProblems();
      throw Failure(
          fmt::format("line {}, {}: {}", statement.Line(), statement.Name(), error.what()));
    }
    PrintNewProblems();
  }
  folder_ = outerFolder;
}

void Player::Execute(Statement statement) {
  const auto isMeant = [&](const Command& command) { return command.name == statement.Name(); };
  const auto command = std::ranges::find_if(kCommands, isMeant);
  if (command == std::end(kCommands)) throw Failure("there is no such command");
  command->run(*this, statement);
  // Checked after the command has run, as only then is it known what it left; its effect has
  // already taken place.
  if (statement.HasMore()) throw Failure("too many arguments; put a text with spaces in quotes");
}

void Player::Include(const std::string& file) {
  // Relative to the including script's folder; an absolute path replaces that folder.
  const std::filesystem::path path = folder_ / file;
  Play(ReadScriptFile(path), path.parent_path());
}

bool Player::Finish() {
  // Drive makes the driver if no command has, so a script of options alone still starts the game
  // and quits it. Problems that come up in quitting are printed and counted too.
  Drive().Quit();
  PrintNewProblems();
  return printedProblems_ == 0;
}

void Player::PrintNewProblems() {
  // Without a driver there is nothing to print, as after an option. The count moves on with each
  // line, so no problem is printed twice.
  while (driver_ && printedProblems_ < driver_->Problems().size()) {
    Print("PROBLEM " + driver_->Problems()[printedProblems_++]);
  }
}

}  // namespace

bool RunScript(const std::string& script, const std::string& folder,
               const fw::ApplicationFactory& makeApplication, std::ostream& out) {
  Player player(makeApplication, out);
  try {
    player.Play(script, folder);
    return player.Finish();
  } catch (const std::exception& error) {
    // A failure becomes a line of output and false, so the caller has no script error to catch.
    player.Print(std::string("FAILED ") + error.what());
    return false;
  }
}

std::string ScriptHelp() {
  std::string help;
  for (const Command& command : kCommands) {
    // The widths pad but never cut: arguments longer than 21 characters, such as those of `show`,
    // push their effect to the right.
    help += fmt::format("  {:<15}{:<21}{}\n", command.name, command.arguments, command.effect);
  }
  return help;
}

std::string ReadScriptFile(const std::string& path) {
  const auto bytes = platform::ReadFile(path);
  // Under `include`, Play catches this and adds the line of the command.
  if (!bytes) throw Failure("cannot read " + path);
  return {bytes->begin(), bytes->end()};
}

}  // namespace play
