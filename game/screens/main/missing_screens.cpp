// Stand-ins that let the game link before all of its screens exist. A screen's own definition
// takes the place of the weak one here.

#include "game/core/screen_bridge.h"

namespace game::Screens {
namespace {

[[noreturn]] void Missing(const char* screen) {
  throw NotSupportedException(String("This screen is not built yet: ") + screen);
}

}  // namespace

// TODO(screen): Talk
[[gnu::weak]] FormPtr Talk(int, const String&) { Missing("Talk"); }
// TODO(screen): TalkBy
[[gnu::weak]] FormPtr TalkBy(int, int, int, const String&) { Missing("TalkBy"); }
// TODO(screen): OkDialog
[[gnu::weak]] FormPtr OkDialog(const String&) { Missing("OkDialog"); }
// TODO(screen): News
[[gnu::weak]] FormPtr News(int, const String&) { Missing("News"); }
// TODO(screen): SystemMenu
[[gnu::weak]] FormPtr SystemMenu(bool) { Missing("SystemMenu"); }
// TODO(screen): InfoMenu
[[gnu::weak]] FormPtr InfoMenu(bool) { Missing("InfoMenu"); }
// TODO(screen): ActionMenu
[[gnu::weak]] FormPtr ActionMenu(bool) { Missing("ActionMenu"); }
// TODO(screen): Manual
[[gnu::weak]] FormPtr Manual() { Missing("Manual"); }
// TODO(screen): DebugMenu
[[gnu::weak]] FormPtr DebugMenu() { Missing("DebugMenu"); }

}  // namespace game::Screens
