#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// One item of the newsletter, page by page. Turning past the last page closes it.
class SubFormNewsSub : public SubFormEx {
 public:
  // Tabs separate the `args` that fill the item's "<0>", "<1>"...
  SubFormNewsSub(int newsId, const String& args);
  explicit SubFormNewsSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  void OnUpdated() override { pageNum_ = nowPage_; }
  bool OnClick(Key::ID key) override;
  bool OnTouch(Key::ID key) override;

  void ShowPage(int page);

  String title_;
  String newsText_;
  int nowPage_ = 0;  // Unlike the runtime's page, it does not go round.
};

}  // namespace game
