// The screen that presents the entry picked from the lineup of the maker's other apps: a banner
// strip with the app's picture and its text revealed line by line, which opens the app's store
// page when tapped, and a button that leads back to the title.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/media/text_layout.h"
#include "framework/online/lineup_manager.h"
#include "game/screens/runtime/my_form_base.h"

namespace fw {
class ResourceManager;
}

namespace game {

class LineupForm final : public MyFormBase {
 public:
  static constexpr int FORMID_LINEUP = 903;
  static constexpr int TYPE_MAIN = 0;
  static constexpr int RESLINEUPLAY_SEB_BG = 0;
  static constexpr int kRevealDelay = 10;
  static constexpr int kRevealStep = 10;

  LineupForm() : MyFormBase(FORMID_LINEUP) {}
  explicit LineupForm(int type) : MyFormBase(FORMID_LINEUP), type_(type) {}

  String ToString() const override { return "LineupForm:" + String::ValueOf(type_); }
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  bool Init() override;
  void Draw(Graphics& g) override;
  bool Update() override;
  bool Finish() override;
  bool CheckMainWindow() override { return false; }

  int GetSelect() const { return select_; }
  bool IsRevealed() const { return push_; }
  // The heights of the reveal's steps, once the text has been laid out.
  const std::vector<int>& GetRevealSteps() const { return clip_; }

 private:
  struct Strip {
    int top = 0;   // y0
    int left = 0;  // x0
    int height = 0;
  };

  static bool IsSelectValue(int type);
  int EntryCount() const { return static_cast<int>(linups_.size()); }
  void ReadKeys();
  Strip DrawStrip(Graphics& g);
  void LayOutText();
  void DrawText(Graphics& g, const Strip& strip);
  void DrawButton(Graphics& g, const Strip& strip);

  int type_ = TYPE_MAIN;
  int select_ = 0;
  int frame_ = 0;
  Lineups linups_;
  std::optional<TextLayout> lay_;
  std::vector<int> clip_;
  bool push_ = false;
  static inline std::shared_ptr<ResourceManager> resLineupLayout_;
};

}  // namespace game
