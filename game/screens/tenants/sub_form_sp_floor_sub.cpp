/*
 * Shows special floors one to a page, either those found so far or a single one with a badge and
 * confetti. The constructors fill spFloor_v, and UpdatePage copies the current floor's name,
 * bonuses, flags and ingredients into members. The widgets are bound to these members, so turning
 * a page means calling UpdatePage again, not describing a new layout. With nothing found the
 * window stays, with only its title and arrows.
 */
#include "game/screens/tenants/sub_form_sp_floor_sub.h"

#include <algorithm>

#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/sp_floor_data.h"
#include "game/core/easing.h"
#include "game/screens/runtime/page_keys.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/runtime/window_placement.h"
#include "game/screens/tenants/shop_widgets.h"
#include "game/store/shortcuts.h"
#include "res/com.h"
#include "res/form_editor.h"

namespace game {
namespace {

using namespace ui;

constexpr Key::ID kPreviousPage = Key::_8;
constexpr Key::ID kNextPage = Key::_9;

// A value of -1 means that the floor lacks this gain and leaves it out, while 0 would still be
// written. Quality 5, topic -1 and income 10 give the first and last only, each followed by two
// spaces.
String GetBonusText(const SpFloorData& spFloor) {
  const auto gain = [](const char* name, int value) -> String {
    if (value == -1) return "";
    return "<co=ffffff>" + FormTexts::LT(name) + "</co>+" + value + "  ";
  };
  return gain("品質", spFloor.quality_) + gain("評判", spFloor.topic_) +
         gain("価格", spFloor.income_);
}

constexpr int kBadgeWidth = 60;
constexpr int kBadgeBorder = 2;

// A white box with a gradient inside: 2 at either side leaves 56 of the 60 for the gradient and
// the words.
Widget FirstTimeBadge() {
  constexpr int kInside = kBadgeWidth - 2 * kBadgeBorder;
  return Box(TopLeft(0, 33, kBadgeWidth, 22), {kWhite})
      .With({
          Gradient(TopLeft(kBadgeBorder, 1, kInside, 20), kWhite, Rgb(186, 234, 51)),
          TextBox(Center(0, 0, kInside, 12), "初回完成!", {.color = Rgb(0, 162, 232)}),
      });
}

}  // namespace

// Keeps pointers into the data table, not copies, so the table must stay in place while the screen
// lives.
SubFormSpFloorSub::SubFormSpFloorSub() {
  for (const SpFloorData& spFloor : Data::spFloorData()) {
    if (Store().spFloor_numFind[spFloor.id_]) spFloor_v.push_back(&spFloor);
  }
  OpenFirstPage();
}

// Takes the floor by its id without asking whether it has been found.
SubFormSpFloorSub::SubFormSpFloorSub(int id, bool showEffect)
    : spFloor_v{&Data::spFloorData()[id]}, showEffect_(showEffect) {
  OpenFirstPage();
}

void SubFormSpFloorSub::OpenFirstPage() {
  maxPage_ = static_cast<int>(spFloor_v.size());
  // Naming the class ties the call to this version, as it runs during construction.
  SubFormSpFloorSub::UpdatePage();
}

void SubFormSpFloorSub::UpdatePage() {
  // An empty list has no page 0, and at would throw below.
  if (spFloor_v.empty()) return;
  // Called before the build and exist flags of the store are read.
  SpFloorData::SetDepartSpFloorBuild();
  const SpFloorData& spFloor = *spFloor_v.at(pageNum_);
  spFloorName_ = spFloor.name_;
  bonusText_ = GetBonusText(spFloor);
  isBuildable_ = Store().spFloor_numBuild[spFloor.id_];
  isInDepart_ = Store().spFloor_numExist[spFloor.id_];
  // The size of ingredients_ sets the count, so a floor's spFloorId_ must hold at least as many
  // ids.
  for (int i = 0; i < std::ssize(ingredients_); ++i) {
    const ChipModelData& model = Data::chipModelData()[spFloor.spFloorId_[i]];
    ingredients_[i] = {model.name_, ThumbnailOf(model), Store().chipModel_find[model.id_]};
  }
}

// A model that has not been discovered is pale.
Widget SubFormSpFloorSub::Ingredients() {
  const auto nameColor = [this](int i) {
    return ingredients_.at(i).isFound ? kSkyBlue : Rgb(160, 160, 160);
  };
  const auto alpha = [this](int i) { return ingredients_.at(i).isFound ? 255 : 64; };
  Widget panel = Box(Center(0, -31, 216, 64), {kWhite}).Alpha(188);
  for (int i = 0; i < std::ssize(ingredients_); ++i) {
    // Row(i) gives the column the index that the colour, alpha and Column callbacks receive.
    // Columns are 72 wide, so three fill the panel of 216.
    Widget column = Group(TopLeft(72 * i, 0, 72, kFull)).Row(i);
    panel.Add(column.With({
        TextBox(Center(0, -21, 70, 12), Column(&ingredients_, &Ingredient::name),
                {.color = nameColor}),
        Thumbnail(Center(0, 9, 120, 64), Column(&ingredients_, &Ingredient::imageId))
            .Scale(55)
            .Alpha(alpha),
    }));
  }
  return panel;
}

Widget SubFormSpFloorSub::Page() {
  const auto availability = [this] { return isBuildable_ ? "建設可能" : "建設不可"; };
  const auto availabilityColor = [this] { return isBuildable_ ? Rgb(0, 160, 40) : kWarningRed; };

  Widget gains = Picture(TopLeft(6, 123, 228, 64), RESCOM_IMG::WINDOW_INFO).Alpha(168);
  gains.With({
      TextBox(Center(1, -8, 200, 12), &bonusText_, {.color = kWhite, .border = kNavy}),
      TextBox(Center(0, 15, 180, 12), "店内に存在しています。",
              {.color = kWhite, .border = kSkyBlue})
          .If(&isInDepart_),
  });
  // The availability is hidden while the effect shows, because its text at 164 would lie under the
  // badge, which rests at 155.
  return Group(kWhole).With({
      gains,
      TextBox(Left(33, -75, 120, 12), &spFloorName_,
              {.color = Rgb(26, 26, 26), .anchor = Anchor::Left, .border = Rgb(230, 230, 230)}),
      TextBox(Left(164, -75, 64, 12), availability,
              {.color = availabilityColor, .anchor = Anchor::Left, .border = Rgb(234, 241, 241)})
          .If(Not(&showEffect_)),
      Picture(TopLeft(13, 38, 16, 16), RESCOM_IMG::ICON_SECRET),
      Ingredients(),
      Badge().If(&showEffect_),
  });
}

// The badge slides in from the right and comes to rest on the line of the floor's name. It
// starts where it stands whole inside the panel, so that its words are never cut at the edge.
Widget SubFormSpFloorSub::Badge() {
  constexpr int kPanelInside = 236;
  constexpr int kRestX = 155;
  // The room left at the right of the resting place: 236 - 60 - 155 = 21.
  constexpr int kSlide = kPanelInside - kBadgeWidth - kRestX;
  const auto badgeX = [this] {
    // The easing runs from 0 to -kSlide, its third argument being the end value. The badge thus
    // starts at 176, where its right edge touches 236, and bounces to rest at 155.
    return kRestX + kSlide + Easing::OutBounce(badgeFrame_, ANIM_TIME, -kSlide, 0);
  };
  // The hook draws nothing; it is there to have the frame counted at each drawing of the badge.
  return Group(TopLeft(0, 0, kPanelInside, kFull))
      .With({
          FirstTimeBadge().Dx(badgeX),
          Hook(TopLeft(0, 0), this, &SubFormSpFloorSub::CountBadgeFrame),
      });
}

Layout SubFormSpFloorSub::Describe() {
  // An empty list shows the book's name alone, which avoids a page reading 1 / 0.
  const auto title = [this] {
    const String book = LT("専門フロア辞典");
    return spFloor_v.empty() ? book : book + " " + (pageNum_ + 1) + " / " + maxPage_;
  };
  Widget window = Window(RESFORMEDITOR_IMG::WINDOW_BASE, {0, 20, 240, 240}, title);
  window.With({
      PageArrows(kPreviousPage, kNextPage,
                 {.image = RESFORMEDITOR_IMG::ARW_BASE, .spread = 70, .y = 14}),
      Page().If([this] { return !spFloor_v.empty(); }),
  });
  // The confetti stands beside the window and not inside it, so it has to be moved along
  // separately.
  Widget confetti = Confetti(Center(0, -98, 230, 64),
                             {.life = 60, .most = 31, .sway = 10, .swings = 4, .piece = {0, 0}});
  // Where the window stands aside for the store's status frame, the confetti goes with it.
  confetti.Dx([] {
    const Area placed = WindowPlacement::LastPlaced();
    // The shift is the distance between the middle of the window and that of the screen. A window
    // placed at 60 with a width of 240, on a screen 240 wide, gives 180 - 120 = 60.
    return placed.x + placed.w / 2 - SubFormEx::GetGameWidth() / 2;
  });
  return {.widgets = {window, confetti.If(&showEffect_)}};
}

// The slide goes on as the window is drawn, whether or not the window is on top to be updated.
void SubFormSpFloorSub::CountBadgeFrame(Graphics& /*g*/, int /*x*/, int /*y*/) {
  // Stops at ANIM_TIME, so the badge stays at rest however long the window is drawn.
  badgeFrame_ = std::min(badgeFrame_ + 1, ANIM_TIME);
}

bool SubFormSpFloorSub::OnTouch(Key::ID key) {
  // The members are refreshed only when the key really turned the page.
  if (TurnPageByDirection(*this, key)) UpdatePage();
  return false;
}

FormPtr Screens::SpFloorList() { return std::make_shared<SubFormSpFloorSub>(); }

// The id is used as an index into the floor table, so it must be a valid one.
FormPtr Screens::SpFloor(int spFloorId, bool showEffect) {
  return std::make_shared<SubFormSpFloorSub>(spFloorId, showEffect);
}

}  // namespace game
