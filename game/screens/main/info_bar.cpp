#include "game/screens/main/info_bar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/base/jsystem.h"
#include "framework/codec/stream_util.h"
#include "framework/media/font.h"
#include "framework/media/text_layout.h"
#include "game/core/data/data.h"
#include "game/core/data/popup_data.h"
#include "game/core/data/tutorial_data.h"
#include "game/screens/main/hinted_place.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/tap_room.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/my_math.h"
#include "res/com.h"

namespace game {
namespace {

using namespace Painting;
using MyFormEditor::MyMath::GetPosByCos;

constexpr int BAR_SPACE_WIDTH = 3;
constexpr int kSlideFrames = 5;
constexpr int kWaitFrames = 20;
constexpr int kGlideFrames = 15;
constexpr int kStayFrames = 75;
constexpr int kFadeFrames = 20;
constexpr int kAsideEase = 3;  // a bar moving aside covers this share of the way each frame

constexpr FixedArray kImages{RESCOM_IMG::INFO_BAR_POPUP, RESCOM_IMG::INFO_BAR_COMPLETE,
                             RESCOM_IMG::INFO_BAR_TUTORIAL};

using Caption = InfoBar::Caption;
constexpr Caption kPlainCaption{BAR_SPACE_WIDTH, BAR_SPACE_WIDTH};
constexpr Caption kCaptionBesideIcon{-15, 33};
constexpr Caption kCaptionBesideReward{-18, 53};

void SetCaption(SpriteExtend& bar, const String& text, const Caption& caption) {
  bar.SetText(text, kBarBlue, caption.shift, 0, bar.GetWidth() - caption.inset);
}

int EntryX() { return NoticeColumnRight(); }
int EntryY() { return NoticeEntryTop(); }

// Where the notices' column is narrower than a bar, as in a view about as wide as tall whose menu
// buttons rise beside the notices, a bar is that much narrower and starts at the view's edge, so
// that its caption stays whole in view; it lays its caption out as though that much of its
// picture's left end were cut off, but draws both its ends whole.
int CutForTheColumn(int wholeWidth) {
  const int wholeLeft = EntryX() - wholeWidth;
  return std::max(SafeArea().Left - wholeLeft, 0);
}

// What the caption of a shortened bar keeps clear of at the bar's right end.
constexpr int kRightEndWidth = 8;
// What the bar's caption keeps clear of its right end.
constexpr int kCaptionEndGap = 3;

// As the caption's layout measures them, which is what decides whether it shrinks them.
int MeasuredWidth(const String& words) {
  Font font;
  font.SetSize(kPlainFont, /*usePreset=*/false);
  return static_cast<int>(std::ceil(TextLayout::StringWidthF(font, words)));
}

// The width of a bar in whose caption the words stand whole, unshrunk.
int WidthForWords(const String& words) {
  return kPlainCaption.shift + MeasuredWidth(words) + kPlainCaption.inset + kCaptionEndGap;
}

// A bar drawn wider than its picture has its caption start where a plain one does and run to the
// bar's end. The sprite centres a caption's box in its picture, and its words take the box less the
// shift and the end gap; the box grows by twice what the words gain, and the shift by that gain.
void SetWideCaption(SpriteExtend& bar, int pictureWidth, const String& text) {
  const int start = kPlainCaption.inset / 2 + kPlainCaption.shift;
  const int words = bar.GetWidth() - kPlainCaption.shift - kPlainCaption.inset - kCaptionEndGap;
  const int gain = words + start + kCaptionEndGap - pictureWidth;
  bar.SetText(text, kBarBlue, start + gain, 0, pictureWidth + 2 * gain);
}

// The widest bar that its column holds, from the view's edge on its left.
int ColumnRoom() { return EntryX() - SafeArea().Left; }

// A placing hint reads "kind, shop: place" in English and 「kind→shop→place」 in Japanese; the
// place is what is left to do once its shop is in hand.
String PlaceWords(const TutorialData& hint, const String& words) {
  if (hint.placedModel_ < 0) return String("");
  const std::optional<int> start = HintedPlace::PlaceWordsStart(words);
  return start ? words.Substring(*start) : String("");
}

// The words in the bars' font, between the caption's insets and the bar's right end.
int ShortBarWidth(const String& words) {
  return kPlainCaption.shift + MeasuredWidth(words) + kPlainCaption.inset + kRightEndWidth;
}

// The columns at each end of a bar's picture that are drawn at their own size, whatever the width
// of the bar: its rounded corners and borders. The middle between them repeats along the bar, so
// it is stretched or narrowed to the bar's width.
constexpr int kEndWidth = 4;

void DrawCard(Graphics& g, const ImagePtr& picture, const BoxI& box) {
  const int whole = Deref(picture).GetWidth();
  const int height = picture->GetHeight();
  const int middle = whole - 2 * kEndWidth;
  const int rightEnd = box.x + box.width - kEndWidth;
  g.DrawScaledImage(picture, box.x, box.y, kEndWidth, height, 0, 0, kEndWidth, height);
  g.DrawScaledImage(picture, box.x + kEndWidth, box.y, box.width - 2 * kEndWidth, height, kEndWidth,
                    0, middle, height);
  g.DrawScaledImage(picture, rightEnd, box.y, kEndWidth, height, whole - kEndWidth, 0, kEndWidth,
                    height);
}

// A step of the way from one place to another, a share of what is left and at least a unit.
int EaseTowards(int from, int to) {
  const int way = to - from;
  const int step = way / kAsideEase;
  return from + (step != 0 ? step : way);
}

}  // namespace

InfoBar::InfoBar(Type type, int id)
    : infoBarType_(type), id_(id), spBar_(Res::GetImage(kImages[static_cast<int>(type)])) {
  spBar_.SetVisible(false);
  spBar_.ShowPicture(false);  // the bar draws it, closed at both ends
}

InfoBar InfoBar::Popup(int id, const String& text, int reward, bool getReward) {
  const PopupData& row = Data::popupData()[id];
  InfoBar bar(row.type_ == PopupData::TYPE_NORMAL ? Type::Popup : Type::Complete, id);
  bar.arg1_ = text;
  bar.arg2_ = reward;

  const Caption& popupCaption = row.iconId_ == -1 ? kPlainCaption : kCaptionBesideIcon;
  bar.caption_ = bar.infoBarType_ == Type::Popup ? popupCaption : kCaptionBesideReward;
  bar.captionText_ = text.IsEmpty() ? LT(row.text_) : LT(row.text_, text);
  bar.spBar_.SetTextAnchor(kRight);
  bar.spBar_.SetIconId(row.iconId_);
  bar.spBar_.SetReward(row.rewardType_, reward, getReward);
  bar.FitTheColumn();
  return bar;
}

InfoBar InfoBar::Tutorial(int id) {
  InfoBar bar(Type::Tutorial, id);
  bar.caption_ = kPlainCaption;
  bar.SayTheHint();
  return bar;
}

// A hint's place may come to be named by another shop as the store changes under it. Where its
// place holds nowhere now, as once its shop is built there, it keeps the words that it had.
void InfoBar::SayTheHint() {
  const TutorialData& hint = Data::tutorialData()[id_];
  const std::optional<String> repointed = HintedPlace::Words(hint);
  if (!repointed && !captionText_.IsEmpty()) return;
  const String words = repointed.value_or(hint.text_);
  if (words == captionText_) return;
  captionText_ = words;
  placeWords_ = PlaceWords(hint, words);
  placeWordsWidth_ = ShortBarWidth(placeWords_);
  wordsWidth_ = WidthForWords(words);
  cut_ = kUnfitted;
  FitTheColumn();
}

// The bar's picture, less the part that its column has no room for, and its captions to match. A
// hint whose words are longer than the picture holds is drawn wider, as far as its column has room,
// its picture stretched along: the words stand whole where they can rather than shrunk or cut.
void InfoBar::FitTheColumn() {
  const int whole = spBar_.GetOriginalWidth();
  const int cut = CutForTheColumn(whole);
  const int room = ColumnRoom();
  const bool widthKept = !IsTutorial() || spBar_.GetWidth() == HintWidthInTheColumn();
  if (cut == cut_ && room == room_ && widthKept) return;
  cut_ = cut;
  room_ = room;
  spBar_.SetUV(cut, 0, whole - cut, spBar_.GetOriginalHeight());
  if (IsTutorial()) spBar_.SetWidth(HintWidthInTheColumn());
  shortWidth_ = std::min(spBar_.GetWidth(), placeWordsWidth_);
  const bool wasShortened = shortened_;
  shortened_ = false;
  SayTheWords();
  Shorten(wasShortened);
}

// A caption's box stands in the middle of the bar's whole picture: a shortened one's moves left to
// start where a whole one does.
void InfoBar::Shorten(bool shortened) {
  if (shortened_ == shortened || (shortened && !CanShorten())) return;
  shortened_ = shortened;
  if (!shortened) {
    SayTheWords();
    return;
  }
  const int limit = shortWidth_ - kRightEndWidth - kPlainCaption.inset;
  const int wholeLimit = PictureWidth() - kPlainCaption.inset;
  const int shift = kPlainCaption.shift - (wholeLimit - limit) / 2;
  spBar_.SetText(placeWords_, kBarBlue, shift, 0, limit);
}

int InfoBar::PictureWidth() const { return spBar_.GetOriginalWidth() - cut_; }

int InfoBar::OwnWidth() const {
  if (!IsTutorial()) return spBar_.GetWidth();
  const int picture = PictureWidth();
  return std::clamp(wordsWidth_, picture, std::max(room_, picture));
}

int InfoBar::HintWidthInTheColumn() const {
  const int picture = PictureWidth();
  return std::clamp(columnWidth_, OwnWidth(), std::max(room_, picture));
}

void InfoBar::SetColumnWidth(int width) {
  if (width == columnWidth_) return;
  columnWidth_ = width;
  FitTheColumn();
}

int InfoBar::LeftGrowth() const {
  if (shortened_) return 0;
  return std::max(columnWidth_ - spBar_.GetWidth(), 0);
}

void InfoBar::SayTheWords() {
  if (spBar_.GetWidth() > PictureWidth()) {
    SetWideCaption(spBar_, PictureWidth(), captionText_);
  } else {
    SetCaption(spBar_, captionText_, caption_);
  }
}

int InfoBar::ShownWidth() const {
  return shortened_ ? shortWidth_ : spBar_.GetWidth() + LeftGrowth();
}

// The bar's picture closes both its ends inside the bar's box, however wide that is drawn; its
// caption, icon and reward lie over it. A shortened bar's caption keeps clear of its right end.
void InfoBar::Draw(Graphics& g) {
  if (!spBar_.IsVisible()) return;
  const BoxI card{spBar_.GetX() - LeftGrowth(), spBar_.GetY(), ShownWidth(), spBar_.GetHeight()};
  {
    const Translucent faded(g, spBar_.GetAlpha());
    DrawCard(g, Res::GetImage(kImages[static_cast<int>(infoBarType_)]), card);
  }
  if (!shortened_) {
    spBar_.Draw(g);
    return;
  }
  g.ClipRect(card.x, card.y, shortWidth_ - kRightEndWidth, card.height, /*push=*/true);
  spBar_.Draw(g);
  g.PopClip();
}

bool InfoBar::Update() {
  if (IsTutorial()) SayTheHint();
  StepAside();
  switch (state_.Get()) {
    case STATE::HIDE:
      break;
    case STATE::FRAME_IN:
      if (SlideIn()) state_.Set(STATE::WAIT);
      break;
    case STATE::WAIT:
      if (state_.Wait(kWaitFrames)) state_.Set(STATE::MOVE_TO);
      break;
    case STATE::MOVE_TO:
      if (GlideToSlot()) {
        state_.Set(STATE::STAY);
        hasStood_ = true;
      }
      break;
    case STATE::STAY:
      if (!folded_) ++framesInSight_;
      if (Stay()) state_.Set(STATE::FADE_OUT);
      break;
    case STATE::FADE_OUT: {
      const bool faded = FadeOut();
      Place();
      return faded;
    }
  }
  Place();
  return false;
}

void InfoBar::StepAside() {
  if (steady_) {
    aside_ = asideTarget_;
    return;
  }
  aside_ = {EaseTowards(aside_.x, asideTarget_.x), EaseTowards(aside_.y, asideTarget_.y)};
}

void InfoBar::Place() {
  FitTheColumn();
  const Pos at{pos_.x + aside_.x, pos_.y + aside_.y};
  NoteWhereItStands(at);
  spBar_.SetPos(at);
}

// A folded bar stands nowhere, so that it comes anew when it unfolds.
void InfoBar::NoteWhereItStands(Pos at) {
  const std::optional<Pos> now = folded_ ? std::nullopt : std::optional<Pos>(at);
  if (now != standsAt_) standingSinceMillis_ = JSystem::CurrentTimeMillis();
  standsAt_ = now;
}

// Its right end closes at the column's edge, inside the view.
int InfoBar::RestingX() const { return EntryX() - spBar_.GetWidth(); }

// A bar slides in from the view's edge. Where its column ends short of the edge, beside the menu
// buttons, a bar sliding out of that line would show an empty strip first, its caption still
// beyond the line: there it fades in whole at its place instead, as a steady one does. So does a
// notice drawn wider than its picture to stand as wide as its column, whose words keep to its
// right end: its left part, the first to slide in, holds nothing.
bool InfoBar::SlideIn() {
  if (state_.IsInit()) {
    spBar_.SetVisible(true);
    pos_.y = entersAtSlot_ ? stopY_ : EntryY();
    if (entersAtSlot_) aside_ = asideTarget_;
    alpha_ = kOpaque;
  }
  const bool columnEndsShortOfTheEdge = EntryX() < ViewWidth() - SafeArea().Right;
  const bool leadsWithAnEmptyPart = LeftGrowth() > 0;
  if (steady_ || columnEndsShortOfTheEdge || leadsWithAnEmptyPart) {
    pos_.x = RestingX();
    spBar_.SetAlpha(GetPosByCos(kSlideFrames, state_.counter_, 0, alpha_));
  } else {
    pos_.x = EntryX() + GetPosByCos(kSlideFrames, state_.counter_, 0, RestingX() - EntryX());
    spBar_.SetAlpha(alpha_);
  }
  return state_.Wait(kSlideFrames);
}

// A steady bar takes its slot at once, but keeps the glide's time, so that the bars still come in
// one after another.
bool InfoBar::GlideToSlot() {
  if (state_.IsInit()) startY = pos_.y;
  pos_.y = steady_ ? stopY_ : GetPosByCos(kGlideFrames, state_.counter_, startY, stopY_);
  return state_.Wait(kGlideFrames);
}

bool InfoBar::Stay() {
  pos_.x = RestingX();
  return infoBarType_ != Type::Tutorial && state_.Wait(kStayFrames);
}

bool InfoBar::FadeOut() {
  alpha_ = GetPosByCos(kFadeFrames, state_.counter_, kOpaque, 0);
  spBar_.SetAlpha(alpha_);
  spBar_.showIcon_ = false;
  return state_.Wait(kFadeFrames);
}

void InfoBar::StepWhilePaused() {
  SlideIn();
  pos_.y = GetPosByCos(kGlideFrames, state_.counter_, EntryY(), stopY_);
  Place();
}

// A bar already gliding starts its glide again from where it is, so that every bar that moves
// takes the same frames and eases alike: one that had nearly reached its old slot never runs into
// the bar above it, which has only begun to move up.
// A bar that stands aside is placed by its stack alone: its slot moves under it where it stands,
// and only its way aside eases on to where the stack has it. Were it to glide to its new slot as
// well, the glide and the easing aside would pull it two ways, each at its own pace.
// So is a steady bar that comes in at its place among the others, until its glide: the stack sets
// each bar aside from its slot, and one left where its old slot was, as a bar above it leaves,
// would stand that much lower than the stack has it, over what the stack keeps clear of. Outside
// the modes such a bar glides to its new slot, as the bars above it ease up.
void InfoBar::SetStopY(int stopY) {
  const int shift = stopY - std::exchange(stopY_, stopY);
  const bool moved = shift != 0;
  const STATE state = state_.Get();
  const bool comesInSteady = steady_ && IsComingInAtItsSlot();
  const bool placedByItsStack = (state == STATE::STAY && IsAside()) || comesInSteady;
  if (moved && placedByItsStack) {
    pos_.y += shift;
    aside_.y -= shift;
    return;
  }
  if (state == STATE::STAY || (state == STATE::MOVE_TO && moved)) state_.Set(STATE::MOVE_TO);
}

std::optional<BoxI> InfoBar::ShownBox() const {
  if (!spBar_.IsVisible() || folded_ || state_.Get() == STATE::HIDE) return std::nullopt;
  return BoxI{spBar_.GetX() - LeftGrowth(), spBar_.GetY(), ShownWidth(), spBar_.GetHeight()};
}

BoxI InfoBar::SlotBox() const {
  return {RestingX() - LeftGrowth(), stopY_, ShownWidth(), spBar_.GetHeight()};
}

bool InfoBar::WouldCover(const std::vector<BoxI>& boxes) const {
  const bool standing = spBar_.IsVisible() && state_.Get() != STATE::HIDE;
  const BoxI here{spBar_.GetX() - LeftGrowth(), spBar_.GetY(), ShownWidth(), spBar_.GetHeight()};
  BoxI atRest = SlotBox();
  atRest.x += asideTarget_.x;
  atRest.y += asideTarget_.y;
  return std::ranges::any_of(boxes, [&](const BoxI& box) {
    return TapRoom::Meets(atRest, box) || (standing && TapRoom::Meets(here, box));
  });
}

bool InfoBar::IsFrameIn() const {
  const STATE state = state_.Get();
  return state == STATE::FRAME_IN || state == STATE::WAIT || state == STATE::MOVE_TO;
}

bool InfoBar::IsSeenWhereItStands() const {
  if (!ShownBox()) return false;
  return JSystem::CurrentTimeMillis() - standingSinceMillis_ >= GameView::kUnseenMillis;
}

bool InfoBar::IsComingIn() const { return IsFrameIn() && !hasStood_; }

bool InfoBar::IsComingInAtItsSlot() const {
  const STATE state = state_.Get();
  return entersAtSlot_ && (state == STATE::FRAME_IN || state == STATE::WAIT);
}

bool InfoBar::IsFadingAwayFromItsSlot() const {
  return state_.Get() == STATE::FADE_OUT && pos_.y != stopY_;
}

void InfoBar::Serialize(OutputStream& out) const {
  const int type = static_cast<int>(infoBarType_);
  const int state = static_cast<int>(state_.Get());
  for (const int field : {id_, type, state, pos_.x, pos_.y, stopY_, alpha_}) {
    StreamUtil::WriteInt(out, field);
  }
  StreamUtil::WriteString(out, arg1_);
  StreamUtil::WriteInt(out, arg2_);
}

InfoBar InfoBar::Deserialize(InputStream& in) {
  std::array<int, 7> fields;
  for (int& field : fields) field = StreamUtil::ReadInt(in);
  const auto [id, type, state, x, y, stopY, alpha] = fields;
  const String text = StreamUtil::ReadString(in);
  const int reward = StreamUtil::ReadInt(in);

  InfoBar bar = Type(type) == Type::Tutorial ? Tutorial(id) : Popup(id, text, reward, false);
  bar.state_.Set(STATE(state));
  bar.pos_ = {x, y};
  bar.stopY_ = stopY;
  bar.alpha_ = alpha;
  bar.spBar_.SetVisible(STATE(state) != STATE::HIDE);
  bar.spBar_.SetPos(bar.pos_);
  return bar;
}

}  // namespace game
