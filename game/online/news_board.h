// The screen that shows the maker's news: it loads the list and its banners on a worker, then
// shows one item a page, its banner above its texts, and opens the item's link on a choice.
#pragma once

#include <atomic>

#include "framework/base/jthread.h"
#include "game/screens/runtime/my_form_base.h"

namespace game {

class NewsBoard : public MyFormBase, public JRunnable {
 public:
  static constexpr int FORMID_NEWS_BOARD = 914;

  NewsBoard() : MyFormBase(FORMID_NEWS_BOARD) {}

  String ToString() const override { return "NewsBoard"; }
  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  void Run() override;

  bool IsLoading() const { return loading_.load(std::memory_order_acquire); }
  int Page() const { return page_; }
  int PageCount() const;

 private:
  void TurnPage(int by);
  void OpenLink();
  void DrawItem(Graphics& g, const WindowMetrics& window);
  void DrawNotice(Graphics& g, const WindowMetrics& window, const String& text);

  std::atomic<bool> loading_ = false;
  // Written by the worker before it lets go of `loading_`.
  bool unreadable_ = false;
  int page_ = 0;
  JThread worker_;
};

}  // namespace game
