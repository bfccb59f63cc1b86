#include "game/screens/main/info_bar_controller.h"

#include <algorithm>

#include "framework/codec/stream_util.h"
#include "game/core/data/data.h"
#include "game/core/data/popup_data.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/report_pages.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/form_manager.h"
#include "game/store/shortcuts.h"

namespace game {
namespace {

// The notices wait while the month's report stands in their column, as they do under the menu,
// so that none lies over its pages.
bool IsReportInTheWay() { return Store().flg_middleWindow && ReportPages::ReachesNotices(); }

bool AreBarsHidden() {
  return SelectForm::isCaptureState() || SelectForm::GetState() == MainState::MENU ||
         IsReportInTheWay();
}

}  // namespace

void InfoBarController::AddInfo(int id, const String& text, int reward) {
  const int type = Data::popupData()[id].type_;
  if (type != PopupData::TYPE_NORMAL && type != PopupData::TYPE_COMPLETE) return;
  Enqueue(InfoBar::Popup(id, text, reward, /*getReward=*/true));
}

void InfoBarController::AddTutorial(int id) { Enqueue(InfoBar::Tutorial(id)); }

void InfoBarController::Enqueue(InfoBar bar) {
  popupBarsWait_.push_back(std::move(bar));
  UpdateStopY();
}

void InfoBarController::DeleteInfo(int id) {
  const auto matches = [id](const InfoBar& bar) { return bar.GetDataId() == id; };
  for (InfoBar& bar : popupBars_) {
    if (matches(bar)) bar.SetState(InfoBar::STATE::FADE_OUT);
  }
  if (std::erase_if(popupBarsWait_, matches) > 0) UpdateStopY();
}

// A bar that leaves ends the step: the others move up before the next one enters.
void InfoBarController::Update() {
  if (AreBarsHidden()) return;
  for (auto bar = popupBars_.begin(); bar != popupBars_.end(); ++bar) {
    if (!bar->Update()) continue;
    popupBars_.erase(bar);
    UpdateStopY();
    return;
  }
  StartNext();
}

void InfoBarController::StartNext() {
  if (popupBarsWait_.empty() || popupBars_.size() >= MAX_DISPLAY) return;
  if (std::ranges::any_of(popupBars_, &InfoBar::IsFrameIn)) return;
  popupBars_.push_back(std::move(popupBarsWait_.front()));
  popupBarsWait_.erase(popupBarsWait_.begin());
  popupBars_.back().SetState(InfoBar::STATE::FRAME_IN);
}

void InfoBarController::UpdateStopY() {
  constexpr int kOverlap = 20;  // of the first slot and the status frame
  int y = Painting::StatusFrameHeight() - kOverlap;
  for (std::vector<InfoBar>* bars : {&popupBars_, &popupBarsWait_}) {
    for (InfoBar& bar : *bars) {
      bar.SetStopY(y);
      y += bar.GetBarHeight();
    }
  }
}

void InfoBarController::Draw(Graphics& g) {
  if (AreBarsHidden()) return;
  const bool paused = FormManager::GetInstance().IsPause();
  if (paused) UpdateStopY();
  const Painting::FontSize font(g, Painting::kPlainFont);
  // A bar slides in from the edge of its column, not over the menu buttons beside it.
  g.SetClip(0, 0, Painting::NoticeColumnRight(), Painting::ViewHeight());
  for (InfoBar& bar : popupBars_) {
    if (paused) bar.StepWhilePaused();
    bar.Draw(g);
  }
  g.ClearClip();
}

std::vector<BoxI> InfoBarController::ShownBoxes() const {
  std::vector<BoxI> boxes;
  const SelectForm* screen = SelectForm::selectForm_;
  if (AreBarsHidden() || !screen || !screen->IsTopForm()) return boxes;  // as Draw shows them
  for (const InfoBar& bar : popupBars_) {
    if (const std::optional<BoxI> box = bar.ShownBox()) boxes.push_back(*box);
  }
  return boxes;
}

void InfoBarController::Serialize(OutputStream& out) const {
  StreamUtil::WriteInt(out, std::ssize(popupBars_) + std::ssize(popupBarsWait_));
  StreamUtil::WriteInt(out, std::ssize(popupBarsWait_));
  for (const InfoBar& bar : popupBars_) bar.Serialize(out);
  for (const InfoBar& bar : popupBarsWait_) {
    bar.Serialize(out);
    bar.Serialize(out);
  }
}

void InfoBarController::Deserialize(InputStream& in) {
  const int barNum = StreamUtil::ReadInt(in);
  const int waitBarNum = StreamUtil::ReadInt(in);
  Reset();
  for (int i = 0; i < barNum; ++i) {
    InfoBar bar = InfoBar::Deserialize(in);
    if (i < barNum - waitBarNum) {
      popupBars_.push_back(std::move(bar));
    } else {
      popupBarsWait_.push_back(InfoBar::Deserialize(in));
    }
  }
}

}  // namespace game
