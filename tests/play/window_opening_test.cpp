// The opening played through the program's own window, as a player plays it: the test reads only
// the lines of text that the window shows, which the program lists in a file for it, and acts only
// by the X server's clicks and keys. It follows the words of the opening's placing hints one by
// one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "framework/app/shown_texts_file.h"
#include "platform/desktop/process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/x_display.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kProgram = VENDORIA_PROGRAM;
constexpr const char* kPopupTable = VENDORIA_POPUP_TABLE;

enum class Language { English, Japanese };

// A word of the screens in both languages.
struct Word {
  const char* ja;
  const char* en;
  std::string In(Language language) const { return language == Language::English ? en : ja; }
};

constexpr Word kStart = {"スタート", "Start"};
constexpr Word kEmptySlot = {"空きスロット", "Empty slot"};
constexpr Word kStoreName = {"デパート名", "Store name"};
constexpr Word kOk = {"決定", "OK"};
constexpr Word kHammer = {"ハンマー", "Hammer"};
constexpr Word kChooseAPlace = {"配置場所を選んでください。", "Choose a place to build."};
constexpr Word kBack = {"戻る", "Back"};
constexpr Word kGroundFloor = {"1F", "1F"};
constexpr Word kLeftStairs = {"左の階段", "left stairs"};
constexpr Word kRightStairs = {"右の階段", "right stairs"};
// The words by which the test knows a hint when it comes; what it does is read from the hint.
constexpr Word kGreengrocerHint = {"八百屋", "Greengrocer"};
// Those who speak in the opening's talks; their name is on the talk, and a tap on it reads on.
constexpr Word kSpeakers[] = {{"ポピー", "Poppy"}, {"ヴェラ会長", "Gran Vera"}};
// A hint's steps, in the order that the screens take them.
constexpr const char* kJapaneseStep = "→";
constexpr const char* kEnglishSteps[] = {", ", ": "};

// A line that the window shows, with its area in the window's pixels.
struct ShownLine {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string text;

  int CentreX() const { return x + width / 2; }
  int CentreY() const { return y + height / 2; }
};

std::vector<ShownLine> ReadShownLines(const fs::path& file) {
  std::vector<ShownLine> lines;
  std::ifstream listing(file);
  for (std::string row; std::getline(listing, row);) {
    std::istringstream fields(row);
    ShownLine line;
    fields >> line.x >> line.y >> line.width >> line.height;
    fields.get();  // the space before the text
    std::getline(fields, line.text);
    if (fields.fail() && line.text.empty()) continue;
    lines.push_back(line);
  }
  return lines;
}

std::string Listing(const std::vector<ShownLine>& lines) {
  std::string listing;
  for (const ShownLine& line : lines) {
    listing += "  " + std::to_string(line.CentreX()) + "," + std::to_string(line.CentreY()) + "  " +
               line.text + "\n";
  }
  return listing;
}

// The store's refusals of a place, as the notice table lists them: the notices with the stop sign.
// Each is matched by its longest part that no name fills in.
std::vector<std::string> Refusals(Language language) {
  constexpr const char* kColumn = " | ";
  constexpr const char* kStopSign = "stop";
  constexpr const char* kFilledIn = "<0>";
  std::vector<std::string> refusals;
  std::ifstream table(kPopupTable);
  for (std::string row; std::getline(table, row);) {
    if (row.empty() || row[0] == '#' || row[0] == '@') continue;
    std::vector<std::string> columns;
    for (size_t start = 0;;) {
      const size_t end = row.find(kColumn, start);
      columns.push_back(row.substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + std::string_view(kColumn).size();
    }
    constexpr size_t kJapaneseColumn = 3;
    constexpr size_t kEnglishColumn = 4;
    if (columns.size() <= kEnglishColumn || columns[1] != kStopSign) continue;
    const std::string& say =
        columns[language == Language::English ? kEnglishColumn : kJapaneseColumn];
    std::string longest;
    for (size_t start = 0; start <= say.size();) {
      const size_t end = std::min(say.find(kFilledIn, start), say.size());
      if (end - start > longest.size()) longest = say.substr(start, end - start);
      start = end + std::string_view(kFilledIn).size();
    }
    refusals.push_back(longest);
  }
  if (refusals.empty()) throw std::runtime_error("no refusals in the notice table");
  return refusals;
}

// The steps of a hint: "Hammer, Food/Tech, Bakery: left stairs" or its Japanese, whose steps are
// joined by arrows.
std::vector<std::string> StepsOf(const std::string& hint, Language language) {
  std::vector<std::string> steps;
  std::string rest = hint;
  const auto nextBreak = [&](size_t& length) {
    size_t found = std::string::npos;
    const auto consider = [&](const char* mark) {
      const size_t at = rest.find(mark);
      if (at < found) {
        found = at;
        length = std::string_view(mark).size();
      }
    };
    if (language == Language::Japanese) {
      consider(kJapaneseStep);
    } else {
      for (const char* mark : kEnglishSteps) consider(mark);
    }
    return found;
  };
  for (size_t length = 0, at = nextBreak(length); at != std::string::npos; at = nextBreak(length)) {
    steps.push_back(rest.substr(0, at));
    rest.erase(0, at + length);
  }
  steps.push_back(rest);
  return steps;
}

// Things that have no words are found by their pictures, by a colour that only they show in
// quantity: the light shade of the stairs' red carpet, and the green of the tick that confirms a
// place. A column of the window belongs to a thing where that colour is in it.
constexpr uint32_t kStairsCarpet = 0xFFA38B;
constexpr uint32_t kTickGreen = 0x76C051;
// At 1024 x 768 a flight of stairs shows about 300 pixels of its carpet's light shade; a passer-by
// or a drinks machine no more than 30.
constexpr int kLeastStairsPixels = 100;
constexpr int kLeastTickPixels = 60;
// Columns this close belong to one thing.
constexpr int kMostGap = 6;

struct Area {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int pixels = 0;

  int CentreX() const { return (left + right) / 2; }
  int CentreY() const { return (top + bottom) / 2; }
};

// The things of that colour within the area, from the left.
std::vector<Area> ThingsOfColour(const test::WindowPixels& window, uint32_t colour,
                                 const Area& within, int leastPixels) {
  std::vector<Area> things;
  std::optional<Area> thing;
  const auto close = [&] {
    if (thing && thing->pixels >= leastPixels) things.push_back(*thing);
    thing.reset();
  };
  for (int x = std::max(within.left, 0); x < std::min(within.right, window.width); ++x) {
    for (int y = std::max(within.top, 0); y < std::min(within.bottom, window.height); ++y) {
      if (window.At(x, y) != colour) continue;
      if (thing && x - thing->right > kMostGap) close();
      if (!thing) thing = Area{.left = x, .top = y, .right = x, .bottom = y};
      thing->top = std::min(thing->top, y);
      thing->bottom = std::max(thing->bottom, y);
      thing->right = x;
      ++thing->pixels;
    }
  }
  close();
  return things;
}

// The program in a window that fills an X server of its own, at the size a player chose.
class WindowPlayer {
 public:
  WindowPlayer(test::ScreenSize size, Language language, const fs::path& home)
      : size_(size),
        language_(language),
        shownTexts_(home / "shown.txt"),
        refusals_(Refusals(language)),
        display_(size) {
    const fs::path settings = home / "settings.ini";
    std::ofstream(settings) << fw::ShownTextsFile::kSetting << " = " << shownTexts_.string()
                            << "\n";
    setenv("LANG", language == Language::English ? "en_US.UTF-8" : "ja_JP.UTF-8", true);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    program_.emplace(std::vector<std::string>{kProgram, "--settings", settings.string()});
    window_ = test::Xdotool({"search", "--onlyvisible", "--sync", "--name", "Vendoria 2"});
    test::Xdotool({"windowmove", "--sync", window_, "0", "0", "windowsize", "--sync", window_,
                   std::to_string(size.width), std::to_string(size.height)});
  }

  std::string Say(const Word& word) const { return word.In(language_); }
  Language Speaks() const { return language_; }
  const test::ScreenSize& Size() const { return size_; }

  // What the window shows now; fails the test on a refusal.
  std::vector<ShownLine> Look() {
    std::vector<ShownLine> lines = ReadShownLines(shownTexts_);
    for (const ShownLine& line : lines) {
      for (const std::string& refusal : refusals_) {
        if (line.text.find(refusal) != std::string::npos) {
          ADD_FAILURE() << "refused: " << line.text << "\n" << Listing(lines);
        }
      }
    }
    return lines;
  }

  // A word of a hint is also in the hint's line, and so a step is found only where it stands alone.
  enum class Match { Whole, Part };

  std::optional<ShownLine> Find(const std::string& text, Match match = Match::Whole) {
    for (const ShownLine& line : Look()) {
      const bool whole = line.text == text;
      if (whole || (match == Match::Part && line.text.find(text) != std::string::npos)) {
        return line;
      }
    }
    return std::nullopt;
  }

  ShownLine WaitFor(const std::string& text, std::chrono::seconds patience = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
      if (const std::optional<ShownLine> line = Find(text)) return *line;
      if (program_->HasEnded())
        throw std::runtime_error("the program ended: " + program_->ReadAll());
      if (std::chrono::steady_clock::now() > deadline) {
        throw std::runtime_error("never shown: " + text + "\n" + Listing(Look()));
      }
      std::this_thread::sleep_for(kPoll);
    }
  }

  void ClickAt(int x, int y) {
    test::ClickInWindow(window_, x, y);
    std::this_thread::sleep_for(kSettle);
  }

  // Once the text is shown and at rest: windows slide in.
  void Click(const std::string& text) {
    ShownLine line = WaitFor(text);
    for (;;) {
      std::this_thread::sleep_for(kRest);
      const ShownLine later = WaitFor(text);
      if (later.x == line.x && later.y == line.y) break;
      line = later;
    }
    ClickAt(line.CentreX(), line.CentreY());
  }

  void Type(const std::string& text) {
    test::Xdotool({"type", "--window", window_, "--delay", "50", text});
    test::Xdotool({"key", "--window", window_, "Return"});
    std::this_thread::sleep_for(kSettle);
  }

  // Taps the speaker's name on each talk until the text shows and no talk is open.
  ShownLine ReadOnTo(const std::string& text, Match match = Match::Whole,
                     std::chrono::seconds patience = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
      const std::optional<ShownLine> speaker = Speaker();
      if (!speaker) {
        if (const std::optional<ShownLine> line = Find(text, match)) return *line;
      } else {
        TapToReadOn(*speaker);
      }
      if (std::chrono::steady_clock::now() > deadline) {
        throw std::runtime_error("never got to: " + text + "\n" + Listing(Look()));
      }
      std::this_thread::sleep_for(kPoll);
    }
  }

  // The money on the status bar, "2,000G".
  std::string Money() {
    constexpr const char* kMoneyCharacters = "0123456789,";
    for (const ShownLine& line : Look()) {
      const std::string& text = line.text;
      const bool isMoney = text.size() > 1 && text.back() == 'G' &&
                           text.find_first_not_of(kMoneyCharacters) == text.size() - 1;
      if (isMoney) return text;
    }
    throw std::runtime_error("no money on the screen\n" + Listing(Look()));
  }

  test::WindowPixels Capture() const { return test::CaptureWindow(window_); }

  // Waits until the line is gone from its place.
  void WaitUntilMoved(const ShownLine& line) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
      const std::optional<ShownLine> now = Find(line.text);
      if (!now || now->x != line.x || now->y != line.y) return;
      if (std::chrono::steady_clock::now() > deadline) {
        throw std::runtime_error("still there: " + line.text + "\n" + Listing(Look()));
      }
      std::this_thread::sleep_for(kPoll);
    }
  }

  // Waits until the text is gone.
  void WaitUntilGone(const std::string& text, std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (Find(text)) {
      if (std::chrono::steady_clock::now() > deadline) {
        throw std::runtime_error("still shown: " + text + "\n" + Listing(Look()));
      }
      std::this_thread::sleep_for(kPoll);
    }
  }

  // The hammer is the picture in the lowest of the buttons at the bottom right; its place is the
  // middle of that button.
  void ClickTheHammer() {
    constexpr int kButtonMiddleFromTheCorner = 20;  // in units, of which the short side has 240
    constexpr int kUnitsOnTheShortSide = 240;
    const int shortSide = std::min(size_.width, size_.height);
    const int inset = kButtonMiddleFromTheCorner * shortSide / kUnitsOnTheShortSide;
    ClickAt(size_.width - inset, size_.height - inset);
  }

 private:
  static constexpr auto kPatience = 90s;
  static constexpr auto kPoll = 100ms;
  static constexpr auto kSettle = 700ms;
  static constexpr auto kRest = 200ms;

  // A tap shows the rest of a page, the next page, or closes the talk; it is not tapped again
  // until the screen has changed, so that no tap falls on the store as the talk closes.
  void TapToReadOn(const ShownLine& speaker) {
    constexpr auto kMostTimeToChange = 3s;
    const std::string before = Listing(Look());
    ClickAt(speaker.CentreX(), speaker.CentreY());
    const auto deadline = std::chrono::steady_clock::now() + kMostTimeToChange;
    while (Listing(Look()) == before && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(kPoll);
    }
    std::this_thread::sleep_for(kSettle);
  }

  std::optional<ShownLine> Speaker() {
    for (const Word& speaker : kSpeakers) {
      for (const ShownLine& line : Look()) {
        if (line.text == Say(speaker)) return line;
      }
    }
    return std::nullopt;
  }

  test::ScreenSize size_;
  Language language_;
  fs::path shownTexts_;
  std::vector<std::string> refusals_;
  test::XDisplay display_;
  std::optional<platform::Process> program_;
  std::string window_;
};

constexpr const char* kStoreNameTyped = "Hinterland";

// From the title to the running store, through the slot screen, the naming and the talks.
void StartANewStore(WindowPlayer& player) {
  player.Click(player.Say(kStart));
  player.Click(player.Say(kEmptySlot));
  player.Click(player.Say(kStoreName));
  player.Type(kStoreNameTyped);
  player.Click(player.Say(kOk));
}

struct Opening {
  test::ScreenSize size;
  Language language;
};

class WindowOpeningTest : public testing::TestWithParam<Opening> {
 protected:
  void SetUp() override {
    test::ForgetDisplays();
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
      setenv(name, home_.Path().c_str(), true);
    }
  }

  test::TempFolder home_;
};

struct Point {
  int x = 0;
  int y = 0;
};

// Where a hint puts a shop: on the ground floor of the stairs of a side, or on the cell beside a
// room.
struct Place {
  enum class Side { Left, Right };
  Side side = Side::Left;
  std::string room;  // empty for the stairs
};

constexpr Word kLeftOf = {"の左", "left of "};
constexpr Word kRightOf = {"の右", "right of "};

// "left stairs", "left of Bakery", 「左の階段」 or 「パン屋の左」.
std::optional<Place> ReadPlace(const WindowPlayer& player, const std::string& words) {
  using Side = Place::Side;
  if (words == player.Say(kLeftStairs)) return Place{.side = Side::Left};
  if (words == player.Say(kRightStairs)) return Place{.side = Side::Right};
  for (const auto& [side, mark] : {std::pair{Side::Left, kLeftOf}, {Side::Right, kRightOf}}) {
    const std::string said = player.Say(mark);
    if (player.Speaks() == Language::English && words.starts_with(said)) {
      return Place{.side = side, .room = words.substr(said.size())};
    }
    if (player.Speaks() == Language::Japanese && words.ends_with(said)) {
      return Place{.side = side, .room = words.substr(0, words.size() - said.size())};
    }
  }
  return std::nullopt;
}

// The foot of the flight on that side.
Point FootOfTheStairs(WindowPlayer& player, Place::Side side) {
  const test::WindowPixels window = player.Capture();
  const Area whole = {.right = window.width, .bottom = window.height};
  const std::vector<Area> stairs = ThingsOfColour(window, kStairsCarpet, whole, kLeastStairsPixels);
  if (stairs.empty()) throw std::runtime_error("no stairs in sight");
  const Area& flight = side == Place::Side::Left ? stairs.front() : stairs.back();
  // The flight climbs from the ground floor; its foot is the ground floor's cell.
  constexpr int kFootShare = 10;
  return {flight.CentreX(), flight.bottom - (flight.bottom - flight.top) / kFootShare};
}

// The tick lies beside the model in hand, left of the floor's sign and level with it; the
// planters along the pavement there show its green too, but far less of it.
void ClickTheTick(WindowPlayer& player, const ShownLine& floorSign) {
  const test::WindowPixels window = player.Capture();
  const Area beside = {.left = 0,
                       .top = floorSign.y - floorSign.height,
                       .right = floorSign.x,
                       .bottom = floorSign.y + floorSign.height};
  const std::vector<Area> greens = ThingsOfColour(window, kTickGreen, beside, kLeastTickPixels);
  const auto tick = std::ranges::max_element(greens, {}, &Area::pixels);
  if (tick == greens.end()) throw std::runtime_error("no tick beside the floor's sign");
  player.ClickAt(tick->CentreX(), tick->CentreY());
}

// A player who follows the hints, and remembers where each of their shops went.
class HintFollower {
 public:
  explicit HintFollower(WindowPlayer& player) : player_(player) {}

  // Waits for the hint whose text holds the words; gives its whole text.
  std::string AwaitHint(const std::string& words) {
    return player_.ReadOnTo(words, WindowPlayer::Match::Part).text;
  }

  // Every step before the place is a word on the screen, or the hammer; each click on one opens
  // the next, and the last brings the prompt for a place with the named shop in hand. The place
  // is a picture, or a cell beside a room that a tap names; the tick there builds the shop, and
  // the hint goes.
  void FollowPlacingHint(const std::string& hint) {
    SCOPED_TRACE(hint);
    std::vector<std::string> steps = StepsOf(hint, player_.Speaks());
    ASSERT_GE(steps.size(), 2u);
    const std::optional<Place> place = ReadPlace(player_, steps.back());
    ASSERT_TRUE(place) << "no place that the screen shows: " << steps.back();
    steps.pop_back();
    const std::optional<Point> besideRoom =
        place->room.empty() ? std::nullopt : std::optional(CellBeside(*place));
    OpenTheBuildList(steps);
    const std::string shop = ChooseInTheList(steps);
    EXPECT_TRUE(player_.Find(hint)) << "the hint went before its place was chosen";
    const Point site = besideRoom ? *besideRoom : FootOfTheStairs(player_, place->side);
    player_.ClickAt(site.x, site.y);
    const std::string money = player_.Money();
    ClickTheTick(player_, player_.WaitFor(FloorOf(site)));
    ASSERT_NE(player_.Money(), money) << "the tick built nothing\n" << Listing(player_.Look());
    built_[shop] = site;
    // The store stands still while a place is chosen, and looks at its hints again once it runs.
    BackToTheStore();
    player_.WaitUntilGone(hint, kMostTimeForAHintToGo);
    EXPECT_FALSE(player_.Find(player_.Say(kBack))) << "not in the store\n"
                                                   << Listing(player_.Look());
  }

 private:
  // A shop counts once its building work is over, some days of the game later, and the store
  // looks at its hints every 150 frames.
  static constexpr auto kMostTimeForAHintToGo = 60s;
  static constexpr const char* kCursorMark = "> ";

  // Back goes from the place to the build list, and from there to the store.
  void BackToTheStore() {
    constexpr int kScreensBack = 2;
    for (int screen = 0; screen < kScreensBack; ++screen) {
      const ShownLine back = player_.WaitFor(player_.Say(kBack));
      player_.Click(player_.Say(kBack));
      player_.WaitUntilMoved(back);
    }
    player_.WaitUntilGone(player_.Say(kBack), kMostTimeForAHintToGo);
  }

  // The first hint names the hammer; the player knows from then on that it opens the build list.
  void OpenTheBuildList(std::vector<std::string>& steps) {
    if (steps.front() == player_.Say(kHammer)) steps.erase(steps.begin());
    player_.ClickTheHammer();
  }

  // Clicks each word in turn; the last is the shop, which it answers.
  std::string ChooseInTheList(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
      SCOPED_TRACE(word);
      player_.ReadOnTo(word);
      player_.Click(word);
    }
    // A first click on a row that is not the tab's first only moves the highlight to it.
    const std::string& shop = words.back();
    const std::string prompt = player_.Say(kChooseAPlace);
    if (!player_.Find(prompt)) player_.ReadOnTo(shop);
    if (!player_.Find(prompt)) player_.Click(shop);
    player_.ReadOnTo(prompt);
    EXPECT_TRUE(player_.Find(shop)) << Listing(player_.Look());
    return shop;
  }

  // The floor's sign that the model in hand shows, from what a tap there names.
  std::string FloorOf(const Point& site) const {
    const auto found = floors_.find(site.y);
    return found == floors_.end() ? player_.Say(kGroundFloor) : found->second;
  }

  // What the bar under the store names at a tap in the running store: "> 1F Bakery" gives the
  // floor and the room.
  std::pair<std::string, std::string> RoomAt(const Point& at) {
    player_.ClickAt(at.x, at.y);
    // A second tap on a shop opens its window, which a player closes again.
    if (player_.Find(player_.Say(kBack))) player_.Click(player_.Say(kBack));
    for (const ShownLine& line : player_.Look()) {
      if (!line.text.starts_with(kCursorMark)) continue;
      const std::string named = line.text.substr(std::string_view(kCursorMark).size());
      const size_t space = named.find(' ');
      return {named.substr(0, space), named.substr(space + 1)};
    }
    return {};
  }

  // The middle of the cell beside the room, on the room's floor, found by tapping towards the room
  // from that side, one step at a time, until a tap names the room: the taps before it named its
  // neighbour.
  Point CellBeside(const Place& place) {
    const auto known = built_.find(place.room);
    if (known == built_.end()) throw std::runtime_error("the player has not seen " + place.room);
    const Point room = known->second;
    const int step = std::max(1, player_.Size().width / kStepsAcross);
    const int reach = player_.Size().width / kReachShare;
    const int towards = place.side == Place::Side::Left ? step : -step;
    std::optional<Point> neighbourStart;
    Point last;
    std::string lastFloor;
    std::string lastName;
    const int mostTaps = 2 * reach / step;
    Point at = {room.x - towards / step * reach, room.y};
    for (int taps = 0; taps < mostTaps; ++taps, at.x += towards) {
      if (at.x < 0 || at.x >= player_.Size().width) continue;
      const auto [floor, name] = RoomAt(at);
      if (name == place.room) {
        if (!neighbourStart || lastFloor.empty()) {
          throw std::runtime_error("no cell " +
                                   std::string(place.side == Place::Side::Left ? "left" : "right") +
                                   " of " + place.room);
        }
        const Point middle = {(neighbourStart->x + last.x) / 2, room.y};
        floors_[middle.y] = lastFloor;
        return middle;
      }
      if (name != lastName || floor != lastFloor) neighbourStart = at;
      last = at;
      lastFloor = floor;
      lastName = name;
    }
    throw std::runtime_error("no tap named " + place.room + "\n" + Listing(player_.Look()));
  }

  // Taps towards a room step by a hundredth of the window's width, from a quarter of it away.
  static constexpr int kStepsAcross = 100;
  static constexpr int kReachShare = 4;

  WindowPlayer& player_;
  std::map<std::string, Point> built_;
  std::map<int, std::string> floors_;  // the floor's sign of a row of taps
};

// The opening's placing hints, each done as written, from the first on.
TEST_P(WindowOpeningTest, TheOpeningHintsAreDoneAsWritten) {
  WindowPlayer player(GetParam().size, GetParam().language, home_.Path());
  StartANewStore(player);
  HintFollower follower(player);
  follower.FollowPlacingHint(follower.AwaitHint(player.Say(kHammer)));
  follower.FollowPlacingHint(follower.AwaitHint(player.Say(kGreengrocerHint)));
}

std::string NameOf(const testing::TestParamInfo<Opening>& info) {
  const bool english = info.param.language == Language::English;
  return std::string(english ? "English" : "Japanese") + std::to_string(info.param.size.width) +
         "x" + std::to_string(info.param.size.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowOpeningTest,
                         testing::Values(Opening{{1600, 900}, Language::English},
                                         Opening{{1600, 900}, Language::Japanese},
                                         Opening{{1024, 768}, Language::English},
                                         Opening{{1024, 768}, Language::Japanese}),
                         NameOf);

}  // namespace
