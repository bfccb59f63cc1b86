/*
 * Shows a message from the event table under a glad or sad scene, with a currency icon if its mood
 * has one. The constructors settle mood and text, and Describe() picks scene, icon and jingle from
 * the mood. Taps first complete the typed text, then close the window. On closing, OnFinish() asks
 * the store to hand over the amount, but only for a form built with one.
 */
#include "game/screens/sales/sub_form_event_messege_sub.h"

#include "game/core/data/data.h"
#include "game/core/data/event_msg_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/runtime/my_math.h"
#include "game/store/shortcuts.h"
#include "res/chara.h"
#include "res/com.h"
#include "res/event.h"

namespace game {
namespace {

using namespace ui;
using Mood = SubFormEventMessegeSub::EVENT_TYPE;

constexpr int kIconSize = 12;  // before its scale
constexpr Place kCentredIcon = Center(0, 0, kIconSize, kIconSize);

// A mood that pays, and its icon on the plate.
struct Currency {
  Mood mood;
  int icon;
  Place place;
};
// JOY and SAD have no row here, and that is how Describe() knows to leave out the plate. A new
// paying mood needs a row to get its icon.
constexpr Currency kCurrencies[] = {
    {Mood::MONEY, AppData::PITO_MONEY, TopLeft(7, 5, kIconSize, kIconSize)},
    {Mood::HEART, AppData::PITO_HEART, kCentredIcon},
    {Mood::DPOINT, AppData::PITO_DPOINT, kCentredIcon},
};

// Returns null for a mood without a currency.
const Currency* CurrencyOf(Mood mood) {
  const Currency* found = std::ranges::find(kCurrencies, mood, &Currency::mood);
  return found == std::end(kCurrencies) ? nullptr : found;
}

constexpr int kOwnImages = -1;

Widget Jumper(int x, int y, int image = kOwnImages) {
  return Animation(TopLeft(x, y), RESCHARA_SEB::CH_JUMP_RIGHT2,
                   {.frame = 14, .step = 1, .image = image});
}

Widget JoyScene() {
  Widget scene = Picture(TopLeft(7, 29, 220, 80), RESEVENT_IMG::BG00).Clip();
  return scene.With({
      Jumper(146, 81, RESCHARA_IMG::M_CHARA04).Flip(),
      Jumper(164, 81, RESCHARA_IMG::M_CHARA24).Flip(),
      Jumper(75, 80, RESCHARA_IMG::M_CHARA62),
      Jumper(53, 80, RESCHARA_IMG::M_CHARA50),
      // Stands beyond the scene's right edge, so that the guide cheers only once, among the crowd.
      Animation(TopLeft(194, 109, 60, 120), RESEVENT_SEB::EVENT_JOY_ANI, {.frame = 21, .step = 1}),
      Jumper(33, 81),
  });
}

Widget SorrowScene() {
  Widget scene = Picture(Top(0, 29, 220, 80), RESEVENT_IMG::BG01).Clip();
  return scene.Add(Picture(Center(1, 23, 60, 120), RESEVENT_IMG::SORROW));
}

Widget IconPlate(const Currency& currency, Binding<int> slide) {
  constexpr int kIconScale = 400;
  Widget plate = Box(Top(0, 30, 62, 62), {Rgb(91, 80, 14)});
  Widget icon = Animation(currency.place, RESCOM_SEB::ICON_PITOGRAPH, {.frame = currency.icon});
  Widget glow = Gradient(Center(0, 0, 60, 60), Rgb(255, 253, 206), Rgb(255, 165, 5));
  return plate.Add(glow.Add(icon.Scale(kIconScale).Dx(slide)));
}

}  // namespace

// `id` is used directly as an index into the message table. ID_DEPART_STAR also tells the store's
// level, appended as one more argument: `args` "A" at level 3 becomes "A", a tab and "3", which
// fill "<0>" and "<1>".
SubFormEventMessegeSub::SubFormEventMessegeSub(int id, const String& args) : eventMsgId(id) {
  const EventMsgData& record = Data::eventMsgData()[id];
  eventType_ = static_cast<EVENT_TYPE>(record.type_);
  const bool tellsRank = id == EventMsgData::ID_DEPART_STAR;
  message_ = LT(record.text_, tellsRank ? args + "\t" + Store().depart_lv : args);
}

// The amount is kept twice: formatted with separators in the text, and as a number in
// `args_value`, whose presence OnFinish() tests.
SubFormEventMessegeSub::SubFormEventMessegeSub(int id, int amount)
    : SubFormEventMessegeSub(id, Comma(amount)) {
  args_value = amount;
}

Layout SubFormEventMessegeSub::Describe() {
  constexpr int kSlideStart = 6;
  constexpr int kSlideFrames = 8;
  constexpr int kSlideFrom = 12;
  // The icon starts 12 off its place and slides to 0 while the counter runs from 6 to 14, the
  // start plus eight frames.
  const auto slide = [this] {
    return MyMath::GetPosByCos(kSlideFrames, loopCounterEx_ - kSlideStart, kSlideFrom, 0);
  };
  // Only SAD gets the sorrow scene and its sound. The money, heart and point moods count as glad,
  // whatever the sign of the amount.
  const bool sad = eventType_ == EVENT_TYPE::SAD;
  Widget sheet = Box(Bottom(-1, -28, 224, 100), {Rgb(163, 141, 113), kWhite});
  sheet.Add(TextBox(Center(0, 0, 200, 80), &message_, {.lineSpace = 5, .typing = 1000}));
  Widget window = Window(RESCOM_IMG::WINDOW_BASE, {0, 20, 240, 240}, "イベント");
  window.With({sad ? SorrowScene() : JoyScene(), sheet});
  if (const Currency* currency = CurrencyOf(eventType_)) window.Add(IconPlate(*currency, slide));
  return {
      .rightKey = SoftLabel::NONE,
      .tapAnywhere = true,
      .jingle = sad ? AppData::RESSOUND_SE_KANASHIMI : AppData::RESSOUND_SE_YOROKOBI,
      .widgets = {window},
  };
}

// While text is still being typed, a tap only completes it, so that the player can't close the
// window by hurrying the text. The next tap closes it.
bool SubFormEventMessegeSub::OnTouch(Key::ID key) {
  if (!IsTap(key)) return false;
  if (IsTyping()) {
    FinishTyping();
  } else {
    Pop();
  }
  return false;
}

// Only a message that shows an amount hands over what the store owes through it.
void SubFormEventMessegeSub::OnFinish() {
  // This tests whether an amount was given, not whether it is non-zero, so an amount of 0 is
  // handed over too. The store receives the message id alone and must know the sum itself.
  if (args_value) Store().HandOverMessageAmount(eventMsgId);
}

// A form made this way has no amount, so closing it hands nothing over, even if `args` contains a
// number.
FormPtr Screens::EventMessage(int messageId, const String& args) {
  return std::make_shared<SubFormEventMessegeSub>(messageId, args);
}

FormPtr Screens::EventMessageWithAmount(int messageId, int amount) {
  return std::make_shared<SubFormEventMessegeSub>(messageId, amount);
}

}  // namespace game
