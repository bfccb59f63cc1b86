#pragma once

// The catalogue of all screens' layouts, for the debug menu's preview and for tests.

#include <memory>
#include <vector>

#include "game/core/prelude.h"

namespace game {

class SubFormEx;

// The enumeration and its names come from one list.
enum class FORM_EDITOR : int {
#define FORM_EDITOR_ID(name) name,
#include "game/screens/runtime/form_editor_ids.inc"
#undef FORM_EDITOR_ID
};
inline constexpr int kFormEditorCount = static_cast<int>(FORM_EDITOR::VipSuccess) + 1;

String FormEditorName(FORM_EDITOR id);

// Selects the constructor that leaves a screen's fields as they start and touches no game state.
struct LayoutOnly {};

struct LayoutEntry {
  FORM_EDITOR id;
  std::shared_ptr<SubFormEx> (*make)();
};
using LayoutEntries = std::vector<LayoutEntry>;

template <typename Screen>
LayoutEntry EntryFor(FORM_EDITOR id) {
  return {id,
          []() -> std::shared_ptr<SubFormEx> { return std::make_shared<Screen>(LayoutOnly{}); }};
}

// Each game/screens/<family>/layouts.cpp defines `LayoutEntries layouts::<family>()`, and the
// build gathers them. In the order of the ids.
LayoutEntries AllLayouts();

}  // namespace game
