// The opening played through the program's own window, as a player plays it: the test reads only
// the lines of text that the window shows, which the program lists in a file for it, and the
// pictures that have no words, and acts only by the X server's clicks and keys. It follows the
// words of each hint as it comes, and between them what the screen asks for the first rank.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "framework/app/shown_texts_file.h"
#include "game/screens/main/info_bar_controller.h"
#include "platform/desktop/process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/x_display.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kProgram = VENDORIA_PROGRAM;
constexpr const char* kTables = VENDORIA_TABLES;
// The store plays this many steps a shown frame, so that a game year passes in a few minutes.
constexpr int kStepsPerFrame = 16;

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
// The right flight of stairs goes by the ATM beside it on the ground floor.
constexpr Word kLeftStairs = {"左の階段", "left stairs"};
constexpr Word kRightStairs = {"ATMそばの階段", "stairs by ATM"};
// The words by which the test knows a hint when it comes; what it does is read from the hint.
constexpr Word kGreengrocerHint = {"八百屋", "Greengrocer"};
constexpr Word kGotIt = {"了解", "OK"};
constexpr Word kNext = {"次へ", "Next"};
constexpr Word kClose = {"閉じる", "Close"};
constexpr Word kSkip = {"ｽｷｯﾌﾟ", "Skip"};
constexpr Word kYes = {"はい", "Yes"};
constexpr Word kClaim = {"うけとる", "Claim"};
constexpr Word kFinishedShopping = {"取引を終了しますか", "Finished shopping?"};
constexpr Word kPointsLeft = {"ポイントがまだあります", "You still have points."};
constexpr Word kBuy = {"購入", "Buy"};
constexpr Word kRankUp = {"ランクアップ", "Rank Up"};
constexpr Word kRankUpAction = {"ランクUP", "Rank Up"};
constexpr Word kApply = {"申請する", "Apply"};
constexpr Word kLevelUp = {"レベルアップ", "Level Up"};
constexpr Word kGoalMet = {"達成!", "Done!"};
constexpr Word kShopsGoal = {"テナントの数", "Shops"};
constexpr Word kLettersGoal = {"おたより達成数", "Letters"};
// What ends the row of each goal: a least number, or a shop to build.
constexpr Word kAndUp = {"以上", "& up"};
constexpr Word kBuilt = {"を建築", "built"};
constexpr Word kNowRank = {"ランク1になりました", "is now rank 1"};
// The menus of the buttons at the bottom right, which show pictures rather than words.
constexpr Word kLetters = {"おたより", "Letters"};
constexpr Word kActions = {"メガホン", "Megaphone"};
// "Double-tap the Bakery, then Level Up" or 「パン屋をダブルタップ→レベルアップ」; a long name goes
// without "the" ("Double-tap Corner Shop, then Level Up").
constexpr Word kDoubleTapBefore = {"", "Double-tap "};
constexpr Word kDoubleTapArticle = {"", "the "};
constexpr Word kDoubleTapAfter = {"をダブルタップ→", ", then "};
// The hints of what the first rank still needs start "Rank 1: " or 「ランク1：」; the rest names
// the goal: "build 2 more shops, any kind" or "Letters, grant 1 more, Claim".
constexpr Word kRankGoal = {"ランク1：", "Rank 1: "};
constexpr Word kBuildMore = {"建てよう", "build "};
// The takings' hint names the shop to level for them, and asks for its levels as long as the
// points pay them: "600G: double-tap Bakery, Level Up while D lasts" or
// 「月600G：パン屋ダブルタップ→Dの続く限りLvUP」.
constexpr Word kTakingsTapBefore = {"月600G：", "600G: double-tap "};
constexpr Word kTakingsTapAfter = {"ダブルタップ→", ", "};
constexpr Word kWhileThePointsLast = {"Dの続く限りLvUP", "Level Up while D lasts"};
// While the points do not pay a level, the hint for the takings says to save them, which asks the
// player only to wait: "For 600G a month: save D-points, level Bakery".
constexpr Word kForTheTakings = {"月600Gに：", "For 600G a month: "};
// "buy a Cafe" or 「喫茶店を買う」.
constexpr Word kBuyBefore = {"", "buy a "};
constexpr Word kBuyAfter = {"を買う", ""};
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

// A row of one of the content tables, by the names of its columns.
using TableRow = std::map<std::string, std::string>;

std::vector<std::string> SplitColumns(const std::string& row) {
  constexpr std::string_view kColumn = " | ";
  std::vector<std::string> columns;
  for (size_t start = 0;;) {
    const size_t end = row.find(kColumn, start);
    columns.push_back(row.substr(start, end - start));
    if (end == std::string::npos) return columns;
    start = end + kColumn.size();
  }
}

// The rows of a table of the game's content, each under the names of the "@columns" line before
// it. Comments, other directives and the indented lines that go on a row are left out.
std::vector<TableRow> ReadTable(const std::string& name) {
  constexpr std::string_view kHeader = "@columns ";
  std::ifstream table(fs::path(kTables) / name);
  if (!table) throw std::runtime_error("no table " + name);
  std::vector<std::string> header;
  std::vector<TableRow> rows;
  for (std::string row; std::getline(table, row);) {
    if (row.starts_with(kHeader)) header = SplitColumns(row.substr(kHeader.size()));
    if (row.empty() || row[0] == '#' || row[0] == '@' || row[0] == ' ') continue;
    const std::vector<std::string> columns = SplitColumns(row);
    TableRow named;
    for (size_t i = 0; i < std::min(header.size(), columns.size()); ++i) {
      named[header[i]] = columns[i];
    }
    rows.push_back(named);
  }
  return rows;
}

std::string LanguageColumn(const std::string& stem, Language language) {
  return stem + (language == Language::English ? ".en" : ".ja");
}

// A text of the tables is matched by its longest part that no name fills in ("<0>", "<1>").
std::string LongestFixedPart(const std::string& say) {
  constexpr std::string_view kFilledInStart = "<";
  constexpr std::string_view kFilledInEnd = ">";
  std::string longest;
  for (size_t start = 0; start <= say.size();) {
    const size_t end = std::min(say.find(kFilledInStart, start), say.size());
    if (end - start > longest.size()) longest = say.substr(start, end - start);
    const size_t closing = say.find(kFilledInEnd, end);
    if (closing == std::string::npos) break;
    start = closing + kFilledInEnd.size();
  }
  return longest;
}

// The store's refusals of a place, as the notice table lists them: the notices with the stop sign.
std::vector<std::string> Refusals(Language language) {
  constexpr const char* kStopSign = "stop";
  std::vector<std::string> refusals;
  for (const TableRow& row : ReadTable("popups.tbl")) {
    if (row.at("icon") != kStopSign) continue;
    refusals.push_back(LongestFixedPart(row.at(LanguageColumn("say", language))));
  }
  if (refusals.empty()) throw std::runtime_error("no refusals in the notice table");
  return refusals;
}

// The store's short announcements, each of whose lines shows in a window of its own over the
// store, as the first fever's: a tap reads it on. Each line is matched by its longest part that no
// name fills in; a line that is all name tells nothing.
std::vector<std::string> Announcements(Language language) {
  constexpr std::string_view kLineBreak = "<br>";
  constexpr size_t kShortest = 4;  // bytes of a part that tells an announcement
  std::vector<std::string> announcements;
  for (const TableRow& row : ReadTable("messages.tbl")) {
    const std::string& say = row.at(LanguageColumn("say", language));
    for (size_t start = 0; start <= say.size();) {
      const size_t end = std::min(say.find(kLineBreak, start), say.size());
      const std::string part = LongestFixedPart(say.substr(start, end - start));
      if (part.size() >= kShortest) announcements.push_back(part);
      start = end + kLineBreak.size();
    }
  }
  if (announcements.empty()) throw std::runtime_error("no announcements in the message table");
  return announcements;
}

// Those who speak in talks: the staff, the customers, the guests and the rivals. Their name is on
// the talk.
std::vector<std::string> Speakers(Language language) {
  std::vector<std::string> speakers;
  for (const char* table :
       {"clerks.tbl", "customers.tbl", "special_customers.tbl", "opponents.tbl"}) {
    for (const TableRow& row : ReadTable(table)) {
      const auto name = row.find(LanguageColumn("name", language));
      if (name != row.end()) speakers.push_back(name->second);
    }
  }
  return speakers;
}

// The hints' words, so that the test knows a line of the hint bar for one.
std::vector<std::string> HintWords(Language language) {
  std::vector<std::string> hints;
  for (const TableRow& row : ReadTable("tutorial.tbl")) {
    hints.push_back(row.at(LanguageColumn("say", language)));
  }
  return hints;
}

// The steps of a hint: "Hammer, Food/Tech, Bakery: left stairs" or its Japanese, whose steps
// are joined by arrows.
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

// The words between a beginning and an end, when the text has both.
std::optional<std::string> Between(const std::string& text, const std::string& before,
                                   const std::string& after) {
  if (!text.starts_with(before)) return std::nullopt;
  const size_t end = after.empty() ? text.size() : text.find(after, before.size());
  if (end == std::string::npos) return std::nullopt;
  return text.substr(before.size(), end - before.size());
}

// "1,250" as a number; none for other text.
std::optional<int> CountIn(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789";
  std::string digits;
  for (const char c : text) {
    if (c == ',') continue;
    if (kDigits.find(c) == std::string_view::npos) return std::nullopt;
    digits += c;
  }
  if (digits.empty()) return std::nullopt;
  return std::stoi(digits);
}

// "2,000G" or "380G~" as a number of gold; none for other text.
std::optional<int> GoldIn(const std::string& text) {
  constexpr std::string_view kUpwards = "~";
  std::string_view rest = text;
  if (rest.ends_with(kUpwards)) rest.remove_suffix(kUpwards.size());
  if (!rest.ends_with('G') || rest.size() < 2) return std::nullopt;
  rest.remove_suffix(1);
  return CountIn(rest);
}

// The game names the pictures that have no words in the list of what it shows: the buttons at the
// bottom right, each flight of stairs and the tick that confirms a place.
constexpr const char* kHammerButton = "hammer";
constexpr const char* kLettersButton = "letters";
constexpr const char* kActionsButton = "actions";

// The pictures that the game names in the list of what it shows, by their name.
std::vector<ShownLine> Pictures(const std::vector<ShownLine>& lines, std::string_view name) {
  const std::string named = fw::ShownTextsFile::kPictureMark + std::string(name);
  std::vector<ShownLine> pictures;
  std::ranges::copy_if(lines, std::back_inserter(pictures),
                       [&](const ShownLine& line) { return line.text == named; });
  return pictures;
}

// The game marks the bar of a hint whose goal holds with the number of the frame that shows it.
std::optional<int> FrameShownDone(const std::vector<ShownLine>& lines, const ShownLine& hint) {
  const std::string mark = fw::ShownTextsFile::kPictureMark +
                           fw::String(game::InfoBarController::kDoneHintPicture).Utf8();
  for (const ShownLine& line : lines) {
    if (!line.text.starts_with(mark)) continue;
    const bool acrossTheHint = line.x <= hint.CentreX() && hint.CentreX() < line.x + line.width;
    const bool besideTheHint = line.y <= hint.CentreY() && hint.CentreY() < line.y + line.height;
    if (acrossTheHint && besideTheHint) return std::stoi(line.text.substr(mark.size()));
  }
  return std::nullopt;
}

// As the store checks it, a hint goes when what it asks holds: its bar stands at most about a
// second after that, the frames in which the store shows it counted. Those frames are added up
// between two looks that both find the bar marked done, so that the frames of a window that comes
// over the store meanwhile count only while it is on top in both looks.
class DoneHintWatch {
 public:
  static constexpr int kMostFramesForADoneHintToStand = 30;

  // Of the hint on the screen; false once it has stood longer than that.
  bool Look(const std::vector<ShownLine>& lines, const ShownLine& hint) {
    const std::optional<int> frame = FrameShownDone(lines, hint);
    if (frame && lastFrameShownDone_) framesDone_ += *frame - *lastFrameShownDone_;
    lastFrameShownDone_ = frame;
    return framesDone_ <= kMostFramesForADoneHintToStand;
  }
  int FramesDone() const { return framesDone_; }

 private:
  std::optional<int> lastFrameShownDone_;
  int framesDone_ = 0;
};

struct Point {
  int x = 0;
  int y = 0;
};

// The program in a window that fills an X server of its own, at the size a player chose.
class WindowPlayer {
 public:
  WindowPlayer(test::ScreenSize size, Language language, const fs::path& home,
               int stepsPerFrame = kStepsPerFrame)
      : size_(size),
        language_(language),
        shownTexts_(home / "shown.txt"),
        refusals_(Refusals(language)),
        announcements_(Announcements(language)),
        speakers_(Speakers(language)),
        hints_(HintWords(language)),
        display_(size) {
    const fs::path settings = home / "settings.ini";
    std::ofstream(settings) << fw::ShownTextsFile::kSetting << " = " << shownTexts_.string()
                            << "\ndebug.steps_per_frame = " << stepsPerFrame << "\n";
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

  // The hints on the bar, from the top.
  std::vector<std::string> ShownHints() {
    std::vector<std::string> shown;
    for (const ShownLine& line : Look()) {
      if (std::ranges::find(hints_, line.text) != hints_.end()) shown.push_back(line.text);
    }
    return shown;
  }

  // A talk that opens meanwhile is read through, as a player reads it before going on; the text is
  // given once no talk lies over it.
  ShownLine WaitFor(const std::string& text, std::chrono::seconds patience = kPatience) {
    return ReadOnTo(text, Match::Whole, patience);
  }

  void ClickAt(int x, int y) {
    test::ClickInWindow(window_, x, y);
    std::this_thread::sleep_for(kSettle);
  }

  // Two clicks of a slow double click, well within the time in which a desktop takes two clicks
  // for one double click.
  void DoubleClickAt(int x, int y) {
    constexpr const char* kDoubleClickGapMillis = "300";
    test::Xdotool({"mousemove", "--window", window_, std::to_string(x), std::to_string(y), "click",
                   "--repeat", "2", "--delay", kDoubleClickGapMillis, "1"});
    std::this_thread::sleep_for(kSettle);
  }

  // Drags the view sideways from the middle of the window, in small moves as a finger does.
  void DragTheView(int across) {
    constexpr int kMoves = 10;
    const int x = size_.width / 2;
    const int y = size_.height / 2;
    test::Xdotool(
        {"mousemove", "--window", window_, std::to_string(x), std::to_string(y), "mousedown", "1"});
    for (int move = 1; move <= kMoves; ++move) {
      test::Xdotool({"mousemove", "--window", window_, std::to_string(x + across * move / kMoves),
                     std::to_string(y)});
      std::this_thread::sleep_for(kPoll);
    }
    test::Xdotool({"mouseup", "1"});
    std::this_thread::sleep_for(kSettle);
  }

  enum class Clicks { One, Two };

  // Once the text is shown and at rest: windows slide in.
  void Click(const std::string& text, Clicks clicks = Clicks::One) {
    ShownLine line = WaitFor(text);
    for (;;) {
      std::this_thread::sleep_for(kRest);
      const ShownLine later = WaitFor(text);
      if (later.x == line.x && later.y == line.y) break;
      line = later;
    }
    if (clicks == Clicks::Two) return DoubleClickAt(line.CentreX(), line.CentreY());
    ClickAt(line.CentreX(), line.CentreY());
  }

  void Type(const std::string& text) {
    test::Xdotool({"type", "--window", window_, "--delay", "50", text});
    test::Xdotool({"key", "--window", window_, "Return"});
    std::this_thread::sleep_for(kSettle);
  }

  // The store is on the screen with nothing over it once the hammer shows.
  bool AtRest() { return !Pictures(Look(), kHammerButton).empty(); }

  // Reads through whatever has opened over the store (talks, news, reports, notices of new
  // customers) until the store is at rest. The turn of a year brings a long row of them, which a
  // busy machine shows slowly: the player gives up once the screen has stood still that long, or
  // after some minutes of windows that keep changing, as one that opens and closes in a loop does.
  void ClearToTheStore(std::chrono::seconds patience = kPatienceForTheStore) {
    constexpr auto kMostTimeForTheWindows = 5min;
    const auto giveUp = std::chrono::steady_clock::now() + kMostTimeForTheWindows;
    // The store's own windows come once the player has rested a moment in the store.
    constexpr auto kRestForTheStoresWindows = 1s;
    auto deadline = std::chrono::steady_clock::now() + patience;
    std::string shown = Listing(Look());
    do {
      while (!AtRest()) {
        CheckTheProgramRuns();
        const auto now = std::chrono::steady_clock::now();
        if (now > deadline || now > giveUp) {
          throw std::runtime_error("the store never came back\n" + Listing(Look()));
        }
        ReadOnOnce();
        if (std::string listed = Listing(Look()); listed != shown) {
          shown = std::move(listed);
          deadline = std::chrono::steady_clock::now() + patience;
        }
      }
      std::this_thread::sleep_for(kRestForTheStoresWindows);
    } while (!AtRest());
  }

  // Taps the speaker's name on a talk, or the button that reads on or closes a window, or else
  // the middle of the window, as a player does with a page that has no button.
  void ReadOnOnce() {
    // Some talks stand inside a window and read on by a tap on the window rather than the name.
    const std::optional<ShownLine> speaker = Speaker();
    if (speaker && std::exchange(lastTapChanged_, true)) {
      lastTapChanged_ = TapToReadOn({speaker->CentreX(), speaker->CentreY()});
      return;
    }
    // A question that asks whether to end what the window was for stands over the window's own
    // buttons, which take no tap while it is up.
    for (const Word& question : {kFinishedShopping, kPointsLeft}) {
      if (Find(Say(question), Match::Part)) return Click(Say(kYes));
    }
    for (const Word& button : {kGotIt, kOk, kNext, kSkip, kClose, kBack}) {
      if (const std::optional<ShownLine> line = Find(Say(button))) {
        TapToReadOn({line->CentreX(), line->CentreY()});
        return;
      }
    }
    constexpr int kAboveTheMiddle = 45;  // in hundredths of the height
    constexpr int kHundred = 100;
    TapToReadOn({size_.width / 2, size_.height * kAboveTheMiddle / kHundred});
  }

  // Reads on through talks until the text shows and no talk is open.
  ShownLine ReadOnTo(const std::string& text, Match match = Match::Whole,
                     std::chrono::seconds patience = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
      // A name in a menu, such as the broker's, reads like a talk's.
      const std::optional<ShownLine> speaker = Speaker();
      if (speaker && speaker->text != text) {
        TapToReadOn({speaker->CentreX(), speaker->CentreY()});
      } else if (const std::optional<ShownLine> line = Find(text, match)) {
        return *line;
      } else if (const std::optional<ShownLine> news = Announcement()) {
        TapToReadOn({news->CentreX(), news->CentreY()});
      }
      CheckTheProgramRuns();
      if (std::chrono::steady_clock::now() > deadline) {
        throw std::runtime_error("never got to: " + text + "\n" + Listing(Look()));
      }
      std::this_thread::sleep_for(kPoll);
    }
  }

  // Whether a window whose title holds the text comes within the time; a talk that comes over it
  // is read through first.
  bool OpensWithin(const std::string& title, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
      if (Find(title, Match::Part)) return true;
      if (const std::optional<ShownLine> speaker = Speaker()) {
        TapToReadOn({speaker->CentreX(), speaker->CentreY()});
      } else {
        std::this_thread::sleep_for(kPoll);
      }
    }
    return false;
  }

  // The money on the status bar, "2,000G".
  std::string Money() { return MoneyLine(Look()).text; }

  // The D-points on the status bar: of the two purses on the row under the money, the hearts'
  // and the points', the right one.
  int Points() {
    constexpr int kRowsToThePurses = 2;  // in the money's heights
    const std::vector<ShownLine> lines = Look();
    const ShownLine money = MoneyLine(lines);
    const ShownLine* points = nullptr;
    for (const ShownLine& line : lines) {
      const bool under = line.y > money.y && line.y < money.y + kRowsToThePurses * money.height;
      const bool inTheFrame = line.x < money.x + money.width;
      if (!under || !inTheFrame || !CountIn(line.text)) continue;
      if (!points || line.x > points->x) points = &line;
    }
    if (!points) throw std::runtime_error("no points on the screen\n" + Listing(lines));
    return *CountIn(points->text);
  }

  int Gold() { return *GoldIn(Money()); }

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

  // Waits until the hint is gone, reading through what opens over the store meanwhile; fails the
  // test when it stands too long after its goal held. Its goal may take a while to hold (a shop
  // counts once its building work is over), which the patience bounds. It must stay gone for a
  // while in the running store, for the hint bars leave the list of texts for a moment as they
  // slide aside or back.
  void WaitUntilTheHintGoes(const std::string& hint, std::chrono::seconds patience) {
    constexpr auto kGoneFor = 2s;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    auto goneSince = std::chrono::steady_clock::now();
    DoneHintWatch watch;
    for (;;) {
      const bool atRest = AtRest();
      const std::vector<ShownLine> lines = Look();
      const auto shown = std::ranges::find(lines, hint, &ShownLine::text);
      if (shown != lines.end() && !watch.Look(lines, *shown)) {
        ADD_FAILURE() << "left over " << watch.FramesDone() << " frames after it was done: " << hint
                      << "\n"
                      << Listing(lines);
        return;
      }
      if (shown != lines.end() || !atRest) goneSince = std::chrono::steady_clock::now();
      if (std::chrono::steady_clock::now() - goneSince >= kGoneFor) return;
      if (std::chrono::steady_clock::now() > deadline) {
        throw std::runtime_error("still shown: " + hint + "\n" + Listing(lines));
      }
      if (!atRest) ReadOnOnce();
      std::this_thread::sleep_for(kPoll);
    }
  }

  // The hammer is the picture in the lowest of the buttons at the bottom right.
  void ClickTheHammer() { ClickTheMenu(kHammerButton); }

  // The buttons come one by one as the game opens their menus. Each menu has a way back. A window
  // that waited for the store to come back (a fever's news) opens the moment it does, and the
  // store takes no press on a button for a moment after a window over it closed: so the player
  // presses once the store has stood clear for a beat, and again when what came over it was not
  // the menu.
  void ClickTheMenu(std::string_view button) {
    constexpr int kMostPresses = 3;
    constexpr auto kMostTimeForTheMenu = 5s;
    for (int press = 0; press < kMostPresses; ++press) {
      const Point at = ButtonStandingClear(button);
      ClickAt(at.x, at.y);
      if (Shows(Say(kBack), kMostTimeForTheMenu)) return;
    }
    throw std::runtime_error("no menu came of " + std::string(button) + "\n" + Listing(Look()));
  }

  // Whether the text shows within the time.
  bool Shows(const std::string& text, std::chrono::steady_clock::duration patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
      if (Find(text)) return true;
      std::this_thread::sleep_for(kPoll);
    }
    return false;
  }

 private:
  static constexpr auto kPatience = 20s;
  static constexpr auto kPatienceForTheStore = 60s;
  static constexpr auto kPoll = 100ms;
  static constexpr auto kSettle = 700ms;
  static constexpr auto kRest = 200ms;

  // The status bar's money, the first sum of gold listed that ends in its G.
  static ShownLine MoneyLine(const std::vector<ShownLine>& lines) {
    for (const ShownLine& line : lines) {
      if (GoldIn(line.text) && line.text.back() == 'G') return line;
    }
    throw std::runtime_error("no money on the screen\n" + Listing(lines));
  }
  // Where the button is once the store has shown it with nothing over it for a beat.
  Point ButtonStandingClear(std::string_view button) {
    constexpr auto kBeat = 600ms;
    for (;;) {
      ClearToTheStore();
      std::this_thread::sleep_for(kBeat);
      const std::vector<ShownLine> named = Pictures(Look(), button);
      if (!named.empty()) return {named.front().CentreX(), named.front().CentreY()};
      if (AtRest()) throw std::runtime_error("no such button\n" + Listing(Look()));
    }
  }

  void CheckTheProgramRuns() {
    if (program_->HasEnded()) throw std::runtime_error("the program ended: " + program_->ReadAll());
  }

  // A tap shows the rest of a page, the next page, or closes the window; it is not tapped again
  // until the screen has changed, so that no tap falls on the store as the window closes.
  // True when the screen changed.
  bool TapToReadOn(const Point& at) {
    constexpr auto kMostTimeToChange = 3s;
    const std::string before = Listing(Look());
    ClickAt(at.x, at.y);
    const auto deadline = std::chrono::steady_clock::now() + kMostTimeToChange;
    bool changed = false;
    while (!changed && std::chrono::steady_clock::now() < deadline) {
      changed = Listing(Look()) != before;
      if (!changed) std::this_thread::sleep_for(kPoll);
    }
    std::this_thread::sleep_for(kSettle);
    return changed;
  }

  // A line of an announcement that stands over the store.
  std::optional<ShownLine> Announcement() {
    for (const std::string& announcement : announcements_) {
      if (const std::optional<ShownLine> line = Find(announcement, Match::Part)) return line;
    }
    return std::nullopt;
  }

  // The name on a talk. A window with a way back is no talk, though it may show a name.
  std::optional<ShownLine> Speaker() {
    if (Find(Say(kBack))) return std::nullopt;
    for (const ShownLine& line : Look()) {
      if (std::ranges::find(speakers_, line.text) != speakers_.end()) return line;
    }
    return std::nullopt;
  }

  test::ScreenSize size_;
  Language language_;
  fs::path shownTexts_;
  std::vector<std::string> refusals_;
  std::vector<std::string> announcements_;
  std::vector<std::string> speakers_;
  std::vector<std::string> hints_;
  bool lastTapChanged_ = true;
  test::XDisplay display_;
  std::optional<platform::Process> program_;
  std::string window_;
};

constexpr const char* kStoreNameTyped = "Hinterland";

// From the title to the running store, through the slot screen, the naming and the talks.
void StartANewStore(WindowPlayer& player) {
  constexpr auto kMostTimeToStart = 90s;
  player.WaitFor(player.Say(kStart), kMostTimeToStart);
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

// The program keeps its saves and settings in a folder of the test's own, and shows its window
// only on the test's own X server.
void MoveInto(const test::TempFolder& home) {
  test::ForgetDisplays();
  for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
    setenv(name, home.Path().c_str(), true);
  }
}

class WindowOpeningTest : public testing::TestWithParam<Opening> {
 protected:
  void SetUp() override { MoveInto(home_); }

  test::TempFolder home_;
};

class WindowTapsTest : public testing::Test {
 protected:
  void SetUp() override { MoveInto(home_); }

  test::TempFolder home_;
};

// Where a hint puts a shop: on the ground floor of the stairs of a side, on the cell beside a
// room, or at one end of a floor.
struct Place {
  enum class Side { Left, Right };
  Side side = Side::Left;
  std::string room;   // empty but beside a room
  std::string floor;  // "1F", empty but at a floor's end
};

constexpr Word kLeftOf = {"の左", "left of "};
constexpr Word kRightOf = {"の右", "right of "};
constexpr Word kLeftEndOf = {"の左はし", "left end of "};
constexpr Word kRightEndOf = {"の右はし", "right end of "};

// What follows "left of " in English or comes before 「の左」 in Japanese.
std::optional<std::string> Named(const WindowPlayer& player, const std::string& words,
                                 const Word& mark) {
  const std::string said = player.Say(mark);
  if (player.Speaks() == Language::English && words.starts_with(said)) {
    return words.substr(said.size());
  }
  if (player.Speaks() == Language::Japanese && words.ends_with(said)) {
    return words.substr(0, words.size() - said.size());
  }
  return std::nullopt;
}

// "stairs by ATM", "left of Bakery", "right end of 1F", 「左の階段」, 「パン屋の左」 or
// 「1Fの右はし」.
std::optional<Place> ReadPlace(const WindowPlayer& player, const std::string& words) {
  using Side = Place::Side;
  if (words == player.Say(kLeftStairs)) return Place{.side = Side::Left};
  if (words == player.Say(kRightStairs)) return Place{.side = Side::Right};
  for (const auto& [side, mark] : {std::pair{Side::Left, kLeftEndOf}, {Side::Right, kRightEndOf}}) {
    if (const std::optional<std::string> floor = Named(player, words, mark)) {
      return Place{.side = side, .floor = *floor};
    }
  }
  for (const auto& [side, mark] : {std::pair{Side::Left, kLeftOf}, {Side::Right, kRightOf}}) {
    if (const std::optional<std::string> room = Named(player, words, mark)) {
      return Place{.side = side, .room = *room};
    }
  }
  return std::nullopt;
}

// A flight of stairs climbs one floor from the ground floor.
struct Flight {
  Point foot;       // the middle of its ground floor's cell
  int floorHeight;  // in pixels

  // A wide shop built on the stairs runs right from them. Shoppers walk along the floor and up
  // the stairs, which climb to the right, and a tap on one opens the customer's page: so the room
  // is tapped above their heads in its next cell, which is about as wide as a floor is high.
  Point RoomOnTop() const {
    constexpr int kCellShare = 9;  // tenths of the floor's height, right of the stairs' middle
    constexpr int kTenths = 10;
    return {foot.x + floorHeight * kCellShare / kTenths, foot.y - floorHeight / 2};
  }
};

// The game names each flight by the cell that it climbs from. None while the view shows no
// flight on that side, as when an event has taken the view along.
std::optional<Flight> FlightOfStairs(WindowPlayer& player, Place::Side side) {
  const std::vector<ShownLine> flights = Pictures(player.Look(), "stairs");
  if (flights.empty()) return std::nullopt;
  const auto [leftmost, rightmost] = std::ranges::minmax(flights, {}, &ShownLine::x);
  if (leftmost.x == rightmost.x && side == Place::Side::Right) return std::nullopt;
  const int column = side == Place::Side::Left ? leftmost.x : rightmost.x;
  // Of the flights in that column, the lowest climbs from the ground floor.
  const ShownLine* lowest = nullptr;
  for (const ShownLine& flight : flights) {
    if (flight.x == column && (!lowest || flight.y > lowest->y)) lowest = &flight;
  }
  constexpr int kFootShare = 10;
  return Flight{
      .foot = {lowest->CentreX(), lowest->y + lowest->height - lowest->height / kFootShare},
      .floorHeight = lowest->height};
}

// The floor's sign beside the model in hand: "1F" or "B1F".
// Other lines that read like it (a floor's tag on the building) may show too.
std::vector<ShownLine> FloorSigns(const std::vector<ShownLine>& lines) {
  std::vector<ShownLine> signs;
  for (const ShownLine& line : lines) {
    std::string_view text = line.text;
    if (text.starts_with('B')) text.remove_prefix(1);
    if (text.size() < 2 || !text.ends_with('F')) continue;
    text.remove_suffix(1);
    if (std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
      signs.push_back(line);
    }
  }
  return signs;
}

// The tick lies beside the model in hand, just left of the floor's sign and level with it.
std::optional<Point> TickBeside(const std::vector<ShownLine>& lines, const ShownLine& floorSign) {
  constexpr int kSignsAway = 6;  // the tick lies within this many of the sign's heights
  for (const ShownLine& line : Pictures(lines, "tick")) {
    const bool level = std::abs(line.CentreY() - floorSign.CentreY()) <= floorSign.height;
    const bool leftOfTheSign = line.CentreX() < floorSign.x &&
                               line.CentreX() >= floorSign.x - kSignsAway * floorSign.height;
    if (level && leftOfTheSign) return Point{line.CentreX(), line.CentreY()};
  }
  return std::nullopt;
}

// The floor's sign beside the model in hand, with its tick.
struct MarkedSpot {
  ShownLine floorSign;
  Point tick;
};

// Both from one look, so from one frame.
std::optional<MarkedSpot> FindTheMarkedSpot(WindowPlayer& player) {
  const std::vector<ShownLine> lines = player.Look();
  for (const ShownLine& sign : FloorSigns(lines)) {
    if (const std::optional<Point> tick = TickBeside(lines, sign)) return MarkedSpot{sign, *tick};
  }
  return std::nullopt;
}

// A line of the build list: a shop's name with its price under it and its size ("2 X 1") beside
// the price.
struct ListedShop {
  ShownLine name;
  int price = 0;
};

// "2 X 1" gives 2, the cells that the shop takes along its floor.
std::optional<int> WidthIn(const std::string& text) {
  constexpr std::string_view kBy = " X ";
  const size_t by = text.find(kBy);
  if (by == std::string::npos || by == 0) return std::nullopt;
  const std::string across = text.substr(0, by);
  if (!std::ranges::all_of(across, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return std::stoi(across);
}

// The shops that the list shows: each price has its name just above it.
std::vector<ListedShop> ListedShops(const std::vector<ShownLine>& lines) {
  constexpr int kRowsAbove = 3;  // the name lies within this many of the price's heights above
  std::vector<ListedShop> shops;
  for (const ShownLine& price : lines) {
    const std::optional<int> gold = GoldIn(price.text);
    if (!gold) continue;
    const ShownLine* name = nullptr;
    for (const ShownLine& line : lines) {
      const bool above = line.y < price.y && line.y > price.y - kRowsAbove * price.height;
      const bool overColumn =
          line.x < price.x + 2 * price.width && line.x + line.width > price.x - price.width;
      const bool isWord = !GoldIn(line.text) && !WidthIn(line.text);
      if (above && overColumn && isWord && (!name || line.y > name->y)) name = &line;
    }
    if (!name) continue;
    shops.push_back({.name = *name, .price = *gold});
  }
  return shops;
}

// A player who follows the hints as they come, remembers where each of their shops went, and
// between the hints does what the store's goals ask.
class HintFollower {
 public:
  explicit HintFollower(WindowPlayer& player) : player_(player) {}

  // Takes the shop of the first placing hint shown in hand, with one click or two on its row in
  // the list, and goes back to the store; gives the spot that placing marked.
  MarkedSpot TakeTheHintsShopInHand(WindowPlayer::Clicks clicks) {
    std::vector<std::string> steps = StepsOf(WaitForAPlacingHint(), player_.Speaks());
    steps.pop_back();
    OpenTheBuildList(steps);
    ChooseInTheList(steps, clicks);
    const std::optional<MarkedSpot> spot = MarkedSpotBriefly();
    if (!spot) throw std::runtime_error("no floor's sign with a tick\n" + Listing(player_.Look()));
    BackToTheStore();
    return *spot;
  }

  // Builds the shop of the first placing hint, once one shows, where it says; gives the shop's
  // name.
  std::string BuildTheFirstPlacingHintsShop() {
    const std::string hint = WaitForAPlacingHint();
    FollowPlacingHint(hint);
    const std::vector<std::string> steps = StepsOf(hint, player_.Speaks());
    return steps[steps.size() - 2];
  }

  // Until the store reaches rank 1; then no hint of the opening may be left, though those of the
  // shops that the next rank wants may come. The first hints (the Bakery on the stairs, the
  // Greengrocer beside it and the first letter) are done in a few minutes on the way.
  void PlayToTheFirstRank() {
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + kMostTimeToTheFirstRank;
    const auto firstHintsDeadline = start + kMostTimeForTheFirstHints;
    while (!rankReached_) {
      const auto now = std::chrono::steady_clock::now();
      if (now > deadline) FAIL() << "no rank 1 in time\n" << Listing(player_.Look());
      if (followed_.size() < kFirstHints && now > firstHintsDeadline) {
        FAIL() << followed_.size() << " of the first hints done in time\n"
               << Listing(player_.Look());
      }
      player_.ClearToTheStore();
      for (const std::string& hint : player_.ShownHints()) openingHints_.insert(hint);
      const bool followedOne = FollowTheShownHints();
      if (HasFailure()) return;
      if (!followedOne && GoalsAreShown()) TryTo(kTheGoals, [&] { return WorkTowardsTheGoals(); });
      if (!followedOne) std::this_thread::sleep_for(kIdle);
    }
    player_.ClearToTheStore();
    const auto hintsGone = std::chrono::steady_clock::now() + kMostTimeForAHintToGo;
    std::map<std::string, DoneHintWatch> watches;
    while (ShowsAnOpeningHint()) {
      ASSERT_LT(std::chrono::steady_clock::now(), hintsGone) << "hints left at rank 1\n"
                                                             << Listing(player_.Look());
      const std::vector<ShownLine> lines = player_.Look();
      for (const ShownLine& line : lines) {
        if (!openingHints_.contains(line.text)) continue;
        DoneHintWatch& watch = watches[line.text];
        ASSERT_TRUE(watch.Look(lines, line))
            << "left over " << watch.FramesDone()
            << " frames after it was done at rank 1: " << line.text << "\n"
            << Listing(lines);
      }
      player_.ClearToTheStore();
      std::this_thread::sleep_for(kPollForLeftHints);
    }
  }

 private:
  // A shop counts once its building work is over, some days of the game later, and the store
  // looks at its hints every 150 steps.
  static constexpr auto kMostTimeForAHintToGo = 60s;
  static constexpr auto kPollForLeftHints = 200ms;
  static constexpr auto kMostTimeToTheFirstRank = 12min;
  static constexpr auto kMostTimeForTheFirstHints = 5min;
  static constexpr size_t kFirstHints = 3;
  static constexpr auto kIdle = 2s;
  static constexpr auto kMostTimeForAWindow = 3s;
  static constexpr int kMostTries = 4;
  static constexpr auto kMostTimeForAStep = 10s;
  static constexpr const char* kCursorMark = "> ";
  static constexpr const char* kTheGoals = "the goals of the rank";
  // A shop is built for the goals only while this much money is left after it: what a hint that
  // asks for a shop waits for, so that the hints are never kept waiting by the goals.
  static constexpr int kReserve = 800;

  static bool HasFailure() { return testing::Test::HasFailure(); }

  // The store comes up before its first hint has slid in, and a busy machine is slow to show it.
  std::string WaitForAPlacingHint() {
    const auto deadline = std::chrono::steady_clock::now() + kMostTimeForAHintToGo;
    while (std::chrono::steady_clock::now() < deadline) {
      player_.ClearToTheStore();
      if (const std::optional<std::string> hint = ShownPlacingHint()) return *hint;
      std::this_thread::sleep_for(kIdle);
    }
    throw std::runtime_error("no placing hint\n" + Listing(player_.Look()));
  }

  bool ShowsAnOpeningHint() {
    const auto isOfTheOpening = [&](const std::string& hint) {
      return openingHints_.contains(hint);
    };
    return std::ranges::any_of(player_.ShownHints(), isOfTheOpening);
  }

  // The topmost hint shown that names a shop and where it goes.
  std::optional<std::string> ShownPlacingHint() {
    for (const std::string& hint : player_.ShownHints()) {
      const std::vector<std::string> steps = StepsOf(hint, player_.Speaks());
      if (steps.size() >= 2 && ReadPlace(player_, steps.back())) return hint;
    }
    return std::nullopt;
  }

  // Each hint shown, from the top, done as its words say; one that comes back after it went asks
  // for it again. True when one was done. The store runs on meanwhile, and a talk or a window that
  // opens of its own can cut a hint short; the player then reads it through and starts the hint
  // again.
  bool FollowTheShownHints() {
    for (const std::string& hint : player_.ShownHints()) {
      if (std::ranges::find(followed_, hint) != followed_.end()) {
        std::cerr << "shown again: " << hint << "\n" << Listing(player_.Look());
      }
      const auto now = std::chrono::steady_clock::now();
      if (const auto tried = lastTried_.find(hint);
          tried != lastTried_.end() && now - tried->second < kMostTimeForAHintToGo / 2) {
        continue;
      }
      SCOPED_TRACE(hint);
      if (!TryToFollow(hint)) {
        lastTried_[hint] = now;
        continue;
      }
      followed_.push_back(hint);
      // The store looks at its hints again once it runs.
      player_.ClearToTheStore();
      player_.WaitUntilTheHintGoes(hint, kMostTimeForAHintToGo);
      std::cerr << "done: " << hint << "\n";
      return true;
    }
    return false;
  }

  bool TryToFollow(const std::string& hint) {
    return TryTo(hint, [&] { return Follow(hint); });
  }

  // What the player set out to do, started again as long as it has been cut short fewer than the
  // most times; false when it was cut short.
  bool TryTo(const std::string& what, const std::function<bool()>& act) {
    try {
      return act();
    } catch (const std::runtime_error& cutShort) {
      if (++cutShort_[what] == kMostTries) throw;
      std::cerr << "starting again: " << what << ": " << cutShort.what() << "\n";
      player_.ClearToTheStore();
      return false;
    }
  }

  // "Letters: grant wishes, Claim; 4 regulars" asks for more than the letters on offer now: the
  // player claims what comes as it comes, and the hint goes once there are as many.
  static bool AsksForACount(const std::string& hint) {
    return std::ranges::any_of(hint, [](char c) { return c >= '0' && c <= '9'; });
  }

  // What kind of hint it is, from its words; false for a hint that asks the player only to wait,
  // or one that cannot be done yet.
  bool Follow(const std::string& hint) {
    if (const std::optional<std::string> shop = ShopForTheTakings(hint)) {
      LevelWhileThePointsLast(*shop);
      return true;
    }
    // The hint to save points for the takings names nothing to do until they pay a level.
    if (hint.starts_with(player_.Say(kForTheTakings))) return false;
    const std::string tapped = player_.Say(kDoubleTapAfter);
    if (auto tap = Between(hint, player_.Say(kDoubleTapBefore), tapped)) {
      const std::string button = hint.substr(hint.find(tapped) + tapped.size());
      const std::string article = player_.Say(kDoubleTapArticle);
      if (!article.empty() && tap->starts_with(article)) tap->erase(0, article.size());
      DoubleTapThenPress(*tap, button);
      return true;
    }
    if (hint.starts_with(player_.Say(kRankGoal))) {
      return WorkTowardsTheGoal(hint.substr(player_.Say(kRankGoal).size()));
    }
    std::vector<std::string> steps = StepsOf(hint, player_.Speaks());
    if (steps.size() < 2) return false;
    if (ReadPlace(player_, steps.back())) {
      FollowPlacingHint(hint);
      return true;
    }
    if (steps.front() == player_.Say(kLetters)) return ClaimLetters() > 0 && !AsksForACount(hint);
    if (steps.front() == player_.Say(kActions)) return BuyFromTheBroker(steps);
    return false;
  }

  // What a goal's hint names is done: a shop built or the letters claimed. The hint stands until
  // the goal's count is reached, and its words change as the count moves, so it is never done at
  // one go; the hint that only names the rank's goals asks for nothing yet.
  bool WorkTowardsTheGoal(const std::string& goal) {
    std::cerr << "towards the goal: " << goal << " at " << player_.Money() << "\n";
    if (goal.find(player_.Say(kBuildMore)) != std::string::npos) {
      BuildAShop();
    } else if (StepsOf(goal, player_.Speaks()).front() == player_.Say(kLetters)) {
      ClaimLetters();
    }
    return false;
  }

  // The shop that the takings' hint names; none for another hint.
  std::optional<std::string> ShopForTheTakings(const std::string& hint) {
    if (!hint.ends_with(player_.Say(kWhileThePointsLast))) return std::nullopt;
    return Between(hint, player_.Say(kTakingsTapBefore), player_.Say(kTakingsTapAfter));
  }

  // The level's windows end on the shop's window, whose Level Up shows the next level's price: the
  // player buys levels there until the points on the status bar fall short of it.
  void LevelWhileThePointsLast(const std::string& shop) {
    const std::string button = player_.Say(kLevelUp);
    DoubleTapThenPress(shop, button);
    while (ThePointsPayTheNextLevel(button)) PressForALevel(button);
    player_.ClearToTheStore();
  }

  bool ThePointsPayTheNextLevel(const std::string& button) {
    const std::optional<int> price = NextLevelsPrice(button);
    return price && player_.Points() >= *price;
  }

  // The price on the button, under its caption; none at the top level, where it says MAX.
  std::optional<int> NextLevelsPrice(const std::string& button) {
    constexpr int kRowsToThePrice = 2;  // in the caption's heights
    const std::vector<ShownLine> lines = player_.Look();
    const auto caption = std::ranges::find(lines, button, &ShownLine::text);
    if (caption == lines.end()) throw std::runtime_error("no " + button + "\n" + Listing(lines));
    for (const ShownLine& line : lines) {
      const bool under =
          line.y > caption->y && line.y < caption->y + kRowsToThePrice * caption->height;
      const bool across = line.x < caption->x + caption->width && line.x + line.width > caption->x;
      if (under && across) return CountIn(line.text);
    }
    return std::nullopt;
  }

  // Every step before the place is a word on the screen, or the hammer; each click on one opens
  // the next, and the last brings the prompt for a place with the named shop in hand. Placing
  // starts with the place that the hint names marked, its floor on the sign beside the model; the
  // tick there builds the shop.
  void FollowPlacingHint(const std::string& hint) {
    std::vector<std::string> steps = StepsOf(hint, player_.Speaks());
    const Place place = *ReadPlace(player_, steps.back());
    steps.pop_back();
    OpenTheBuildList(steps);
    const std::string shop = ChooseInTheList(steps);
    BuildAtTheMarkedSpot(place.floor);
    if (place.room.empty() && place.floor.empty()) RememberOnTheStairs(shop, place.side);
  }

  // The tick beside the marked spot builds the shop in hand there; the floor's sign says on
  // which floor, and a hint that names a floor names that one.
  void BuildAtTheMarkedSpot(const std::string& floor = {}) {
    const std::string money = player_.Money();
    const std::optional<MarkedSpot> spot = MarkedSpotBriefly();
    if (!spot) throw std::runtime_error("no floor's sign with a tick\n" + Listing(player_.Look()));
    if (!floor.empty() && spot->floorSign.text != floor) {
      throw std::runtime_error("marked on " + spot->floorSign.text + ", not " + floor + "\n" +
                               Listing(player_.Look()));
    }
    player_.ClickAt(spot->tick.x, spot->tick.y);
    // A busy machine takes a while to show the new sum; pressing the tick again meanwhile would
    // build a second shop.
    if (!MoneyChangesFrom(money)) {
      throw std::runtime_error("the tick built nothing\n" + Listing(player_.Look()));
    }
    BackToTheStore();
  }

  bool MoneyChangesFrom(const std::string& money) {
    const auto deadline = std::chrono::steady_clock::now() + kMostTimeForAStep;
    while (std::chrono::steady_clock::now() < deadline) {
      if (player_.Money() != money) return true;
      std::this_thread::sleep_for(kMostTimeForAWindow / kPollsAWindow);
    }
    return false;
  }

  // The floor's sign and the tick beside the model in hand, once the placing mode shows them.
  // The spot glides into sight as placing starts, and a click on a tick that moves may miss it:
  // it counts once two looks find it in one place.
  std::optional<MarkedSpot> MarkedSpotBriefly() {
    const auto deadline = std::chrono::steady_clock::now() + kMostTimeForAWindow;
    std::optional<MarkedSpot> earlier;
    while (std::chrono::steady_clock::now() < deadline) {
      const std::optional<MarkedSpot> spot = FindTheMarkedSpot(player_);
      if (spot && earlier && IsAtRest(*spot, *earlier)) return spot;
      earlier = spot;
      std::this_thread::sleep_for(kMostTimeForAWindow / kPollsAWindow);
    }
    return std::nullopt;
  }

  // The floor's sign moves with the view; the tick beside it moves with it.
  static bool IsAtRest(const MarkedSpot& spot, const MarkedSpot& earlier) {
    const ShownLine& sign = spot.floorSign;
    return sign.x == earlier.floorSign.x && sign.y == earlier.floorSign.y &&
           sign.text == earlier.floorSign.text;
  }

  // The shop stands on those stairs, where a tap on its room beside them finds it later.
  void RememberOnTheStairs(const std::string& shop, Place::Side side) { onStairs_[shop] = side; }

  // Back goes from the place to the build list, and from there to the store.
  void BackToTheStore() {
    constexpr int kScreensBack = 2;
    for (int screen = 0; screen < kScreensBack; ++screen) {
      const ShownLine back = player_.WaitFor(player_.Say(kBack));
      player_.Click(player_.Say(kBack));
      player_.WaitUntilMoved(back);
    }
    player_.ClearToTheStore();
  }

  // The first hint names the hammer; the player knows from then on that it opens the build list.
  // The tabs that the hints name are those the player knows of the list.
  void OpenTheBuildList(std::vector<std::string>& steps) {
    if (steps.front() == player_.Say(kHammer)) steps.erase(steps.begin());
    if (steps.size() > 1 && std::ranges::find(tabs_, steps.front()) == tabs_.end()) {
      tabs_.push_back(steps.front());
    }
    player_.ClickTheHammer();
  }

  // Clicks each word in turn, the last as often as asked; the last is the shop, which it answers.
  std::string ChooseInTheList(const std::vector<std::string>& words,
                              WindowPlayer::Clicks lastClicks = WindowPlayer::Clicks::One) {
    for (const std::string& word : words) {
      SCOPED_TRACE(word);
      player_.ReadOnTo(word, WindowPlayer::Match::Whole, kMostTimeForAStep);
      const bool last = &word == &words.back();
      player_.Click(word, last ? lastClicks : WindowPlayer::Clicks::One);
    }
    const std::string& shop = words.back();
    TakeInHand(shop);
    return shop;
  }

  // A first click on a row that is not the tab's first only moves the highlight to it.
  void TakeInHand(const std::string& shop) {
    const std::string prompt = player_.Say(kChooseAPlace);
    if (!player_.Find(prompt)) player_.ReadOnTo(shop);
    if (!player_.Find(prompt)) player_.Click(shop);
    player_.ReadOnTo(prompt);
    EXPECT_TRUE(player_.Find(shop)) << Listing(player_.Look());
  }

  // What the bar under the store names at a tap in the running store: "> 1F Bakery" gives the
  // floor and the room.
  std::pair<std::string, std::string> RoomAt(const Point& at) {
    player_.ClickAt(at.x, at.y);
    // A second tap on a shop opens its window, which a player closes again.
    if (!player_.AtRest()) player_.ClearToTheStore();
    for (const ShownLine& line : player_.Look()) {
      if (!line.text.starts_with(kCursorMark)) continue;
      const std::string named = line.text.substr(std::string_view(kCursorMark).size());
      const size_t space = named.find(' ');
      return {named.substr(0, space), named.substr(space + 1)};
    }
    return {};
  }

  // Where the room is: on the stairs where the player built it, as long as a tap there still names
  // it, or else found by tapping along each floor above the stairs' foot.
  Point RoomPlace(const std::string& room) {
    if (const auto stairs = onStairs_.find(room); stairs != onStairs_.end()) {
      const std::optional<Flight> flight = FlightOfStairs(player_, stairs->second);
      if (flight && RoomAt(flight->RoomOnTop()).second == room) return flight->RoomOnTop();
    }
    const auto known = built_.find(room);
    if (known != built_.end() && RoomAt(known->second).second == room) return known->second;
    // Events take the view along; the player drags it to either side to look for the room.
    const int third = player_.Size().width / kViewShares;
    for (const int drag : {0, third, -third, -third}) {
      if (drag != 0) player_.DragTheView(drag);
      player_.ClearToTheStore();
      if (const std::optional<Point> seen = TapAlongTheFloors(room, Cover::InSight)) {
        return built_[room] = *seen;
      }
      // The bars over the store let a tap through to the cell that they hide.
      if (const std::optional<Point> hidden = TapAlongTheFloors(room, Cover::UnderTexts)) {
        std::cerr << "hidden under the texts over the store: " << room << "\n"
                  << Listing(player_.Look());
        return built_[room] = *hidden;
      }
    }
    throw std::runtime_error("no tap named " + room + "\n" + Listing(player_.Look()));
  }

  enum class Cover { InSight, UnderTexts };

  // None as well where no stairs are in sight to tell the floors.
  std::optional<Point> TapAlongTheFloors(const std::string& room, Cover cover) {
    const std::optional<Flight> seen = FlightOfStairs(player_, Place::Side::Left);
    if (!seen) return std::nullopt;
    const Flight& flight = *seen;
    const int step = std::max(1, flight.floorHeight * kTapShare / kTapShares);
    const int buttons = player_.Size().width - flight.floorHeight;
    for (int floor = 0; floor < kFloorsToLookAt; ++floor) {
      const int y = flight.foot.y - floor * flight.floorHeight;
      for (int x = step / 2; x < buttons && y > 0; x += step) {
        if ((cover == Cover::InSight) == IsOnAText({x, y})) continue;
        if (RoomAt({x, y}).second == room) return Point{x, y};
      }
    }
    return std::nullopt;
  }

  // The hints, the bars and the badges with words lie over the store; a tap there is not a tap on
  // a cell, and a badge opens a window of its own. A badge reaches a line's height beyond its
  // words.
  bool IsOnAText(const Point& at) {
    for (const ShownLine& line : player_.Look()) {
      const bool across =
          at.x >= line.x - 2 * line.height && at.x <= line.x + line.width + 2 * line.height;
      const bool down = at.y >= line.y - 2 * line.height && at.y <= line.y + 3 * line.height;
      if (across && down) return true;
    }
    return false;
  }

  // "Double-tap the Bakery, then Level Up": the first tap picks the shop and the second opens its
  // window; the button there brings the windows of the new level, each answered as it asks, until
  // the shop's window is back.
  void DoubleTapThenPress(const std::string& shop, const std::string& button) {
    OpenTheShop(shop, button);
    PressForALevel(button);
  }

  void PressForALevel(const std::string& button) {
    if (!PressUntilTheLevelComes(button)) {
      throw std::runtime_error("no level came of " + button + "\n" + Listing(player_.Look()));
    }
    ReadThroughTheLevel(button);
  }

  // The level's windows, each answered as it asks, until the shop's window is back.
  void ReadThroughTheLevel(const std::string& button) {
    const auto deadline = std::chrono::steady_clock::now() + kMostTimeForAHintToGo;
    while (!player_.Find(button) || !player_.Find(player_.Say(kBack))) {
      if (std::chrono::steady_clock::now() > deadline) {
        throw std::runtime_error("the shop's window never came back\n" + Listing(player_.Look()));
      }
      if (player_.Find(player_.Say(kYes))) {
        player_.Click(player_.Say(kYes));
      } else {
        player_.ReadOnOnce();
      }
    }
  }

  // A first tap on a button that is not picked may only pick it, and a busy machine is slow to
  // answer: the player presses again only once the first window of the level, which reads on
  // with Next, has had time to come, and only while the button still shows, for a press that was
  // taken late has made way for the level's windows. False when no level came.
  bool PressUntilTheLevelComes(const std::string& button) {
    constexpr int kMostPresses = 3;
    for (int press = 0; press < kMostPresses; ++press) {
      if (press == 0 || player_.Find(button)) player_.Click(button);
      if (WaitBriefly(player_.Say(kNext), kMostTimeForAStep)) return true;
    }
    return false;
  }

  // The tap that finds the room picks the shop, and one more opens its window, which slides in.
  // The store runs on meanwhile: whatever opens over it first is read through, and the shop
  // tapped again. The room is found once, for a tap that finds it on a picked shop opens it.
  void OpenTheShop(const std::string& shop, const std::string& button) {
    const auto deadline = std::chrono::steady_clock::now() + kMostTimeForAHintToGo;
    const Point at = RoomPlace(shop);
    player_.ClickAt(at.x, at.y);
    while (!WaitBriefly(button, kMostTimeForAStep)) {
      if (std::chrono::steady_clock::now() > deadline) {
        throw std::runtime_error("no " + button + " for " + shop + "\n" + Listing(player_.Look()));
      }
      player_.ClearToTheStore();
      player_.ClickAt(at.x, at.y);
    }
  }

  bool WaitBriefly(const std::string& text,
                   std::chrono::steady_clock::duration patience = kMostTimeForAWindow) {
    return player_.Shows(text, patience);
  }

  // Claims each letter that the letters window offers to claim; gives how many.
  int ClaimLetters() {
    player_.ClickTheMenu(kLettersButton);
    player_.WaitFor(player_.Say(kBack));
    int claimed = 0;
    while (player_.Find(player_.Say(kClaim))) {
      player_.Click(player_.Say(kClaim));
      ++claimed;
      // What the letter brings is told over the list, which comes back with its Back.
      WaitBriefly(player_.Say(kBack));
      while (!player_.Find(player_.Say(kBack))) player_.ReadOnOnce();
    }
    player_.ClearToTheStore();
    return claimed;
  }

  // "Megaphone, Virovad: buy a Cafe": the broker is in the actions menu. The hint that follows says
  // where the shop bought goes. False while the broker has not sold it, as before the store has
  // the hearts that he asks.
  bool BuyFromTheBroker(const std::vector<std::string>& steps) {
    constexpr size_t kBrokerStep = 1;
    constexpr size_t kBuyStep = 2;
    if (steps.size() <= kBuyStep) return false;
    const auto shop = Between(steps[kBuyStep], player_.Say(kBuyBefore), player_.Say(kBuyAfter));
    if (!shop) return false;
    player_.ClickTheMenu(kActionsButton);
    player_.Click(steps[kBrokerStep]);
    bool bought = false;
    if (WaitBriefly(*shop)) {
      player_.Click(*shop);
      bought = WaitBriefly(player_.Say(kBuy));
      if (bought) player_.Click(player_.Say(kBuy));
    }
    player_.ClearToTheStore();
    return bought;
  }

  void BackToTheStoreFromTheList() {
    player_.Click(player_.Say(kBack));
    player_.ClearToTheStore();
  }

  // The shop is chosen in the list; it goes on the spot that placing marks, where the store has
  // room for it.
  bool PlaceWhereOffered(const ListedShop& shop) {
    TakeInHand(shop.name.text);
    if (!MarkedSpotBriefly()) {
      BackToTheStore();
      return false;
    }
    BuildAtTheMarkedSpot();
    return true;
  }

  // The goals hint sends the player to the rank-up window of the actions menu.
  bool GoalsAreShown() {
    for (const std::string& hint : player_.ShownHints()) {
      const std::vector<std::string> steps = StepsOf(hint, player_.Speaks());
      const bool toTheActions = steps.size() > 1 && steps.front() == player_.Say(kActions);
      if (toTheActions && steps[1].starts_with(player_.Say(kRankUpAction))) return true;
    }
    return false;
  }

  // The rank-up window in the actions menu lists the goals, each marked once it is met; once all
  // are, it offers to apply for the rank. Until then, the player builds shops while the shops'
  // goal is not met and claims letters while that of the letters is not.
  bool WorkTowardsTheGoals() {
    player_.ClickTheMenu(kActionsButton);
    player_.Click(player_.Say(kRankUpAction));
    player_.WaitFor(player_.Say(kRankUp));
    // The goals' rows come with the window's title; their marks may follow a moment later.
    player_.WaitFor(player_.Say(kAndUp));
    std::this_thread::sleep_for(kIdle / 2);
    if (AllGoalsAreMet()) {
      player_.Click(player_.Say(kApply));
      player_.ReadOnTo(player_.Say(kNowRank), WindowPlayer::Match::Part);
      rankReached_ = true;
      player_.ClearToTheStore();
      return true;
    }
    const bool shopsMet = IsMet(player_.Say(kShopsGoal));
    const bool lettersMet = IsMet(player_.Say(kLettersGoal));
    player_.ClearToTheStore();
    if (!shopsMet) BuildAShop();
    if (!lettersMet) ClaimLetters();
    return true;
  }

  bool AllGoalsAreMet() {
    const std::vector<ShownLine> lines = player_.Look();
    int goals = 0;
    for (const ShownLine& line : lines) {
      if (line.text != player_.Say(kAndUp) && line.text != player_.Say(kBuilt)) continue;
      ++goals;
      if (!IsMet(line)) return false;
    }
    return goals > 0;
  }

  bool IsMet(const std::string& goal) {
    const std::optional<ShownLine> line = player_.Find(goal);
    return line && IsMet(*line);
  }

  // A goal's row is marked once it is met.
  bool IsMet(const ShownLine& row) {
    for (const ShownLine& mark : player_.Look()) {
      if (mark.text == player_.Say(kGoalMet) &&
          std::abs(mark.CentreY() - row.CentreY()) < row.height) {
        return true;
      }
    }
    return false;
  }

  // The cheapest shop of the tabs that the player knows that the store can pay for and keep its
  // reserve, where the store offers a place for it.
  void BuildAShop() {
    const int money = player_.Gold();
    player_.ClickTheHammer();
    std::optional<ListedShop> cheapest;
    std::string cheapestTab;
    for (const std::string& tab : tabs_) {
      player_.Click(tab);
      std::this_thread::sleep_for(kIdle / 2);
      for (const ListedShop& shop : ListedShops(player_.Look())) {
        const bool affordable = shop.price + kReserve <= money;
        if (affordable && (!cheapest || shop.price < cheapest->price)) {
          cheapest = shop;
          cheapestTab = tab;
        }
      }
    }
    if (!cheapest) return BackToTheStoreFromTheList();
    player_.Click(cheapestTab);
    player_.Click(cheapest->name.text);
    PlaceWhereOffered(*cheapest);
  }

  // Taps along a floor lie three quarters of a floor's height apart, so that no cell is missed.
  static constexpr int kTapShare = 3;
  static constexpr int kTapShares = 4;
  static constexpr int kFloorsToLookAt = 3;
  static constexpr int kViewShares = 3;
  static constexpr int kPollsAWindow = 30;

  WindowPlayer& player_;
  std::map<std::string, Point> built_;  // where a tap found each room
  std::map<std::string, Place::Side> onStairs_;
  std::vector<std::string> tabs_;
  std::vector<std::string> followed_;
  std::set<std::string> openingHints_;   // those shown before the rank
  std::map<std::string, int> cutShort_;  // the times that each hint was cut short
  // A hint that could not be done yet is tried again some time later.
  std::map<std::string, std::chrono::steady_clock::time_point> lastTried_;
  bool rankReached_ = false;
};

// Every hint done as written, and then the goals of the first rank as the screen lists them, with
// no hint left once the rank is reached.
TEST_P(WindowOpeningTest, TheHintsAreDoneAsWrittenOnTheWayToTheFirstRank) {
  WindowPlayer player(GetParam().size, GetParam().language, home_.Path());
  StartANewStore(player);
  HintFollower follower(player);
  follower.PlayToTheFirstRank();
}

// The list opens a tab with its first row chosen, so that the first click on that row takes the
// shop in hand and closes the list. The second click of a double click then comes down on the
// store where the row was, and must not mark a spot of its own.
TEST_F(WindowTapsTest, ADoubleClickOnTheChosenRowMarksTheSpotThatOneClickMarks) {
  WindowPlayer player({1600, 900}, Language::English, home_.Path());
  StartANewStore(player);
  HintFollower follower(player);
  // Under a slow build the month can end between the player's clicks on the way to the list (the
  // store stands still under the list itself, but its report and news come over the store): then
  // the player takes the shop in hand again.
  const auto takeInHand = [&](WindowPlayer::Clicks clicks) {
    try {
      return follower.TakeTheHintsShopInHand(clicks);
    } catch (const std::runtime_error&) {
      return follower.TakeTheHintsShopInHand(clicks);
    }
  };
  const MarkedSpot once = takeInHand(WindowPlayer::Clicks::One);
  const MarkedSpot twice = takeInHand(WindowPlayer::Clicks::Two);
  EXPECT_EQ(twice.floorSign.text, once.floorSign.text);
  EXPECT_EQ(twice.floorSign.CentreX(), once.floorSign.CentreX());
  EXPECT_EQ(twice.floorSign.CentreY(), once.floorSign.CentreY());
}

// The pencil at the right end of the store's name field lies just under the window's close
// button: a real click on the pencil opens the name's entry, and one on the close button goes back.
TEST_F(WindowTapsTest, ThePencilOpensTheNameEntryUnderTheCloseButton) {
  constexpr Word kOpenYourStore = {"開業届の提出", "Open Your Store"};
  constexpr test::ScreenSize kPortrait = {720, 960};
  constexpr int kShortSideUnits = 240;
  // From the title's middle, in units.
  constexpr Point kPencilsRightEnd = {104, 22};
  constexpr Point kCloseButton = {107, -1};
  constexpr const char* kFirstName = "Hinterland";
  constexpr const char* kSecondName = "Pencil and pen";

  WindowPlayer player(kPortrait, Language::English, home_.Path());
  player.WaitFor(player.Say(kStart), 90s);
  player.Click(player.Say(kStart));
  player.Click(player.Say(kEmptySlot));
  player.Click(player.Say(kStoreName));  // waits until the window has come to rest
  player.Type(kFirstName);
  const ShownLine title = player.WaitFor(player.Say(kOpenYourStore));
  const int pixelsPerUnit = std::min(kPortrait.width, kPortrait.height) / kShortSideUnits;
  const auto clickFromTitle = [&](Point offset) {
    player.ClickAt(title.CentreX() + offset.x * pixelsPerUnit,
                   title.CentreY() + offset.y * pixelsPerUnit);
  };

  clickFromTitle(kPencilsRightEnd);
  player.Type(kSecondName);
  EXPECT_TRUE(player.Find(kSecondName)) << Listing(player.Look());
  EXPECT_TRUE(player.Find(player.Say(kOpenYourStore)));

  clickFromTitle(kCloseButton);
  player.WaitFor(player.Say(kEmptySlot));
  EXPECT_FALSE(player.Find(player.Say(kOpenYourStore)));
}

// How a player's second tap on a shop follows the first: a double tap, as the hints ask for, or
// a slow player's tap after looking at the screen, while the first tap's card fades or long after
// it has gone, and after a window over the store has closed.
struct SecondTap {
  const char* name;
  std::chrono::milliseconds after;  // the first tap; none for a double tap
  bool afterAWindow = false;
};

constexpr SecondTap kSecondTaps[] = {
    {.name = "a double tap", .after = 0ms},
    {.name = "as the card fades", .after = 1600ms},
    {.name = "once the card has gone", .after = 5s},
    {.name = "a slow player's", .after = 12s},
    {.name = "a slow player's after a window", .after = 12s, .afterAWindow = true},
};

// What the store shows over itself of its own between two taps, which takes the second by its
// rules: the month's report stands in the middle of the view, and a talk or window over it.
constexpr Word kMonthlyReport = {"月末報告書", "Monthly Report"};
constexpr Word kTopShops = {"売上ランキング", "Top Shops"};

bool StoreStandsClear(WindowPlayer& player) {
  if (!player.AtRest()) return false;
  return !player.Find(player.Say(kMonthlyReport)) && !player.Find(player.Say(kTopShops));
}

// The month's report leaves the store's buttons showing, and stands for a count of the game's
// frames, which on a busy machine is many seconds: a player taps it on, as they read a talk, and
// then has the store to themselves.
void ClearToTheStoreItself(WindowPlayer& player) {
  constexpr auto kMostTimeForTheReport = 60s;
  const auto deadline = std::chrono::steady_clock::now() + kMostTimeForTheReport;
  player.ClearToTheStore();
  while (!StoreStandsClear(player)) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("the report never went\n" + Listing(player.Look()));
    }
    player.ReadOnOnce();
    player.ClearToTheStore();
  }
}

// Where the room on the left stairs is once the view stands still: it glides back to where the
// player had it once a shop is placed, and the player taps the room where it has come to rest.
std::optional<Point> RoomOnTheLeftStairsAtRest(WindowPlayer& player) {
  constexpr auto kLookAgain = 300ms;
  constexpr int kMostLooks = 20;
  std::optional<Flight> earlier = FlightOfStairs(player, Place::Side::Left);
  for (int look = 0; look < kMostLooks; ++look) {
    std::this_thread::sleep_for(kLookAgain);
    const std::optional<Flight> now = FlightOfStairs(player, Place::Side::Left);
    const bool still =
        now && earlier && now->foot.x == earlier->foot.x && now->foot.y == earlier->foot.y;
    if (still) return now->RoomOnTop();
    earlier = now;
  }
  return std::nullopt;
}

// The first tap on a shop shows its card and the second opens its window, however long after the
// first it comes, as long as the store has shown nothing over itself meanwhile, which takes the
// tap instead; the player then reads it and taps twice again.
TEST_F(WindowTapsTest, ASecondTapOnAShopOpensItAsLongAfterTheFirstAsItComes) {
  constexpr int kStepsAFrameAsPlayed = 1;
  constexpr int kMostTries = 4;
  constexpr auto kTimeToOpen = 3s;
  // The ground below the street, left of where the hint bars stand beside the building; they
  // may stand in the sky over it, where a tap would be theirs.
  constexpr Point kGround = {320, 560};

  WindowPlayer player({1280, 720}, Language::English, home_.Path(), kStepsAFrameAsPlayed);
  StartANewStore(player);
  HintFollower follower(player);
  const std::string shop = follower.BuildTheFirstPlacingHintsShop();
  const std::string shopsWindow = "1F " + shop + "#1";
  // A talk may come over the store while the player looks for the stairs: that try is its.
  const auto room = [&]() -> std::optional<Point> {
    const std::optional<Point> seen = RoomOnTheLeftStairsAtRest(player);
    if (!seen && StoreStandsClear(player)) {
      throw std::runtime_error("no stairs at rest\n" + Listing(player.Look()));
    }
    return seen;
  };

  for (const SecondTap& second : kSecondTaps) {
    SCOPED_TRACE(second.name);
    bool opened = false;
    for (int tries = 0; tries < kMostTries && !opened; ++tries) {
      ClearToTheStoreItself(player);
      // A tap on the ground chooses nothing, so that the next tap on the shop is a first one.
      player.ClickAt(kGround.x, kGround.y);
      if (second.afterAWindow) {
        player.ClickTheHammer();
        player.Click(player.Say(kBack));
        ClearToTheStoreItself(player);
      }
      const std::optional<Point> seenRoom = room();
      if (!seenRoom) continue;
      const Point first = *seenRoom;
      if (second.after == 0ms) {
        player.DoubleClickAt(first.x, first.y);
      } else {
        const auto firstTapped = std::chrono::steady_clock::now();
        player.ClickAt(first.x, first.y);
        if (!StoreStandsClear(player)) continue;
        EXPECT_TRUE(player.Find("> 1F " + shop)) << Listing(player.Look());
        std::this_thread::sleep_until(firstTapped + second.after);
        if (!StoreStandsClear(player)) continue;
        // One quick look, so that a tap as the card fades comes while it fades.
        const std::optional<Flight> flight = FlightOfStairs(player, Place::Side::Left);
        const Point again = flight ? flight->RoomOnTop() : first;
        player.ClickAt(again.x, again.y);
      }
      opened = player.OpensWithin(shopsWindow, kTimeToOpen);
      // A talk or window that came between the last look and the tap took it: read it, try again.
      const bool takenByWhatCame = !opened && !StoreStandsClear(player);
      if (takenByWhatCame) continue;
      if (!opened) {
        ADD_FAILURE() << "the second tap opened nothing\n" << Listing(player.Look());
        break;
      }
    }
    EXPECT_TRUE(opened) << "the store kept showing something over itself";
  }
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
