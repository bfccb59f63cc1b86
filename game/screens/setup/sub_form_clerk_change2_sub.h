#pragma once

#include "game/screens/runtime/sub_form_ex.h"
#include "game/screens/setup/sub_form_clerk_change1_sub.h"

namespace game {

class ClerkData;

// One clerk's data sheet, where clerks are hired and dismissed. It pages through the entries of the
// list that opened it, and opens a fresh list when it closes.
class SubFormClerkChange2Sub : public SubFormEx {
 public:
  using PAGE_TYPE = SubFormClerkChange1Sub::PAGE_TYPE;

  SubFormClerkChange2Sub(PAGE_TYPE type, int index, ClerkEntries entries);
  explicit SubFormClerkChange2Sub(LayoutOnly) {}

 private:
  enum class FollowUp { NONE, CANDIDATE_LIST, HIRE_CLERK };

  // As it starts, it shows floors without a clerk.
  struct Sheet {
    static Sheet Of(const ClerkData& clerk);

    bool showNoImg = true;
    int imageId = -1;
    String name = "";
    int tender = 0;
    int sharp = 0;
    int salary = 0;
    int contract = 0;
    String explain = "---";
    Array<String> skills = {"---", "---", "---"};
  };

  ui::Layout Describe() override;
  void OnUpdate() override;
  bool OnClick(Key::ID key) override;
  bool OnTouch(Key::ID /*key*/) override { return false; }
  void OnFinish() override;

  ClerkEntry& Entry() { return entries_[clerkIndex]; }
  ClerkData& Clerk();
  void ShowEntry();
  void Act();
  void Dismiss();
  void ChangeToCandidates();
  void Hire();
  void SayOneOf(int firstTalkId);
  void ReturnToList();

  PAGE_TYPE pageType_ = PAGE_TYPE::CONFIRM;
  ClerkEntries entries_;
  int clerkIndex = 0;
  FollowUp flag_ = FollowUp::NONE;
  Sheet sheet_;
  String title_;
  String buttonText_;
};

}  // namespace game
