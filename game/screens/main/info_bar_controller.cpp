#include "game/screens/main/info_bar_controller.h"

#include <algorithm>
#include <functional>
#include <ranges>

#include "framework/app/application.h"
#include "framework/codec/stream_util.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/popup_data.h"
#include "game/core/data/tutorial_data.h"
#include "game/screens/main/hint_readiness.h"
#include "game/screens/main/hinted_place.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/report_pages.h"
#include "game/screens/main/sale_mode.h"
#include "game/screens/main/select_form.h"
#include "game/screens/main/status_bar_top.h"
#include "game/screens/main/tap_room.h"
#include "game/screens/runtime/form_manager.h"
#include "game/store/model_in_hand.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "res/com.h"

namespace game {
namespace {

// The notices wait while the month's report stands in their column, as they do under the menu,
// so that none lies over its pages.
bool IsReportInTheWay() { return Store().flg_middleWindow && ReportPages::ReachesNotices(); }

// The box that the bars take, one under the other from `top`, each at its resting place, and at
// least `height` tall.
BoxI StackBox(const std::vector<InfoBar*>& bars, int top, int height) {
  int left = Painting::NoticeColumnRight();
  int right = left;
  int barsHeight = 0;
  for (const InfoBar* bar : bars) {
    const BoxI slot = bar->SlotBox();
    left = std::min(left, slot.x);
    right = std::max(right, slot.x + slot.width);
    barsHeight += slot.height;
  }
  return {left, top, right - left, std::max(barsHeight, height)};
}

BoxI Shifted(BoxI box, int dx) {
  box.x += dx;
  return box;
}

// How far right of the menu buttons' column the stack would move to stand left of the buttons and
// their badges, where the view shows the road and the ground under the store.
int MoveLeftOfTheMenuButtons() {
  constexpr int kGap = 2;
  int left = Painting::NoticeColumnRight();
  for (const BoxI& badge : MainMenuBar::BadgeBoxes()) left = std::min(left, badge.x - kGap);
  for (const BoxI& button : MainMenuBar::Boxes()) left = std::min(left, button.x - kGap);
  return left - Painting::NoticeColumnRight();
}

// The moves right that the stack may make from its column: none, over the place of the buttons'
// badges, and where the menu buttons leave it room, which the modes hide and which elsewhere rise
// only so far. Outside the modes, where the buttons show, it may also stand left of them.
std::vector<int> StackMoves() {
  std::vector<int> moves{0, MainMenuBar::BadgeOverhang(), Painting::RoomOfTheMenuButtons()};
  if (!TapRoom::IsWaitingForTap()) moves.push_back(MoveLeftOfTheMenuButtons());
  return moves;
}

bool IsInTheView(const BoxI& stack) {
  const int right = Painting::ViewWidth() - Painting::SafeArea().Right;
  return stack.x >= Painting::SafeArea().Left && stack.x + stack.width <= right;
}

// Where the bars' stack meets none of the targets, as its move right and its top edge: at their
// slots when those are clear, or else as high as it can, for each of the stack's moves in turn; a
// stack at least `height` tall.
std::optional<Pos> ClearPlaceFor(const std::vector<InfoBar*>& bars,
                                 const std::vector<BoxI>& targets, int height) {
  for (const int dx : StackMoves()) {
    const BoxI atSlots = Shifted(StackBox(bars, Painting::NoticeSlotsTop(), height), dx);
    if (!IsInTheView(atSlots)) continue;
    if (TapRoom::ClearTop(atSlots, atSlots.y, targets)) return Pos{dx, atSlots.y};
    const BoxI highest =
        Shifted(StackBox(bars, Painting::NoticesHighestTop(atSlots.x), height), dx);
    const std::optional<int> top =
        TapRoom::ClearTop(highest, TapRoom::LowestTop(highest.height), targets);
    if (top) return Pos{dx, *top};
  }
  return std::nullopt;
}

// Whether the bars' stack, one under the other from that place, stands in the view clear of the
// status frame, meets none of the targets and stays above the foot of the column.
bool IsClearPlaceFor(const std::vector<InfoBar*>& bars, Pos place, const std::vector<BoxI>& targets,
                     int height) {
  const BoxI box = Shifted(StackBox(bars, place.y, height), place.x);
  // The view may have changed its shape since the stack took the place.
  if (!IsInTheView(box) || box.y < Painting::NoticesHighestTop(box.x)) return false;
  return box.y <= TapRoom::LowestTop(box.height) && TapRoom::ClearTop(box, box.y, targets);
}

// Where a shortened hint meets none of the targets, as its move from where it rests and its top
// edge: at the right of its column, where the menu buttons stood, or at the view's left edge.
std::optional<Pos> ShortPlaceFor(const InfoBar& hint, const std::vector<BoxI>& targets) {
  constexpr int kGap = 2;
  const int columnRight = Painting::NoticeColumnRight();
  const int width = hint.ShortWidth();
  const int lefts[] = {columnRight - width, columnRight + Painting::RoomOfTheMenuButtons() - width,
                       Painting::SafeArea().Left + kGap};
  for (const int left : lefts) {
    const int dx = left - hint.RestingX();
    const BoxI atSlot{left, Painting::NoticeSlotsTop(), width, hint.GetBarHeight()};
    if (TapRoom::ClearTop(atSlot, atSlot.y, targets)) return Pos{dx, atSlot.y};
    const BoxI highest{left, Painting::NoticesHighestTop(left), atSlot.width, atSlot.height};
    const std::optional<int> top =
        TapRoom::ClearTop(highest, TapRoom::LowestTop(highest.height), targets);
    if (top) return Pos{dx, *top};
  }
  return std::nullopt;
}

std::vector<int> ModelsNamedIn(const String& hint) {
  const String text = hint.ToLower();
  std::vector<int> models;
  for (const ChipModelData& model : Data::chipModelData()) {
    if (!model.name_.IsEmpty() && text.Contains(model.name_.ToLower())) {
      models.push_back(model.id_);
    }
  }
  return models;
}

// A hint that was done while its bar waited for room asks for nothing: the bar waits on, unseen,
// until the store takes it away, and those behind it go first. Its end may also hold before the
// hint is marked done, which happens after the store's step.
bool IsHintOfWhatIsDone(const InfoBar& bar) {
  if (!bar.IsTutorial()) return false;
  const TutorialData& hint = Data::tutorialData()[bar.GetDataId()];
  return hint.tutorialState_ == TutorialData::COMPLETE || ScriptEvent::CheckTerm(hint.endScript_);
}

// A hint that spends money comes only while the money still pays what it asks for. Its start held
// at its sum, which keeps back a month's costs, and the costs that come while its bar waits its
// turn leave the shop paid: it comes in all the same, as one that has come stays, so that the
// player's plan stands still. Where the player's own spending took the money under its sum, or
// nothing pays its shop any more, the store gives it back to its saving hint at its next pass.
bool CannotBeFollowed(const InfoBar& bar) {
  if (!bar.IsTutorial()) return false;
  const TutorialData& hint = Data::tutorialData()[bar.GetDataId()];
  const std::optional<int64_t> least = ScriptEvent::MoneyToFollow(hint);
  return least && App().GetMoney() < *least;
}

// A notice of letters met that waited while the player claimed every met letter tells of nothing
// left to claim: it goes without coming in.
bool IsNewsOfLettersAllClaimed(const InfoBar& bar) {
  return !bar.IsTutorial() && bar.GetDataId() == PopupData::ID_COMPLETE_QUEST &&
         !QuestionnaireManager::GetInstance().HasMetRequestToClaim();
}

// The notice of closing time that waited, as behind a window, until the next month began would
// tell of a day that is over: it goes without coming in.
bool IsClosingTimePassed(const InfoBar& bar) {
  return !bar.IsTutorial() && bar.GetDataId() == PopupData::ID_DEPART_CLOSE &&
         !PlayerData::ChReturnHour();
}

bool IsBarOfHint(const InfoBar& bar, int hintId) {
  return bar.IsTutorial() && bar.GetDataId() == hintId;
}

bool IsStaleNotice(const InfoBar& bar) {
  return IsNewsOfLettersAllClaimed(bar) || IsClosingTimePassed(bar);
}

bool IsReadier(const InfoBar& first, const InfoBar& second) {
  return HintReadiness::IsReadier(Data::tutorialData()[first.GetDataId()],
                                  Data::tutorialData()[second.GetDataId()]);
}

bool CanBeDoneNow(const InfoBar& bar) {
  return bar.IsTutorial() && HintReadiness::CanBeDoneNow(Data::tutorialData()[bar.GetDataId()]);
}

// A hint sends the player to a menu or a shop, and a window that the store opens of its own, as
// the new special floor's does after its flight, would come over the store just as the player
// follows it: a hint waits until that window has come and gone. The notices come in meanwhile.
bool IsAWindowOnItsWay() {
  const SelectForm* screen = SelectForm::selectForm_;
  return screen && screen->HasAWindowOnItsWay();
}

bool AreBarsHidden() {
  return SelectForm::isCaptureState() || SelectForm::GetState() == MainState::MENU ||
         IsReportInTheWay();
}

// Only the main screen on top draws the bars.
bool AreBarsOutOfSight() {
  const SelectForm* screen = SelectForm::selectForm_;
  return AreBarsHidden() || !screen || !screen->IsTopForm();
}

}  // namespace

void InfoBarController::AddInfo(int id, const String& text, int reward) {
  const int type = Data::popupData()[id].type_;
  if (type != PopupData::TYPE_NORMAL && type != PopupData::TYPE_COMPLETE) return;
  InfoBar bar = InfoBar::Popup(id, text, reward, /*getReward=*/true);
  // A bar with nothing to say would slide in empty; its reward is paid as it is made, all the same.
  if (!bar.HasWords()) return;
  Enqueue(std::move(bar));
}

void InfoBarController::AddTutorial(int id) { Enqueue(InfoBar::Tutorial(id)); }

void InfoBarController::Enqueue(InfoBar bar) {
  popupBarsWait_.push_back(std::move(bar));
  UpdateStopY();
}

// A done hint's bar fades where the player sees it. One still coming in goes at once, as what it
// asks was done before the player could read it, and so does one out of sight, behind a window or
// the menu, which nobody would see fade.
void InfoBarController::DeleteInfo(int id) {
  const auto matches = [id](const InfoBar& bar) { return IsBarOfHint(bar, id); };
  const bool outOfSight = AreBarsOutOfSight();
  const auto goesAtOnce = [&](const InfoBar& bar) {
    return matches(bar) && (outOfSight || bar.IsComingIn());
  };
  const bool shownGone = std::erase_if(popupBars_, goesAtOnce) > 0;
  for (InfoBar& bar : popupBars_) {
    if (matches(bar)) bar.SetState(InfoBar::STATE::FADE_OUT);
  }
  const bool waitingGone = std::erase_if(popupBarsWait_, matches) > 0;
  if (shownGone || waitingGone) UpdateStopY();
}

// A bar that leaves ends the step: the others move up before the next one enters.
void InfoBarController::Update() {
  if (AreBarsHidden()) return;
  FadeStaleNotices();
  MatchTheColumnWidths();
  KeepClearOfTaps();
  for (auto bar = popupBars_.begin(); bar != popupBars_.end(); ++bar) {
    if (!bar->Update()) continue;
    popupBars_.erase(bar);
    UpdateStopY();
    return;
  }
  StartNext();
}

// A hint gives way to a readier one also while the notices fill the bars: the one that comes in
// takes the place that it leaves.
void InfoBarController::StartNext() {
  if (std::ranges::any_of(popupBars_, &InfoBar::IsFrameIn)) return;
  if (std::ranges::any_of(popupBars_, &InfoBar::IsFadingAwayFromItsSlot)) return;
  if (std::erase_if(popupBarsWait_, &IsStaleNotice) > 0) UpdateStopY();
  if (GiveWayToAReadierHint()) return;
  if (popupBars_.size() >= MAX_DISPLAY) return;
  const auto next = NextToComeIn();
  if (next == popupBarsWait_.end()) return;
  popupBars_.push_back(std::move(*next));
  popupBarsWait_.erase(next);
  UpdateStopY();  // it may have waited behind others
  InfoBar& entering = popupBars_.back();
  entering.SetState(InfoBar::STATE::FRAME_IN);
  MatchTheColumnWidths();
  if (!clearOfTaps_) KeepClearOfShops();
  // Below the status frame it would slide in over the bars that stand aside from their slots, or
  // over a shop; it comes in at its own place among them instead.
  const bool othersStandAside = std::ranges::any_of(popupBars_, &InfoBar::IsAside);
  if (!clearOfTaps_ && !othersStandAside && !WouldComeInOverAShop(entering)) return;
  entering.EnterAtSlot();
  KeepClearOfTaps();
}

std::vector<InfoBar>::iterator InfoBarController::NextToComeIn() {
  const auto hint = IsAWindowOnItsWay() ? popupBarsWait_.end() : ReadiestWaitingHint();
  if (hint != popupBarsWait_.end()) {
    if (HintsShown() < MAX_HINTS) return hint;
    // A hint that gave way to it is fading: the notices wait until its place is free.
    if (HintsStanding() < MAX_HINTS) return popupBarsWait_.end();
  }
  if (NoticesShown() >= MAX_NOTICES) return popupBarsWait_.end();
  return std::ranges::find_if_not(popupBarsWait_, &InfoBar::IsTutorial);
}

std::vector<InfoBar>::iterator InfoBarController::ReadiestWaitingHint() {
  auto readiest = popupBarsWait_.end();
  for (auto bar = popupBarsWait_.begin(); bar != popupBarsWait_.end(); ++bar) {
    if (!bar->IsTutorial() || IsHintOfWhatIsDone(*bar) || CannotBeFollowed(*bar)) continue;
    if (readiest == popupBarsWait_.end() || IsReadier(*bar, *readiest)) readiest = bar;
  }
  return readiest;
}

int InfoBarController::HintsShown() const {
  return static_cast<int>(std::ranges::count_if(popupBars_, &InfoBar::IsTutorial));
}

int InfoBarController::HintsStanding() const {
  const auto isStanding = [](const InfoBar& bar) { return bar.IsTutorial() && !bar.IsFadingOut(); };
  return static_cast<int>(std::ranges::count_if(popupBars_, isStanding));
}

int InfoBarController::NoticesShown() const {
  return static_cast<int>(std::ranges::count_if(popupBars_, std::not_fn(&InfoBar::IsTutorial)));
}

InfoBar* InfoBarController::LeastReadyStandingHint() {
  InfoBar* leastReady = nullptr;
  for (InfoBar& bar : popupBars_) {
    if (!bar.IsTutorial() || bar.IsFadingOut()) continue;
    if (!leastReady || !IsReadier(bar, *leastReady)) leastReady = &bar;
  }
  return leastReady;
}

bool InfoBarController::GiveWayToAReadierHint() {
  InfoBar* leastReady = LeastReadyStandingHint();
  if (!leastReady) return false;
  const int standing = HintsStanding();
  // One that gave way now would leave its place empty until the window has come and gone.
  const auto waiting = IsAWindowOnItsWay() ? popupBarsWait_.end() : ReadiestWaitingHint();
  const bool readierWaits = waiting != popupBarsWait_.end() && IsReadier(*waiting, *leastReady);
  const bool mustGiveWay = standing > MAX_HINTS || (standing == MAX_HINTS && readierWaits);
  if (mustGiveWay) {
    WaitAgain(*leastReady, /*first=*/true);
    return true;
  }
  if (standing < MAX_HINTS || waiting == popupBarsWait_.end()) return false;
  return TakeTurns(*waiting);
}

// Hints as ready as each other take turns, where the player can do none of them at once: while the
// bars are full, a goal worked towards, or a piece of advice, that has stood long enough to be read
// gives its place to the one as ready that has waited longest, and waits behind the others. A hint
// of what the player can do now keeps its place until it is done, so that he finds it where it was
// when he comes to do it. None gives way while a mode waits for a tap, as the player is doing what
// one asks.
bool InfoBarController::TakeTurns(const InfoBar& waiting) {
  if (TapRoom::IsWaitingForTap() || CanBeDoneNow(waiting)) return false;
  InfoBar* longest = nullptr;
  for (InfoBar& bar : popupBars_) {
    if (!bar.IsTutorial() || bar.IsFadingOut() || IsReadier(bar, waiting)) continue;
    if (!longest || bar.FramesInSight() > longest->FramesInSight()) longest = &bar;
  }
  if (!longest || longest->FramesInSight() < TURN_FRAMES) return false;
  WaitAgain(*longest, /*first=*/false);
  return true;
}

void InfoBarController::WaitAgain(InfoBar& hint, bool first) {
  const auto place = first ? popupBarsWait_.begin() : popupBarsWait_.end();
  popupBarsWait_.insert(place, InfoBar::Tutorial(hint.GetDataId()));
  hint.SetState(InfoBar::STATE::FADE_OUT);
  UpdateStopY();
}

// A notice on show may have grown stale while it stood still behind a window: the news of letters
// met, which came in just as the player opened the letters and claimed every met one, would ask
// for a claim that is made, and the closing time, held by the month's windows, would stand into
// the next month. Back in the store it fades.
void InfoBarController::FadeStaleNotices() {
  for (InfoBar& bar : popupBars_) {
    if (!bar.IsFadingOut() && IsStaleNotice(bar)) bar.SetState(InfoBar::STATE::FADE_OUT);
  }
}

// Folded bars count too, so that the column keeps its width as bars fold away and come back while
// the stack looks for room. A shortened hint stands alone, as short as its words.
void InfoBarController::MatchTheColumnWidths() {
  int widest = 0;
  for (const InfoBar& bar : popupBars_) widest = std::max(widest, bar.OwnWidth());
  for (InfoBar& bar : popupBars_) bar.SetColumnWidth(widest);
}

void InfoBarController::UpdateStopY() {
  int y = Painting::NoticeSlotsTop();
  for (std::vector<InfoBar>* bars : {&popupBars_, &popupBarsWait_}) {
    for (InfoBar& bar : *bars) {
      bar.SetStopY(y);
      y += bar.GetBarHeight();
    }
  }
}

// While a mode waits for a tap, the shown bars move aside from their slots, to the highest place in
// their column, or where the hidden menu buttons stood, where they cover none of the cells on
// offer, none of the shops in view, which the player reads to choose among the cells, nor the
// panel over the store, nor the sale's ribbon, nor the place that a hint on show names for them.
// Where the whole stack finds none, the notices fold away, then the hints one by one, the one for
// the model in hand (or the newest) last, which may still show shortened, or else as the words at
// the foot. They stand at their new place at once, and a bar that joins fades in at its own, so
// that none passes over what the player is choosing among. Their slots and states are left as they
// are, so that a notice keeps its time, and they come back when the mode ends.
void InfoBarController::KeepClearOfTaps() {
  const bool waiting = TapRoom::IsWaitingForTap();
  for (InfoBar& bar : popupBars_) bar.SetSteady(waiting);
  if (!waiting) {
    if (std::exchange(clearOfTaps_, false)) {
      placeAside_.reset();
      Unfold();
    }
    KeepClearOfShops();
    FoldOverNamedPlaces();
    return;
  }
  clearOfTaps_ = true;
  std::vector<BoxI> keptClear = TapRoom::KeptClear();
  if (const std::optional<BoxI> ribbon = SaleMode::RibbonBox()) keptClear.push_back(*ribbon);
  for (const std::vector<InfoBar*>& bars : FoldingSteps()) {
    std::vector<BoxI> targets = keptClear;
    std::ranges::copy(TapRoom::BuiltInView(NamedModels(bars)), std::back_inserter(targets));
    const std::optional<Pos> place = PlaceAsideFor(bars, targets);
    if (!place && !bars.empty()) continue;
    if (bars.empty() && ShowShortened(keptClear)) return;
    for (InfoBar& bar : popupBars_) {
      bar.Fold(std::ranges::find(bars, &bar) == bars.end());
      bar.Shorten(false);
    }
    placeAside_ = place;
    StackAside(bars, place.value_or(Pos{0, Painting::NoticeSlotsTop()}));
    return;
  }
}

// A stack that a bar leaves, or joins, stays where it stands while that is still clear, rather
// than gliding over the cells on offer to a place higher up.
std::optional<Pos> InfoBarController::PlaceAsideFor(const std::vector<InfoBar*>& bars,
                                                    const std::vector<BoxI>& targets,
                                                    int height) const {
  if (placeAside_ && IsClearPlaceFor(bars, *placeAside_, targets, height)) return placeAside_;
  return ClearPlaceFor(bars, targets, height);
}

// Outside the modes the bars stand at their slots where those leave the shops in view, the places
// that the hints name, the menu buttons and a fever's gauge at the top right clear, or else where
// the whole stack does: higher up, over the sky or a floor without shops, above the buttons, or
// left of them over the road and the ground under the store. Where it finds no such place it stays
// at the slots: the view stays where the player has it all the same. It takes a place with room for
// as many bars as stand at once where it finds one, so that it stays there as they come; as in the
// modes, it stays where it stands while that is still clear, and the bars keep their slots and
// states.
void InfoBarController::KeepClearOfShops() {
  std::vector<InfoBar*> shown;
  for (InfoBar& bar : popupBars_) shown.push_back(&bar);
  std::vector<BoxI> targets = TapRoom::ShopsAndButtons();
  std::ranges::copy(PlacesNamedByHints(), std::back_inserter(targets));
  const std::optional<BoxI> feverGauge = StatusBarTop::FeverDurationBox();
  if (feverGauge) targets.push_back(*feverGauge);
  const int fullStack = MAX_DISPLAY * Painting::HeightOf(RESCOM_IMG::INFO_BAR_POPUP);
  std::optional<Pos> place = PlaceAsideFor(shown, targets, fullStack);
  if (!place) place = PlaceAsideFor(shown, targets);
  placeAside_ = place;
  StackAside(shown, place.value_or(Pos{0, Painting::NoticeSlotsTop()}));
}

// A bar that would slide in below the status frame over a shop or a button comes in at its place.
bool InfoBarController::WouldComeInOverAShop(const InfoBar& entering) const {
  const BoxI slot = entering.SlotBox();
  const BoxI entry{slot.x, Painting::NoticeEntryTop(), slot.width, slot.height};
  return std::ranges::any_of(TapRoom::ShopsAndButtons(), [&entry](const BoxI& target) {
    return TapRoom::Meets(entry, target);
  });
}

// The bars stand beside the menu buttons, which hide while a mode waits for a tap; outside the
// modes a stack that stands above them reaches as far right as it moved.
int InfoBarController::ColumnRight() const {
  if (TapRoom::IsWaitingForTap()) {
    return Painting::NoticeColumnRight() + Painting::RoomOfTheMenuButtons();
  }
  const int moveRight = placeAside_ ? std::max(placeAside_->x, 0) : 0;
  return Painting::NoticeColumnRight() + moveRight;
}

// The view stays where the player has it. A notice that lies over a place that the hints up name
// folds away for as long as it would, and the others stay where they are. The hints themselves
// stay, for the player must read them to follow them.
void InfoBarController::FoldOverNamedPlaces() {
  const std::vector<BoxI> places = PlacesNamedByHints();
  for (InfoBar& bar : popupBars_) bar.Fold(!bar.IsTutorial() && bar.WouldCover(places));
}

std::vector<Address> InfoBarController::CellsNamedBy(InfoBar& hint) {
  std::vector<Address> cells = TapRoom::BuiltCells(NamedModels({&hint}));
  const TutorialData& row = Data::tutorialData()[hint.GetDataId()];
  std::ranges::copy(HintedPlace::PointedAt(row), std::back_inserter(cells));
  return cells;
}

std::map<int, std::vector<Address>> InfoBarController::CellsNamedByHints() {
  std::map<int, std::vector<Address>> cells;
  for (InfoBar& bar : popupBars_) {
    if (bar.IsTutorial()) cells[bar.GetDataId()] = CellsNamedBy(bar);
  }
  return cells;
}

std::vector<BoxI> InfoBarController::PlacesNamedByHints() {
  std::vector<BoxI> places;
  for (InfoBar& bar : popupBars_) {
    if (bar.IsTutorial())
      std::ranges::copy(TapRoom::InView(CellsNamedBy(bar)), std::back_inserter(places));
  }
  return places;
}

// A hint that has room but waits while the bar before it comes in will stand below the bars up, so
// that what stands clear of the first hint stays clear when the next one comes.
std::vector<BoxI> InfoBarController::HintSlots() const {
  std::vector<BoxI> slots;
  int columnBottom = Painting::NoticeSlotsTop();
  for (const InfoBar& bar : popupBars_) {
    const BoxI slot = bar.SlotBox();
    columnBottom = std::max(columnBottom, slot.y + slot.height);
    if (bar.IsTutorial()) slots.push_back(slot);
  }
  int room = MAX_HINTS - HintsStanding();
  for (const InfoBar& bar : popupBarsWait_) {
    if (room <= 0) break;
    if (!bar.IsTutorial() || IsHintOfWhatIsDone(bar)) continue;
    BoxI slot = bar.SlotBox();
    slot.y = columnBottom;
    columnBottom += slot.height;
    slots.push_back(slot);
    --room;
  }
  return slots;
}

// The hint for the shop in hand, where even it alone finds no room, stays as the words of where
// its shop goes, in a shorter bar, wherever that finds room.
bool InfoBarController::ShowShortened(const std::vector<BoxI>& keptClear) {
  InfoBar* hint = HintForTheModelInHand();
  if (!hint || !hint->CanShorten()) return false;
  std::vector<BoxI> targets = keptClear;
  std::ranges::copy(TapRoom::BuiltInView(NamedModels({hint})), std::back_inserter(targets));
  const std::optional<Pos> place = ShortPlaceFor(*hint, targets);
  if (!place) return false;
  for (InfoBar& bar : popupBars_) bar.Fold(&bar != hint);
  hint->Shorten(true);
  hint->SetAside({place->x, place->y - hint->GetStopY()});
  return true;
}

std::optional<String> InfoBarController::PlaceWordsWithoutRoom() {
  const InfoBar* hint = HintForTheModelInHand();
  if (!hint || !hint->IsFolded() || hint->IsFadingOut() || !hint->CanShorten()) return std::nullopt;
  return hint->WordsOfItsPlace();
}

// A hint names a model by its name, in the language of both.
std::vector<int> InfoBarController::NamedModels(const std::vector<InfoBar*>& bars) {
  std::vector<int> models;
  for (const InfoBar* bar : bars) {
    if (!bar->IsTutorial()) continue;
    const auto [named, isNew] = modelsNamedByHint_.try_emplace(bar->GetDataId());
    if (isNew) named->second = ModelsNamedIn(Data::tutorialData()[bar->GetDataId()].text_);
    std::ranges::copy(named->second, std::back_inserter(models));
  }
  return models;
}

InfoBar* InfoBarController::HintForTheModelInHand() {
  const auto newestFirst = std::views::reverse(popupBars_);
  const auto asksForTheModelInHand = [](const InfoBar& bar) {
    if (!bar.IsTutorial() || SelectForm::GetState() != MainState::BUILD) return false;
    return Data::tutorialData()[bar.GetDataId()].placedModel_ == InHand().buildId;
  };
  const auto forTheModel = std::ranges::find_if(newestFirst, asksForTheModelInHand);
  return forTheModel == newestFirst.end() ? nullptr : &*forTheModel;
}

// The player placing a shop that a hint asks for reads that hint while choosing its place.
const InfoBar* InfoBarController::HintKeptLongest() {
  if (const InfoBar* forTheModel = HintForTheModelInHand()) return forTheModel;
  const auto newestFirst = std::views::reverse(popupBars_);
  const auto newest = std::ranges::find_if(newestFirst, &InfoBar::IsTutorial);
  return newest == newestFirst.end() ? nullptr : &*newest;
}

std::vector<std::vector<InfoBar*>> InfoBarController::FoldingSteps() {
  std::vector<InfoBar*> shown;
  for (InfoBar& bar : popupBars_) shown.push_back(&bar);
  std::vector<std::vector<InfoBar*>> steps{shown};
  std::vector<InfoBar*> hints;
  std::ranges::copy_if(shown, std::back_inserter(hints), &InfoBar::IsTutorial);
  const InfoBar* keptLongest = HintKeptLongest();
  const auto foldsSooner = [keptLongest](const InfoBar* hint) { return hint != keptLongest; };
  while (!hints.empty()) {
    steps.push_back(hints);
    const auto next = std::ranges::find_if(hints, foldsSooner);
    hints.erase(next == hints.end() ? hints.begin() : next);
  }
  steps.emplace_back();
  return steps;
}

void InfoBarController::StackAside(const std::vector<InfoBar*>& bars, Pos place) {
  int top = place.y;
  for (InfoBar* bar : bars) {
    bar->SetAside({place.x, top - bar->GetStopY()});
    top += bar->GetBarHeight();
  }
}

void InfoBarController::Unfold() {
  for (InfoBar& bar : popupBars_) {
    bar.Fold(false);
    bar.Shorten(false);
    bar.SetAside({});
  }
}

void InfoBarController::Draw(Graphics& g) {
  if (AreBarsHidden()) return;
  const bool paused = FormManager::GetInstance().IsPause();
  if (paused) UpdateStopY();
  const Painting::FontSize font(g, Painting::kPlainFont);
  // A bar slides in from the edge of its column, not over the menu buttons beside it.
  g.SetClip(0, 0, ColumnRight(), Painting::ViewHeight());
  for (InfoBar& bar : popupBars_) {
    if (bar.IsFolded()) continue;
    if (paused) bar.StepWhilePaused();
    bar.Draw(g);
    NameIfDone(g, bar);
  }
  g.ClearClip();
}

// Tools that play through the window learn from it that a hint shown is done, and in which of the
// application's frames: a bar that stands long after that is left over.
void InfoBarController::NameIfDone(Graphics& g, const InfoBar& bar) {
  const std::optional<BoxI> box = bar.ShownBox();
  if (!box || !IsHintOfWhatIsDone(bar)) return;
  const String name = String(kDoneHintPicture) + fw::IApplication::TotalFrames();
  g.NamePicture(name.View(), RectangleF::FromSize(box->x, box->y, box->width, box->height));
}

std::vector<BoxI> InfoBarController::ShownBoxes() const { return BoxesOf(/*onlySeen=*/false); }

std::vector<BoxI> InfoBarController::SeenBoxes() const { return BoxesOf(/*onlySeen=*/true); }

std::vector<BoxI> InfoBarController::BoxesOf(bool onlySeen) const {
  std::vector<BoxI> boxes;
  if (AreBarsOutOfSight()) return boxes;  // as Draw shows them
  const int columnRight = ColumnRight();  // where Draw clips them
  for (const InfoBar& bar : popupBars_) {
    std::optional<BoxI> box = bar.ShownBox();
    if (!box || box->x >= columnRight) continue;
    if (onlySeen && !bar.IsSeenWhereItStands()) continue;
    box->width = std::min(box->width, columnRight - box->x);
    boxes.push_back(*box);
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
