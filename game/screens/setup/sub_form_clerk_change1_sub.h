#pragma once

#include <memory>
#include <vector>

#include "game/screens/runtime/sub_form_ex.h"
#include "game/screens/setup/clerk_entries.h"

namespace game {

// The lists of clerks. A page never stays open under another: it closes, and opens the next.
class SubFormClerkChange1Sub : public SubFormEx {
 public:
  enum class PAGE_TYPE {
    CONFIRM,    // who manages which floors
    CANDIDATE,  // who could be hired for one group of floors
    AVAILABLE,  // everyone found so far
  };

  // `slot` is the one that a CANDIDATE page fills.
  explicit SubFormClerkChange1Sub(PAGE_TYPE type, int slot = ClerkEntry::kNone);
  explicit SubFormClerkChange1Sub(LayoutOnly) {}

  static std::shared_ptr<SubFormClerkChange1Sub> Make(PAGE_TYPE type, int slot = ClerkEntry::kNone);
  static const char* WindowTitle(PAGE_TYPE type);

 private:
  struct Row {
    static Row Of(const ClerkEntry& entry);

    bool isExist = false;
    int imageId = 0;
    String name = "設定なし";
    String job = "---";
    String skill = "<--->";
    String salary = "---";
  };

  ui::Layout Describe() override;
  void OnUpdate() override;
  bool OnSelectedScrollList(int id) override;
  bool OnTouch(Key::ID /*key*/) override { return false; }

  void SwitchTo(const FormPtr& next);
  void OfferCandidates(int slot);

  PAGE_TYPE pageType_ = PAGE_TYPE::CONFIRM;
  ClerkEntries entries_;
  std::vector<Row> rows_;
  String title_;
  String explain_;
};

}  // namespace game
