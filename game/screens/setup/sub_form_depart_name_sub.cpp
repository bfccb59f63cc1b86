/*
 * Lets a player settle a store name and a first clerk, then starts a new game with them. The
 * constructor draws a random default name and collects the clerks on offer; from then on StepClerk
 * keeps the index and the displayed clerk fields in step. Describe binds the widgets to those
 * members by address. Presses reach OnTouch, except that the rename key is acted on in
 * OnTouchTextInput, which opens a text panel. StartGame copies the choices and does the rest
 * behind the curtain.
 */
#include "game/screens/setup/sub_form_depart_name_sub.h"

#include "framework/base/log.h"
#include "game/core/app_data.h"
#include "game/core/data/clerk_data.h"
#include "game/core/data/data.h"
#include "game/core/main_panel.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/setup/clerk_texts.h"
#include "game/screens/setup/enter_store.h"
#include "res/chara.h"
#include "res/clerk.h"
#include "res/com.h"
#include "res/game.h"
#include "res/title.h"

namespace game {
namespace {

using namespace ui;

// Each ID ties a button in the layout to its branch: kRename is handled in OnTouchTextInput, the
// others in OnTouch.
constexpr Key::ID kDecide = Key::_1;
constexpr Key::ID kPreviousClerk = Key::_2;
constexpr Key::ID kNextClerk = Key::_3;
constexpr Key::ID kRename = Key::_4;
constexpr Key::ID kPutHintAway = Key::_5;

// The constructor picks among these by the array's length, so a name can be added or removed here
// alone. The pick goes through LT before it becomes the store's name.
constexpr FixedArray departName{"すこやかﾃﾞﾊﾟｰﾄ", "まんまるデパート", "さんかくデパート",
                                "ななめデパート"};

Widget NameField(Text name) {
  Widget field = Box(Center(0, -38, 190, 20),
                     {Rgb(0, 145, 75), Rgb(38, 203, 82), Rgb(211, 255, 185), Rgb(245, 255, 232)});
  field.Shadow().Button(kRename, {.margin = {20, 20, 20, 10}, .flash = false, .pops = false});
  return field.With({
      ui::TextBox(TopLeft(4, 5, 58, 10), "デパート名", {.font = 10, .anchor = Anchor::TopLeft}),
      ui::TextBox(TopLeft(67, 4, 110, 12), name,
                  {.font = 11, .anchor = Anchor::Left, .border = kWhite}),
  });
}

// The balloon lies within the reach of the decide button, over its top edge. A press on the
// balloon only puts it away, so that a player who closes the hint has not founded the store.
Widget GuideHint(const bool* shown) {
  const TextStyle style = {.font = 9, .anchor = Anchor::Left, .lineSpace = 2};
  Widget balloon = Picture(Top(3, 121, 180, 39), RESGAME_IMG::QUESTIONNAIRE_BALOON).Flip();
  balloon.If(shown).Button(kPutHintAway, {.flash = false, .pops = false, .focusable = false});
  return balloon.Add(ui::TextBox(Center(0, -3, 135, 30),
                                 "まずはお店の名前と\n店員さんを決めちゃいましょう！", style));
}

// With its margin of 20 the button reaches up from y 157 to y 137, while the hint balloon covers y
// 121 to 160. That is the overlap the balloon's own button has to deal with.
Widget DecideButton() {
  return Picture(TopLeft(71, 157, 100, 32), RESCOM_IMG::BUTTON_MENU_SELECT)
      .Button(kDecide, {.margin = {20, 20, 20, 20}})
      .Add(ui::TextBox(Center(0, 0, 80, 12), "決定"));
}

}  // namespace

Layout SubFormDepartNameSub::Describe() {
  // The backgrounds are far larger than this 226 by 100 group, so without the clip they would
  // cover the rest of the window.
  Widget scene = Group(Center(0, -43, 226, 100)).Clip();
  scene.With({
      Picture(Center(0, 0, 480, 320), RESTITLE_IMG::BG2),
      Picture(Bottom(-4, 12, 540, 350), RESTITLE_IMG::BG0).Alpha(229),
      NameField(&departName_),
      Picture(Center(89, -36, 36, 36), RESCOM_IMG::PENCIL_ICON),
      Picture(Bottom(-1, -18, 20, 10), RESCLERK_IMG::CHARA_SHADOW),
      Animation(Center(19, 31, 40, 4), RESCLERK_SEB::CH_WAIT_RIGHT,
                {.frame = 21, .step = 1, .image = &clerkImgId_}),
      ui::TextBox(Bottom(0, -9, 64, 9), &clerkName_, {.font = 9, .border = kWhite}),
      Speech(Center(0, -2), &clerkFukidashi_),
  });
  // The pencil at the name field's end lies just under the cancel button, which therefore reaches
  // no further left or down than its own picture.
  constexpr Margin kCancelReach = {.left = 0, .right = 15, .top = 15, .bottom = 0};
  Widget window = Window(RESCOM_IMG::WINDOW_BASE4, {0, 12, 240, 240}, "開業届の提出",
                         {.cancelButton = true, .cancelReach = kCancelReach});
  window.With({
      scene,
      DecideButton(),
      Animation(TopLeft(42, 184), RESCHARA_SEB::CH_WAIT_RIGHT,
                {.frame = 12, .step = 1, .image = RESCHARA_IMG::CL_GUIDE}),
      GuideHint(&showsHint_),
      Picture(Center(-42, -23, 30, 30), RESCOM_IMG::ARW_BASE2, {0, 0, 30, 30})
          .Button(kPreviousClerk),
      Picture(Center(40, -24, 30, 30), RESCOM_IMG::ARW_BASE2, {30, 0, 30, 30}).Button(kNextClerk),
  });
  return {.widgets = {window}};
}

// The random index stays below the number of names, so the lookup cannot leave the array.
SubFormDepartNameSub::SubFormDepartNameSub(int selectSave)
    : selectSave_(selectSave),
      departName_(LT(departName[AppData::Random(departName.Length())])),
      clerk_ary_(getCandidateClerkList()) {
  // An empty list has to stop here: StepClerk divides by its size and StartGame reads an entry
  // from it.
  if (clerk_ary_.empty()) throw FormatException("The clerk table offers no first clerk");
  // A step of 0 leaves the index at the first clerk but fills in the name, image and speech that
  // the layout shows.
  StepClerk(0);
}

// The pointers refer to entries of the clerk table itself, so they hold only while that table
// stays in place.
std::vector<const ClerkData*> SubFormDepartNameSub::getCandidateClerkList() {
  std::vector<const ClerkData*> candidates;
  for (const ClerkData& clerk : Data::clerkData()) {
    if (clerk.Check(ClerkData::FLAG_INIT)) candidates.push_back(&clerk);
  }
  return candidates;
}

void SubFormDepartNameSub::StepClerk(int step) {
  const int count = static_cast<int>(clerk_ary_.size());
  // Adding count first keeps the left side of % from going negative. With 3 clerks, a step of -1
  // from index 0 gives (0 + 3 - 1) % 3 = 2, the last one. This holds for steps down to -count.
  clerkIndex_ = (clerkIndex_ + count + step) % count;
  const ClerkData& clerk = *clerk_ary_[clerkIndex_];
  clerkName_ = clerk.name_;
  clerkImgId_ = clerk.img_;
  clerkFukidashi_ = ClerkExplanation(clerk);
}

void SubFormDepartNameSub::OnTouchTextInput(Key::ID key) {
  constexpr int kKeyPause = 5;
  if (key != kRename) return;

  // The callback below holds this pointer, so the form is still alive when the panel reports a
  // name. It requires that the form itself is owned by a shared_ptr.
  const auto self = std::static_pointer_cast<SubFormDepartNameSub>(shared_from_this());
  const auto entry = std::make_shared<panel::MainPanel>(LT("名前"), LT(departName_));
  entry->Show(*canvas_, [self](const String& name) {
    // A null name leaves the current one as it was.
    if (!name.IsNull()) self->departName_ = name;
  });
  waitSelectCounter_ = kKeyPause;
}

bool SubFormDepartNameSub::OnTouch(Key::ID key) {
  if (key == kPreviousClerk) StepClerk(-1);
  if (key == kNextClerk) StepClerk(1);
  if (key == kDecide) StartGame();
  if (key == kPutHintAway) showsHint_ = false;
  return false;
}

void SubFormDepartNameSub::StartGame() {
  // All three values are captured as copies, so the closure does not need the form to exist when
  // it runs. It takes the clerk's id, because the index means something only within clerk_ary_.
  BehindCurtain([slot = selectSave_, name = departName_, clerkId = clerk_ary_[clerkIndex_]->id_] {
    Log::Info(String("New Game select save : ") + slot);
    // The game must be set up before the store is shown, since the store screen is entered for
    // that game.
    App().NewGame(slot, name, clerkId);
    ShowStore();
  });
}

}  // namespace game
