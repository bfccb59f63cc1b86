// The commands of action scripts.

#include <limits>

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "game/core/data/all_data.h"
#include "game/store/script_event.h"
#include "game/store/script_line.h"
#include "game/store/shortcuts.h"
#include "game/store/store_viewer.h"

namespace game::ScriptEvent {
namespace {

using Script::LineReader;
using Script::Type;
using Kind = StoreNotice::Kind;

// The lowest ints stand for the elements of `argi`.
constexpr int kFirstReference = std::numeric_limits<int>::min();
// The reserved band is the lowest 100 ints, so an ordinary argument has to stay above it or it is
// taken for a reference.
constexpr int kReferenceCount = 100;

// Works on a copy and leaves element 0, the kind, as written. With `argi` {7, 9}, an argument of
// `kFirstReference + 1` becomes 9.
Script::Line WithReferencesResolved(const Script::Line& command, const Array<int>& argi) {
  Script::Line resolved = command;
  for (int i = 1; i < command.Length(); ++i) {
    if (command[i] >= kFirstReference + kReferenceCount) continue;
    const int index = command[i] - kFirstReference;
    // A reference past the end, or any reference when `argi` is empty, fails the whole line before
    // any of it runs.
    if (!argi.HasIndex(index)) {
      const String fault = String("missing script argument ") + index + "/" + argi.Length();
      if (Config::DEBUG)
        StoreViewer::Current().Show({.kind = StoreNotice::Kind::SCRIPT_FAULT, .text = fault});
      throw Script::MalformedLine(command, fault);
    }
    resolved[i] = argi[index];
  }
  return resolved;
}

// The mask keeps the shift within 0 to 31, so number 33 selects the same bit as number 1.
int StoryFlag(int number) { return 1 << (number & 31); }

void OpenMessageWithAmount(int messageId, int amount) {
  Tell::WindowOnTop(Store().OweMessageAmount(messageId, amount));
}

// The message moves the money when it closes.
void OpenMoneyMessage(int amount) {
  // Zero takes the gain message. A loss is passed as a positive amount: -500 opens the loss
  // message with 500.
  if (amount >= 0) {
    OpenMessageWithAmount(EventMsgData::ID_PLUS_MONEY, amount);
  } else {
    OpenMessageWithAmount(EventMsgData::ID_MINUS_MONEY, -amount);
  }
}

void OpenNews(const NewsData& news, const String& args) {
  Log::Info(String("EXECUTE NEWS ID : ") + news.id_);
  // Notices come up in the order they are asked for, so the lead-in has to be asked for before the
  // news itself.
  Tell::WindowOnTop({.kind = Kind::BEFORE_NEWS});
  Tell::WindowOnTop({.kind = Kind::NEWS, .id = news.id_, .text = args});
}

void IntroduceCustomer(const LineReader& command) {
  // Both customers are looked up before the store changes, so an unknown id in either place leaves
  // nothing half done.
  const int introducer = command.Named(Data::customerData(), 1).id_;
  const CustomerData& newcomer = command.Named(Data::customerData(), 2);
  Store().DiscovertCustomer(newcomer);
  Tell::WindowOnTop({.kind = Kind::WELCOME_CUSTOMER, .id = newcomer.id_, .from = introducer});
}

void FindSpFloor(const SpFloorData& spFloor) {
  Store().spFloor_numFind[spFloor.id_] = true;
  // The floor's name fills the placeholders of the event's windows. The event's answer is dropped,
  // so a `SpFloor` line does not count as having opened a window.
  ExecEvent(EventData::EVENT_SPFLOOR_FOUND, spFloor.name_);
}

void FindClerk(const ClerkData& clerk) {
  Store().DiscoverClerk(clerk);
  Tell::WindowOnTop({.kind = Kind::WELCOME_CLERK, .id = clerk.id_});
}

void GiveShop(int modelId) {
  constexpr int kOneCopy = 1;
  Store().OweTenantCopies(modelId, kOneCopy);
  Tell::WindowOnTop({.kind = Kind::TENANT_GAINED, .id = modelId, .amount = kOneCopy});
}

// Many of these commands ask for windows too, but `Run` answers false for them all: a script's
// answer tells of talks, waits and nested events.
void RunWithoutResult(const LineReader& command, const String& args) {
  switch (command.Kind()) {
    case Type::Money:
      return OpenMoneyMessage(command[1]);
    case Type::Heart:
    case Type::DPoint:
      // Argument 2 names the message and argument 1 is the amount, unlike `Money`, which picks its
      // message by the sign.
      return OpenMessageWithAmount(command.Named(Data::eventMsgData(), 2).id_, command[1]);
    case Type::EventMsg:
      Tell::WindowOnTop({.kind = Kind::EVENT_MESSAGE,
                         .id = command.Named(Data::eventMsgData()).id_,
                         .text = args});
      return;
    case Type::Facility:
      return GiveShop(command.Named(Data::chipModelData()).id_);
    case Type::Fever:
      Store().Cal_departSalePoint(PlayerData::SALEPID_EVENT, command[1]);
      return;
    case Type::FlagOn:
      return App().On(StoryFlag(command[1]));
    case Type::FlagOff:
      return App().Off(StoryFlag(command[1]));
    case Type::News:
      return OpenNews(command.Named(Data::newsData()), args);
    case Type::CharaComeNum:
      return IntroduceCustomer(command);
    case Type::SpFloor:
      return FindSpFloor(command.Named(Data::spFloorData()));
    case Type::Menu:
      return Store().UnlockMenu(command.Named(Data::menuData()).id_, true);
    case Type::clerk:
      return FindClerk(command.Named(Data::clerkData()));
    default:
      // Kinds that serve purely as condition terms, such as `GameYear`, do nothing as commands.
      return;
  }
}

// True when the line opened a window.
bool Run(const LineReader& command, const String& args, const Array<int>& argi) {
  switch (command.Kind()) {
    case Type::Talk:
      Tell::TalkOnTop(command.Named(Data::talkData()).id_, args);
      return true;
    case Type::Wait:
      Tell::WindowOnTop({.kind = Kind::WAIT, .id = command[1]});
      return true;
    case Type::Event:
      // The nested event gets the same text and references, and its own last line decides the
      // answer.
      return ExecEvent(command[1], args, argi);
    default:
      RunWithoutResult(command, args);
      return false;
  }
}

}  // namespace

bool ExecuteScript(const Script::Line& command, const String& args, const Array<int>& argi) {
  // An empty line is passed over quietly here; further on, reading its kind would throw and be
  // logged.
  if (command.IsEmpty()) return false;
  return Script::SkippingMalformedLine([&] {
    // `LineReader` keeps a reference to its line, so the resolved copy must be a named local that
    // outlives the run.
    const Script::Line resolved = WithReferencesResolved(command, argi);
    return Run(LineReader(resolved), args, argi);
  });
}

}  // namespace game::ScriptEvent
