#pragma once

#include <vector>

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// The two save slots, one at a time: continue from the automatic or the manual save, start a new
// game, or delete the manual save. It reads only the summaries that the system save keeps.
class SubFormSaveSub : public SubFormEx {
 public:
  static constexpr int MAXSAVE = 2;

  SubFormSaveSub();
  explicit SubFormSaveSub(LayoutOnly) {}

 private:
  enum SaveType : int { kSuspended, kRegular };  // also the rows
  enum MenuItem : int { kContinue, kStartOver, kDelete, kMenuItems };

  struct Row {
    String departName;
    String playTime;
    String money;
  };

  ui::Layout Describe() override;
  void OnUpdate() override;
  void DrawBefore(Graphics& g) override;
  bool OnSelectedScrollList(int id) override;
  bool OnClick(Key::ID key) override;
  bool OnTouch(Key::ID /*key*/) override { return false; }
  bool OnSelectBack() override;
  void OnFinish() override;

  int DateSlot(int type) const;
  bool HasData(int type) const;
  Row ReadRow(int type) const;
  void ShowSlot(int slot);
  void OnMenuKey(Key::ID key);
  void ChooseMenuItem(int item);
  void StartNewGame();
  void DeleteRegularSave();
  bool ContinueGame();

  int selectSave_ = 0;
  int selectSaveType_ = kRegular;
  std::vector<Row> rows_;
  bool isNoAutoSaveData_ = false;
  bool showSubmenu_ = false;
  int subIndex = kContinue;
};

}  // namespace game
