/*
 * Gathers the layouts of the screen families into one catalogue and makes previews from it. The
 * family list is included twice, first to declare each family's function and then to call it, so a
 * new family needs only its entry there. MakeFormEditor constructs just the screen whose id
 * matches and wraps it in a LayoutPreview, which takes its layout from that screen.
 */
#include "game/screens/runtime/form_editor.h"

#include <algorithm>

#include "game/screens/runtime/layout/layout_view.h"
#include "game/screens/runtime/sub_form_ex.h"

namespace game {

namespace layouts {
#define SCREEN_FAMILY(family) LayoutEntries family();
#include "screen_families.inc"
#undef SCREEN_FAMILY
}  // namespace layouts

// Shows another screen's layout. That screen is never opened, so none of its rules run.
class LayoutPreview : public SubFormEx {
 public:
  explicit LayoutPreview(std::shared_ptr<SubFormEx> source) : source_(std::move(source)) {
    View().drawsHooks = false;
  }

 private:
  ui::Layout Describe() final {
    ui::Layout layout = source_->Describe();
    layout.jingle = ui::Layout::kNoSound;
    return layout;
  }

  std::shared_ptr<SubFormEx> source_;  // holds the fields that the layout reads
};

LayoutEntries AllLayouts() {
  LayoutEntries all;
#define SCREEN_FAMILY(family) std::ranges::copy(layouts::family(), std::back_inserter(all));
#include "screen_families.inc"
#undef SCREEN_FAMILY
  // The families are copied in the order of their list, so the order by id comes from this sort.
  std::ranges::sort(all, {}, &LayoutEntry::id);
  return all;
}

std::shared_ptr<SubFormEx> SubFormEx::MakeFormEditor(FORM_EDITOR id) {
  for (const LayoutEntry& entry : AllLayouts()) {
    if (entry.id == id) return std::make_shared<LayoutPreview>(entry.make());
  }
  // Null tells the caller that no family has an entry for this id.
  return nullptr;
}

String FormEditorName(FORM_EDITOR id) {
  // The names come from the list that also makes the enumeration, so an id's value is the index of
  // its name.
  constexpr FixedArray<const char*, kFormEditorCount> kNames = {
#define FORM_EDITOR_ID(name) #name,
#include "game/screens/runtime/form_editor_ids.inc"
#undef FORM_EDITOR_ID
  };
  return kNames[static_cast<int>(id)];
}

}  // namespace game
